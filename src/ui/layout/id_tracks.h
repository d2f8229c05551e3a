// The five key-frame tracks of a layout element: cell, path, scale, rotation and colour.
#pragma once

#include "ui/layout/id_work.h"

inline constexpr Flags<IdFlag> kAllTracksStopped =
    IdFlag::CellStopped | IdFlag::PathStopped | IdFlag::ScaleStopped | IdFlag::RotStopped | IdFlag::ColorStopped;

// Back to frame 0. A track with too few keys is left stopped.
void ResetTracks(cIDWork& work);
// Applies every running track and advances its counter.
void RunTracks(cIDWork& work);
