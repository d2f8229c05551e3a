// What the works' two rooms and their modules agree on: the keys of the gimmicks that the modules drive, the enemies
// that the lift brings and the top's course.
#pragma once

#include <array>

#include "object/math/vec.h"

namespace works {

inline constexpr u16 kHall = 0x200;  // from the back lot
inline constexpr u16 kYard = 0x202;  // behind the hall's guarded gate

// The hall.
inline constexpr const char* kSwingDoorKey = "WDOOR";
inline constexpr const char* kLinkedDoorKey = "WLINK";
inline constexpr const char* kLockedDoorKey = "WLOCK";
inline constexpr const char* kGateKey = "WGATE";
// The progress flag that remembers the gate beaten open, so that it stands open when the hero comes back.
inline constexpr u32 kGateOpened = 33;
inline constexpr const char* kBoxKey = "WBOX";
inline constexpr const char* kPotKey = "WPOT";
inline constexpr const char* kMarkerKey = "WMARK";
inline constexpr const char* kFireKey = "WFIRE";
inline constexpr const char* kCrusherKey = "WCRUSH";
inline constexpr const char* kLedgeKey = "WLEDGE";
inline constexpr const char* kSwitchKey = "WSWITCH";
inline constexpr const char* kBeamsKey = "WBEAMS";
inline constexpr u8 kTutorialPage = 1;
inline constexpr cVec kPotPlace{4.5f, 0, -3.8f, 1};  // in the open, where blows reach it
inline constexpr cVec kBeamsPlace{7, 0, 10.3f, 1};   // behind the gate, off the way to the yard
inline constexpr cVec kCrusherLow{-4, 0, 0, 0};      // the rectangle it hunts in
inline constexpr cVec kCrusherHigh{4, 0, 5, 0};
inline constexpr cVec kLedgeTop{9, 2, 1, 1};

// The yard.
inline constexpr const char* kLiftKey = "YLIFT";
inline constexpr const char* kTopKey = "YTOP";
inline constexpr const char* kStatueKey = "YSTATUE";
inline constexpr const char* kMortarKey = "YMORTAR";
inline constexpr const char* kCartKey = "YCART";
inline constexpr const char* kShuttleKey = "YSHUTTLE";
inline constexpr f32 kCartStop = 8;  // the module stops the cart once it is past this z
// The arm stands at the far end of the yard's north court, where the hero meets it once he has come through the
// court's opening, and no sooner: from the yard's doors and the lift it is out of its reach.
inline constexpr f32 kCourtSouth = 12;
inline constexpr f32 kCourtNorth = 36;
inline constexpr f32 kCourtOpening = 5;  // either side of the middle
inline constexpr cVec kArmPlace{0, 0, 31, 1};
// The hand hangs on the arm from this far behind its pivot, and so do the level boxes that a slammed fist raises from
// the hand's place out to the fist's front: the farthest fist lies short of the near edge of the band from which the
// arm chose it, by the fist's sphere and a body, and a hero who waits there is never inside the box that it raises.
inline constexpr f32 kHandBehindArm = 1.5f;
// The mortar stands in the court's far corner, in sight of one who fights the hands, and fires only while he is in the
// court.
inline constexpr cVec kMortarPlace{-9, 0, 34, 1};
inline constexpr cVec kLiftTop{8, 5, 4, 1};
// The shuttle platform runs along the yard's south-west, where it was placed, and back.
inline constexpr cVec kShuttleStart{-9, 0, -5, 1};
inline constexpr cVec kShuttleEnd{-4, 0, -5, 1};
inline constexpr f32 kShuttleFrames = 150;
inline constexpr u8 kLiftRiders[] = {0, 1};  // held-back bystanders
inline constexpr std::array<cVec, 4> kTopCourse{{{-8, 0, -2, 1}, {-8, 0, 6, 1}, {-2, 0, 6, 1}, {-2, 0, -2, 1}}};

}  // namespace works
