// What the sparring hall's package and its module agree on.
#pragma once

#include "object/math/vec.h"

namespace sparringHall {

inline constexpr u16 kRoom = 0x103;

// Set numbers. The waves and the masters wait out of sight until the hero steps on their station.
enum Member : u8 {
    // First wave: the plain fighters.
    kPlain,
    kCaped,
    kBrute,
    kBoxer,
    // Second wave.
    kIronFist,
    kStriker,
    kBrawler,
    kKicker,
    kDancer,
    kMasked,
    // Third wave: the odd ones.
    kTwin,
    kBlinker,
    kTumbler,
    kWrestler,
    kDuellist,
    kChainMan,
    kChainBoss,
    // The masters, each at a station of his own.
    kArmoured,
    kRager,
    kGunner,
    kRider,
    kRingMaster,
    kRearmer,
    // Always there.
    kDrillFirst,
    kDrillSecond,
    kDrillThird,
    kSeated,
    kTeaser,
    kLedgeJumper,
    // Fourth wave: those who fight together, the copier, the blinkers, a bully with his victim and a row in poses.
    kSwinger,
    kFlyer,
    kPartnerFirst,
    kPartnerSecond,
    kPartnerThird,
    kPartnerFourth,
    kPartnerLeader,
    kCopier,
    kFader,
    kSwellBlinker,
    kBully,
    kBullied,
    kPoserFirst,
    kPoserSecond,
    kPoserThird,
    kPoserFourth,
    kPoserFifth,
    kPoserSixth,
    kMemberCount,
};
static_assert(kMemberCount < 64);

inline constexpr u8 kWaveA[] = {kPlain, kCaped, kBrute, kBoxer};
inline constexpr u8 kWaveB[] = {kIronFist, kStriker, kBrawler, kKicker, kDancer, kMasked};
inline constexpr u8 kWaveC[] = {kTwin, kBlinker, kTumbler, kWrestler, kDuellist, kChainMan, kChainBoss};
inline constexpr u8 kWaveD[] = {kSwinger,       kFlyer,         kPartnerFirst, kPartnerSecond, kPartnerThird,
                                kPartnerFourth, kPartnerLeader, kCopier,       kFader,         kSwellBlinker,
                                kBully,         kBullied,       kPoserFirst,   kPoserSecond,   kPoserThird,
                                kPoserFourth,   kPoserFifth,    kPoserSixth};
inline constexpr u8 kPosers[] = {kPoserFirst, kPoserSecond, kPoserThird, kPoserFourth, kPoserFifth, kPoserSixth};
inline constexpr u8 kDrill[] = {kDrillFirst, kDrillSecond, kDrillThird};

// Triggers.
enum Trigger : u16 {
    kWaveAStation,
    kWaveBStation,
    kWaveCStation,
    kArmouredStation,
    kRagerStation,
    kGunnerStation,
    kRiderStation,
    kRingStation,
    kRearmStation,
    kDrillMat,
    kJumpPoint,
    kWaveDStation,
    kTriggerCount,
};

// Where the stations lie, in the order of their triggers; a master's station calls the master of that place.
inline constexpr cVec kStations[] = {
    {-8, 0, 22}, {8, 0, 22}, {0, 0, 12}, {-12, 0, -20}, {12, 0, -20}, {20, 0, 0}, {-20, 0, 0}, {0, 0, 26}, {20, 0, -30},
};
inline constexpr f32 kStationRadius = 1.5f;
// The fourth wave's station, in the south-west corner, with the open floor to the north that its joint attacks need.
inline constexpr cVec kWaveDPlace{-20, 0, -26};

// The drill: each step on the mat orders the squad to the next of these points, in the next manner.
inline constexpr cVec kDrillMatPlace{-20, 0, 20};
inline constexpr cVec kDrillPoints[] = {{-24, 0, 14}, {-16, 0, 14}, {-20, 0, 8}, {-26, 0, 22}, {-14, 0, 24}};

// The bench along the east wall, and the one who is sat on it.
inline constexpr cVec kBench{28, 0.45f, 10};
inline constexpr f32 kBenchFacing = -1.5707964f;

// The balcony at the back, 4.5 high, and its foot, where a runner may leap up.
inline constexpr f32 kLedgeHeight = 4.5f;
inline constexpr cVec kLedgeLow{-3.4f, 0, -14};
inline constexpr cVec kLedgeHigh{3.4f, kLedgeHeight, -10};

}  // namespace sparringHall
