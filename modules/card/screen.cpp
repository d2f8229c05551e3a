/*
 * Draws the memory-card screens and waits for the player's answers. The calls block: each loops
 * over showFrame(), which draws the picture and sleeps for a frame, so they must run in a task.
 * open() comes first, because it loads the texts that showFrame() looks up. The questions and
 * notices only set the line and footer to be drawn, then read the keys. The texts outlive close()
 * and stay loaded until ReleaseCardTexts().
 */
#include "card/screen.h"

#include <utility>

#include "core/disc/dvd.h"
#include "core/flow/world_time.h"
#include "core/memory/heap.h"
#include "core/package.h"
#include "core/task/task.h"
#include "menu.h"
#include "scenario/screen_fades.h"
#include "ui/layout/layout_format.h"
#include "ui/text/message.h"

namespace {

using menu::Anchor, menu::kCentreX, menu::playSe, menu::pressed;

struct Rect {
    f32 x, y, width, height;

    // Grows on all four sides: the first slot grown by 2 is {54, 86, 404, 54}.
    constexpr Rect grown(f32 by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr f32 middleY() const { return y + height / 2; }
};

// From top to bottom.
struct Shade {
    u32 top;
    u32 bottom;
};

constexpr Rect kScreen{0, 0, 512, 448};
constexpr Rect kTitleBar{0, 24, 512, 44};
constexpr Rect kTitleRule{0, 68, 512, 2};
constexpr Rect kFirstSlot{56, 88, 400, 50};
// Slots are 50 high, which leaves gaps of 10. The fourth ends at 318, above the line bar at 334; a
// fifth would run into it.
constexpr f32 kSlotPitch = 60;
constexpr Rect kLineBar{0, 334, 512, 92};
constexpr Rect kYesButton{146, 384, 100, 32};
constexpr Rect kNoButton{266, 384, 100, 32};
constexpr f32 kLineY = 358;
constexpr f32 kKeysY = 402;

constexpr Shade kBackdrop{0x80341c10, 0x800c0604};
constexpr Shade kBar{0x80180c08, 0x8020120a};
constexpr Shade kPanel{0x80483024, 0x80342018};
constexpr Shade kChosenPanel{0x80244c88, 0x80142c5c};
constexpr Shade kEdge{0x80705444, 0x80503828};
constexpr Shade kGold{0x8070d0f8, 0x803090d0};

// Priorities within the layer; the larger lies behind. Button icons are always drawn at the first.
enum Depth : u32 { kText = kFlatPriority, kFace, kFrame, kBand, kBack };

constexpr f32 kTitleSize = 1.1f;
constexpr f32 kTextSize = 0.8f;
constexpr f32 kDetailSize = 0.7f;

constexpr u32 kFadeFrames = 8;
constexpr u32 kNoticeFrames = 150;

// Kept outside CardScreen, since the texts are released separately from any one screen.
Bytes textFile;
eDvdId textRead = eDvdId::None;

void drawQuad(const Rect& rect, Shade shade, Depth depth) {
    menu::drawQuad({rect.x, rect.y, rect.width, rect.height}, {shade.top, shade.top, shade.bottom, shade.bottom},
                   depth);
}

void drawPanel(const Rect& rect, bool chosen) {
    // The edge is a larger panel behind the face, so only its rim shows, two pixels wide when
    // chosen and one otherwise.
    drawQuad(rect.grown(chosen ? 2 : 1), chosen ? kGold : kEdge, kFrame);
    drawQuad(rect, chosen ? kChosenPanel : kPanel, kFace);
}

// `y` is the middle of the line.
void drawText(CardText text, f32 x, f32 y, Anchor anchor, f32 size, const std::array<s32, 4>& numbers = {}) {
    constexpr f32 kAboveLetters = 5;  // the font's cells have this much more room above than below
    y -= kAboveLetters * size;
    // The numbers reach the text through a field that the game's own messages use too, so the old
    // ones are put back after drawing.
    const auto gameNumbers = std::exchange(Message.numVar, numbers);
    // The bank sits above the low 12 bits, so a text's number must stay below 4096.
    menu::drawText(base::toNumber(MessBank::Layout) << 12 | base::toNumber(text), x, y, anchor, size, kText);
    Message.numVar = gameNumbers;
}

void drawButton(const Rect& rect, CardText label, bool chosen) {
    drawPanel(rect, chosen);
    drawText(label, rect.x + rect.width / 2, rect.middleY(), Anchor::Centre, kTextSize);
}

// True for the decide key or START, as on the title, and false for the cancel key.
std::optional<bool> readAnswer() {
    // Agreement wins if both kinds of key are pressed in one frame.
    const bool agreed = pressed(Key::Decide | Key::Start);
    if (!agreed && !pressed(Key::Cancel)) {
        return std::nullopt;
    }
    playSe(agreed ? CoreSe::Decide : CoreSe::Cancel);
    return agreed;
}

}  // namespace

void ReleaseCardTexts() {
    if (textFile) {
        // The read is cancelled and the bank unbound before the memory goes, so that neither still
        // refers to it. Emptying `textFile` makes a second call do nothing.
        Dvd.Cancel(textRead);
        Message.unbindBank(MessBank::Layout);
        cHeap::free(std::exchange(textFile, {}).data());
    }
}

void CardScreen::open() {
    // Must be read before the fade below replaces the state it asks about.
    wasCovered_ = Fade.status().has(FadeFlag::Hold);
    textRead = Dvd.ReadAlloc(kCardTextPath, &textFile, SubScrHeap);
    // The fade already draws frames with these texts, so the read has to be finished here.
    Dvd.CheckSleep(textRead);
    Fade.start(0, kFadeOnce, FadeBlend::Mix, kFadeBlack, kFadeClear, kFadeFrames);
    waitForFade();
}

void CardScreen::close(bool stayCovered) {
    FadeToBlack(kFadeAndHold, kFadeFrames);
    waitForFade();
    // The black is left in place if the caller wants it, as after loading a game, or if it was
    // there before open().
    if (!stayCovered && !wasCovered_) {
        Fade.kill();
    }
}

void CardScreen::waitForFade() {
    while (Fade.isChanging()) {
        showFrame();
    }
}

bool CardScreen::chooseSlot(CardText request) {
    line_ = request;
    footer_ = Footer::ChooseKeys;
    for (;;) {
        // Showing a frame first lets the press that answered the last question pass, so it isn't
        // read again for this one.
        showFrame();
        if (const auto answer = readAnswer()) {
            return *answer;
        }
        // `slots` must be filled by now; only the drawing copes without a list.
        cursor = menu::movedCursor(cursor, slots->size());
    }
}

bool CardScreen::askYesNo(CardText question) {
    line_ = question;
    footer_ = Footer::YesNo;
    // Starts on No, so that pressing decide straight away doesn't agree.
    yes_ = false;
    for (;;) {
        showFrame();
        if (const auto answer = readAnswer()) {
            // The cancel key means no, even while Yes is highlighted.
            return *answer && yes_;
        }
        if (pressed(Key::Left | Key::Right | Key::LeftStickLeft | Key::LeftStickRight)) {
            yes_ = !yes_;
            playSe(CoreSe::Cursor);
        }
    }
}

void CardScreen::tell(CardText notice) {
    line_ = notice;
    footer_ = Footer::ContinueKey;
    for (u32 frame = 0; frame < kNoticeFrames; ++frame) {
        showFrame();
        // Tests whether there is an answer, not which: the cancel key's false dismisses the notice
        // as well.
        if (readAnswer()) {
            return;
        }
    }
}

void CardScreen::showFrame() {
    // Layouts bind their own texts to this bank whenever they are drawn.
    Message.bindBank(MessBank::Layout, SearchData(textFile, "MSD", base::toNumber(Sys.language)));

    drawQuad(kScreen, kBackdrop, kBack);
    drawQuad(kTitleBar, kBar, kBand);
    drawQuad(kTitleRule, kGold, kFace);
    drawText(title_, kFirstSlot.x, kTitleBar.middleY(), Anchor::Left, kTitleSize);
    // Without a list, as in the warning at start-up, no slots are drawn.
    for (u32 slot = 0; slots && slot < slots->size(); ++slot) {
        drawSlot(slot);
    }
    drawFooter();
    // Gives up the rest of the frame; the loops that wait for keys or a fade rely on it.
    TaskSleep(1);
}

void CardScreen::drawSlot(u32 slot) const {
    Rect rect = kFirstSlot;
    rect.y += kSlotPitch * static_cast<f32>(slot);
    drawPanel(rect, slot == cursor);
    drawText(CardText::Slot, rect.x + 12, rect.middleY(), Anchor::Left, kTextSize, {static_cast<s32>(slot) + 1});

    const SlotInfo& info = (*slots)[slot];
    const f32 left = rect.x + 130;
    if (info.state != SlotInfo::State::Saved) {
        const bool isEmpty = info.state == SlotInfo::State::Empty;
        drawText(isEmpty ? CardText::Empty : CardText::Unusable, left, rect.middleY(), Anchor::Left, kDetailSize);
        return;
    }
    const auto minutes = static_cast<s32>(info.playTime / cWorldTime::kCountsPerMinute);
    const f32 upper = rect.middleY() - 11;
    const f32 lower = rect.middleY() + 11;
    drawText(CardText::Place, left, upper, Anchor::Left, kDetailSize, {StageOf(info.room), info.room & 0xff});
    // Tens and units are passed apart to keep a leading zero: 125 minutes become 2, 0 and 5.
    drawText(CardText::Time, left, lower, Anchor::Left, kDetailSize, {minutes / 60, minutes % 60 / 10, minutes % 10});
    drawText(CardText::Money, left + 150, lower, Anchor::Left, kDetailSize, {info.gold});
}

void CardScreen::drawFooter() const {
    drawQuad(kLineBar, kBar, kBand);
    // No line is set yet while the screen fades in.
    if (line_) {
        drawText(*line_, kCentreX, kLineY, Anchor::Centre, kTextSize);
    }
    if (footer_ == Footer::YesNo) {
        drawButton(kYesButton, CardText::Yes, yes_);
        drawButton(kNoButton, CardText::No, !yes_);
    } else if (footer_ != Footer::None) {
        const CardText keys = footer_ == Footer::ChooseKeys ? CardText::ChooseKeys : CardText::ContinueKey;
        drawText(keys, kCentreX, kKeysY, Anchor::Centre, kDetailSize);
    }
}
