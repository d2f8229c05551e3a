// Frame pacing: the two interrupt handlers, their counters, and the wait that holds a frame to its length.
#pragma once

#include "base/types.h"

// Set by a movie's start: in PAL the next vertical blank restarts timer 0.
extern bool MovieTimerResync;

// The ticks per frame while an event scene plays; at least 2.
void SetEventFrame(s32 ticks);

void VSyncHandler();
void Timer0Handler();
void Timer0Init();

// Waits until the frame has lasted its ticks. The display packet goes out meanwhile.
void WaitFrameEnd();

// Derives `Sys.frameScale` and its companions from `Sys.ticksPerFrame`.
void SetFrameTimeConstants();

void ResetTickCounts();
