#include "platform/card/card.h"

#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/host/settings.h"
#include "platform/kernel/sanitizer.h"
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

// A writer of one save into slot 0 that stops at the entry of each of its system calls, where the test lets the call
// go on, fails it or kills the writer.
class TracedWriter {
public:
    explicit TracedWriter(std::span<const u8> save) : writer_(fork()) {
        if (writer_ == 0) {
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            raise(SIGSTOP);
            _exit(card::write(0, save) ? kSaved : kNotSaved);
        }
        waitpid(writer_, &status_, 0);
        ptrace(PTRACE_SETOPTIONS, writer_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    }
    TracedWriter(const TracedWriter&) = delete;
    TracedWriter& operator=(const TracedWriter&) = delete;
    ~TracedWriter() { kill(); }

    // Runs it to the entry of its next system call. False when it has ended instead.
    bool toNextCall() {
        do {
            resume(PTRACE_SYSCALL);
        } while (!ended() && (!atCall() || stop().op != PTRACE_SYSCALL_INFO_ENTRY));
        return !ended();
    }

    // The number of the call that it has stopped at.
    u64 call() const { return stop().entry.nr; }

    // The call that it has stopped at is not made, and answers with the error.
    void failCall(int error) {
#if defined(__x86_64__)
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, writer_, nullptr, &registers);
        registers.orig_rax = ~0ULL;  // no call
        ptrace(PTRACE_SETREGS, writer_, nullptr, &registers);
        resume(PTRACE_SYSCALL);
        ptrace(PTRACE_GETREGS, writer_, nullptr, &registers);
        registers.rax = static_cast<u64>(-error);
        ptrace(PTRACE_SETREGS, writer_, nullptr, &registers);
#else
        static_cast<void>(error);
        ADD_FAILURE() << "no system call can be failed on this processor";
#endif
    }

    // The call that it has stopped at is made with half its count.
    void halveCall() {
#if defined(__x86_64__)
        user_regs_struct registers{};
        ptrace(PTRACE_GETREGS, writer_, nullptr, &registers);
        registers.rdx /= 2;
        ptrace(PTRACE_SETREGS, writer_, nullptr, &registers);
#else
        ADD_FAILURE() << "no system call can be changed on this processor";
#endif
    }

    // Lets it run untraced to its end: whether it saved, or nothing when it died.
    std::optional<bool> finish() {
        ptrace(PTRACE_DETACH, writer_, nullptr, nullptr);
        waitpid(writer_, &status_, 0);
        if (!WIFEXITED(status_)) {
            return std::nullopt;
        }
        return WEXITSTATUS(status_) == kSaved;
    }

    void kill() {
        if (!ended()) {
            ::kill(writer_, SIGKILL);
            waitpid(writer_, &status_, 0);
        }
    }

private:
    static constexpr int kSaved = 0;
    static constexpr int kNotSaved = 1;

    bool ended() const {
        return WIFEXITED(status_) || WIFSIGNALED(status_);
    }
    bool atCall() const {
        return WIFSTOPPED(status_) && WSTOPSIG(status_) == (SIGTRAP | 0x80);
    }

    // A signal that stopped it is passed on.
    void resume(__ptrace_request how) {
        const long signal = WIFSTOPPED(status_) && !atCall() && WSTOPSIG(status_) != SIGSTOP ? WSTOPSIG(status_) : 0;
        ptrace(how, writer_, nullptr, signal);
        waitpid(writer_, &status_, 0);
    }

    __ptrace_syscall_info stop() const {
        __ptrace_syscall_info info{};
        ptrace(PTRACE_GET_SYSCALL_INFO, writer_, sizeof info, &info);
        return info;
    }

    pid_t writer_;
    int status_ = 0;
};

// The writer dies at the entry of its n-th system call, for every n until one write gets through.
TEST_F(CardTest, AWriterKilledAtEachOfItsSystemCallsLeavesTheOldSaveOrTheNewOne) {
    const Save saves[] = {saveOf(1), saveOf(2)};
    ASSERT_TRUE(card::write(0, saves[0]));
    bool finished = false;
    int cuts = 0;
    for (int cut = 1; !finished && cut < 200; ++cut, ++cuts) {
        TracedWriter writer(saves[1]);
        for (int call = 0; call < cut && !finished; ++call) {
            finished = !writer.toNextCall();
        }
        writer.kill();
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

// The calls through which a save reaches the disc: when any of them fails, the save has failed. A full disc fails
// each of them in turn, and every other call of the writer too, for good measure, but those that map memory.
const std::map<u64, const char*> kDiscCalls{
    {SYS_mkdir, "mkdir"},       {SYS_mkdirat, "mkdirat"},     {SYS_open, "open"},           {SYS_openat, "openat"},
    {SYS_write, "write"},       {SYS_fsync, "fsync"},         {SYS_fdatasync, "fdatasync"}, {SYS_rename, "rename"},
    {SYS_renameat, "renameat"}, {SYS_renameat2, "renameat2"},
};
const std::set<u64> kMemoryCalls{SYS_brk, SYS_mmap, SYS_munmap, SYS_mremap, SYS_mprotect, SYS_madvise};

// How the disc answers the writer's n-th system call: full, it fails the call with ENOSPC. A call that writes data may
// also write only half of them, after which the disc has room for the rest or is full at the next call.
enum class Answer { Full, Short, ShortThenFull };

TEST_F(CardTest, ADiscFullAtEachOfTheWritersSystemCallsFailsTheSaveAndLeavesTheOldOneOrTheNew) {
    const Save saves[] = {saveOf(1), saveOf(2)};
    ASSERT_TRUE(card::write(0, saves[0]));
    std::multiset<std::string> failedOnTheDisc;
    bool finished = false;
    for (int cut = 1; !finished && cut < 200; ++cut) {
        for (const Answer answer : {Answer::Full, Answer::Short, Answer::ShortThenFull}) {
            TracedWriter writer(saves[1]);
            for (int call = 0; call < cut && !finished; ++call) {
                finished = !writer.toNextCall();
            }
            if (finished) {
                break;
            }
            if ((answer != Answer::Full && writer.call() != SYS_write) || kMemoryCalls.contains(writer.call())) {
                continue;
            }
            if (answer != Answer::Full) {
                writer.halveCall();
                ASSERT_TRUE(writer.toNextCall());
            }
            const u64 call = writer.call();
            const auto discCall = kDiscCalls.find(call);
            const std::string name = discCall != kDiscCalls.end() ? discCall->second : "call " + std::to_string(call);
            SCOPED_TRACE("system call " + std::to_string(cut) + (answer == Answer::Full ? "" : " half written") +
                         (answer == Answer::Short ? "" : ", the disc full at " + name));
            if (answer != Answer::Short) {
                writer.failCall(ENOSPC);
            }
            const std::optional<bool> saved = writer.finish();
            ASSERT_TRUE(saved.has_value()) << "the writer died";

            const Save left = contents(0);
            ASSERT_TRUE(left == saves[0] || left == saves[1]);
            if (*saved || answer == Answer::Short) {
                EXPECT_TRUE(*saved);
                EXPECT_EQ(left, saves[1]);
            } else if (discCall != kDiscCalls.end()) {
                EXPECT_FALSE(*saved) << "reported as saved";
                failedOnTheDisc.insert(name);
            }
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform::settings().saveDir), {}), 1)
                << "a temporary file was left behind";
            ASSERT_TRUE(card::write(0, saves[0]));
        }
    }
    EXPECT_TRUE(finished);
    // The folder, the temporary file, the data (at their start and midway), the file's and the folder's sync, the
    // rename. Under the sanitizer the writer's calls do not always come in the same order, and some may be missed.
    if (platform::kSanitizerBuild) {
        return;
    }
    EXPECT_EQ(failedOnTheDisc.count("openat"), 2);
    EXPECT_GE(failedOnTheDisc.count("write"), 2);
    EXPECT_EQ(failedOnTheDisc.count("fsync"), 2);
    EXPECT_EQ(failedOnTheDisc.count("rename") + failedOnTheDisc.count("renameat") + failedOnTheDisc.count("renameat2"),
              1);
}

}  // namespace
