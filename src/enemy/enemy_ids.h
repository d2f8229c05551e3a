// The enemy ids that code outside the enemies' own classes singles out. An enemy has two: `objId` is the object that
// was created, and `kind` what it looks like and acts as.
#pragma once

#include "object/obj_id.h"

namespace EmId {

inline constexpr eObjId First = 0x200;
// The ranges: main-enemy objects, then other fighters, then creatures, then civilians.
inline constexpr eObjId FirstSpecial = 0x250;
inline constexpr eObjId FirstCreature = 0x280;
inline constexpr eObjId FirstCivilian = 0x2a0;

inline constexpr eObjId HeavyDemon = 0x209;
inline constexpr eObjId Armoured = 0x211;
inline constexpr eObjId Splitter = 0x21f;  // spawns copies of itself
inline constexpr eObjId EliteDemon = 0x220;
inline constexpr eObjId LastEliteDemon = 0x222;
inline constexpr eObjId GiantDemon = 0x223;
inline constexpr eObjId Indestructible = 0x23b;
inline constexpr eObjId BossA = 0x260;
inline constexpr eObjId BossB = 0x264;
inline constexpr eObjId BossC = 0x265;
inline constexpr eObjId FinalBoss = 0x26a;
inline constexpr eObjId FirstPartner = 0x270;  // five who attack in formation
inline constexpr eObjId PartnerLeader = 0x274;
inline constexpr eObjId Bystander = 0x2a2;
inline constexpr eObjId StandingBystander = 0x2a5;
inline constexpr eObjId WomanA = 0x2a7;  // kinds of bystander
inline constexpr eObjId WomanB = 0x2ab;

constexpr bool isFighter(s32 id) {
    return id >= First && id < FirstCreature;
}

constexpr bool isPartner(s32 kind) {
    return kind >= FirstPartner && kind <= PartnerLeader;
}

}  // namespace EmId
