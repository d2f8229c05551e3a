/*
 * Builds a still figure from tables keyed by `kind`, then keeps its pose, cloth and hands going.
 * `initEm` loads the model first, because the placement's parameter may exchange textures there
 * and turn `kind` into another id; the later steps, from scale to garments, look up the new id. A
 * kind without a row gets the default or nothing. `move` advances the pose and then what depends
 * on it, and `Release` gives back what the set-up steps spawned and stored.
 */
#include "enemy/figure/ema6.h"

#include "core/disc/data_manager.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/sys.h"
#include "enemy/cloth/em_cloth.h"
#include "object/model/mesh.h"
#include "player/pl01.h"
#include "roomobj/om_weapon.h"
#include "scenario/room_table.h"

namespace {

// Both ends count: {0x21a, 0x21e} covers five kinds. A single kind is written with the same id
// twice.
struct KindRange {
    eObjId first;
    eObjId last;
    constexpr bool has(s32 kind) const { return kind >= first && kind <= last; }
};

template <std::size_t N>
constexpr bool among(const KindRange (&ranges)[N], s32 kind) {
    return std::ranges::any_of(ranges, [&](const KindRange& range) { return range.has(kind); });
}

// ---- The model pair of each kind: its "TM3" and "MD" words.
struct ModelRow {
    eObjId kind;
    u8 textures;
    u8 model;
};

// A row names the textures before the model, while `setupModel` takes them the other way round.
// The numbers are words of the motion package: poses take 32 to 58, these pairs 59 to 134. The
// keys are kinds as placed, before any variant: 0x227 needs no row to be reached from 0x200, which
// loads `kOtherModel`.
constexpr ModelRow kModels[] = {
    {0x207, 63, 64},   {0x208, 103, 104}, {0x209, 115, 116}, {0x20b, 105, 106}, {0x20d, 67, 68},   {0x20e, 123, 124},
    {0x20f, 81, 82},   {0x213, 119, 120}, {0x214, 107, 108}, {0x215, 109, 110}, {0x216, 73, 74},   {0x217, 121, 122},
    {0x21a, 89, 90},   {0x21b, 79, 80},   {0x21c, 101, 102}, {0x21d, 69, 70},   {0x21e, 87, 88},   {0x21f, 117, 118},
    {0x240, 59, 60},   {0x241, 97, 98},   {0x242, 75, 76},   {0x245, 91, 92},   {0x246, 77, 78},   {0x249, 61, 62},
    {0x250, 125, 126}, {0x252, 127, 128}, {0x254, 129, 130}, {0x256, 131, 132}, {0x270, 111, 112}, {0x274, 113, 114},
    {0x275, 65, 66},   {0x278, 93, 94},   {0x279, 95, 96},   {0x2a2, 71, 72},   {0x2a5, 99, 100},  {0x2a7, 83, 84},
    {0x2ff, 133, 134},
};
constexpr ModelRow kOtherModel{0, 85, 86};

// ---- Texture variants, chosen by bit 0x1 of the placement's parameter: the exchange word and the kind it becomes.
struct VariantRow {
    eObjId kind;
    u8 word;
    eObjId becomes;
};

// The new id steers everything after the model. When 0x21e becomes 0x22f, it registers word 29
// instead of 28, carries prop 0x370 instead of 0x36c and stands at scale 1.15 instead of 1.04.
constexpr VariantRow kVariants[] = {
    {0x200, 1, 0x227},  {0x201, 2, 0x228}, {0x202, 3, 0x229},  {0x203, 4, 0x22a},  {0x204, 5, 0x22b},
    {0x216, 11, 0x24b}, {0x21a, 6, 0x22c}, {0x21b, 14, 0x22d}, {0x21d, 12, 0x22e}, {0x21e, 10, 0x22f},
    {0x225, 15, 0x24d}, {0x240, 9, 0x24a}, {0x242, 16, 0x243}, {0x248, 13, 0x24c}, {0x249, 18, 0x24e},
};

// Kinds 0x270 to 0x274 test three bits, each with its own exchange slot; a later one wins the kind.
struct PartnerVariant {
    u32 bit;
    s32 slot;
    eObjId becomes;
};

constexpr PartnerVariant kPartnerVariants[] = {{0x1, 0, 0x271}, {0x2, 1, 0x272}, {0x4, 2, 0x273}};
constexpr u32 kPartnerVariantWord = 7;

// ---- The data that a kind's attachments need: object id from package word.
struct Registration {
    eObjId kind;
    eObjId object;
    u8 word;
};

// A kind may have several rows, and `registerAttachments` takes all that match: 0x279 registers
// 0x27a, 0x253 and 0x369.
constexpr Registration kRegistrations[] = {
    {0x213, 0x36f, 25}, {0x213, 0x37a, 25}, {0x217, 0x36f, 25}, {0x217, 0x37a, 25}, {0x21b, 0x37f, 30},
    {0x22d, 0x37f, 30}, {0x21e, 0x36c, 28}, {0x22f, 0x370, 29}, {0x256, 0x257, 22}, {0x279, 0x27a, 27},
    {0x279, 0x253, 23}, {0x279, 0x369, 24}, {0x252, 0x253, 23}, {0x252, 0x369, 24},
};

// Compared with the kind after the variant: 0x242 has no cloth, but with parameter bit 0x1 it
// becomes 0x243 and has.
constexpr KindRange kClothKinds[] = {{0x214, 0x215}, {0x21c, 0x21c}, {0x223, 0x223}, {0x243, 0x244},
                                     {0x250, 0x252}, {0x256, 0x256}, {0x270, 0x274}};

// ---- Scale, 1.04 for the kinds not listed.
struct ScaleRow {
    f32 scale;
    KindRange kinds;
};

// The first match wins. No two ranges overlap, so the order of the rows does not matter as long as
// new ones keep to that.
constexpr ScaleRow kScales[] = {
    {1.0f, {0x205, 0x20f}},  {1.0f, {0x211, 0x211}},  {1.0f, {0x21f, 0x21f}},  {1.0f, {0x223, 0x224}},
    {1.0f, {0x245, 0x245}},  {1.0f, {0x270, 0x274}},  {1.02f, {0x21c, 0x21c}}, {1.08f, {0x241, 0x241}},
    {1.1f, {0x213, 0x215}},  {1.1f, {0x217, 0x217}},  {1.1f, {0x24f, 0x24f}},  {1.1f, {0x252, 0x252}},
    {1.1f, {0x256, 0x256}},  {1.15f, {0x22c, 0x22f}}, {1.15f, {0x23b, 0x23b}}, {1.15f, {0x247, 0x247}},
    {1.15f, {0x249, 0x249}}, {1.15f, {0x24e, 0x24e}}, {1.2f, {0x204, 0x204}},  {1.2f, {0x218, 0x218}},
    {1.2f, {0x220, 0x222}},  {1.2f, {0x225, 0x225}},  {1.2f, {0x227, 0x22b}},  {1.2f, {0x23a, 0x23a}},
    {1.2f, {0x243, 0x244}},  {1.2f, {0x246, 0x246}},  {1.2f, {0x24a, 0x24b}},  {1.2f, {0x24d, 0x24d}},
    {1.2f, {0x250, 0x251}},  {1.2f, {0x278, 0x279}},  {1.25f, {0x210, 0x210}}, {1.25f, {0x226, 0x226}},
    {1.3f, {0x275, 0x276}},  {1.5f, {0x264, 0x265}},  {2.0f, {0x260, 0x260}},  {20.0f, {0x26a, 0x26a}},
};
constexpr eObjId kStageScaledKind = 0x21c;  // larger in stage 8
constexpr f32 kStageEightScale = 1.15f;

// ---- Face meshes that some kinds hide.
struct HiddenMeshes {
    eObjId kind;
    std::array<const char*, 3> names;
};

constexpr HiddenMeshes kHiddenMeshes[] = {
    {0x201, {"MOHI_01"}},
    {0x228, {"MOHI_01"}},
    {0x204, {"eyeP2"}},
    {0x22b, {"eyeP", "eyeP_mip", "eyeP2"}},
    {0x240, {"visor_cut"}},
    {0x24a, {"visor", "visor_mip", "visor_cut"}},
    {0x242, {"ben_01", "ben_00", "ben_mip"}},
    {0x243, {"ben_01"}},
    {0x244, {"ben_01"}},
};

// ---- Props: what a kind carries, where it hangs, and the state it is put in.
enum class Hold : u8 { Pair, Main, Back, Gun };

struct Attachment {
    s32 part;
    cVec offset;
    cVec angles;
};

// A pair is an array of two, indexed by side, and its second entry mirrors the first in x. The
// single attachments below serve the other holds.
constexpr Attachment kNarrowPair[2] = {{10, {-0.08f, -0.03f, 0}, {0, 0, 0}}, {16, {0.08f, -0.03f, 0}, {0, 0, kPi}}};
constexpr Attachment kWidePair[2] = {{10, {-0.28f, -0.035f, 0.185f}, {0, -kPi / 4, 0}},
                                     {16, {0.28f, -0.035f, 0.185f}, {0, kPi / 4, 0}}};
constexpr Attachment kSlot0{2, {-0.36f, 0.43f, -0.17f}, {kPi / 2, 0, 0.698132f}};
constexpr Attachment kSlot2{4, {0, 0.0975f, 0.019f}, {}};
constexpr Attachment kSlot5{2, {}, {}};
constexpr Attachment kSlot10{16, {0.1f, -0.027f, 0.01f}, {0, kPi / 2, 0}};

// `at` must point to two entries when `hold` is `Pair`, because `setUpProps` then reads `at[0]`
// and `at[1]`; for the other holds it reads one.
struct PropRow {
    eObjId kind;
    eObjId prop;
    Hold hold;
    const Attachment* at;
};

constexpr PropRow kProps[] = {
    {0x205, 0x365, Hold::Pair, kWidePair},   {0x207, 0x365, Hold::Pair, kWidePair},
    {0x224, 0x365, Hold::Pair, kWidePair},   {0x225, 0x37d, Hold::Pair, kNarrowPair},
    {0x24d, 0x37d, Hold::Pair, kNarrowPair}, {0x208, 0x367, Hold::Main, &kSlot0},
    {0x21e, 0x36c, Hold::Main, &kSlot2},     {0x22f, 0x370, Hold::Main, &kSlot2},
    {0x213, 0x37a, Hold::Back, &kSlot5},     {0x217, 0x36f, Hold::Back, &kSlot5},
};
constexpr eObjId kFlaggedProp = 0x37f;
constexpr eObjId kGun = 0x369;
constexpr Attachment kGunGrip{16, {}, {}};
constexpr Attachment kGunGripOf279{10, {}, {}};

// For an id outside these ranges `spawnHeldProp` answers null, and the caller goes on without the
// prop. A new id in `kProps` therefore has to be covered here as well.
constexpr KindRange kPropIds[] = {{0x361, 0x363}, {0x365, 0x370}, {0x372, 0x375},
                                  {0x377, 0x37a}, {0x37d, 0x380}, {0x3b7, 0x3b7}};

constexpr eObjId kCostumeKind = 0x2ff;
constexpr s32 kCostumePart = 17;

// `slot` is the `cEma6` member that keeps the garment, so one loop can fill three separate
// references.
struct GarmentRow {
    eObjId kind;
    eObjId garment;
    s32 part;
    ObjRef<cEmGarment> cEma6::*slot;
};

constexpr GarmentRow kGarments[] = {
    {0x279, 0x27a, 2, &cEma6::cloth7a}, {0x252, 0x253, 2, &cEma6::cloth53}, {0x256, 0x257, 17, &cEma6::cloth57}};

// ---- Hands
constexpr KindRange kNoHandShapes[] = {{0x20b, 0x20b}, {0x260, 0x260}, {0x264, 0x265}, {0x26a, 0x26a}};
constexpr KindRange kSwingingKinds[] = {{0x21a, 0x21e}, {0x225, 0x225}, {0x22c, 0x22f},
                                        {0x248, 0x249}, {0x24c, 0x24e}, {0x252, 0x252}};
constexpr s32 kSwingPart = 29;

// Placement flags that force a hand shape, and the sequence bits they stand for.
constexpr std::pair<u32, u16> kForcedHands[] = {{0x1, 0x40}, {0x2, 0x4000}, {0x4, 0x80}, {0x8, 0x8000}};
constexpr u32 kFlagMain = 0x100;
constexpr u32 kFlagGun = 0x200;

void hideMesh(cModel& model, const char* name) {
    model.setMeshDisplay(name, false);
}

cOmWeapon* spawnHeldProp(eObjId id, const cVec& at) {
    return among(kPropIds, id) ? SpawnProp<cOmWeapon>(id, at) : nullptr;
}

}  // namespace

bool cEma6::isClip() {
    return RosterIsClip(*this);
}

bool cEma6::setUpModel() {
    const auto row = std::ranges::find(kModels, kind, &ModelRow::kind);
    const ModelRow& pair = row != std::end(kModels) ? *row : kOtherModel;
    if (!setupModel(PackageWord(motionPack, pair.model), PackageWord(motionPack, pair.textures))) {
        return false;
    }
    // The lookup still uses the kind as placed: 0x216 has loaded model word 74, now gets exchange
    // word 11 and goes on as 0x24b. A kind without a row keeps its look.
    if (setData.param & 0x1) {
        if (const auto variant = std::ranges::find(kVariants, kind, &VariantRow::kind);
            variant != std::end(kVariants)) {
            objFlag2.set(ObjFlag2::TextureExchange);
            setTextureExchange(textureData, PackageWord(motionPack, variant->word), 0);
            kind = variant->becomes;
        }
    }
    // The range is tested once, before the loop changes `kind`. Parameter 0x3 fills slots 0 and 1
    // and ends as 0x272; 0x7 fills all three and ends as 0x273.
    if (kind >= 0x270 && kind <= 0x274) {
        for (const PartnerVariant& variant : kPartnerVariants) {
            if (setData.param & variant.bit) {
                objFlag2.set(ObjFlag2::TextureExchange);
                setTextureExchange(textureData, PackageWord(motionPack, kPartnerVariantWord), variant.slot);
                kind = variant.becomes;
            }
        }
    }
    return true;
}

// `setData` and `kind` are set before `setUpModel`, which reads both. If the model does not load,
// the figure is refused before the base class sets it up and before anything is spawned.
bool cEma6::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    setData = order;
    kind = order.variant;
    if (!setUpModel()) {
        return false;
    }
    cEmBase::initEm(order, parent);
    raderType = 0;
    // A figure has no body to keep the hero out, so it must not stand in the picture between the camera and him.
    emFlag.set(EmFlag::HideBeforeCamera);
    // Comes before the props and garments are spawned, since it registers the data they need.
    registerAttachments();
    if (among(kClothKinds, kind)) {
        hasCloth = true;
        EmClothInit(kind, this, penNodes, &clothInfo);
    }
    f32 size = 1.04f;
    if (const auto row = std::ranges::find_if(kScales, [&](const ScaleRow& r) { return r.kinds.has(kind); });
        row != std::end(kScales)) {
        size = row->scale;
    }
    // Overrides the table, which gives this kind 1.02.
    if (kind == kStageScaledKind && StageOf(Sys.currentRoom) == 8) {
        size = kStageEightScale;
    }
    scale = {size, size, size};
    // Pattern 5 plays word 37; patterns 0 and 27 both play word 32. The skeleton is posed here,
    // before anything is hung on its parts, and `move` later starts the motion again at the
    // figure's own frame.
    playMotion(pose());
    advanceMotionInPlace();
    calcPose();
    setRotationOrder(RotOrder::ZXY);
    KageInit(&kageWork, HUMAN_SHADOWLIST);
    setUpMeshes();
    setUpProps();
    setUpCostume();
    setUpGarments();
    return true;
}

void cEma6::registerAttachments() {
    for (const Registration& row : kRegistrations) {
        if (row.kind == kind) {
            g_EmdManager.regist(row.object, PackageWord(motionPack, row.word));
        }
    }
}

void cEma6::setUpMeshes() {
    hands.find(*this);
    // The starting hands. `shapeHands` replaces them from `move`, except for the kinds in
    // `kNoHandShapes`, which keep them.
    hands.show(1, 1);
    meshHead = getMeshPtr("HD_00");
    meshHeadMip = getMeshPtr("head_mip");
    if ((meshHead2 = getMeshPtr("HD_01"))) {
        meshHead2->setDisplay(false);
    }
    meshBody = getMeshPtr("body");
    for (const HiddenMeshes& row : kHiddenMeshes) {
        if (row.kind == kind) {
            for (const char* name : row.names) {
                // Rows with fewer than three names are filled up with null.
                if (name) {
                    hideMesh(*this, name);
                }
            }
        }
    }
    if ((meshNose = getMeshPtr("z_hana"))) {
        meshNose->setDisplay(false);
    }
}

void cEma6::setUpProps() {
    for (const PropRow& row : kProps) {
        if (row.kind != kind) {
            continue;
        }
        if (row.hold == Hold::Pair) {
            for (u32 side = 0; side < 2; ++side) {
                if (cOmWeapon* prop = spawnHeldProp(row.prop, *pos)) {
                    prop->setParent(this, row.at[side].part, row.at[side].offset, row.at[side].angles);
                    heldPair[side] = prop;
                }
            }
        } else if (cOmWeapon* prop = spawnHeldProp(row.prop, *pos)) {
            prop->setParent(this, row.at->part, row.at->offset, row.at->angles);
            if (row.hold == Hold::Back) {
                prop->setState7();
                heldBack = prop;
            } else {
                heldMain = prop;
            }
        }
    }
    // The placement's flag word, not the kind, asks for the last two props.
    if (setData.flags.word() & kFlagMain) {
        if (cOmWeapon* prop = spawnHeldProp(kFlaggedProp, *pos)) {
            prop->setParent(this, kSlot10.part, kSlot10.offset, kSlot10.angles);
            heldMain = prop;
        }
    }
    if (setData.flags.word() & kFlagGun) {
        if (cOmWeapon* weapon = spawnHeldProp(kGun, *pos)) {
            const Attachment& grip = kind == 0x279 ? kGunGripOf279 : kGunGrip;
            weapon->setParent(this, grip.part, grip.offset, grip.angles);
            weapon->setState8();
            gun = weapon;
        }
    }
}

// The costume's set-up makes it the hero's; the hero keeps his own.
void cEma6::setUpCostume() {
    if (kind != kCostumeKind) {
        return;
    }
    pl01* heroCostume = Sys.jacket;
    auto* body = SpawnProp<pl01>(pl01::kObjId, *pos);
    // Put back before the null check, so that a failed spawn leaves the hero's costume in place
    // too.
    Sys.jacket = heroCostume;
    if (!body) {
        return;
    }
    body->SetParent(this, kCostumePart);
    // Counted among the enemies from here on, so that code which picks objects by category does
    // not take it for the hero's.
    body->category.clear(ObjCategory::Player);
    body->category.set(ObjCategory::Enemy);
    costume = body;
}

void cEma6::setUpGarments() {
    for (const GarmentRow& row : kGarments) {
        if (row.kind != kind) {
            continue;
        }
        if (auto* garment = SpawnProp<cEmGarment>(row.garment, *pos)) {
            garment->SetParent(this, row.part);
            this->*row.slot = garment;
        }
    }
}

// A reference may be empty, since a kind fills only some of them. A new field for a carried object
// has to join this list, or the object is not released with the figure. The casts give the list
// one element type, which the loop needs.
void cEma6::Release() {
    for (cObj* carried :
         {static_cast<cObj*>(heldPair[0]), static_cast<cObj*>(heldPair[1]), static_cast<cObj*>(heldMain),
          static_cast<cObj*>(heldBack), static_cast<cObj*>(gun), static_cast<cObj*>(cloth7a),
          static_cast<cObj*>(cloth53), static_cast<cObj*>(cloth57), static_cast<cObj*>(costume)}) {
        if (carried) {
            ReleaseObj(carried);
        }
    }
}

// The motion and pose are brought up to date first, because the cloth, the hands and the swinging
// part all work from them. While enemies are stopped nothing advances, not even the start step.
void cEma6::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    // Set number 17 starts at frame 12, which is 14 - 17 % 15; set number 14 starts at frame 0.
    if (step == Step::Start) {
        playMotion(pose(), {.startFrame = startFrameOf(setNo)});
        step = Step::Play;
    }
    advanceMotionStraight();
    SetSeqEffect();
    calcPose();
    if (hasCloth) {
        EmClothMove(kind, this, penNodes, &clothInfo);
    }
    if (!among(kNoHandShapes, kind)) {
        shapeHands();
    }
    if (among(kSwingingKinds, kind)) {
        swing.swing(*this, kSwingPart, SwingPart::Kind::Figure);
    }
    prevPos = *pos;
}

// Hides the hands, settles the meshes peculiar to some kinds, then shows one shape per hand,
// numbered 0 to 3 by two sequence bits. It runs again in each `move`, so the hands follow the bits
// as the motion changes them.
void cEma6::shapeHands() {
    for (u32 shape = 0; shape < 3; ++shape) {
        for (MESH_WORK* mesh : {hands.meshRH[shape], hands.meshLH[shape]}) {
            if (mesh) {
                mesh->setDisplay(false);
            }
        }
    }
    // These kinds have fixed hands, shape 1 on both sides, whatever the pose or the placement
    // says. Returning here also leaves `motSeqFlag` alone.
    if (kind >= 0x242 && kind <= 0x244) {
        setMeshDisplay("RH_01", true);
        setMeshDisplay("LH_01", true);
        return;
    }
    if (kind == 0x252) {
        for (const char* name : {"RH_00a", "RH_01a", "LH_00a", "LH_01a"}) {
            hideMesh(*this, name);
        }
    } else if (kind == 0x256) {
        hideMesh(*this, "RH_03");
        hideMesh(*this, "LH_03");
    } else if (kind == 0x275 || kind == 0x276) {
        if (kind == 0x276) {
            hideMesh(*this, "magic-h");
        }
        // The last four names are in the next list as well and end up shown, so the two loops
        // cannot change places.
        for (const char* name : {"misso_h", "misso_1", "misso_2", "misso_3", "misso_4", "dolil1", "dolil2", "Z_te_DR",
                                 "A_te_DR", "Z_te_DL", "A_te_DL"}) {
            hideMesh(*this, name);
        }
        for (const char* name : {"Z_te_DR", "A_te_DR", "Z_te_DL", "A_te_DL"}) {
            setMeshDisplay(name, true);
        }
    }
    u16 bits = motSeqFlag.word();
    // A placement flag can add a bit, but cannot clear one that the pose has set.
    for (const auto& [flag, bit] : kForcedHands) {
        if (setData.flags.word() & flag) {
            bits |= bit;
        }
    }
    // Written back, so that later readers of the sequence bits see the forced ones too.
    motSeqFlag = SeqBits(bits);
    // The lower bit of each hand counts 1 and the higher one 2. Bits 0x4080 give right 2 and left
    // 1; placement flags 0x1 and 0x2 together give right 3.
    const u32 right = ((bits & 0x40) ? 1 : 0) + ((bits & 0x4000) ? 2 : 0);
    const u32 left = ((bits & 0x80) ? 1 : 0) + ((bits & 0x8000) ? 2 : 0);
    for (u32 shape = 0; shape < 4; ++shape) {
        if (hands.meshRH[shape] && shape == right) {
            hands.meshRH[shape]->setDisplay(true);
        }
        if (hands.meshLH[shape] && shape == left) {
            hands.meshLH[shape]->setDisplay(true);
        }
    }
    // This kind has extra meshes that go with the chosen shape. They were hidden above, so the
    // last frame's choice does not linger. Left shapes 0 and 3 share `LH_00a`.
    if (kind == 0x252) {
        if (right == 1) {
            setMeshDisplay("RH_01a", true);
        }
        if (left == 1) {
            setMeshDisplay("LH_01a", true);
        }
        if (left == 0 || left == 3) {
            setMeshDisplay("LH_00a", true);
        }
    }
}
