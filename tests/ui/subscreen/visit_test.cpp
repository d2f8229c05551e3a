// The pause menu inside the running game, fed by the real controller.

#include <cmath>

#include "core/memory/heap.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "support/whole_game.h"
#include "ui/layout/id_manager.h"
#include "ui/subscreen/sub_scr.h"

namespace {

// A snapshot of the shared state that a menu visit has to put back: flag words, layout works and
// blocks, bytes in use on the sub-screen heap, and the camera's position.
struct Traces {
    u32 stop, hide, events;
    s32 works, blocks;
    u32 subScrHeap;
    cVec eye;

    static Traces now() {
        return {Sys.objFlags.word(), Sys.objFlags2.word(),   Sys.eventFlags.word(), IDSys->workNum,
                IDSys->blockNum,     SubScrHeap.usedBytes(), pCamWork->position};
    }
    // The counters and flags must match exactly, but the eye may drift a little. The three axis
    // differences are added up: 0.0003 on each axis gives 0.0009 and passes, 0.0004 on each gives
    // 0.0012 and fails.
    bool operator==(const Traces& other) const {
        return std::tie(stop, hide, events, works, blocks, subScrHeap) ==
                   std::tie(other.stop, other.hide, other.events, other.works, other.blocks, other.subScrHeap) &&
               std::fabs(eye.x - other.eye.x) + std::fabs(eye.y - other.eye.y) + std::fabs(eye.z - other.eye.z) < 1e-3f;
    }
};

TEST(PauseInPlay, FiftyVisitsLeaveTheGameAsTheyFoundIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x100);
        game.run(200);  // until the camera has settled
        // The baseline is taken once, outside the loop, so a small leak or camera drift adds up
        // over the visits instead of being forgiven each time.
        const Traces before = Traces::now();
        for (int visit = 0; visit < 50; ++visit) {
            game.tap(Button::Start);
            // A failed ASSERT returns from the lambda, not from the test body, which is why the
            // lambda must return void. The streamed number tells which visit broke.
            ASSERT_TRUE(game.runUntil([] { return SubScr->state == cSubScr::State::Run; }, 100)) << visit;
            // Visits 0, 10, 20, 30 and 40 take the detour through the second screen; the others
            // open and close the menu directly.
            if (visit % 10 == 0) {
                game.tap(Button::Circle);  // into the technique list, and back; triangle cancels
                // Both conditions are needed: the id tells which screen is current, and the Run
                // state tells that it is ready for the next key.
                ASSERT_TRUE(
                    game.runUntil([] { return SubScr->curId == 1 && SubScr->state == cSubScr::State::Run; }, 100));
                game.tap(Button::Triangle);
                const bool back =
                    game.runUntil([] { return SubScr->curId == 0 && SubScr->state == cSubScr::State::Run; }, 100);
                ASSERT_TRUE(back) << SubScr->curId << " " << static_cast<int>(SubScr->state) << " "
                                  << int(Sys.player->mode.number()) << " " << int(Sys.player->step.number()) << " mode "
                                  << int(SubScr->waza.step[0]) << " req " << SubScr->waza.request << " row "
                                  << int(SubScr->waza.slotRow);
            }
            game.tap(Button::Triangle);
            ASSERT_TRUE(game.runUntil([] { return SubScr->state == cSubScr::State::Idle; }, 100)) << visit;
            // Reaching Idle is not taken as the end of the visit. The game gets 60 more frames
            // before its state is compared with the baseline.
            game.run(60);
            const Traces after = Traces::now();
            ASSERT_TRUE(after == before) << "after visit " << visit << std::hex << ": stop " << after.stop << " / "
                                         << before.stop << ", hide " << after.hide << " / " << before.hide
                                         << ", events " << after.events << " / " << before.events << std::dec
                                         << ", works " << after.works << " / " << before.works << ", heap "
                                         << after.subScrHeap << " / " << before.subScrHeap << ", eye " << after.eye.x
                                         << " / " << before.eye.x << " " << after.eye.y << " / " << before.eye.y << " "
                                         << after.eye.z << " / " << before.eye.z << " blocks " << after.blocks << " / "
                                         << before.blocks;
        }
    });
}

// Into the skill list, where the hero shows his skills, and out through the entrance.
TEST(PauseInPlay, ShopVisitsLeaveTheGameAsTheyFoundIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x102, {0, 0, -19});
        game.run(200);
        const Traces before = Traces::now();
        const auto showing = [](eSubScrId id) {
            // The returned closure outlives this call, so it captures the id by value. RequestOf
            // turns the id into the number that curId is compared with.
            return [id] { return SubScr->state == cSubScr::State::Run && SubScr->curId == RequestOf(id); };
        };
        for (int visit = 0; visit < 10; ++visit) {
            SubScr->SubScrOn(eSubScrId::ShopEntrance, 0, 0);
            ASSERT_TRUE(game.runUntil(showing(eSubScrId::ShopEntrance), 100)) << visit;
            game.run(10);
            game.tap(Button::Cross);
            ASSERT_TRUE(game.runUntil(showing(eSubScrId::ShopMain), 100)) << visit;
            // This step has no condition to wait for, so it is given a fixed 60 frames before the
            // next key.
            game.tap(Button::Cross);
            game.run(60);
            // The way out takes two presses: the first returns to the entrance, the second closes
            // the entrance. Waiting for the entrance in between keeps the second press from
            // arriving early.
            game.tap(Button::Start);
            ASSERT_TRUE(game.runUntil(showing(eSubScrId::ShopEntrance), 100)) << visit;
            game.tap(Button::Start);
            ASSERT_TRUE(game.runUntil([] { return SubScr->state == cSubScr::State::Idle; }, 100)) << visit;
            game.run(60);
            const Traces after = Traces::now();
            ASSERT_TRUE(after == before) << "after visit " << visit << std::hex << ": stop " << after.stop << " / "
                                         << before.stop << ", hide " << after.hide << " / " << before.hide << std::dec
                                         << ", works " << after.works << " / " << before.works << ", heap "
                                         << after.subScrHeap << " / " << before.subScrHeap;
        }
    });
}

}  // namespace
