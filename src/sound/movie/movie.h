// `Movie` plays the full-motion movies, up to three at once. The frame loop steps it.
#pragma once

#include "sound/movie/movie_play.h"

// 0 is none.
using MovieHandle = u32;

enum class MovieStatus : s32 {
    None,  // no player has the handle: this is what to wait for
    Preparing,
    Playing,
    Ended,
};

class cMovie {
public:
    // May be repeated, as it is when the video mode changes.
    void Init();
    void Finish();
    void Move();
    // From the frame loop's wait.
    void ExecServer();

    // Answers 0 when there is no such movie or no free player.
    MovieHandle Start(s32 number, bool unused = false);
    void Stop(MovieHandle handle);
    void StopAll();
    // Lets a movie that started paused run.
    void Pause(MovieHandle handle);
    MovieStatus GetStatus(MovieHandle handle) const;
    // Steps the players and answers whether none is left.
    bool CheckAllEnd();

private:
    struct Slot {
        cMoviePlay player;
        MovieHandle handle = 0;  // outlasts the player by one step
        bool busy = false;
    };

    void releaseHandle(Slot& slot);

    std::array<Slot, platform::movie::MoviePlayer::kMaxPlayers> slots_;
    MovieHandle lastHandle_ = 0;
    bool serverNeeded_ = false;
};

extern cMovie Movie;

// The platform players' memory: from the room heap, or else the sound heap. Null when neither has room.
void* MovieAlloc(std::size_t size);
void MovieFree(void* memory);
