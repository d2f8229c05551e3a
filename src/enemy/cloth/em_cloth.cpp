/*
 * Two kinds of swinging parts are set up and advanced here: chains on the wearer's own model,
 * through free functions that look up a table row by kind, and garments, which are objects driven
 * by their `swing` member. Own chains need the init before the first move, because it fills the
 * settings that each later step reads. A garment takes its cut from its constructor, is
 * initialised, then attached to a wearer, and from then on follows him and swings in each move.
 * Both kinds draw their body colliders from the same list.
 */
#include "enemy/cloth/em_cloth.h"

#include "core/sys.h"
#include "enemy/cloth/cloth_chains.h"
#include "enemy/em00/em00.h"
#include "enemy/enemy_ids.h"

namespace {

// The human torso and thighs, from the top down; a chain set uses as many as it asks for.
constexpr PEN_COLL kBodyColliders[] = {
    {.partA = 2, .partB = 2, .blend = 1, .radius = 0.15f, .offsetA = {-0.08f}, .offsetB = {-0.08f}},
    {.partA = 2, .partB = 2, .blend = 1, .radius = 0.15f, .offsetA = {0.08f}, .offsetB = {0.08f}},
    {.partA = 1, .partB = 1, .blend = 1, .radius = 0.15f, .offsetA = {-0.08f}, .offsetB = {-0.08f}},
    {.partA = 1, .partB = 1, .blend = 1, .radius = 0.15f, .offsetA = {0.08f}, .offsetB = {0.08f}},
    {.partA = 18, .partB = 18, .blend = 1, .radius = 0.15f},
    {.partA = 18, .partB = 19, .blend = 0.5f, .radius = 0.15f},
    {.partA = 22, .partB = 22, .blend = 1, .radius = 0.15f},
    {.partA = 22, .partB = 23, .blend = 0.5f, .radius = 0.15f},
};

std::span<const PEN_COLL> bodyColliders(std::size_t wanted) {
    // Clamps the request to the list: four gives the entries on parts 2 and 1, while a cut that
    // asks for 11 or 12 gets all eight.
    return std::span(kBodyColliders).first(std::min(wanted, std::size(kBodyColliders)));
}

}  // namespace

void EmClothInit(eObjId kind, cObj* object, std::span<PEN_INFO> nodes, CLOTH_INFO* info) {
    const OwnChains* row = std::ranges::find_if(
        kOwnChains, [&](const OwnChains& chains) { return kind >= chains.firstKind && kind <= chains.lastKind; });
    // A kind without chains leaves `row` at the end of the table, so this test has to stand before
    // the first use of `row`.
    if (!object || nodes.empty() || !info || row == std::end(kOwnChains)) {
        return;
    }
    *info = row->lists.describe(false);
    info->colliders = bodyColliders(row->colliders);
    info->stiffness = 0.1f;
    if (row->floaty) {
        info->gravity = 0.005f;
        info->damping = 0.5f;
    }
    info->flags.set(PenFlag::OwnWind, EmId::isPartner(kind));
    info->reference = object;
    PenInit(object, info, nodes, row->defaultLength, row->floorOffset);
}

void EmClothMove(eObjId kind, cObj* object, std::span<PEN_INFO> nodes, CLOTH_INFO* info) {
    if (!object || nodes.empty() || !info) {
        return;
    }
    if (EmId::isPartner(kind)) {
        // The wind is fixed in the wearer's own frame and turned by his heading in each frame, so
        // it keeps blowing from the same side of him as he turns.
        VecRotY(info->wind, {0.02f, 0.02f, -0.02f}, object->rot.y);
    }
    PenMove(object, info, nodes);
}

void EmClothSetObj(cObj* wearer, CLOTH_INFO* info) {
    if (wearer && info) {
        info->reference = wearer;
    }
}

cEm12::cEm12() : cEmGarment({.lists = kEm12Chains, .colliders = 8, .turnsWithPart = true, .phaseJitter = 0}) {}
cEm53::cEm53() : cEmGarment({.lists = kEm53Chains, .colliders = 11, .turnsWithPart = true, .stiffness = 0.5f}) {}
cEm57::cEm57() : cEmGarment({.lists = kEm57Chains, .colliders = 11, .turnsWithPart = false}) {}
cEm7a::cEm7a() : cEmGarment({.lists = kEm7aChains, .colliders = 4, .turnsWithPart = true, .phaseJitter = 0}) {}
cEm7f::cEm7f() : cEmGarment({.lists = kEm7fChains, .colliders = 12, .turnsWithPart = false}) {}

bool cEmGarment::isClip() {
    return Sys.objFlags2.has(HideFlag::Enemies) || cModel::isClip();
}

bool cEmGarment::Initialize() {
    CLOTH_INFO chains = cut_.lists.describe(true);
    chains.stiffness = cut_.stiffness;
    chains.phaseJitter = cut_.phaseJitter;
    if (!swing.setUp(*this, chains)) {
        return false;
    }
    swingFlag.set(SwingFlag::Garment);
    raderType = -1;
    return true;
}

void cEmGarment::SetParent(cObj* wearer, u32 part) {
    swing.attach(*this, wearer, static_cast<s32>(part), bodyColliders(cut_.colliders));
}

void cEmGarment::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    if (mode == EmMode::Scenario) {
        R0_scenario();
    }
    // The garment is put in its place on the wearer first, so that the chains swing from this
    // frame's position.
    swing.follow(*this, cut_.turnsWithPart);
    const std::optional<f32> heading = breezeHeading();
    cVec breeze;
    VecRotY(breeze, {0, 0.01f, -0.01f}, heading.value_or(0));
    // Without a heading the garment gets no wind at all; the vector worked out from heading 0 is
    // then not used.
    swing.setWind(heading ? &breeze : nullptr);
    swing.swing(*this);
}

std::optional<f32> cEm12::breezeHeading() const {
    const auto* wearer = dynamic_cast<const cEm00*>(swing.wearer.get());
    return wearer && wearer->isEm11Armor() ? std::optional(wearer->rot.y) : std::nullopt;
}

std::optional<f32> cEm7a::breezeHeading() const {
    const auto* wearer = dynamic_cast<const cGameObj*>(swing.wearer.get());
    if (!wearer || wearer->vital <= 0) {
        return std::nullopt;
    }
    const cParts* back = wearer->getPart(2);
    // Takes the heading from the third axis of part 2, so the breeze turns with the torso; the
    // wearer's own heading serves when that part is missing.
    return back ? VecHeading({}, back->worldMatrix[2]) : wearer->rot.y;
}
