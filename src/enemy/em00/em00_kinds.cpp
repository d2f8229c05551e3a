/*
 * Builds at compile time one constant row of settings per known enemy kind, and answers lookups
 * into it at run time. The small tables each name the kinds that share a value; makeRow searches
 * them for one kind and fills in its row, and makeRows does this for the list that listKinds
 * expands from ranges. After that nothing here changes, so em00Kind and em00AltKind are plain
 * searches over constant data. A kind that a table leaves out takes a fallback, so adding a kind
 * to the list alone already gives it a complete row.
 */
#include "enemy/em00/em00_kinds.h"

#include <algorithm>

namespace {

using namespace Em00Kinds;

struct GroupOf {
    KindSet kinds;
    Em00MotionGroup group;
};

// A kind in none of these rows keeps the motion group that a default Em00KindRow starts with. The
// group also decides voiceBase, so moving a kind to another row changes its voices as well.
constexpr GroupOf kMotionGroups[] = {
    {{{0x205, 0x208}, 0x224, 0x241}, Em00MotionGroup::G205},
    {{0x209, 0x21f}, Em00MotionGroup::G209},
    {{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, 0x24f, {0x250, 0x251}, {0x278, 0x279}}, Em00MotionGroup::G20A},
    {{{0x20f, 0x211}, 0x226, {0x270, 0x274}}, Em00MotionGroup::G20F},
    {{{0x21a, 0x21e}, 0x225, {0x22c, 0x22f}, {0x248, 0x249}, {0x24c, 0x24e}, 0x252, 0x25a}, Em00MotionGroup::G21A},
    {{{0x220, 0x222}}, Em00MotionGroup::G220},
    {{0x223}, Em00MotionGroup::K223},
    {{0x256, 0x27e}, Em00MotionGroup::K256},
    {{0x260}, Em00MotionGroup::K260},
    {{0x264}, Em00MotionGroup::K264},
    {{0x265}, Em00MotionGroup::K265},
    {{{0x275, 0x276}}, Em00MotionGroup::K275},
};

template <typename Value>
struct ValueOf {
    KindSet kinds;
    Value value;
};

// Kinds outside these rows, such as 0x200, end up with 0.0f and not 1.0f; whoever reads the scale
// has to expect zero.
constexpr ValueOf<f32> kScales[] = {
    {{0x204,
      0x218,
      {0x220, 0x222},
      0x225,
      {0x227, 0x22b},
      0x23a,
      0x243,
      0x244,
      0x246,
      0x24a,
      0x24b,
      0x24d,
      0x250,
      0x251,
      0x278,
      0x279},
     1.2f},
    {{{0x205, 0x20f}, 0x211, 0x21f, 0x223, 0x224, 0x245, 0x25b, {0x270, 0x274}}, 1.0f},
    {{0x210, 0x226}, 1.25f},
    {{{0x22c, 0x22f}, 0x23b, 0x247, 0x249, 0x24e, 0x25a}, 1.15f},
    {{{0x213, 0x215}, 0x217, 0x24f, 0x252, 0x256, 0x27e}, 1.1f},
    {{0x241}, 1.08f},
    {{0x275, 0x276}, 1.3f},
    {{0x264, 0x265}, 1.5f},
    {{0x260}, 2.0f},
    {{0x26a}, 20.0f},
    {{0x21c}, 1.02f},
};

// A Range row gives two different bounds, as 373 and 1245 for 0x206. A Fixed row repeats its one
// number in both fields, so first and last can be read without looking at the rule.
struct VitalRow {
    KindSet kinds;
    // Also decides the tough flag in makeRow: Fixed sets it, anything else leaves it off.
    Em00Vital rule;
    s16 first;
    s16 last;
};

constexpr VitalRow kVitals[] = {
    {{0x205, 0x207, 0x224, 0x223}, Em00Vital::Range, 111, 370},
    {{0x206}, Em00Vital::Range, 373, 1245},
    {{0x209}, Em00Vital::Range, 450, 1000},
    {{0x204, 0x244}, Em00Vital::Fixed, 1500, 1500},
    {{0x208}, Em00Vital::Fixed, 800, 800},  // 1050 at variant 4
    {{0x275}, Em00Vital::Fixed, 2100, 2100},
    {{0x276, 0x279}, Em00Vital::Fixed, 2500, 2500},
    {{0x27e}, Em00Vital::Fixed, 12000, 12000},
    {{0x20e, 0x211, 0x213, 0x217, 0x21f, 0x23b, 0x24f, {0x270, 0x274}, 0x278}, Em00Vital::Fixed, 800, 800},
    {{0x20b, 0x214, 0x215, 0x21c}, Em00Vital::Fixed, 1200, 1200},
    {{{0x250, 0x252}, 0x256, 0x260, 0x264, 0x265}, Em00Vital::Fixed, 3000, 3000},
    {{0x26a}, Em00Vital::Fixed, 6000, 6000},
};

// For a kind without a row, both the rate and the byStage flag stay at the defaults of
// Em00KindRow.
struct RateRow {
    KindSet kinds;
    f32 rate;
    bool byStage;
};

constexpr RateRow kRates[] = {
    {{0x209}, 1.5f, false},
    {{0x211, 0x250, 0x251, 0x260, 0x264, 0x265, 0x26a}, 1.0f, false},
    {{0x218}, 6.0f, false},
    {{0x21f, 0x25a, 0x25b, 0x278, 0x27e}, 2.0f, false},
    {{0x256}, 0.8f, false},
    {{0x275}, 1.2f, false},
    {{0x276}, 1.8f, false},
    {{0x279}, 4.0f, false},
    {{0x204, 0x208, 0x20b, 0x20e, 0x214, 0x215, 0x217, 0x21c, 0x247}, 2.0f, true},
    {{0x206, 0x20c, 0x222, {0x227, 0x22f}, 0x243, 0x246, 0x24a, 0x24b, 0x24d}, 1.5f, true},
    {{0x213}, 3.0f, true},
    {{0x221}, 1.25f, true},
    {{0x225}, 1.65f, true},
    {{0x252}, 2.5f, true},
    {{0x244, 0x24f}, 4.0f, true},
};

// The six choosers: the first row whose kinds hold the kind gives the value; the last value is that of every other
// kind. Kind 0x21F takes 2 in each (1 in the block), but his copies none (the set-up).
struct ChooserRow {
    KindSet kinds;
    u8 value;
};

// No kind stands in two rows here, so the row order has no effect. 0x200 is in none of them and
// gets the 1 that makeRow passes as the fallback, while 0x227 falls in the range 0x224 to 0x22f
// and gets 2.
constexpr ChooserRow kSway[] = {
    {{0x202, 0x203, 0x20a, 0x20f, 0x241, 0x245, 0x247, 0x264, 0x265, 0x26a, {0x270, 0x274}}, 0},
    {{{0x205, 0x207}, 0x209, 0x20c, 0x20d, 0x210, 0x211, 0x217, 0x21f, {0x224, 0x22f}, 0x23a, 0x242,
      0x243,          0x246, 0x24a, 0x24b, 0x24d, 0x250, 0x251, 0x25a, 0x260,          0x275, 0x276},
     2},
    {{0x204, 0x208, 0x20b, 0x213, 0x218, 0x21c, {0x220, 0x223}, 0x244, 0x24f, 0x252, 0x256, 0x25b, 0x278, 0x279, 0x27e},
     3},
};
constexpr ChooserRow kAirRecover[] = {
    {{0x20f, 0x260, 0x264, 0x265, 0x26a, {0x270, 0x274}}, 0},
    {{{0x204, 0x209}, {0x20b, 0x20e}, 0x210, 0x211, 0x213, 0x217, 0x21c, 0x224, {0x226, 0x22f}, 0x23a, 0x241, 0x24a,
      0x24b,          {0x24f, 0x252}, 0x256, 0x25a, 0x25b, 0x275, 0x276, 0x278, 0x279,          0x27e, 0x21f},
     2},
};
constexpr ChooserRow kDodge[] = {
    {{{0x200, 0x203}, 0x216, 0x23b, 0x240}, 1},
    {{{0x213, 0x215}, 0x217, 0x21f, {0x227, 0x22b}, 0x23a, {0x242, 0x244}, 0x24a, 0x24b, 0x250, 0x251, 0x279}, 2},
    {{0x204, 0x256, 0x25b, 0x27e}, 3},
};
constexpr ChooserRow kPowerUp[] = {
    {{0x204, 0x206,          0x208, 0x209, {0x20b, 0x20f}, 0x211, 0x213,          0x217, 0x21c,
      0x225, {0x227, 0x22f}, 0x23a, 0x24a, 0x24b,          0x24d, {0x24f, 0x252}, 0x256, 0x25a,
      0x25b, 0x260,          0x264, 0x265, 0x26a,          0x275, 0x276,          0x27e, 0x21f},
     2},
};
constexpr ChooserRow kBlock[] = {
    {{{0x20f, 0x211}, 0x223, 0x226, 0x260, 0x264, 0x265, 0x26a, {0x270, 0x276}}, 0},
};
constexpr ChooserRow kCounter[] = {
    {{{0x200, 0x203}, 0x216, 0x23b, 0x240, 0x242}, 1},
    {{0x204, 0x213, 0x217, 0x21f, 0x225, {0x227, 0x22b}, 0x23a, 0x24a, 0x24b, 0x24d, 0x250, 0x251, 0x25b, 0x260}, 2},
};

// The fallback comes from the caller because it differs by table: dodge and counter fall back to
// 0, the other four to 1.
template <typename Row, std::size_t N>
constexpr u8 choose(const Row (&rows)[N], s32 kind, u8 others) {
    for (const Row& row : rows) {
        if (row.kinds.has(kind)) {
            return row.value;
        }
    }
    return others;
}

constexpr KindSet kMiddleBoss{0x208, 0x20b, 0x20e, 0x211, {0x213, 0x215}, 0x217, 0x21c,
                              0x21f, 0x23b, 0x244, 0x24f, {0x270, 0x276}, 0x278, 0x279};
// Separate from the radar set below: 0x250 has the boss radar value but is in neither gauge set,
// so its gauge is Helper or Plain.
constexpr KindSet kBossGauge{{0x251, 0x252}, 0x256, 0x260, 0x264, 0x265, 0x27e};
constexpr KindSet kBossRadar{0x21c, 0x21f, 0x250,          0x251, 0x256, 0x260, 0x264,
                             0x265, 0x26a, {0x270, 0x276}, 0x278, 0x279, 0x27e};
constexpr KindSet kNoLost{0x208, 0x20b, 0x20e, 0x211, {0x213, 0x215}, 0x217, 0x21c, {0x250, 0x252},
                          0x256, 0x260, 0x264, 0x265, {0x270, 0x275}, 0x278, 0x279, 0x27e};
// Listed by exclusion, as makeRow negates the lookup. A new kind may therefore summon unless it is
// added here.
constexpr KindSet kNoSummonRight{0x208, 0x209,          0x20b,          0x20e, 0x211, {0x213, 0x215}, 0x217,
                                 0x21c, {0x21f, 0x223}, {0x250, 0x252}, 0x256, 0x25b, 0x260,          0x264,
                                 0x265, 0x26a,          {0x270, 0x276}, 0x278, 0x279, 0x27e};
constexpr KindSet kFastPacing{0x204, {0x227, 0x22f}, 0x23a, 0x24a, 0x24b, 0x25a};
constexpr KindSet kCoinDrop{0x204, 0x225, {0x227, 0x22f}, 0x23a, 0x243, 0x244, 0x24a, 0x24b, 0x24d, 0x25a, 0x25b};
constexpr KindSet kSecondEffect{0x21c, 0x21f, 0x252, 0x260, 0x264, 0x278, 0x279};
// Holds the same kinds as motion group G20A, and kSmallSolid the same as G20F. Nothing ties the
// lists together, so a kind moved between groups keeps its old radius until these sets are edited
// too.
constexpr KindSet kLargeSolid{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, {0x24f, 0x251}, 0x278, 0x279};
constexpr KindSet kSmallSolid{{0x20f, 0x211}, 0x226, {0x270, 0x274}};

// Kinds that share one effect, each set mapped to the low byte of the kind whose effect it uses.
// 0x208 and 0x20b both give 0x0b, so both end at 88 + 11 = 99.
constexpr ValueOf<u8> kEffectLeads[] = {
    {{0x208, 0x20b}, 0x0b}, {{{0x21a, 0x21e}, 0x225, {0x22c, 0x22f}, 0x248, 0x249, {0x24c, 0x24e}, 0x25a}, 0x1a},
    {{0x256, 0x27e}, 0x56}, {{{0x270, 0x274}}, 0x70},
    {{0x275, 0x276}, 0x75}, {{{0x242, 0x244}}, 0x42},
};
constexpr u8 kEffectTypeBase = 88;

// The values are divisors, so a larger number means a smaller share: 4 becomes 0.25 in the row.
constexpr ValueOf<u8> kExtraShares[] = {
    {{{0x250, 0x252}, 0x256, 0x260, 0x264, 0x265}, 1},
    {{0x244, 0x24f, 0x275, 0x278, 0x279}, 2},
    {{0x208, 0x20b, 0x21c}, 3},
    {{0x214, 0x215}, 4},
};

constexpr s32 kVoiceSpacing = 40;

// Returns the first match, like choose, but for any value type. All three arguments must agree on
// Value, hence the casts to u8 at the calls.
template <typename Value, std::size_t N>
constexpr Value valueOf(const ValueOf<Value> (&rows)[N], s32 kind, Value others) {
    for (const auto& row : rows) {
        if (row.kinds.has(kind)) {
            return row.value;
        }
    }
    return others;
}

// Order matters in two places: tough reads the vital rule and voiceBase reads the motion group, so
// both must come after their table searches.
constexpr Em00KindRow makeRow(eObjId kind) {
    // Only the kind is set; the other fields take their default initialisers, which is what
    // remains when a search below finds no row.
    Em00KindRow row{.kind = kind};
    for (const GroupOf& group : kMotionGroups) {
        if (group.kinds.has(kind)) {
            row.motionGroup = group.group;
            break;
        }
    }
    row.scale = valueOf(kScales, kind, 0.0f);
    for (const VitalRow& vital : kVitals) {
        if (vital.kinds.has(kind)) {
            row.vitalRule = vital.rule;
            row.vitalFirst = vital.first;
            row.vitalLast = vital.last;
            break;
        }
    }
    row.tough = row.vitalRule == Em00Vital::Fixed;
    for (const RateRow& rate : kRates) {
        if (rate.kinds.has(kind)) {
            row.atkRate = rate.rate;
            row.atkByStage = rate.byStage;
            break;
        }
    }
    row.swayType = choose(kSway, kind, 1);
    row.airRecoverType = choose(kAirRecover, kind, 1);
    row.dodgeType = choose(kDodge, kind, 0);
    row.powerUpType = choose(kPowerUp, kind, 1);
    row.blockType = choose(kBlock, kind, 1);
    row.counterType = choose(kCounter, kind, 0);
    // Tested from the most specific to the most general, so a helper that is also in a boss set
    // shows the boss gauge.
    row.gauge = kind == 0x26a           ? Em00Gauge::LargeBoss
                : kBossGauge.has(kind)  ? Em00Gauge::Boss
                : kMiddleBoss.has(kind) ? Em00Gauge::MiddleBoss
                : kHelpers.has(kind)    ? Em00Gauge::Helper
                                        : Em00Gauge::Plain;
    row.radar = kBossRadar.has(kind) ? 6 : kHelpers.has(kind) ? 5 : 3;
    row.noLost = kNoLost.has(kind);
    row.summonRight = !kNoSummonRight.has(kind);
    row.summonPacing = kFastPacing.has(kind) ? 18 : 32;
    row.coinDrop = kCoinDrop.has(kind);
    // Summoned kinds get 0 whatever the lead table says. For the others, a kind without a lead
    // uses its own low byte: 0x279 gives 88 + 121 = 209.
    row.effectId =
        kSummoned.has(kind) ? 0 : kEffectTypeBase + valueOf(kEffectLeads, kind, static_cast<u8>(kind & 0xff));
    row.secondEffect = kSecondEffect.has(kind);
    row.hurtBody = kind == 0x264   ? Em00HurtBody::Em264
                   : kind == 0x265 ? Em00HurtBody::Em265
                   : kind == 0x26a ? Em00HurtBody::Em26A
                                   : Em00HurtBody::Common;
    row.solidRadius = kLargeSolid.has(kind) ? 0.7f : kSmallSolid.has(kind) ? 0.3f : 0.5f;
    const u8 share = valueOf(kExtraShares, kind, static_cast<u8>(0));
    // Zero means no row was found and must not reach the division; such kinds get a share of 0.
    row.bossExtraShare = share ? 1.0f / share : 0;
    // Each group owns a block of 40 voice numbers, so a group whose enumerator is 3 starts at 120.
    // Reordering Em00MotionGroup shifts these bases.
    row.voiceBase = static_cast<s32>(row.motionGroup) * kVoiceSpacing;
    return row;
}

// Both ends of a range count, and the ranges add up to 84 kinds in ascending order. kKindCount has
// to match: if it were smaller, the write past the array would stop compilation; if larger, the
// tail would hold kind 0, and em00Kind(0) would find a row.
constexpr std::array<eObjId, kKindCount> listKinds() {
    constexpr KindRange kRanges[] = {{0x200, 0x211}, {0x213, 0x218}, {0x21a, 0x22f}, {0x23a, 0x23b}, {0x240, 0x252},
                                     0x256,          {0x25a, 0x25b}, 0x260,          {0x264, 0x265}, 0x26a,
                                     {0x270, 0x276}, {0x278, 0x279}, 0x27e};
    std::array<eObjId, kKindCount> kinds{};
    u32 count = 0;
    for (const KindRange& range : kRanges) {
        for (s32 kind = range.first; kind <= range.last; ++kind) {
            kinds[count++] = static_cast<eObjId>(kind);
        }
    }
    return kinds;
}

constexpr std::array<Em00KindRow, kKindCount> makeRows(const std::array<eObjId, kKindCount>& kinds) {
    std::array<Em00KindRow, kKindCount> rows{};
    for (u32 i = 0; i < kKindCount; ++i) {
        rows[i] = makeRow(kinds[i]);
    }
    return rows;
}

constexpr std::array<Em00KindRow, kKindCount> kRows = makeRows(listKinds());
// Shared answer for every kind not in the list, with all fields at their defaults.
constexpr Em00KindRow kUnknownRow{};

struct AltLook {
    eObjId kind;
    eObjId alt;
};

// Pairs run one way. No alt appears as a kind on the left, so looking up a result again returns it
// unchanged.
constexpr AltLook kAltLookOf[] = {
    {0x200, 0x227}, {0x201, 0x228}, {0x202, 0x229}, {0x203, 0x22a}, {0x204, 0x22b},
    {0x216, 0x24b}, {0x21a, 0x22c}, {0x21b, 0x22d}, {0x21d, 0x22e}, {0x21e, 0x22f},
    {0x225, 0x24d}, {0x240, 0x24a}, {0x242, 0x243}, {0x248, 0x24c}, {0x249, 0x24e},
};

}  // namespace

// Comes from the same function as kRows, so index i names the same kind in both.
const std::array<eObjId, Em00Kinds::kKindCount> Em00Kinds::kAll = listKinds();

// Never fails: an unlisted kind gets kUnknownRow, so callers who must tell the difference should
// compare the row's kind with the one they asked for. The reference points to static data and
// stays valid for the whole run.
const Em00KindRow& em00Kind(s32 kind) {
    const auto* row = std::ranges::find(kRows, kind, &Em00KindRow::kind);
    return row != kRows.end() ? *row : kUnknownRow;
}

// 0x200 gives 0x227, while 0x21c has no pair and comes back as it was. An unknown number is also
// passed through, so the result is not proof of a listed kind.
eObjId em00AltKind(s32 kind) {
    const auto* look = std::ranges::find(kAltLookOf, kind, &AltLook::kind);
    return look != std::end(kAltLookOf) ? look->alt : static_cast<eObjId>(kind);
}
