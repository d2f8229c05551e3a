// `cMessWork` shows one message, and those it chains to: it opens a window, types the text while running its control
// codes, waits for the player and closes again. `cMessage` owns, steps and draws the works.
#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "object/obj_ref.h"
#include "sound/sound_ids.h"
#include "ui/text/message_format.h"

class cObj;

enum class MessFlag : u32 {
    FastTyping = 0x1,
    NextCharSounds = 0x2,
    NoVoice = 0x4,
    WindowShown = 0x8,
    TextShown = 0x10,
    Choosing = 0x20,
    CloseRequested = 0x40,
    WaitingForButton = 0x80,
    Go = 0x100,  // set by a module to let a WaitForGo code pass
    Stamped = 0x200,
    Chosen = 0x400,
    WaitingForGo = 0x800,
    InUse = 0x1000,
    Marked = 0x4000,
    Delaying = 0x8000,
};

class cMessWork {
public:
    enum class Phase : u8 { PageStart, Opening, Typing, ButtonWait, ChoiceAcross, ChoiceDown, Closing, Finished };
    enum class Kind : u8 { Subtitle, Unseen, Placed, Balloon, ChoiceAcross, ChoiceDown };
    enum class Style : u8 { Speaker, FarSpeaker, NoSpeaker };
    enum class Mode : u8 { Normal, AutoPage, NoFastTyping };
    enum class Tail : s16 { None, TopLeft, TopRight, BottomLeft, BottomRight };
    enum class CameraMode : u8 { Play, Message };

    void start(u16 number, cObj* owner, u8 windowGroup);
    void setMessage(u16 number);
    void close();
    void release();
    void move();
    void draw();

    u16 workId = 0;
    s16 priority = 0;
    cMessWork* next = nullptr;
    Phase phase = Phase::PageStart;
    Flags<MessFlag> flags;
    u8 group = 0;
    u16 messNo = 0;
    u8 page = 0;

    // Set by control codes, for modules to read.
    u8 stamp = 0;
    u8 tag = 0;
    s16 param = 0;
    CameraMode camMode = CameraMode::Play;
    Bytes camData;

    s16 cursor = 0;
    s16 choiceNum = 0;
    u8 waitFrames = 0;  // in the button wait

    // The window. A layout element writes the position, scale and spacing of a placed one.
    Kind kind = Kind::Subtitle;
    s16 winX = 0, winY = 0, winW = 0, winH = 0;
    s16 textX = 0, textY = 0;
    f32 scaleX = 0, scaleY = 0;
    s16 charSpace = 0, lineSpace = 0;
    s8 textColor = 0;
    Tail tail = Tail::None;
    f32 openX = 0, openY = 0, openT = 0;

private:
    // What a control code asks of its interpreter.
    enum class Result { Next, Wait, Stop };

    void enter(Phase newPhase);
    void startPage();
    void bindVoice();
    void freeVoice();
    void open();
    void type();
    void speak(u16 character);
    void waitForButton();
    void choose();
    void moveCursor();
    void shut();
    void setOpenness(s32 frame);
    void nextCode();
    void markPage(const u16* start, s32 units);

    Result runSetupCode(MessCode code);
    Result runTypingCode(MessCode code);
    bool runCommonCode(MessCode code);
    void setWindow(Kind windowKind, Style windowStyle, cObj* owner);
    void setSpeaker(MessCode code);
    void setBalloon(MessCode code);
    Result delay(u16 frames);
    Result endWindow();
    void turnPage();
    Result waitForGo();
    void playSound(MessCode code) const;
    Result waitForScene(MessCode code);
    Result holdToCut() const;
    bool lookAhead(MessCommand command) const;
    void takeCamera(std::string_view name);
    void checkCamera();
    void restoreCamera();

    void placeWindow();
    void setUpText() const;
    void drawBalloon(f32 textWidth, f32 textHeight) const;

    u8 step = 0;
    s32 animCount = 0;
    ObjRef<cObj> speaker;
    Bytes voiceData;
    eSeBlk voiceBlk = eSeBlk::None;
    s16 hold = 0;  // frames before the button is looked at
    Mode mode = Mode::Normal;
    Style style = Style::Speaker;
    s16 waitCount = 0;

    u8 syncCut = 0;
    s32 syncFrame = 0;
    u8 syncEndCut = 0;
    s32 syncEndFrame = 0;

    const u16* text = nullptr;
    const u16* ruby = nullptr;
    const u16* pageText = nullptr;
    const u16* pageRuby = nullptr;
    const u16* cur = nullptr;
    // Typing units: at the page's start, at the current code's start, and reached.
    s32 pageUnits = 0;
    s32 curUnits = 0;
    s32 typed = 0;
    f32 speed = 0;
};
