// One stream player of the play tool, single- or multi-track, with its work area. A deck owns it.
#pragma once

#include "platform/audio/stream_player.h"

enum class TestError { None, Memory, Create, Read, SoundBlock };

struct TestStreamHeader {
    bool multiTrack = false;
    platform::audio::StreamInfo info;  // of the first track
    s32 tracks = 0;                    // 0 unless it is multi-track
};

struct TestProgress {
    u64 played = 0;  // frames
    u64 decoded = 0;
    bool reading = false;
};

class TestPlayer {
public:
    enum class State { Empty, Idle, Running, Failed };

    TestPlayer() = default;
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    ~TestPlayer() { release(); }

    // Replaces whatever it played. A file that cannot be played shows only in the state.
    TestError start(const platform::audio::StreamFile& file, bool multiTrack);
    void release();
    void togglePause();

    explicit operator bool() const { return single_ || multi_; }
    bool isMultiTrack() const { return multi_ != nullptr; }
    bool isPaused() const { return paused_; }
    State state() const;
    // Of a single-track player only: -1 for a file that could not be read, -2 for bad data, else 0.
    s32 errorCode() const;
    const char* statusName() const;

    // These need a player. A single-track one is its own track 0.
    platform::audio::StreamPlayer& track(s32 index) const { return multi_ ? multi_->track(index) : *single_; }
    TestStreamHeader header() const;
    TestProgress progress() const;

private:
    TestError CreateAdx();
    TestError CreateAix();
    void StopAdx();
    void StopAix();
    TestError checkCreated(const char* what);

    platform::audio::StreamPlayer* single_ = nullptr;
    platform::audio::MultiTrackPlayer* multi_ = nullptr;
    Bytes work_;
    bool paused_ = false;
    bool fileMissing_ = false;
};

// From the default heap. A failure is logged under `what`.
Bytes TestAllocate(std::size_t size, const char* what, u32 alignment = 16);
// Gives it back and leaves `memory` absent.
void TestFree(Bytes& memory);
