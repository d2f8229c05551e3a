/*
 * Drives a single cOm71 and checks its motion controls, colour setter, travel and release. The
 * fixture's constructor mounts a trimmed disc, creates the object inside a task and plays one
 * frame, so a test body starts with an initialized runner. Tests then call a control or set a
 * flag, play frames and read the public state back.
 */
#include <gtest/gtest.h>

#include "core/objects/object_manager.h"
#include "core/package.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/om71.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

// A runner of the race on the floor of the hero's room, with the runner's pack on the disc.
class RaceRunner : public FightTest {
protected:
    RaceRunner() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("om/om");
        });
        mountDisc(files);
        runInTask([&] {
            runner_ = static_cast<cOm71*>(CreateObj(OmId::Runner));
            // A failed ASSERT leaves only this lambda, not the constructor. googletest then skips
            // the test body, so runner() is not used on a null pointer.
            ASSERT_NE(runner_, nullptr);
            runner_->setPos({0, 0, 4});
            ASSERT_TRUE(runner_->Initialize());
        });
        play(1);
    }

    cOm71& runner() { return *runner_; }

private:
    cOm71* runner_ = nullptr;
};

TEST_F(RaceRunner, StartsWaitingAndEachControlPlaysItsEntry) {
    EXPECT_EQ(runner().mode.as<cOm71::Mode>(), cOm71::Mode::Play);
    using E = RunnerEntries;
    const struct {
        void (cOm71::*control)();
        u32 entry;
    } controls[] = {{&cOm71::SetMotionWait, E::kWait},      {&cOm71::SetMotionRun, E::kRun},
                    {&cOm71::SetMotionTurn, E::kTurn},      {&cOm71::SetMotion010, E::k010},
                    {&cOm71::SetMotionKokeru, E::kStumble}, {&cOm71::SetMotion100, E::k100},
                    {&cOm71::SetMotion102, E::k102}};
    for (const auto& [control, entry] : controls) {
        (runner().*control)();
        // The control must select the data found under that entry of the runner's own pack. The
        // check after it stops two empty results from passing as equal.
        EXPECT_EQ(runner().motion.data, PackageWord(runner().motionPack, entry)) << entry;
        EXPECT_TRUE(runner().motion.data) << entry;
    }
}

TEST_F(RaceRunner, TheCoatFollowsOnlyZeroToFour) {
    const struct {
        unsigned short colour;
        u32 expected;
    } cases[] = {{3, 3}, {0, 0}, {4, 4}, {5, 4}, {1, 1}, {0xffff, 1}};
    for (const auto& [colour, expected] : cases) {
        // The order of the cases matters, because a refused value is expected to keep the one
        // before it: 5 leaves 4, and 0xffff leaves 1.
        runner().SetTexColor(colour);
        EXPECT_EQ(runner().runColour, expected) << colour;
    }
}

TEST_F(RaceRunner, AStumbleRunsOnAloneAndTheRunCarriesTheDogForward) {
    runner().SetMotionKokeru();
    EXPECT_TRUE(runner().runFlags.has(RunFlag::RunAfter));
    const Bytes run = PackageWord(runner().motionPack, RunnerEntries::kRun);
    bool ended = false;
    for (int frame = 0; frame < 60 && runner().motion.data != run; ++frame) {
        play(1);
        // The flag is latched, since it may be set in one frame and gone by the time the loop
        // ends.
        ended = ended || runner().runFlags.has(RunFlag::MotionEnded);
    }
    EXPECT_EQ(runner().motion.data, run);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(runner().runFlags.has(RunFlag::RunAfter));
    const f32 before = runner().pos->z;
    play(30);
    EXPECT_GT(runner().pos->z, before + 2);

    // With this flag the run may still play, but z has to stay where it was.
    runner().runFlags.set(RunFlag::NoTravel);
    const f32 held = runner().pos->z;
    play(30);
    EXPECT_NEAR(runner().pos->z, held, 1e-4f);
}

TEST_F(RaceRunner, RemovalReleasesTheRunner) {
    // The reference is taken before the removal, because it turns null on release while the
    // fixture's raw pointer does not.
    const ObjRef<cOm71> held(&runner());
    runner().setAction(cOm71::Mode::Removal, 0);
    play(2);
    EXPECT_EQ(held.get(), nullptr);
}

}  // namespace
