/*
 * Runs tasks in the global manager and scripts in a second manager, which one global task, the
 * flow, runs each frame. The tests read the order of events from the trace, where "a3" means that
 * the letter a was noted in frame 3. Only runFrames advances the frame number, after all tasks of
 * that frame have run.
 */
#include "core/task/task.h"

#include <string>

#include "support/game_test.h"

namespace {

// Tasks note a letter and the frame in which they ran.
std::string trace;
int frame = 0;
cSceTaskManager scripts;

void note(char letter) {
    trace += letter + std::to_string(frame) + ' ';
}

void runScriptsEveryFrame() {
    for (;; TaskSleep(1)) {
        scripts.run();
        // Noted only when run comes back, so a missing f shows that the flow was held or killed
        // inside it.
        note('f');
    }
}

class Tasks : public GameTest {
protected:
    Tasks() {
        trace.clear();
        frame = 0;
        scripts.init(16, 6144);
        scripts.allocStack();
    }

    static void runFrames(int count) {
        for (; count > 0; --count, ++frame) {
            GlobalTask.run();
        }
    }
};

TEST_F(Tasks, SleepAndChangeResumeInTheRightFrames) {
    const auto body = [](cTaskWork* task) {
        note('a');
        task->sleep(3);
        note('a');
        task->change(+[] { note('b'); });
    };
    // The plus turns the lambda into the plain function pointer that execute takes. The second
    // call asks for the same slot, which is taken.
    ASSERT_EQ(GlobalTask.execute(+body, 1), 1);
    EXPECT_EQ(GlobalTask.execute(+body, 1), cTaskManager::kNoSlot);
    runFrames(6);
    // Sleeping 3 from frame 0 resumes in frame 3, and the function set by change starts a frame
    // later.
    EXPECT_EQ(trace, "a0 a3 b4 ");
    EXPECT_FALSE(GlobalTask.works[1].kill());
}

TEST_F(Tasks, TaskSleepInAScriptHoldsTheWholeFlow) {
    GlobalTask.execute(runScriptsEveryFrame, 0);
    EXPECT_EQ(scripts.execute(+[] {
        note('s');
        TaskSleep(3);
        note('s');
    }),
              2);
    runFrames(5);
    // The sleep suspends the flow in the middle of run, so f is missing until the script ends in
    // frame 3.
    EXPECT_EQ(trace, "s0 s3 f3 f4 ");
}

TEST_F(Tasks, KillingTheFlowInMidRunLeavesNothingStale) {
    for (int round = 0; round < 100; ++round) {
        GlobalTask.execute(runScriptsEveryFrame, 0);
        scripts.execute(+[] { TaskSleep(10); });
        runFrames(2);
        // The flow sleeps inside the script, so current still points to it when the flow is
        // killed.
        ASSERT_NE(scripts.current, nullptr);
        GlobalTask.killAll();
        ASSERT_EQ(scripts.current, nullptr);
        // Frees the script of this round, so that a hundred rounds do not pile them up.
        scripts.killAll();
    }
    EXPECT_EQ(trace, "");
}

TEST_F(Tasks, AScriptCanKillItselfOrTheFlowThatRunsIt) {
    GlobalTask.execute(runScriptsEveryFrame, 0);
    scripts.execute(+[](cTaskWork* task) {
        task->kill();
        note('x');
    });
    scripts.execute(+[] {
        GlobalTask.works[0].kill();
        TaskSleep(1);
    });
    runFrames(3);
    // Neither kill returns to its caller: there is no x from the script and no f from the flow.
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(GlobalTask.works[0].isFree());
}

TEST_F(Tasks, FilterRunsOnlyMarkedTasksAndTheirChildren) {
    scripts.execute(+[] { note('u'); });
    const int marked = scripts.execute(+[] { scripts.execute(+[] { note('c'); }); });
    scripts.works[marked].flags.set(TaskFilter::SoftEvent);
    scripts.filter.set(TaskFilter::SoftEvent);
    scripts.run();
    // The unmarked script is passed over, while the child inherits the mark and runs in the same
    // pass as its parent.
    EXPECT_EQ(trace, "c0 ");
}

}  // namespace
