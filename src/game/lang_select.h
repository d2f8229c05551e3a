// `LangSelect`: the screen on which the player picks a European language, the video mode and the picture's position. It
// writes them straight into `Sys`. Its boot task owns it.
#pragma once

#include "game/lang_select_layout.h"
#include "ui/layout/id_base.h"

class LangSelect {
public:
    enum class State : u8 { SetUp, Finish, Language, Confirm, Display, Trial, To50Hz, To60Hz, Position };

    // One frame: input, then drawing.
    void move();

    bool done() const { return done_; }
    State state() const { return state_; }

private:
    void enter(State next);
    void setUp();
    void finish();
    void chooseLanguage();
    void confirm();
    void chooseDisplay();
    void try60Hz();
    void switchTo(VideoMode mode);
    void adjustPosition();

    void draw();
    void setText(lang_select::Item item, s32 firstMessage);
    void markEntry(lang_select::Item firstEntry, s32 count, s32 current);

    State state_ = State::SetUp;
    s32 phase_ = 0;  // frames spent in the state
    s32 confirmCursor_ = 0;
    s32 displayCursor_ = 0;
    s32 countdown_ = 0;
    s32 savedOffsetX_ = 0;
    s32 savedOffsetY_ = 0;
    bool done_ = false;
    Bytes layoutFile_;
    cIDBase layout_;
};
