// What the building's workshop (room 0x106) and its module agree on: the keys of the things that the module works,
// the level-collision groups that go with its gates, and the platform's track.
#pragma once

#include "base/types.h"
#include "object/math/vec.h"

namespace workshop {

inline constexpr u16 kRoom = 0x106;

// The sliding doors that open as the hero comes to them and shut behind him.
inline constexpr const char* kSlideDoorKeys[] = {"WDOOR1", "WDOOR2", "WDOOR3"};
// In the store, a swinging door that the hero opens at its prompt, and the sliding door linked to it, which rises as
// it opens.
inline constexpr const char* kSwingDoorKey = "WSWING";
inline constexpr const char* kLinkedDoorKey = "WSWLINK";
// The great door, which opens once the contraption burns.
inline constexpr const char* kGreatDoorKey = "WGREAT";
inline constexpr const char* kContraptionKey = "WFIRE";

// The gates of the alcoves along the south wall. Each group is the wall (or the barrier) that a gate stands in for
// while it is shut: the module switches it off while the gate lets the hero through.
inline constexpr const char* kLeafKey = "WLEAF";
inline constexpr const char* kLeafGroup = "GLEAF";
inline constexpr const char* kPanelKey = "WPANEL";
inline constexpr const char* kPanelGroup = "GPANEL";
inline constexpr const char* kSlideKeys[] = {"WSLIDE1", "WSLIDE2"};
inline constexpr const char* kSlideGroup = "GSLIDE";
// The two-leaf bridge over the channel stands raised until the hero batters it down.
inline constexpr const char* kBridgeKey = "WBRIDGE";
inline constexpr const char* kBridgeGroup = "GBRIDGE";

// The siege structure; once it is down, the panel falls and frees its alcove.
inline constexpr const char* kSiegeKey = "WSIEGE";
// The pillar that the module makes a fake.
inline constexpr const char* kFakePillarKey = "WFAKE";

// The shuttle platform runs along x over the yard's floor.
inline constexpr const char* kPlatformKey = "WPLATFRM";
inline constexpr const char* kPlatformCoinKey = "WCOIN";
inline constexpr cVec kPlatformAt{4, 0, -10};
inline constexpr cVec kTrackStart{-2, 0, -10};
inline constexpr cVec kTrackEnd{10, 0, -10};
inline constexpr f32 kTrackFrames = 300;

}  // namespace workshop
