/*
 * Builds a figure's model, textures and shadow from a package, chosen by id and pack index. Each
 * update then places it, at its parent if it has one, computes the pose, and lets cloth, springs
 * and hand choice work on the result. Those extras stay off until their setters are called.
 * `SetPackIndex` has to come before `Initialize`, which looks up the model with it.
 */
#include "object/placed/obj_simple.h"

#include "core/package.h"
#include "enemy/cloth/em_cloth.h"
#include "scenario/event/event.h"

namespace {

using HandNames = std::array<std::string_view, 3>;
constexpr HandNames kRightHands{"RH_00", "RH_01", "RH_02"};
constexpr HandNames kLeftHands{"LH_00", "LH_01", "LH_02"};

constexpr eObjId kWideShadowId = 0x264;
constexpr eObjId kShadowlessEnemies[] = {0x263, 0x266, 0x26a, 0x26b, 0x26c};
constexpr eObjId kDiscShadowIds[] = {0x103, 0x230, 0x231, 0x232, 0x235, 0x2ad, 0x640};
// Besides the remaining enemies.
constexpr eObjId kHumanShadowIds[] = {0x100, 0x600, 0x605, 0x60a, 0x610, 0x615, 0x620, 0x625, 0x629,
                                      0x630, 0x631, 0x632, 0x633, 0x634, 0x636, 0x637, 0x638, 0x639,
                                      0x63a, 0x63b, 0x63c, 0x641, 0x646, 0x64a, 0x64d, 0x67a, 0x67b,
                                      0x67c, 0x67d, 0x690, 0x693, 0x696, 0x6f0, 0x6f2, 0x6f4, 0x6f6};

constexpr std::string_view kCommonSpareMeshes[] = {"HD_01", "z_hana", "z_hana_m"};

constexpr struct {
    eObjId id;
    std::string_view mesh;
} kSpareMeshes[] = {
    {0x201, "MOHI_01"}, {0x228, "MOHI_01"},   {0x204, "eyeP2"},     {0x22b, "eyeP2"},  {0x240, "visor_cut"},
    {0x24a, "visor"},   {0x24a, "visor_mip"}, {0x24a, "visor_cut"}, {0x242, "ben_00"}, {0x242, "ben_mip"},
    {0x242, "ben_01"},  {0x243, "ben_01"},    {0x244, "ben_01"},    {0x251, "eye"},
};

// Where the "TXE" chunk lies in the package.
constexpr struct {
    eObjId id;
    u32 entry;
} kExchangeEntries[] = {
    {0x227, 16}, {0x228, 17}, {0x229, 18}, {0x22a, 19}, {0x22b, 20}, {0x22c, 21}, {0x22d, 29}, {0x22e, 27}, {0x243, 31},
    {0x24a, 24}, {0x24b, 26}, {0x24c, 28}, {0x24d, 30}, {0x24e, 33}, {0x271, 22}, {0x272, 22}, {0x273, 22},
};

// The spans point into static arrays, so they stay valid after the return. `RightHand` pins parts
// 0 and 1 only.
std::span<const u8> pinnedParts(cObjSimple::AttachType type) {
    static constexpr u8 kHipsAndSpine[] = {0, 1, 17, 18};
    static constexpr u8 kInOrder[] = {0, 1, 2, 3, 4, 5, 6};
    switch (type) {
        case cObjSimple::AttachType::HipsAndSpine: return kHipsAndSpine;
        case cObjSimple::AttachType::ThreeParts: return std::span(kInOrder).first(3);
        case cObjSimple::AttachType::RightHand: return std::span(kInOrder).first(2);
        case cObjSimple::AttachType::SevenParts: return kInOrder;
        default: return {};
    }
}

// The motion names a hand shape by an angle, in steps of ten degrees.
void showHand(cModel& model, const HandNames& hands, f32 angle) {
    constexpr f32 kStep = 0.174533f;
    const u32 step = base::toInt<u32>(angle / kStep);
    // An angle past the third shape falls back to the first: 0.2 gives step 1 and shows the second
    // hand, 0.6 gives step 3 and shows the first.
    const u32 shown = step < hands.size() ? step : 0;
    for (u32 i = 0; i < hands.size(); ++i) {
        model.setMeshDisplay(hands[i], i == shown);
    }
}

}  // namespace

// The wide and disc ids are asked about first, so they win over the rule for enemies. After that
// the default depends on the kind: an enemy has a human shadow unless it is listed, anything else
// has none unless it is listed.
cObjSimple::ShadowType cObjSimple::getShadowType(eObjId id) {
    const auto in = [&](std::span<const eObjId> ids) { return std::ranges::count(ids, id) != 0; };
    if (id == kWideShadowId) {
        return ShadowType::Wide;
    }
    if (in(kDiscShadowIds)) {
        return ShadowType::Disc;
    }
    const bool human = KindOf(id) == ObjKind::Enemy ? !in(kShadowlessEnemies) : in(kHumanShadowIds);
    return human ? ShadowType::Human : ShadowType::None;
}

bool cObjSimple::Initialize() {
    switch (getShadowType(objId)) {
        case ShadowType::None: break;
        case ShadowType::Disc: KageInit(&shadow_, SINGLE_SHADOWLIST); break;
        case ShadowType::Wide: KageInit(&shadow_, WIDE_SHADOWLIST); break;
        case ShadowType::Human:
            KageInit(&shadow_, HUMAN_SHADOWLIST);
            kageFlag.set(KageFlag::PartShadowAtAnyDistance);
            break;
    }
    objFlag2.set(ObjFlag2::OwnLights);
    const Bytes model = SearchData(motionPack, "MD", packIndex_);
    // False when the package has no model at this index or the set-up fails. The shadow has been
    // initialised by then in either case.
    return model && setupModel(model, findTextures());
}

void cObjSimple::move() {
    // Runs before the parent is followed, so for an attached puppet the parent's place overrides a
    // position set by the script.
    if (mode == Mode::Scripted) {
        R0_scenario();
    }
    ScrollTexture(1);
    if (parent_) {
        followParent();
    }
    // The parent's place has to be known before this, and the steps below need the part matrices
    // it computes.
    calcPose();  // it may play the motions of a figure whose legs are chains
    KageDraw();
    if (hasCloth_) {
        EmClothMove(clothKind_, this, clothNodes_, &cloth_);
    }
    // At the first frame of a cut the figure may have jumped. Starting the springs anew keeps them
    // from taking the jump for a swing.
    const bool atRest = Event.getCutFrame() == 0 || swingFlag.has(SwingFlag::Reseat);
    if (hasBustSpring_) {
        bust_.move(*this, atRest);
    }
    if (hasRingSprings_) {
        rings.move(*this, atRest);
    }
    if (isOneBody_) {
        chooseHands();
    }
    prevPos = *pos;
}

bool cObjSimple::R0_Init() {
    setAction(Mode::Idle, ScriptedAction::None);
    return true;
}

void cObjSimple::SetPackIndex(s32 index) {
    if (index >= 0) {
        packIndex_ = index;
    }
}

void cObjSimple::SetParentInfo(cObjBase* parent, s32 part, cVec offset, cVec angles) {
    // A refused call leaves an earlier attachment as it was.
    if (parent && (part == -1 || parent->getPart(part))) {
        parent_ = parent;
        parentPart_ = part;
        attachOffset_.setXYZ(offset);
        attachAngles_ = angles;
    }
}

void cObjSimple::SetPendulum(eObjId kind, cObj* wearer) {
    clothKind_ = kind;
    hasCloth_ = true;
    EmClothInit(kind, this, clothNodes_, &cloth_);
    if (wearer) {
        EmClothSetObj(wearer, &cloth_);
    }
}

// Switching it off only ends the choice of hands; meshes hidden earlier stay hidden.
void cObjSimple::SetOneBodyFlag(bool on) {
    isOneBody_ = on;
    if (!on) {
        return;
    }
    for (const std::string_view mesh : kCommonSpareMeshes) {
        setMeshDisplay(mesh, false);
    }
    // Goes through the whole table because an id can have several rows: 0x24a has three.
    for (const auto& [id, mesh] : kSpareMeshes) {
        if (id == objId) {
            setMeshDisplay(mesh, false);
        }
    }
}

void cObjSimple::SetTexChange(s32 set) {
    const Bytes textures = findTextures();
    for (const auto& [id, entry] : kExchangeEntries) {
        // An id without a row, or a package without the textures or the exchange entry, leaves the
        // figure unchanged.
        if (const Bytes exchange = id == objId ? PackageEntry(motionPack, entry) : Bytes(); exchange && textures) {
            objFlag2.set(ObjFlag2::TextureExchange);
            setTextureExchange(textures, exchange, set);
        }
    }
}

Bytes cObjSimple::findTextures() const {
    const Bytes pack = SearchData(motionPack, "TM3", packIndex_);
    return pack ? pack : SearchData(motionPack, "T32", packIndex_);
}

void cObjSimple::followParent() {
    cObjBase& parent = *parent_;
    // The offset is in the space of the parent's part and turns with it, while the rotation is
    // that of the parent as a whole.
    pos->setXYZ(attachOffset_ * parent.partOrSelf(parentPart_).worldMatrix);
    rot = parent.rot;
    for (const u8 index : pinnedParts(attachType)) {
        if (cParts* part = getPart(index)) {
            // Both the current and the rest position are cleared, so that these parts add no shift
            // of their own to the attachment point.
            part->localPos->setXYZ({});
            part->restPos = V0001;
        }
    }
    if (attachType == AttachType::RightHand) {
        // The puppet takes the place of the parent's hand. This is repeated every update because a
        // parent that chooses its own hands shows one again in its `move`.
        for (const std::string_view hand : kRightHands) {
            parent.setMeshDisplay(hand, false);
        }
    }
    color = parent.color;
    objFlag.set(ObjFlag::Translucent, parent.objFlag.has(ObjFlag::Translucent));
}

void cObjSimple::chooseHands() {
    constexpr s32 kHandShapePart = 27;
    const cParts* shapes = getPart(kHandShapePart);
    // One part carries both shapes, x for the right hand and z for the left. Without that part
    // both hands show their first shape.
    showHand(*this, kRightHands, shapes ? shapes->rot.x : 0);
    showHand(*this, kLeftHands, shapes ? shapes->rot.z : 0);
}
