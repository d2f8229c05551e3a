// The thin members of the numbered scenery: each object id among 0x300-0x349 that adds nothing to the breakable
// scenery, pane or door it stands on but its numbers. Each keeps a class of its own (`cOm02`, `cOm0e`, `cOm00`...),
// made from one template for each sub-base and a row of `kThinRows`.
#pragma once

#include <array>

#include "roomobj/om_door.h"
#include "roomobj/om_glass.h"
#include "roomobj/om_scrfix.h"
#include "roomobj/scenery/hurt_shapes.h"

// Keeps the numbers of many simple room objects in one compile-time table and turns each row into
// a class. The helpers in `thin` build rows, `kThinRows` holds them, and `thinRow` finds one by
// object id. Each member template binds its row while compiling and, in `Initialize`, runs the
// common base's set-up, then the shared set-up fed from the row, then the sub-base's own. Most ids
// are plain aliases of a template; three need code of their own and derive from it instead. A new
// object therefore takes a row and an alias with the same id.
enum class SceneryBase : u8 { Scrfix, Glass, Door };

// Sound 0 is a real number that many rows use as their break sound, so the mark for no sound has
// to be negative.
inline constexpr s16 kNoSe = -1;

// Rows name just the fields that differ from these defaults. Designated initializers must follow
// the order of declaration, so moving a field can stop existing rows from compiling.
struct ThinRow {
    eObjId id = 0;
    const char* name = "";
    SceneryBase base = SceneryBase::Scrfix;
    // Most rows fill the first shape alone and leave the second value-initialized; 0x318 fills
    // both.
    std::array<HurtShape, 2> shapes{};
    bool noSightTest = false;
    s16 vital = 1;
    // Sizes the `records_` array of the breakable and door templates, so a negative count does not
    // compile. Panes keep no records and leave it at 1.
    s8 pieces = 1;
    eEffId hitEffect = 0;  // core effects; 0: none
    eEffId breakEffect = 0;
    s16 hitSe = kNoSe;  // room block; negative: none
    s16 breakSe = kNoSe;
    GiveRow give{};
    cVec doorSize{0, 0, 0, 0};  // doors: width, height, thickness
    Flags<OmAttr> attr{};
};

namespace thin {

// Shifts the box by half its width along negative x: a door 1.5 wide gets the offset -0.75. A new
// width therefore moves the shape as well as resizing it.
constexpr HurtShape door(f32 width, f32 height) {
    return box({width, height, 0.2f}, {-width / 2, 0, 0});
}

// What it does not take keeps the row's default: vital 1, no hit effect, no hit sound,
// `noSightTest` off. An object that needs something else wraps the result, as `withoutSightTest`
// does, or is written out in full, as 0x349 is.
constexpr ThinRow scrfix(eObjId id, const char* name, HurtShape shape, s8 pieces, eEffId breakEffect, s16 breakSe) {
    return {
        .id = id, .name = name, .shapes = {shape}, .pieces = pieces, .breakEffect = breakEffect, .breakSe = breakSe};
}

// Leaves both effects at 0 and both sounds at `kNoSe`, so a pane's row brings none of its own.
constexpr ThinRow glass(eObjId id, const char* name, HurtShape shape, Flags<OmAttr> attr = {}) {
    return {.id = id, .name = name, .base = SceneryBase::Glass, .shapes = {shape}, .attr = attr};
}

// Width and height go into both the hurt shape and `doorSize`, so the two cannot differ. The
// thickness of 0.2 is written here and again in `door`, and a change has to reach both.
constexpr ThinRow hinged(eObjId id, const char* name, f32 width, f32 height, s8 pieces, Flags<OmAttr> attr = {}) {
    return {.id = id,
            .name = name,
            .base = SceneryBase::Door,
            .shapes = {door(width, height)},
            .pieces = pieces,
            .doorSize = {width, height, 0.2f, 0},
            .attr = attr};
}

// Works on a copy and returns it, so that calls can be nested round a row maker inside the
// constexpr table. For 0x303 it adds `sphere(3.0f)` with attack kind 46 and amount 0 to an
// otherwise plain row.
constexpr ThinRow withGive(ThinRow row, HurtShape shape, s16 attackKind, s32 amount, bool throughWalls = false) {
    row.give = {.shape = shape, .attackKind = attackKind, .amount = amount, .throughWalls = throughWalls};
    return row;
}

constexpr ThinRow withoutSightTest(ThinRow row) {
    row.noSightTest = true;
    return row;
}

}  // namespace thin

// clang-format off
inline constexpr ThinRow kThinRows[] = {
    thin::scrfix(0x302, "cOm02", box({2.0f, 2.0f, 1.6f}), 8, 17, 137),
    thin::withGive(thin::scrfix(0x303, "cOm03", box({2.62f, 1.1f, 1.4f}), 10, 7, 0), sphere(3.0f), 46, 0),
    thin::scrfix(0x305, "cOm05", box({4.4f, 1.6f, 0.3f}), 6, 201, 0),
    thin::scrfix(0x306, "cOm06", box({4.4f, 3.0f, 0.6f}), 8, 7, 4),
    thin::scrfix(0x30d, "cOm0d", box({0.4f, 1.2218f, 4.672f}), 6, 7, 0),
    thin::scrfix(0x312, "cOm12", box({4.3358f, 0.901f, 0.1776f}), 6, 7, 0),
    thin::scrfix(0x317, "cOm17", box({4.2f, 1.2f, 0.4f}), 6, 7, 0),
    {.id = 0x318, .name = "cOm18",
     .shapes = {box({0.4f, 1.2f, 2.3f}, {0, 0, 1.0f}), box({2.3f, 1.2f, 0.4f}, {-1.0f, 0, 0})},
     .pieces = 6, .breakEffect = 7, .breakSe = 0},
    thin::scrfix(0x319, "cOm19", box({1.3f, 1.9f, 0.8f}), 5, 7, 0),
    thin::scrfix(0x31a, "cOm1a", box({0.8f, 1.7f, 0.8f}), 4, 7, 0),
    thin::scrfix(0x31b, "cOm1b", box({1.18f, 1.61f, 0.67f}, {0, 0, 0.335f}), 5, 7, 0),
    thin::scrfix(0x31c, "cOm1c", box({2.5f, 0.9291f, 0.2f}), 5, 7, 0),
    thin::scrfix(0x31d, "cOm1d", box({3.62f, 1.1591f, 0.2f}), 5, 7, 0),
    thin::scrfix(0x31e, "cOm1e", box({2.4306f, 1.1591f, 0.2f}), 4, 7, 0),
    thin::withoutSightTest(thin::scrfix(0x320, "cOm20", box({5.2f, 0.8f, 2.4f}, {0, -0.4f, 0}), 5, 7, 10)),
    thin::scrfix(0x327, "cOm27", box({3.6f, 3.5f, 3.6f}), 7, 7, 0),
    thin::scrfix(0x328, "cOm28", box({2.8f, 2.8f, 2.8f}), 7, 7, 0),
    thin::scrfix(0x329, "cOm29", box({3.6f, 2.8f, 2.8f}), 7, 7, 0),
    thin::scrfix(0x32a, "cOm2a", box({2.4f, 1.0f, 2.0f}), 5, 7, 0),
    thin::scrfix(0x32b, "cOm2b", box({2.8f, 1.0f, 1.6f}), 7, 7, 0),
    thin::scrfix(0x32c, "cOm2c", box({3.2f, 1.1f, 1.4f}), 7, 7, 0),
    thin::scrfix(0x32e, "cOm2e", box({4.0f, 1.0f, 2.0f}), 12, 7, 0),
    thin::scrfix(0x32f, "cOm2f", box({1.4f, 2.2f, 1.4f}), 8, 7, 0),
    thin::scrfix(0x336, "cOm36", box({1.3f, 1.9f, 0.8f}), 5, 7, 0),
    thin::scrfix(0x337, "cOm37", box({0.8f, 4.6f, 0.8f}, {0, 0, 0.4f}), 6, 7, 0),
    thin::withGive(thin::scrfix(0x338, "cOm38", box({0.6f, 1.0f, 0.6f}), 6, 7, 0), sphere(1.0f, {0, 1.0f, 0}), 50, 0,
                   true),
    thin::scrfix(0x339, "cOm39", box({2.4f, 1.1f, 0.2f}), 4, 7, 0),
    thin::scrfix(0x33a, "cOm3a", box({3.4f, 1.0f, 2.0f}), 10, 7, 0),
    thin::scrfix(0x33b, "cOm3b", box({0.8f, 1.15f, 0.8f}), 6, 7, 0),
    thin::scrfix(0x33c, "cOm3c", box({1.5f, 1.1f, 1.2f}), 6, 7, 0),
    thin::scrfix(0x33d, "cOm3d", box({0.6f, 0.7f, 0.6f}), 4, 0, 15),
    thin::scrfix(0x33e, "cOm3e", box({0.6f, 0.7f, 0.6f}), 6, 7, 0),
    thin::scrfix(0x340, "cOm40", box({1.2f, 1.5f, 1.2f}), 6, 17, 46),
    thin::scrfix(0x341, "cOm41", box({1.0f, 2.0f, 1.0f}), 5, 17, 46),
    thin::scrfix(0x342, "cOm42", box({1.2f, 1.5f, 1.2f}), 6, 17, 46),
    thin::scrfix(0x343, "cOm43", box({1.2f, 1.5f, 1.2f}), 6, 17, 46),
    thin::scrfix(0x344, "cOm44", box({1.0f, 2.0f, 1.0f}), 5, 17, 46),
    thin::scrfix(0x345, "cOm45", box({1.2f, 1.5f, 1.2f}), 6, 17, 46),
    thin::scrfix(0x348, "cOm48", box({1.2f, 4.25f, 1.2f}), 20, 7, 0),
    {.id = 0x349, .name = "cOm49", .shapes = {cylinder(2.2f, 0.8f)}, .noSightTest = true, .vital = 50, .pieces = 9,
     .hitEffect = 1, .breakEffect = 2, .hitSe = 45, .breakSe = 46,
     .give = {.shape = sphere(1.5f, {0, 3.0f, 0}), .attackKind = 82, .amount = 20},
     .attr = OmAttr::OM_AT_LOCKABLE | OmAttr::AlwaysVisible},

    thin::glass(0x30e, "cOm0e", box({0.9064f, 2.0f, 0.2f}, {0, -1.0f, 0})),
    thin::glass(0x324, "cOm24", box({2.0f, 1.2f, 0.2f}, {0, -0.6f, 0})),  // the base size; the placement may choose
    thin::glass(0x326, "cOm26", box({2.0f, 2.0f, 0.4f}, {0, -1.0f, 0}), OmAttr::OM_AT_KEEP_ON_BREAK),
    thin::glass(0x330, "cOm30", box({0.84f, 1.356f, 0.84f}, {0, -0.678f, 0})),
    thin::glass(0x334, "cOm34", box({1.0f, 1.36f, 0.2f}, {0, -0.68f, 0})),
    thin::glass(0x335, "cOm35", box({1.6f, 1.5f, 0.2f}, {0, -0.75f, 0})),

    thin::hinged(0x300, "cOm00", 1.5f, 2.4f, 7),
    thin::hinged(0x30f, "cOm0f", 1.5f, 2.4f, 7),
    thin::hinged(0x313, "cOm13", 1.449f, 2.4318f, 7),
    thin::hinged(0x314, "cOm14", 1.45f, 3.0f, 1, OmAttr::OM_AT_NO_DAMAGE),
    thin::hinged(0x331, "cOm31", 1.5f, 2.4f, 7),
    thin::hinged(0x333, "cOm33", 1.5f, 3.1f, 7),
};
// clang-format on

constexpr const ThinRow& thinRow(eObjId id) {
    // The member templates run this search while compiling, so its length costs them nothing at
    // run time. If an id stood in two rows, the first would win.
    for (const ThinRow& row : kThinRows) {
        if (row.id == id) {
            return row;
        }
    }
    // An id without a row gets the first row, that of 0x302, and not an error. The templates catch
    // this by comparing `kRow.id` with `kId`; another caller has to compare the ids itself.
    return kThinRows[0];
}

// The set-up that every thin member shares, between the base's `Initialize` and its sub-base's: the hurt unit and its
// shapes, the give, vital, effects, sounds, pieces and the extra attributes.
void SetUpThinScrfix(cOmScrfix& object, const ThinRow& row, MoveWork* pieces);
// The pane comes apart from the row, so a caller can hand over a shape other than the row's first.
void SetUpThinGlass(cOmGlass& object, const ThinRow& row, const HurtShape& pane);
void SetUpThinDoor(cOmDoor& object, const ThinRow& row, MoveWork* pieces);

// The id is the sole parameter and the rest follows from the row, even the size of the object,
// which grows with the piece count.
template <eObjId kId>
class cOmScrfixMember : public cOmScrfix {
public:
    // Refers to the entry in `kThinRows`, which has static storage, so no copy is made and the
    // reference holds for the whole run.
    static constexpr const ThinRow& kRow = thinRow(kId);
    // Stops the build in two cases: an id without a row, for which the search hands back 0x302's,
    // and a row meant for another template. `cOmScrfixMember<0x30e>` fails on the second, since
    // that row is a pane.
    static_assert(kRow.id == kId && kRow.base == SceneryBase::Scrfix);

    // Runs after the base constructors, so the row's name replaces one that they set.
    cOmScrfixMember() { className = kRow.name; }

    // The qualified calls name the exact base version, so they do not dispatch back to this
    // override. A false from the first ends it before the row is applied.
    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        SetUpThinScrfix(*this, kRow, records_.data());
        return cOmScrfix::Initialize();
    }

private:
    // The set-up gets a bare pointer to these records, whose length is `kRow.pieces`: 8 for 0x302,
    // 20 for 0x348. They are destroyed before the destructor of `cOmScrfix` runs, so that
    // destructor must not use them.
    std::array<MoveWork, kRow.pieces> records_{};
};

// Takes the same path as the breakable template but holds no records, since `SetUpThinGlass` has
// no parameter for them.
template <eObjId kId>
class cOmGlassMember : public cOmGlass {
public:
    static constexpr const ThinRow& kRow = thinRow(kId);
    static_assert(kRow.id == kId && kRow.base == SceneryBase::Glass);

    cOmGlassMember() { className = kRow.name; }

    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        SetUpThinGlass(*this, kRow, kRow.shapes[0]);
        return cOmGlass::Initialize();
    }
};

template <eObjId kId>
class cOmDoorMember : public cOmDoor {
public:
    static constexpr const ThinRow& kRow = thinRow(kId);
    static_assert(kRow.id == kId && kRow.base == SceneryBase::Door);

    cOmDoorMember() { className = kRow.name; }

    bool Initialize() override {
        if (!cOmBase::Initialize()) {
            return false;
        }
        SetUpThinDoor(*this, kRow, records_.data());
        return cOmDoor::Initialize();
    }

private:
    // Seven records for five of the doors and one for 0x314, whose row carries `OM_AT_NO_DAMAGE`.
    std::array<MoveWork, kRow.pieces> records_{};
};

using cOm02 = cOmScrfixMember<0x302>;
using cOm03 = cOmScrfixMember<0x303>;
using cOm05 = cOmScrfixMember<0x305>;
using cOm06 = cOmScrfixMember<0x306>;
using cOm0d = cOmScrfixMember<0x30d>;
using cOm12 = cOmScrfixMember<0x312>;
using cOm17 = cOmScrfixMember<0x317>;
using cOm18 = cOmScrfixMember<0x318>;
using cOm19 = cOmScrfixMember<0x319>;
using cOm1a = cOmScrfixMember<0x31a>;
using cOm1b = cOmScrfixMember<0x31b>;
using cOm1c = cOmScrfixMember<0x31c>;
using cOm1d = cOmScrfixMember<0x31d>;
using cOm1e = cOmScrfixMember<0x31e>;
using cOm20 = cOmScrfixMember<0x320>;
using cOm27 = cOmScrfixMember<0x327>;
using cOm28 = cOmScrfixMember<0x328>;
using cOm29 = cOmScrfixMember<0x329>;
using cOm2a = cOmScrfixMember<0x32a>;
using cOm2b = cOmScrfixMember<0x32b>;
using cOm2c = cOmScrfixMember<0x32c>;
using cOm2e = cOmScrfixMember<0x32e>;
using cOm36 = cOmScrfixMember<0x336>;
using cOm37 = cOmScrfixMember<0x337>;
using cOm38 = cOmScrfixMember<0x338>;
using cOm39 = cOmScrfixMember<0x339>;
using cOm3a = cOmScrfixMember<0x33a>;
using cOm3b = cOmScrfixMember<0x33b>;
using cOm3c = cOmScrfixMember<0x33c>;
using cOm3d = cOmScrfixMember<0x33d>;
using cOm3e = cOmScrfixMember<0x33e>;
using cOm40 = cOmScrfixMember<0x340>;
using cOm41 = cOmScrfixMember<0x341>;
using cOm42 = cOmScrfixMember<0x342>;
using cOm43 = cOmScrfixMember<0x343>;
using cOm44 = cOmScrfixMember<0x344>;
using cOm45 = cOmScrfixMember<0x345>;
using cOm48 = cOmScrfixMember<0x348>;

using cOm0e = cOmGlassMember<0x30e>;
using cOm26 = cOmGlassMember<0x326>;
using cOm30 = cOmGlassMember<0x330>;
using cOm34 = cOmGlassMember<0x334>;
using cOm35 = cOmGlassMember<0x335>;

using cOm00 = cOmDoorMember<0x300>;
using cOm0f = cOmDoorMember<0x30f>;
using cOm13 = cOmDoorMember<0x313>;
using cOm14 = cOmDoorMember<0x314>;
using cOm31 = cOmDoorMember<0x331>;
using cOm33 = cOmDoorMember<0x333>;

// Adds block 2 sound 19 to every break sound.
class cOm2f : public cOmScrfixMember<0x32f> {
public:
    void breakSe() override;
};

// The size-variant pane: the placement's variant byte picks one of three sizes, and the model is scaled to it.
class cOm24 : public cOmGlassMember<0x324> {
public:
    // Repeats the box size in the row of 0x324, so a change to one has to be made in the other.
    static constexpr cVec kBaseSize{2.0f, 1.2f, 0.2f, 0};

    bool Initialize() override;
    // The pane's size for a variant byte.
    static cVec sizeOf(u8 variant);
};

// The lockable one with a prompt: its hit and break effects are the room's, and it plays one more sound on a hit.
class cOm49 : public cOmScrfixMember<0x349> {
public:
    static constexpr f32 kPromptRange = 2;
    static constexpr f32 kHitEffectShift = 0.2f;

    void move() override;
    void hitEffect() override;
    void breakEffect() override;
};
