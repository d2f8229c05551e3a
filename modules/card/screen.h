// The memory-card screen: a title, the slots, and a line that asks or tells something. Its operations run in the card
// task and return when the player has answered.
#pragma once

#include "card/slots.h"
#include "scenario/save/card_messages.h"

// Frees the texts that `open` has read.
void ReleaseCardTexts();

class CardScreen {
public:
    explicit CardScreen(CardText title) : title_(title) {}

    void open();
    // Ends on black. With `stayCovered`, or when it was opened on a covered screen, that black is held.
    void close(bool stayCovered);

    // False when the player backs out.
    bool chooseSlot(CardText request);
    bool askYesNo(CardText question);
    // Until a key is pressed, or for some seconds.
    void tell(CardText notice);

    std::optional<SlotList> slots;
    u32 cursor = 0;

private:
    enum class Footer { None, ChooseKeys, YesNo, ContinueKey };

    // Draws the screen and sleeps.
    void showFrame();
    void waitForFade();
    void drawSlot(u32 slot) const;
    void drawFooter() const;

    CardText title_;
    std::optional<CardText> line_;
    Footer footer_ = Footer::None;
    bool yes_ = false;
    bool wasCovered_ = false;
};
