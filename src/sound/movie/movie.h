// `Movie` plays the full-motion movies, up to three at once. The frame loop steps it.
#pragma once

#include "base/types.h"

// 0 is none.
using MovieHandle = u32;

enum class MovieStatus : s32 {
    None,  // no player has the handle: this is what to wait for
    Preparing,
    Playing,
    Ended,
};

// The numbers run from 0 to kMovieCount - 1; their files depend on the language.
inline constexpr s32 kLogoMovie = 0;
inline constexpr s32 kMovieCount = 6;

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
    bool CheckAllEnd() { return true; }  // TODO: there are no players yet.
};

extern cMovie Movie;
