// Structures on breakable legs (scaffolds, stalls, shelves) and the crate that breaks in two stages. Breaking one leg
// brings a structure down: the leg's group bursts, the top falls and hurts what is under it, the other groups and
// what the top carried burst a moment later, and the wreck fades. One machine serves the six structures over
// `kStructureRows`; the crate reuses its groups and burst.
#pragma once

#include <array>
#include <span>

#include "roomobj/move_work.h"
#include "roomobj/om_base.h"
#include "roomobj/scenery/breakables.h"

class cDamageGive;
class cDamageTake;

struct PartGroup {
    s32 first = 0;
    s32 count = 0;
};

struct LegBox {
    cVec offset{0, 0, 0, 0};
    cVec size{0, 0, 0, 0};
};

inline constexpr int kMaxLegs = 4;
inline constexpr int kMaxGroups = 2 * kMaxLegs + 2;

// Groups 0 to L - 1 are the legs, L the top, L + 1 to 2L the legs' groups and 2L + 1 the carried group.
struct StructureRow {
    eObjId id = 0;
    const char* name = "";
    s32 legCount = 0;
    std::array<PartGroup, kMaxGroups> groups{};
    std::array<LegBox, kMaxLegs> legs{};
    cVec topGiveSize{0, 0, 0, 0};  // zero: no give
    s32 parts = 0;                 // piece records, one for each model part
    s16 fallFrames = 0;            // T1: until the second burst
    s16 settleFrames = 0;          // T2: until the fade
    bool legsSeeThrough = true;    // the legs' takes skip the sight test
    bool giveSeeThrough = false;
    eEffId legEffect = 0;  // at the broken leg
};

inline constexpr s32 kMaxStructureParts = 25;

// clang-format off
inline constexpr StructureRow kStructureRows[] = {
    {.id = 0x307, .name = "cOm07", .legCount = 2,
     .groups = {{{0, 1}, {1, 1}, {2, 1}, {3, 3}, {6, 3}, {9, 9}}},
     .legs = {{{{-1.8026f, 0.14f, -3.7497f}, {0.3f, 3.0f, 0.3f}}, {{-1.8126f, 0.14f, 3.3203f}, {0.3f, 3.0f, 0.3f}}}},
     .topGiveSize = {2.5f, 0.5f, 7.5f}, .parts = 18, .fallFrames = 18, .settleFrames = 30},
    {.id = 0x311, .name = "cOm11", .legCount = 4,
     .groups = {{{20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {0, 3}, {3, 3}, {6, 3}, {9, 3}, {12, 8}}},
     .legs = {{{{-2.66f, 0.34f, 1.765f}, {0.3f, 2.0f, 0.3f}}, {{-2.66f, 0.34f, -0.028f}, {0.3f, 2.0f, 0.3f}},
               {{-2.66f, 0.34f, -1.86f}, {0.3f, 2.0f, 0.3f}}, {{-2.66f, 0.34f, -3.73f}, {0.3f, 2.0f, 0.3f}}}},
     .topGiveSize = {3.0f, 0.5f, 8.0f}, .parts = 25, .fallFrames = 19, .settleFrames = 25},
    {.id = 0x322, .name = "cOm22", .legCount = 1,
     .groups = {{{8, 1}, {9, 1}, {0, 3}, {3, 5}}},
     .legs = {{{{-2.0f, 0, -2.5f}, {0.4f, 3.4f, 0.4f}}}},
     .topGiveSize = {2.25f, 0.5f, 5.8f}, .parts = 10, .fallFrames = 18, .settleFrames = 25},
    {.id = 0x323, .name = "cOm23", .legCount = 1,
     .groups = {{{8, 1}, {9, 1}, {0, 3}, {3, 5}}},
     .legs = {{{{-2.0f, 0, 3.45f}, {0.4f, 3.75f, 0.4f}}}},
     .topGiveSize = {2.25f, 0.5f, 7.75f}, .parts = 10, .fallFrames = 18, .settleFrames = 25},
    {.id = 0x346, .name = "cOm46", .legCount = 2,
     .groups = {{{17, 1}, {18, 1}, {19, 1}, {0, 7}, {7, 3}, {10, 7}}},
     .legs = {{{{-2.7f, 0, 1.58f}, {5.2f, 1.5f, 0.3f}}, {{3.66f, 0, 1.58f}, {2.8f, 1.5f, 0.3f}}}},
     .topGiveSize = {10.4f, 0.5f, 2.3f}, .parts = 20, .fallFrames = 19, .settleFrames = 25,
     .giveSeeThrough = true, .legEffect = 7},
    {.id = 0x347, .name = "cOm47", .legCount = 2,
     .groups = {{{18, 1}, {17, 1}, {19, 1}, {0, 4}, {4, 6}, {10, 7}}},
     .legs = {{{{-1.109f, 0, 0}, {2.2f, 3.5f, 2.8f}}, {{1.082f, 0, 0}, {2.2f, 3.5f, 2.8f}}}},
     .parts = 20, .fallFrames = 10, .settleFrames = 25, .legsSeeThrough = false},
};
// clang-format on

constexpr const StructureRow& structureRow(eObjId id) {
    for (const StructureRow& row : kStructureRows) {
        if (row.id == id) {
            return row;
        }
    }
    return kStructureRows[0];
}

// The part groups, the broken bits and the pieces that the structures and the crate share.
class PartGroups {
public:
    static constexpr f32 kHitVecShare = 0.02f;
    static constexpr f32 kSpread = 0.05f;
    static constexpr f32 kSpinSpread = 0.08f;
    static constexpr f32 kDropSpin = 0.01f;

    PartGroups(cOmBase& self, std::span<MoveWork> pieces) : self_(self), pieces_(pieces) {}

    // Bit g of the broken bits, most significant first.
    static constexpr u32 bitOf(s32 group) { return 0x80000000u >> group; }
    bool isBroken(s32 group) const { return (brokenBits & bitOf(group)) != 0; }
    void markBroken(s32 group) { brokenBits |= bitOf(group); }

    void hold(const PartGroup& group, bool hold);
    // Group g shows its broken layer, and the parts of `parts` fly.
    void burst(s32 group, const PartGroup& parts);
    // The part comes loose and falls where it is.
    void drop(s32 part);
    void movePieces();

    u32 brokenBits = 0;

private:
    cOmBase& self_;
    std::span<MoveWork> pieces_;
};

class cOmStructure : public cOmBase {
public:
    enum class Mode : u8 { Wait, Hit, Collapse, Gone };
    enum class CollapseAction : u8 { Start, Fall, SecondBurst, Settle, Fade, End };

    static constexpr s16 kCollapseSe = 4;
    static constexpr s16 kTopGiveKind = 83;
    static constexpr s32 kTopGiveAmount = 10;
    static constexpr cVec kSecondBurstLift{0, 12.0f, 0, 0};

    explicit cOmStructure(const StructureRow& row);
    ~cOmStructure() override;
    bool Initialize() override;
    void move() override;

    const StructureRow& row;
    std::array<cDamageTake*, kMaxLegs> legTakes{};
    cDamageGive* topGive = nullptr;
    std::array<MoveWork, kMaxStructureParts> pieces{};
    PartGroups groups{*this, pieces};
    s16 timer = 0;
    std::array<s16, kMaxLegs> legVital{};
    s8 brokenLeg = -1;

private:
    const PartGroup& group(s32 index) const { return row.groups[static_cast<std::size_t>(index)]; }
    s32 topPart() const { return group(row.legCount).first; }
    void waiting();
    void collapse();
    void breakLeg(s32 leg);
    void startCollapse();
    void secondBurst();
};

template <eObjId kId>
class cOmStructureMember : public cOmStructure {
public:
    cOmStructureMember() : cOmStructure(structureRow(kId)) { static_assert(structureRow(kId).id == kId); }
};

using cOm07 = cOmStructureMember<0x307>;
using cOm11 = cOmStructureMember<0x311>;
using cOm22 = cOmStructureMember<0x322>;
using cOm23 = cOmStructureMember<0x323>;
using cOm46 = cOmStructureMember<0x346>;
using cOm47 = cOmStructureMember<0x347>;

// The crate that breaks in two stages: its first break bursts the outer boards and makes an item, and it stands
// again; the second bursts the rest and it goes.
class cOm2d : public cOmBase {
public:
    enum class Mode : u8 { Wait, Hit, Break, Gone };
    enum class BreakAction : u8 { Start, Pieces, Fade, End };

    static constexpr PartGroup kOuter{0, 5};
    static constexpr PartGroup kInner{5, 5};
    static constexpr cVec kBox{1.2f, 2.0f, 1.2f, 0};
    static constexpr eEffId kBreakEffect = 204;
    static constexpr s16 kBreakSe = 0;
    static constexpr s16 kPieceFrames = 30;
    static constexpr s16 kFadeFrames = 15;

    cOm2d();
    ~cOm2d() override;
    bool Initialize() override;
    void move() override;

    cDamageTake* dmgTake = nullptr;
    std::array<MoveWork, 12> pieces{};
    PartGroups groups{*this, pieces};
    s16 timer = 0;
    u8 stage = 0;

private:
    void breaking();
};
