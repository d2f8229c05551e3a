#include "platform/card/card.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/host/settings.h"
#include "support/temp_dir.h"

namespace {

namespace card = platform::card;
using card::ReadResult;

class CardTest : public testing::Test {
protected:
    using Save = std::vector<u8>;

    CardTest() { platform::settings().saveDir = folder / "not/there/yet"; }
    ~CardTest() override { platform::settings().saveDir.clear(); }

    static Save saveOf(u8 fill) { return Save(45296, fill); }

    static Save contents(u32 slot) {
        Save save = saveOf(0);
        EXPECT_EQ(card::read(slot, save), ReadResult::Ok);
        return save;
    }

    TempDir folder;
};

TEST_F(CardTest, SlotsAreSeparateAndOnlyFilesOfTheRightSizeAreRead) {
    EXPECT_TRUE(card::isWritable());
    ASSERT_TRUE(card::write(0, saveOf(1)));
    ASSERT_TRUE(card::write(1, Save(45297, 2)));
    ASSERT_TRUE(card::write(2, Save(100, 3)));

    Save out = saveOf(9);
    EXPECT_EQ(card::read(1, out), ReadResult::WrongSize);
    EXPECT_EQ(card::read(2, out), ReadResult::WrongSize);
    EXPECT_EQ(card::read(3, out), ReadResult::Empty);
    EXPECT_EQ(out, saveOf(9));
    EXPECT_EQ(contents(0), saveOf(1));
}

TEST_F(CardTest, AWriteThatRunsOutOfSpaceFailsAndKeepsTheOldSave) {
    ASSERT_TRUE(card::write(0, saveOf(1)));
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit tight{20000, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = card::write(0, saveOf(2));
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(written);
    EXPECT_EQ(contents(0), saveOf(1));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform::settings().saveDir), {}), 1);
}

TEST_F(CardTest, AFolderThatCannotBeMadeIsAFailure) {
    std::ofstream(folder / "not") << "a file in the way";
    EXPECT_FALSE(card::isWritable());
    EXPECT_FALSE(card::write(0, saveOf(1)));
}

TEST_F(CardTest, KillingTheWriterAtAnyMomentLeavesAWholeSave) {
    const Save saves[] = {saveOf(1), saveOf(2)};
    ASSERT_TRUE(card::write(0, saves[0]));
    for (u32 attempt = 0; attempt < 40; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (u32 turn = 1; writer == 0; ++turn) {
            card::write(0, saves[turn % 2]);
        }
        usleep(attempt * 97);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const Save left = contents(0);
        ASSERT_TRUE(left == saves[0] || left == saves[1]);
    }
    EXPECT_TRUE(card::write(0, saves[1])) << "a temporary file that was left behind is in the way";
}

// The writer stops at the entry of its n-th system call and dies there, for every n until one write gets through.
TEST_F(CardTest, AWriterKilledAtEachOfItsSystemCallsLeavesTheOldSaveOrTheNewOne) {
    const Save saves[] = {saveOf(1), saveOf(2)};
    ASSERT_TRUE(card::write(0, saves[0]));
    bool finished = false;
    int cuts = 0;
    for (int cut = 1; !finished && cut < 200; ++cut, ++cuts) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            _exit(card::write(0, saves[1]) ? 0 : 1);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ptrace(PTRACE_SETOPTIONS, writer, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        // Stops come in pairs, at the entry and at the exit of each call.
        for (int stop = 0; stop < 2 * cut - 1; ++stop) {
            ptrace(PTRACE_SYSCALL, writer, nullptr, nullptr);
            waitpid(writer, &status, 0);
            if (WIFEXITED(status)) {
                finished = true;
                break;
            }
        }
        if (!finished) {
            kill(writer, SIGKILL);
            waitpid(writer, &status, 0);
        }
        const Save left = contents(0);
        ASSERT_TRUE(left == saves[0] || left == saves[1]) << "cut at system call " << cut;
        if (finished) {
            EXPECT_EQ(left, saves[1]);
        }
        ASSERT_TRUE(card::write(0, saves[0]));
    }
    EXPECT_TRUE(finished);
    EXPECT_GT(cuts, 5);
}

}  // namespace
