// The manager's states, walked with pages that only answer what the test tells them.

#include "render/screen/fade.h"
#include "scenario/save/save_load.h"
#include "ui/subscreen/sub_scr_test.h"

namespace {

using State = cSubScr::State;
using namespace sub_scr_request;

// Stands in for a real page: it counts its openings and closings, keeps the parameter it was
// opened with, and asks for something only when a test fills next.
class StubPage : public cSubScrBase {
public:
    void open() override {
        cSubScrBase::open();
        // A request equal to the page's own number asks for no change, so the page stays until
        // next replaces it.
        request = id;
        ++opened;
        openedWith = param;
    }
    void close() override {
        cSubScrBase::close();
        ++closed;
    }
    void control() override {
        if (next) {
            // The exchange empties next, so each order is given once, in the first control() after
            // the test sets it.
            request = *std::exchange(next, std::nullopt);
        }
    }

    // Has to match the page's place in the manager's table; resetting a page to its defaults loses
    // it.
    s32 id = 0;
    std::optional<s32> next;
    int opened = 0;
    int closed = 0;
    u8 openedWith = 0;
};

class SubScrManager : public SubScrTest {
protected:
    SubScrManager() {
        for (s32 id = 0; id < kSubScrCount; ++id) {
            pages[id].id = id;
            // The manager keeps plain pointers into this fixture, one for each entry.
            SubScr->entry[id].screen = &pages[id];
        }
    }

    // Before the pages go.
    ~SubScrManager() override {
        // The manager outlives the fixture, so it has to close the current page and drop these
        // pointers while the pages still exist.
        SubScr->close();
        SubScr->systemInit();
    }

    StubPage& page(eSubScrId id) { return pages[RequestOf(id)]; }
    // Runs until the visit has ended, and answers whether a fade to the game ran in each of its frames.
    std::vector<bool> fadesUntilIdle() {
        std::vector<bool> fading;
        // The limit of 200 frames ends the loop when a visit never becomes idle.
        while (!idle() && fading.size() < 200) {
            frame();
            fading.push_back(Fade.status().has(FadeFlag::Running) && !Fade.status().has(FadeFlag::Hold));
        }
        return fading;
    }

    std::array<StubPage, kSubScrCount> pages;
};

TEST_F(SubScrManager, FadesOrNotAsTheFlagsSay) {
    struct Case {
        u8 flags;
        bool fadesOut, fadesIn, fadesOutAtEnd, fadesInAtEnd;
    };
    // With no flags there is a fade at each of the four changes. 0x02 drops the fade into the
    // page, 0x11 the first fade out and the last fade in, and 0x20 the fade out at the end.
    constexpr Case kCases[] = {
        {0x00, true, true, true, true},
        {0x02, true, false, true, true},
        {0x11, false, true, true, false},
        {0x20, true, true, false, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(static_cast<int>(test.flags));
        // Flags that are set beforehand show that closing restores the old values and does not
        // merely clear everything.
        const Flags<StopFlag> stopBefore = StopFlag::Lights;
        const Flags<HideFlag> hideBefore = HideFlag::Shadows;
        Sys.objFlags = stopBefore;
        Sys.objFlags2 = hideBefore;
        Fade.kill();
        SubScr->SubScrOn(eSubScrId::Option, 0, test.flags);
        EXPECT_TRUE(Sys.eventFlags.has(EventFlag::SubScreenOpen));
        EXPECT_TRUE(Sys.objFlags.has(StopFlag::Hero | StopFlag::Cockpit));

        // Fades are recognised by the time they take: more than 2 frames before the page opens, or
        // more than 3 for the later steps, mean that one ran.
        const int toOpen = frameUntil([&] { return page(eSubScrId::Option).opened > 0; });
        EXPECT_EQ(toOpen > 2, test.fadesOut);
        const int toRun = frameUntil(running);
        EXPECT_EQ(toRun > 3, test.fadesIn);

        page(eSubScrId::Option).next = kCloseAll;
        const int toClose = frameUntil([&] { return page(eSubScrId::Option).closed > 0; });
        EXPECT_EQ(toClose > 3, test.fadesOutAtEnd);
        const std::vector<bool> fading = fadesUntilIdle();
        // The fade back to the game is still running in the frame in which the visit becomes idle,
        // so the last entry tells whether there was one.
        EXPECT_EQ(!fading.empty() && fading.back(), test.fadesInAtEnd);

        EXPECT_EQ(Sys.objFlags, stopBefore);
        EXPECT_EQ(Sys.objFlags2, hideBefore);
        EXPECT_FALSE(Sys.eventFlags.has(EventFlag::SubScreenOpen));
        page(eSubScrId::Option) = {};
        // The reset set the number to 0, and the next opening would ask for the wrong page.
        page(eSubScrId::Option).id = RequestOf(eSubScrId::Option);
        // Gives a fade that is still running time to end before the next case.
        frames(20);
    }
}

TEST_F(SubScrManager, SwitchesForwardAndBackAndClosesFromTheFirstPage) {
    SubScr->SubScrOn(eSubScrId::Menu, 0, 0);
    frameUntil(running);
    page(eSubScrId::Menu).next = RequestOf(eSubScrId::Map);
    // The page counts as opened before the manager is running again, so both are awaited before
    // anything is checked or asked of it.
    frameUntil([&] { return page(eSubScrId::Map).opened == 1 && running(); });
    EXPECT_EQ(page(eSubScrId::Menu).closed, 1);
    EXPECT_EQ(page(eSubScrId::Map).openedWith, 0);
    // Going forward keeps the menu on the stack; going back takes the map off and opens the menu a
    // second time.
    EXPECT_EQ(SubScr->depth, 2);
    EXPECT_EQ(SubScr->idStack[0], 0);
    EXPECT_EQ(SubScr->idStack[1], 0);
    EXPECT_TRUE(SubScr->isMapShown());
    EXPECT_TRUE(SubScr->cameFromMenu());

    page(eSubScrId::Map).next = kBack;
    frameUntil([&] { return page(eSubScrId::Menu).opened == 2 && running(); });
    EXPECT_EQ(SubScr->depth, 1);
    // On the first page there is nothing to go back to, so the same request ends the visit.
    page(eSubScrId::Menu).next = kBack;
    frameUntil(idle);
    EXPECT_EQ(page(eSubScrId::Menu).closed, 2);
    EXPECT_FALSE(Sys.eventFlags.has(EventFlag::SubScreenOpen));
}

TEST_F(SubScrManager, SwitchingGivesTheShopEntranceTheTechniqueListAndTheMapTheirParameters) {
    SubScr->SubScrOn(eSubScrId::Map, 1, 0x11);
    frameUntil(running);
    EXPECT_EQ(page(eSubScrId::Map).openedWith, 1);
    page(eSubScrId::Map).next = RequestOf(eSubScrId::ShopEntrance);
    frameUntil([&] { return page(eSubScrId::ShopEntrance).opened == 1 && running(); });
    EXPECT_EQ(page(eSubScrId::ShopEntrance).openedWith, 1);
    page(eSubScrId::ShopEntrance).next = RequestOf(eSubScrId::ShopMain);
    frameUntil([&] { return page(eSubScrId::ShopMain).opened == 1 && running(); });
    page(eSubScrId::ShopMain).next = RequestOf(eSubScrId::Waza);
    frameUntil([&] { return page(eSubScrId::Waza).opened == 1 && running(); });
    EXPECT_EQ(page(eSubScrId::Waza).openedWith, 1);
    // The map, the shop entrance, the shop and the technique list.
    EXPECT_EQ(SubScr->depth, 4);

    for (const eSubScrId expected : {eSubScrId::ShopMain, eSubScrId::ShopEntrance}) {
        // Written straight into the current page's request instead of through next, which gives
        // the same order without naming the page.
        SubScr->getCurrent()->request = kBack;
        frameUntil([&] { return SubScr->curId == RequestOf(expected) && running(); });
    }
    EXPECT_EQ(page(eSubScrId::ShopEntrance).openedWith, 1);
    SubScr->getCurrent()->request = kBack;
    frameUntil([&] { return SubScr->curId == RequestOf(eSubScrId::Map) && running(); });
    // Coming back, the map gets 2 instead of the 1 it was first opened with, while the shop
    // entrance gets its 1 again.
    EXPECT_EQ(page(eSubScrId::Map).openedWith, 2);
}

TEST_F(SubScrManager, SavingAndLoadingAreSkippedWhileSavingIsForbidden) {
    SubScr->SubScrOn(eSubScrId::Option, 0, 0);
    frameUntil(running);
    const auto forbidSaving = [] { Sys.debug.test.set(TestFlag::ShowDemo); };
    forbidSaving();
    page(eSubScrId::Option).next = kLoad;
    frameUntil([&] {
        // Repeated at each check, so the flag holds for the whole wait even if a frame clears it.
        forbidSaving();
        // A skipped load opens the same page again, which makes its second opening the sign that
        // the request is done.
        return page(eSubScrId::Option).opened == 2 && running();
    });
    EXPECT_FALSE(Sys.saveFlags.has(SaveFlag::MenuOpen));

    page(eSubScrId::Option).next = kSave;
    frameUntil([&] {
        forbidSaving();
        // A skipped save goes on to the map, opened with 3, and not back to the page that asked.
        return page(eSubScrId::Map).opened == 1 && running();
    });
    EXPECT_EQ(page(eSubScrId::Map).openedWith, 3);
    EXPECT_FALSE(Sys.saveFlags.has(SaveFlag::MenuOpen));
    Sys.debug.test.clear(TestFlag::ShowDemo);
}

TEST_F(SubScrManager, RefusesWhatItCannotOpenAndWaitsForTheResetAfterTheQuitRequest) {
    Sys.eventFlags.set(EventFlag::SoftEvent);
    SubScr->SubScrOn(eSubScrId::Menu, 0, 0);
    // Refused during a soft event; the flags are then cleared so that the next refusal has only
    // the unknown page as its reason.
    EXPECT_TRUE(idle());
    Sys.eventFlags.reset();
    SubScr->SubScrOn(static_cast<eSubScrId>(9), 0, 0);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(Sys.eventFlags.has(EventFlag::SubScreenOpen));

    SubScr->SubScrOn(eSubScrId::Option, 0, 0);
    frameUntil(running);
    page(eSubScrId::Option).next = kQuit;
    // After 60 frames the manager is still in Run with the quit request as its current page: it
    // has asked for the reset and closes nothing by itself.
    frames(60);
    EXPECT_TRUE(Sys.gameFlags.has(GameFlag::ResetRequested));
    EXPECT_EQ(SubScr->curId, kQuit);
    EXPECT_EQ(SubScr->state, State::Run);
    // Sys is shared, so the request is taken back before the fixture closes the manager.
    Sys.gameFlags.clear(GameFlag::ResetRequested);
}

}  // namespace
