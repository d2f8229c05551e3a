/*
 * Runs one audio stream through either a single-track or a multi-track player and boils the
 * library's statuses down to four states. Starting first releases the previous player, then
 * allocates a work area, creates the player and hands it the file. At most one of the two player
 * pointers is set at a time, and most methods choose their path by that.
 */
#include "sound/test/test_player.h"

#include <utility>

#include "core/memory/mem_alloc.h"
#include "platform/kernel/log.h"

using namespace platform::audio;

namespace {

using State = TestPlayer::State;

constexpr std::size_t kSingleWorkSize = 143844;
constexpr std::size_t kMultiWorkSize = 575184;

struct StatusRow {
    const char* name;
    State state;
};

// By StreamPlayerStatus.
constexpr StatusRow kSingleStatuses[] = {
    {"STOP", State::Idle},      {"DECINFO", State::Running}, {"PREP", State::Running}, {"PLAYING", State::Running},
    {"DECEND", State::Running}, {"PLAYEND", State::Idle},    {"ERROR", State::Failed},
};

// By MultiTrackStatus.
constexpr StatusRow kMultiStatuses[] = {
    {"STOP", State::Idle},    {"PREP", State::Running}, {"PLAYING", State::Running},
    {"PLAYEND", State::Idle}, {"ERROR", State::Failed},
};

// The library's status is used directly as an index, so the rows of both tables must follow the
// order of their enums. Having no player is a state of its own.
StatusRow statusOf(const StreamPlayer* single, const MultiTrackPlayer* multi) {
    return single  ? kSingleStatuses[base::toNumber(single->status())]
           : multi ? kMultiStatuses[base::toNumber(multi->status())]
                   : StatusRow{"EMPTY", State::Empty};
}

}  // namespace

Bytes TestAllocate(std::size_t size, const char* what, u32 alignment) {
    const Bytes memory(MemAlloc(size, alignment), size);
    // A failure is only logged here; the caller has to test the result.
    if (!memory) {
        platform::log("Error:Memory Allocating Error!!(%s)", what);
    }
    return memory;
}

void TestFree(Bytes& memory) {
    // The caller's view is emptied as its pointer is handed over, so the same block cannot be
    // given back twice through it.
    MemFree(std::exchange(memory, {}).data());
}

TestError TestPlayer::CreateAdx() {
    work_ = TestAllocate(kSingleWorkSize, "adxt_work");
    single_ = work_ ? StreamPlayer::create() : nullptr;
    return checkCreated("ADXT_Create");
}

TestError TestPlayer::CreateAix() {
    work_ = TestAllocate(kMultiWorkSize, "aixp_work");
    multi_ = work_ ? MultiTrackPlayer::create(MultiTrackPlayer::kMaxTracks) : nullptr;
    return checkCreated("AIXP_Create");
}

TestError TestPlayer::checkCreated(const char* what) {
    if (*this) {
        return TestError::None;
    }
    // A lack of memory has already been logged by TestAllocate. The work area must be checked
    // before release, which empties it.
    if (!work_) {
        return TestError::Memory;
    }
    platform::log("Error:%s Error!!", what);
    release();
    return TestError::Create;
}

TestError TestPlayer::start(const StreamFile& file, bool multiTrack) {
    release();
    const TestError error = multiTrack ? CreateAix() : CreateAdx();
    // Recorded for errorCode alone. An empty file does not change the returned error, which tells
    // only whether the player could be created.
    fileMissing_ = file.bytes.empty();
    if (multi_) {
        multi_->start(file);
    } else if (single_) {
        // Only the single-track player is told to loop.
        single_->setLoop(true);
        single_->start(file);
    }
    return error;
}

void TestPlayer::StopAdx() {
    StreamPlayer::destroy(std::exchange(single_, nullptr));
}

void TestPlayer::StopAix() {
    MultiTrackPlayer::destroy(std::exchange(multi_, nullptr));
}

void TestPlayer::release() {
    // The player goes before its work area. This also runs on an object that holds nothing, from
    // start and from the destructor.
    isMultiTrack() ? StopAix() : StopAdx();
    TestFree(work_);
    paused_ = false;
}

void TestPlayer::togglePause() {
    // Running implies that one of the players exists, so single_ can be used whenever multi_ is
    // null. In other states the press is ignored and paused_ keeps its value.
    if (state() == State::Running) {
        paused_ = !paused_;
        multi_ ? multi_->pause(paused_) : single_->pause(paused_);
    }
}

State TestPlayer::state() const {
    return statusOf(single_, multi_).state;
}

const char* TestPlayer::statusName() const {
    return statusOf(single_, multi_).name;
}

s32 TestPlayer::errorCode() const {
    // Multi-track players, absent players and those that have not failed all answer 0.
    return !single_ || state() != State::Failed ? 0 : fileMissing_ ? -1 : -2;
}

TestStreamHeader TestPlayer::header() const {
    return {.multiTrack = isMultiTrack(), .info = track(0).info(), .tracks = multi_ ? multi_->trackCount() : 0};
}

TestProgress TestPlayer::progress() const {
    const StreamPlayer& first = track(0);
    return {first.framesPlayed(), first.framesDecoded(), first.framesDecoded() < first.info().frames};
}
