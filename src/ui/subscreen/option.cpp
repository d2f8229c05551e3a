/*
 * Runs the options page in two variants, one for the pause menu and one for the title, which share
 * the code and differ in the `OptionPage` table behind `page_`. control() acts according to the
 * mode: the list, the extra page, or the question before leaving. Settings are changed directly in
 * the save data, the sound driver and the console state, and move() reads them back from there on
 * each call to choose the elements to show. The extra page is reached and left through a fade that
 * move() steps.
 */
#include "ui/subscreen/option.h"

#include "core/sys.h"
#include "core/system/console.h"
#include "render/screen/fade.h"
#include "scenario/progress/core_save.h"
#include "sound/driver/sde.h"
#include "sound/se_numbers.h"
#include "ui/text/system_messages.h"

namespace {

using Id = OptionId;
using TitleId = TitleOptionId;
using enum OptionEntry;

// The cursor indexes the entries and their descriptions alike, so both arrays must keep the same
// order and length.
constexpr OptionEntry kMenuEntries[kOptionEntryCount] = {ExtraPage, Display, Sound,    Vibration,
                                                         Load,      Leave,   Defaults, Back};
constexpr u16 kMenuDescriptions[kOptionEntryCount] = {0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007};
constexpr OptionEntry kTitleEntries[kTitleOptionEntryCount] = {ExtraPage, Display, Sound, Vibration, Defaults, Back};
// Without Load and Leave the numbers skip 0x2004 and 0x2005: cursor 4 is Defaults here and takes
// 0x2006.
constexpr u16 kTitleDescriptions[kTitleOptionEntryCount] = {0x2000, 0x2001, 0x2002, 0x2003, 0x2006, 0x2007};

// `soundWork` turns an output mode into a place in the row of sound elements. On this page the
// first two are swapped: mode 0 shows the second element and mode 1 the first.
constexpr OptionPage kMenuPage{.file = kOptionFile,
                               .id = eSubScrId::Option,
                               .entries = kMenuEntries,
                               .descriptions = kMenuDescriptions,
                               .workCount = base::toNumber(Id::Count),
                               .settings = base::toNumber(Id::Settings),
                               .soundWork = {1, 0, 2},
                               .titleVariant = false};
constexpr OptionPage kTitlePage{.file = kTitleOptionFile,
                                .id = eSubScrId::OptionT,
                                .entries = kTitleEntries,
                                .descriptions = kTitleDescriptions,
                                .workCount = base::toNumber(TitleId::Count),
                                .settings = base::toNumber(TitleId::Settings),
                                .soundWork = {0, 1, 2},
                                .titleVariant = true};

constexpr SdeOutMode kDefaultOutput = SdeOutMode::Stereo;
constexpr u32 kFadeFrames = 15;

// The title page's cursor frame lies off its entry by this, and by a correction for some languages and entries.
constexpr IdPoint kTitleCursorOffset{-11, 13};
// `entry` is the cursor position on the title page, not an `OptionEntry` value.
struct CursorCorrection {
    Language language;
    s32 entry;
    IdPoint by;
};
constexpr CursorCorrection kCursorCorrections[] = {
    {Language::French, 4, {-2, 2}}, {Language::German, 4, {0, 3}},   {Language::German, 5, {0, 2}},
    {Language::Italian, 4, {0, 1}}, {Language::Italian, 5, {2, 0}},  {Language::Spanish, 3, {0, 3}},
    {Language::Spanish, 4, {0, 1}}, {Language::Spanish, 5, {0, -1}},
};

// The fade step of each page's extra page.
u8 extraFadeSteps[2] = {};

SdeOutMode cycled(SdeOutMode mode, s32 by) {
    // Adding 3 keeps the remainder from going negative: one step left from mode 0 gives (0 - 1 +
    // 3) % 3 = 2.
    return static_cast<SdeOutMode>((base::toNumber(mode) + by + 3) % 3);
}

}  // namespace

cSubScrOption::cSubScrOption() : page_(&kMenuPage) {}

cSubScrOptionT::cSubScrOptionT() : cSubScrOption(kTitlePage) {}

// The step lives outside the object, one for each variant, so two objects of the same variant
// would share it.
u8& cSubScrOption::fadeStep() const {
    return extraFadeSteps[page_->titleVariant ? 1 : 0];
}

s32 cSubScrOption::reset() {
    cSubScrBase::reset();
    step = {};
    return sub_scr_request::kCloseAll;
}

void cSubScrOption::open() {
    cSubScrBase::open();
    if (bindFile(page_->file)) {
        resetAnim();
        setPackedMessData(page_->file.slot, option_set::kTexts);
        extraPage.initialize(page_->file.slot, option_set::kExtraPage);
        extraPage.resetAnim();
        setMode(Mode::List);
        request = RequestOf(page_->id);
    }
    cursor = 0;
    confirm = 0;
    // A page that was closed in the middle of a fade would otherwise take up the next one at the
    // old step.
    fadeStep() = 0;
}

void cSubScrOption::close() {
    cSubScrBase::close();
    // The extra page was initialized from the file's slot, so it is released before the file is
    // unbound.
    extraPage.release();
    extraPage.init();
    unbindFile(page_->file);
}

void cSubScrOption::control() {
    // The two fading modes match no branch, so keys are ignored until the fade has switched the
    // mode.
    if (mode() == Mode::List) {
        controlList();
    } else if (mode() == Mode::Extra) {
        controlExtra();
    } else if (mode() == Mode::ConfirmLeave) {
        controlConfirm();
    }
}

void cSubScrOption::controlList() {
    const bool decide = pressed(Key::Decide);
    // The entry acts before the cursor moves, so the keys apply to the entry that was selected
    // when they were pressed. A press of Decide rules out moving and leaving in the same call.
    controlEntry();
    if (!decide && repeated(kUpKeys | kDownKeys)) {
        sound(CoreSe::Cursor);
        const auto count = static_cast<s8>(page_->entries.size());
        // Up from the first entry gives (0 - 1 + 8) % 8 = 7 in the menu and 5 on the title page.
        cursor = static_cast<s8>((cursor + (repeated(kUpKeys) ? -1 : 1) + count) % count);
    }
    if (!decide && pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        request = sub_scr_request::kBack;
    }
    if (!decide && pressed(kMenuKey)) {
        sound(CoreSe::Cancel);
        request = sub_scr_request::kCloseAll;
    }
}

void cSubScrOption::controlEntry() {
    const bool decide = pressed(Key::Decide);
    const bool left = repeated(kLeftKeys);
    // Left wins if both directions are held, because the sound entry asks only about `left`.
    const bool sideways = left || repeated(kRightKeys);
    switch (entry()) {
        case ExtraPage:
            if (decide) {
                sound(CoreSe::Decide);
                setMode(Mode::ExtraFadingIn);
            }
            break;
        case Display:
            if (sideways) {
                sound(CoreSe::Cursor);
                CoreSave.ckOptionFlag() ? CoreSave.clearOptionFlag() : CoreSave.setOptionFlag();
            }
            break;
        case Sound:
            if (sideways) {
                sound(CoreSe::Cursor);
                SdeSystemOutModeSet(cycled(SdeSystemOutModeGet(), left ? -1 : 1));
            }
            break;
        case Vibration:
            if (sideways) {
                sound(CoreSe::Cursor);
                g_ps2.vibrationEnabled = !g_ps2.vibrationEnabled;
            }
            break;
        case Load:
            if (decide) {
                sound(CoreSe::Decide);
                request = sub_scr_request::kLoad;
            }
            break;
        case Leave:
            if (decide) {
                sound(CoreSe::Decide);
                // The question opens on No; controlConfirm() quits only at 0, so a second press of
                // Decide merely returns to the list.
                confirm = 1;
                setMode(Mode::ConfirmLeave);
            }
            break;
        case Defaults:
            if (decide) {
                sound(CoreSe::Decide);
                CoreSave.clearOptionFlag();
                SdeSystemOutModeSet(kDefaultOutput);
                g_ps2.vibrationEnabled = true;
            }
            break;
        case Back:
            if (decide) {
                sound(CoreSe::Decide);
                request = sub_scr_request::kBack;
            }
            break;
    }
}

void cSubScrOption::controlExtra() {
    if (pressed(Key::Decide | Key::Cancel)) {
        sound(CoreSe::Cancel);
        // Returning to the list goes through the fade, while the menu key below asks to close
        // everything at once, without one.
        setMode(Mode::ExtraFadingOut);
    } else if (pressed(kMenuKey)) {
        sound(CoreSe::Cancel);
        request = sub_scr_request::kCloseAll;
    }
}

void cSubScrOption::controlConfirm() {
    if (pressed(Key::Decide)) {
        if (confirm == 0) {
            sound(CoreSe::Decide);
            request = sub_scr_request::kQuit;
        } else {
            sound(CoreSe::Cancel);
            setMode(Mode::List);
        }
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        setMode(Mode::List);
    } else if (repeated(kLeftKeys | kRightKeys)) {
        sound(CoreSe::Cursor);
        // With two choices, left and right both simply swap 0 and 1.
        confirm = static_cast<s8>(1 - confirm);
    }
}

void cSubScrOption::move() {
    // Everything is hidden first, because the methods below mostly just show what the present
    // state needs. Without this, the highlight of the last entry and the old setting values would
    // stay visible.
    for (s32 id = 0; id < page_->workCount; ++id) {
        getIDWork(id)->hide();
    }
    if (page_->titleVariant) {
        showTitleWorks();
    } else {
        showWorks();
    }
    if (mode() == Mode::ExtraFadingIn || mode() == Mode::ExtraFadingOut) {
        stepExtraFade();
    }
    extraPage.move();
    cIDBase::move();
}

void cSubScrOption::showWorks() {
    const bool confirming = mode() == Mode::ConfirmLeave;
    element(Id::Cursor).show(!confirming);
    element(Id::Cursor).localY = kOptionCursorY[cursor];
    element(Nth(Id::Highlights, cursor)).show();
    // While the question is open, it takes the place of the entry's description.
    showSettings(confirming ? option_message::kLeaveQuestion : page_->descriptions[cursor]);
    if (confirming) {
        for (const Id id : {Id::Dialog, Id::Yes, Id::YesShadow, Id::No, Id::NoShadow, Id::Choice}) {
            element(id).show();
        }
        element(Id::Yes).messNo = element(Id::YesShadow).messNo = system_message::kYes;
        element(Id::No).messNo = element(Id::NoShadow).messNo = system_message::kNo;
        // The point holds two horizontal positions: its `x` is for Yes and its `y` for No.
        element(Id::Choice).localX = confirm == 0 ? kOptionChoiceX.x : kOptionChoiceX.y;
    }
}

void cSubScrOption::showTitleWorks() {
    const cIDWork& chosen = element(Nth(TitleId::Entries, cursor));
    // The frame follows the entry's own place in the layout. In German on entry 4 it lies 11 to
    // the left and 13 + 3 = 16 further along the vertical axis.
    IdPoint at{chosen.localX + kTitleCursorOffset.x, chosen.localY + kTitleCursorOffset.y};
    for (const CursorCorrection& correction : kCursorCorrections) {
        if (correction.language == Sys.language && correction.entry == cursor) {
            at = {at.x + correction.by.x, at.y + correction.by.y};
        }
    }
    element(TitleId::Cursor).show();
    element(TitleId::Cursor).setPos(at.x, at.y);
    element(Nth(TitleId::Entries, cursor)).show();
    showSettings(page_->descriptions[cursor]);
}

// The same on both pages, from the page's first setting element.
void cSubScrOption::showSettings(u16 description) {
    using Setting = OptionSettingId;
    // `steps` picks an element within a row. The ids count from the page's `settings`, which lets
    // one enum serve both layouts.
    const auto work = [&](Setting setting, s32 steps = 0) -> cIDWork& {
        return *getIDWork(page_->settings + base::toNumber(setting) + steps);
    };
    work(CoreSave.ckOptionFlag() ? Setting::OptionBitSet : Setting::OptionBitClear).show();
    work(Setting::SoundModes, page_->soundWork[base::toNumber(SdeSystemOutModeGet()) % 3]).show();
    work(g_ps2.vibrationEnabled ? Setting::VibrationOn : Setting::VibrationOff).show();
    for (const Setting text : {Setting::Description, Setting::DescriptionShadow}) {
        work(text).show();
        work(text).messNo = description;
    }
}

// Black, held; then back from black, and the page has changed under it.
void cSubScrOption::stepExtraFade() {
    u8& fade = fadeStep();
    // The tests are separate rather than chained with else, so one call can pass through several
    // steps as soon as their conditions hold.
    if (fade == 0) {
        Fade.start(0, kFadeAndHold, FadeBlend::Mix, kFadeClear, kFadeBlack, kFadeFrames);
        fade = 1;
    }
    if (fade == 1 && Fade.status().has(FadeFlag::Reached)) {
        fade = 2;
    }
    if (fade == 2) {
        Fade.start(0, kFadeOnce, FadeBlend::Mix, kFadeBlack, kFadeClear, kFadeFrames);
        fade = 3;
    }
    // The mode changes only once the fade back from black is running, and the step returns to 0,
    // ready for the fade in the other direction.
    if (fade == 3 && Fade.status().has(FadeFlag::Running)) {
        setMode(mode() == Mode::ExtraFadingIn ? Mode::Extra : Mode::List);
        fade = 0;
    }
}

void cSubScrOption::trans() {
    // The extra page is missing while fading in and still drawn while fading out, because in both
    // cases the mode changes only after the screen has reached black.
    if (mode() == Mode::Extra || mode() == Mode::ExtraFadingOut) {
        extraPage.trans();
    }
    cIDBase::trans();
}
