// The kinds of the main enemy: one class acts as 84 kinds, which differ in numbers. The sets of kinds that several
// rules share are named here once, and every kind has one row of numbers. Both the enemy and the disc tool read them.
#pragma once

#include <array>
#include <initializer_list>

#include "object/obj_id.h"

// A run of kinds, or one kind.
struct KindRange {
    constexpr KindRange() = default;
    constexpr KindRange(eObjId kind) : first(kind), last(kind) {}
    constexpr KindRange(eObjId first, eObjId last) : first(first), last(last) {}

    eObjId first = kNoObjId;  // an empty run
    eObjId last = 0;
};

class KindSet {
public:
    static constexpr u32 kMaxRanges = 40;

    constexpr KindSet(std::initializer_list<KindRange> ranges) {
        for (const KindRange& range : ranges) {
            ranges_[count_++] = range;
        }
    }

    constexpr bool has(s32 kind) const {
        for (u32 i = 0; i < count_; ++i) {
            if (kind >= ranges_[i].first && kind <= ranges_[i].last) {
                return true;
            }
        }
        return false;
    }

private:
    std::array<KindRange, kMaxRanges> ranges_{};
    u32 count_ = 0;
};

namespace Em00Kinds {

// The object ids that the factory makes into a main enemy.
inline constexpr KindSet kObjIds{{0x200, 0x211}, {0x213, 0x218}, {0x21a, 0x220}, {0x223, 0x225}, 0x23a, 0x23b,
                                 {0x240, 0x244}, 0x246,          0x247,          0x24f,          0x252, 0x256,
                                 0x258,          0x25a,          0x260,          0x264,          0x265, 0x26a,
                                 0x270,          0x275,          0x276,          0x278,          0x279, 0x27e};
inline constexpr u32 kObjIdCount = 58;
inline constexpr u32 kKindCount = 84;
// Every kind, in order.
extern const std::array<eObjId, kKindCount> kAll;

// How they take hits.
inline constexpr KindSet kHeavy{{0x20f, 0x211}, 0x226, {0x270, 0x274}};
inline constexpr KindSet kGiant{0x260, 0x264, 0x265};
inline constexpr KindSet kMetal{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, {0x24f, 0x251}, 0x260, {0x278, 0x279}};
inline constexpr KindSet kFirm{{0x20a, 0x20e}, 0x218,          {0x245, 0x247}, {0x24f, 0x251}, 0x260,
                               {0x278, 0x279}, {0x220, 0x223}, 0x264,          0x265};
inline constexpr KindSet kSummoned{{0x220, 0x222}};
inline constexpr KindSet kHelpers{{0x220, 0x223}};
// The set of a package's texture exchange that holds its kind's own look: the rage of 0x256 and 0x27E, the wounds of
// 0x251, the armour of 0x265. The sets before it are the alternate looks.
inline constexpr s32 kOwnLookSet = 3;
inline constexpr KindSet kQuickRisers{{0x204, 0x209}, {0x20b, 0x20d}, {0x210, 0x211}, 0x213,          0x217,
                                      0x21c,          0x21f,          0x224,          {0x226, 0x22f}, 0x23a,
                                      0x241,          {0x24a, 0x24b}, {0x24f, 0x252}, 0x256,          {0x25a, 0x25b},
                                      0x260,          {0x264, 0x265}, {0x275, 0x276}, {0x278, 0x279}, 0x27e};
// Launched and slammed less far, and may land on their feet.
inline constexpr KindSet kArmoured{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, 0x24f,
                                   {0x250, 0x251}, 0x260, {0x264, 0x265}, {0x278, 0x279}};
// The big ones: they keep their post, need no view, search their path every frame and cannot be made to summon.
inline constexpr KindSet kBosses{0x208, 0x209,          0x20b,          0x20e, 0x211, {0x213, 0x215}, 0x217,
                                 0x21c, {0x21f, 0x223}, {0x250, 0x252}, 0x256, 0x260, 0x264,          0x265,
                                 0x26a, {0x270, 0x276}, 0x278,          0x279, 0x27e};
// They attack although the hero does not look at them.
inline constexpr KindSet kViewExempt{0x208,          0x20b, {0x213, 0x215}, 0x217, 0x21c, {0x220, 0x223},
                                     {0x250, 0x252}, 0x256, 0x260,          0x264, 0x265, 0x26a,
                                     {0x270, 0x276}, 0x278, 0x279,          0x27e};
// They search their path in every frame.
inline constexpr KindSet kAlwaysPath{0x208,          0x209, 0x20b,          0x20e,          0x211, 0x213,
                                     0x217,          0x21c, {0x21f, 0x222}, {0x250, 0x252}, 0x256, 0x260,
                                     {0x264, 0x265}, 0x26a, {0x275, 0x276}, {0x278, 0x279}, 0x27e};
// They never let go of a weapon when hit.
inline constexpr KindSet kKeepWeapon{{0x227, 0x22f}, 0x23a, 0x24a, 0x24b, 0x25a};
// The alternate looks, which keep a weapon and drop coins.
inline constexpr KindSet kAltLooks{{0x227, 0x22f}, 0x23a, 0x24a, 0x24b};
// Those whose stun ends with the stagger of their own.
inline constexpr KindSet kStaggerStun{0x223, 0x241, 0x260, 0x264, 0x26a, {0x275, 0x276}};
// The finishing prompt: the common one, and the one that needs armour off.
inline constexpr KindSet kCommonFinish{{0x200, 0x211}, {0x213, 0x218}, {0x21a, 0x21f}, {0x224, 0x22f}, {0x23a, 0x23b},
                                       0x240,          {0x242, 0x24f}, 0x252,          {0x25a, 0x25b}, {0x270, 0x274}};
inline constexpr KindSet kArmourFinish{0x223,          0x241, {0x250, 0x251}, 0x256,          0x260,
                                       {0x264, 0x265}, 0x26a, {0x275, 0x276}, {0x278, 0x279}, 0x27e};
// They lose their head gear.
inline constexpr KindSet kHeadGear{{0x200, 0x207}, 0x20a,          0x20c, 0x20d,          0x216, 0x218,
                                   0x224,          {0x227, 0x22b}, 0x23a, {0x240, 0x247}, 0x24a, 0x24b};
// Their bodies sound of metal.
inline constexpr KindSet kMetalSound{0x207, 0x240, 0x249, 0x24a, 0x24e};
// Cloth chains.
inline constexpr KindSet kCloth{0x214, 0x215, 0x21c, 0x223, 0x243, 0x244, {0x250, 0x252}, 0x256, {0x270, 0x274}};
// They may not take weapons.
inline constexpr KindSet kNoEmptyHand{0x209, 0x213, 0x217, 0x21f, 0x221, 0x223, 0x224, {0x242, 0x244},
                                      0x252, 0x256, 0x264, 0x265, 0x26a, 0x275, 0x276, 0x27e};

}  // namespace Em00Kinds

// Which set of reaction motions a kind plays.
enum class Em00MotionGroup : u8 { Generic, G205, G209, G20A, G20F, G21A, G220, K223, K256, K260, K264, K265, K275 };

enum class Em00Gauge : u8 { Plain, MiddleBoss, Boss, LargeBoss, Helper };

// How a kind's hit points grow with the stage (variant 1 to 8).
enum class Em00Vital : u8 { Common, Range, Fixed };

// The hurt spheres of a body.
enum class Em00HurtBody : u8 { Common, Em264, Em265, Em26A };

struct Em00KindRow {
    eObjId kind = kNoObjId;
    Em00MotionGroup motionGroup = Em00MotionGroup::Generic;
    f32 scale = 0;  // 0: by the serial number
    Em00Vital vitalRule = Em00Vital::Common;
    s16 vitalFirst = 0;  // at variant 1, or always
    s16 vitalLast = 0;   // at variant 8
    f32 atkRate = 1;
    bool atkByStage = true;  // times the stage factor
    u8 swayType = 1;
    u8 airRecoverType = 1;
    u8 dodgeType = 0;
    u8 powerUpType = 1;
    u8 blockType = 1;
    u8 counterType = 0;
    bool tough = false;
    Em00Gauge gauge = Em00Gauge::Plain;
    s8 radar = 0;
    bool noLost = false;
    bool summonRight = true;  // the manager may let it summon helpers
    s32 summonPacing = 32;    // the range of that draw
    bool coinDrop = false;
    u8 effectId = 0;  // the first effect block's registration, 88 + this; 0: none
    bool secondEffect = false;
    Em00HurtBody hurtBody = Em00HurtBody::Common;
    f32 solidRadius = 0.5f;
    f32 bossExtraShare = 0;  // of the extra hit points on stages 1-8
    s32 voiceBase = 0;
};

// The row of a kind; an unknown kind gets the common numbers.
const Em00KindRow& em00Kind(s32 kind);

// The kind that an alternate look turns `kind` into, or `kind`.
eObjId em00AltKind(s32 kind);
