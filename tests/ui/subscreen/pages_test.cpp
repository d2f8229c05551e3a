// The option pages, the bonus movie page and the reel editor, on the sample disc's layouts.

#include "core/system/console.h"
#include "scenario/progress/core_save.h"
#include "sound/driver/sde.h"
#include "ui/subscreen/sub_scr_test.h"

namespace {

// Plays the option pages, the bonus movie page and the reel editor through key presses, and checks
// both the page's own fields and the global settings that the presses change. open() brings a page
// up by its id and waits until it runs; after that each frame() call feeds one press. A page tells
// where it wants to go through its request field, and a request equal to the page's own id means
// that it stays. Row numbers are implied by the count of presses, so adding or moving a row
// changes what the later presses reach.
class SubScrPages : public SubScrTest {
protected:
    static void open(eSubScrId id, u8 param = 0) {
        SubScr->SubScrOn(id, param, 0x11);
        frameUntil(running);
    }
};

TEST_F(SubScrPages, OptionsChangeEachSettingAndDefaultsPutThemBack) {
    cSubScrOption& page = SubScr->option;
    open(eSubScrId::Option);
    picture("options");
    frame(Key::Down);
    frame(Key::Right);
    EXPECT_TRUE(CoreSave.ckOptionFlag());
    frame(Key::Down);
    // The starting mode is read rather than assumed. Three presses left come back to it, so the
    // setting goes round three modes, and a fourth press must land on another one.
    const SdeOutMode start = SdeSystemOutModeGet();
    for (int press = 0; press < 3; ++press) {
        frame(Key::Left);
    }
    EXPECT_EQ(SdeSystemOutModeGet(), start);
    frame(Key::Left);
    EXPECT_NE(SdeSystemOutModeGet(), start);
    frame(Key::Down);
    frame(Key::Left);
    EXPECT_FALSE(g_ps2.vibrationEnabled);

    // Up and decide arrive in the same frame; the cursor must stay on row 3 or the presses below
    // would miss their row.
    frame(Key::Up | Key::Decide);
    EXPECT_EQ(page.cursor, 3) << "decide holds the cursor";
    // From row 3 three presses down reach row 6, which restores the defaults.
    for (int press = 0; press < 3; ++press) {
        frame(Key::Down);
    }
    frame(Key::Decide);
    EXPECT_FALSE(CoreSave.ckOptionFlag());
    EXPECT_EQ(SdeSystemOutModeGet(), SdeOutMode::Stereo);
    EXPECT_TRUE(g_ps2.vibrationEnabled);
}

// The word shown beside a setting: the texture of whichever of its value works is shown.
std::pair<eIdData, u8> shownValue(const cSubScrOption& page, std::initializer_list<OptionSettingId> works) {
    // The first shown work in the order given decides the result, so the callers pass the works of
    // one setting only, of which one should be visible at a time.
    for (const OptionSettingId id : works) {
        const cIDWork& work = *page.getIDWork(base::toNumber(OptionId::Settings) + base::toNumber(id));
        if (work.shown()) {
            return {work.texRow, work.texNo};
        }
    }
    return {};
}

// The enemies' gauges show while the option bit is clear, as in a new game, and the page says so with the word that
// it gives the vibration when that is on.
TEST_F(SubScrPages, TheGaugesSettingReadsOnWhileTheGaugesShow) {
    using enum OptionSettingId;
    cSubScrOption& page = SubScr->option;
    ASSERT_FALSE(CoreSave.ckOptionFlag());
    ASSERT_TRUE(g_ps2.vibrationEnabled);
    open(eSubScrId::Option);
    // The word for "on" is taken from the vibration row of the same page, so the test holds no
    // texture numbers of its own.
    const auto on = shownValue(page, {VibrationOn, VibrationOff});
    EXPECT_EQ(shownValue(page, {OptionBitSet, OptionBitClear}), on);
    frame(Key::Down);
    frame(Key::Right);
    ASSERT_TRUE(CoreSave.ckOptionFlag());
    EXPECT_NE(shownValue(page, {OptionBitSet, OptionBitClear}), on);
}

// The controls' page comes up behind its fade and goes back to the list on cancel.
TEST_F(SubScrPages, TheControlsPageShowsAndGoesBack) {
    cSubScrOption& page = SubScr->option;
    open(eSubScrId::Option);
    frame(Key::Decide);
    frameUntil([&] { return page.step[0] == base::toNumber(cSubScrOption::Mode::Extra); });
    // The mode already reads Extra while the fade still covers the page; these idle frames let it
    // clear before the picture is taken.
    for (int wait = 0; wait < 20; ++wait) {
        frame({});
    }
    picture("options_controls");
    frame(Key::Cancel);
    frameUntil([&] { return page.step[0] == base::toNumber(cSubScrOption::Mode::List); });
    EXPECT_EQ(page.request, RequestOf(eSubScrId::Option));
}

TEST_F(SubScrPages, LeavingTheGameAsksFirst) {
    cSubScrOption& page = SubScr->option;
    open(eSubScrId::Option);
    // The first press up wraps from the top row to the last, so three presses reach the third row
    // from the end.
    for (int press = 0; press < 3; ++press) {
        frame(Key::Up);
    }
    frame(Key::Decide);
    picture("options_leave");
    EXPECT_EQ(page.confirm, 1);
    // The marker lies under the choice that a press takes.
    const auto markerUnder = [&](OptionId word) {
        // Compares where the two works are displayed, not the choice's number, so it checks what
        // the player sees. A gap of less than one unit counts as the same place.
        return std::abs(page.getIDWork(base::toNumber(OptionId::Choice))->dispX -
                        page.getIDWork(base::toNumber(word))->dispX) < 1;
    };
    EXPECT_TRUE(markerUnder(OptionId::No));
    // The question opens on No, so deciding straight away only closes it. It is then opened twice
    // more, once to cancel and once to answer Yes.
    frame(Key::Decide);
    EXPECT_EQ(page.request, RequestOf(eSubScrId::Option)) << "no";
    frame(Key::Decide);
    frame(Key::Cancel);
    EXPECT_EQ(page.request, RequestOf(eSubScrId::Option)) << "cancelled";
    frame(Key::Decide);
    frame(Key::Left);
    // One frame without a key lets the marker's displayed position catch up with the choice before
    // it is compared.
    frame();
    EXPECT_TRUE(markerUnder(OptionId::Yes));
    frame(Key::Decide);
    EXPECT_EQ(page.request, sub_scr_request::kQuit);
}

TEST_F(SubScrPages, TheTitleOptionsHaveNoLoadNorLeave) {
    open(eSubScrId::OptionT);
    picture("title_options");
    frame(Key::Up);
    // Up from the top row wraps to row 5, the last, and that row leads back.
    EXPECT_EQ(SubScr->optionT.cursor, 5);
    frame(Key::Decide);
    EXPECT_EQ(SubScr->optionT.request, sub_scr_request::kBack);
}

TEST_F(SubScrPages, LockedBonusMoviesStillPlayTheFirst) {
    cSubScrBonus& page = SubScr->bonus;
    open(eSubScrId::Bonus);
    picture("bonus_locked");
    frame(Key::Down);
    // With the flag unset the cursor has nowhere to go, yet the row it stands on can still be
    // played.
    EXPECT_EQ(page.cursor, 0);
    // The return type is deduced without a reference, so this gives a copy of the work as it is at
    // the call.
    const auto workOf = [&](BonusId first, s32 row) { return *page.getIDWork(base::toNumber(Nth(first, row))); };
    EXPECT_FALSE(workOf(BonusId::Locked, 0).flags.has(IdFlag::DisplayOff));
    EXPECT_EQ(workOf(BonusId::Locked, 0).localY, workOf(BonusId::Highlights, 0).localY) << "a mark where the cursor is";
    frame(Key::Decide);
    EXPECT_EQ(page.request, sub_scr_request::kMovie);

    Sys.gameFlags2.set(GameFlag2::BonusMovies);
    Sys.language = Language::Korean;
    // No frame runs between the change of language and the count, so EntryCount must read the
    // language at each call.
    EXPECT_EQ(cSubScrBonus::EntryCount(), 4);
    Sys.language = Language::French;
    EXPECT_EQ(cSubScrBonus::EntryCount(), 3);
    Sys.language = Language::UsEnglish;
}

TEST_F(SubScrPages, AfterABonusMovieThePageComesBackWithItsCursor) {
    Sys.gameFlags2.set(GameFlag2::BonusMovies);
    open(eSubScrId::Bonus);
    // Up from row 0 wraps to row 3, the last of four. A cursor other than 0 is needed here, or a
    // page that merely started afresh would pass too.
    frame(Key::Up);
    EXPECT_EQ(SubScr->bonus.cursor, 3);
    picture("bonus");
    frame(Key::Decide);
    frameUntil([] { return SubScr->state == cSubScr::State::Movie; });
    frameUntil([] { return SubScr->curId == RequestOf(eSubScrId::Bonus) && running(); }, 400);
    EXPECT_EQ(SubScr->bonus.cursor, 3);
    EXPECT_EQ(Sys.bgColor, kBackground);
    Sys.gameFlags2.clear(GameFlag2::BonusMovies);
}

TEST_F(SubScrPages, TheReelEditorPutsAndReplacesCommands) {
    cSubScrKyrReel& page = SubScr->kyrReel;
    for (const eCommandNo command : {3, 5, 8}) {
        CoreSave.setKyrReel(command);
    }
    // Emptying the slots makes sure that a free one is found, and that none of the three commands
    // above is already in use and so absent from the list.
    for (u8 slot = 0; slot < kReelSlotCount; ++slot) {
        CoreSave.setReelSlot(slot, kNoCommand);
    }
    open(eSubScrId::KyrReel);
    const s32 freeSlot = CoreSave.findFreeReelSlot();
    ASSERT_GE(freeSlot, 0);
    // Puts the cursor straight on the free slot: the remainder is the row and the quotient the
    // page. On the first page the row equals the slot number.
    page.row = static_cast<s8>(freeSlot % kReelSlotsPerPage);
    page.page = static_cast<u8>(freeSlot / kReelSlotsPerPage);
    // This press opens the list for the slot; the frame after it lets the list fill before it is
    // read.
    frame(Key::Decide);
    frame();
    const s32 before = page.listCount;
    ASSERT_GT(before, 0);
    const u8 first = page.list[0];
    frame(Key::Decide);
    EXPECT_EQ(CoreSave.getReelSlot(static_cast<u8>(freeSlot)), first);
    frame();
    EXPECT_EQ(page.listCount, before - 1) << "gone from the list";
    const u8 second = page.list[0];
    frame(Key::Decide);
    frame();
    EXPECT_EQ(CoreSave.getReelSlot(static_cast<u8>(freeSlot)), second);
    EXPECT_EQ(page.list[0], first) << "back in the list";
    picture("reel_editor");

    frame(Key::Cancel);
    frame(Key::Left);
    frame(Key::Up);
    // The bound ends the loop even if the exit row is never reached; one press more than a page
    // has slots is enough to go round it.
    for (int press = 0; press < kReelSlotsPerPage + 1 && page.row != cSubScrKyrReel::kExitRow; ++press) {
        frame(Key::Up);
    }
    const u8 pageBefore = page.page;
    frame(Key::Left);
    EXPECT_EQ(page.page, pageBefore) << "the exit row ignores left and right";
    frame(Key::Decide);
    EXPECT_EQ(page.request, sub_scr_request::kBack);
}

TEST_F(SubScrPages, AReelListOfSixOrFewerWrapsToTheTop) {
    cSubScrKyrReel& page = SubScr->kyrReel;
    open(eSubScrId::KyrReel);
    frame(Key::Decide);
    frame();
    ASSERT_LE(page.listCount, kReelListRows);
    for (int press = 0; press < kReelListRows; ++press) {
        frame(Key::Down);
    }
    EXPECT_EQ(page.listCursor, 0);
    EXPECT_EQ(page.listTop, 0);
}

}  // namespace
