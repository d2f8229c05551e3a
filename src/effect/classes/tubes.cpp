/*
 * Builds tubes and balls out of four-cornered facets in world space and sends them to the drawing
 * packets as triangles. The work is split in two: update() writes points into the history buffers
 * through buildTube(), and draw() only reads those buffers and feeds them to a FacetPacket.
 * setup() has to come first, since it reserves both the packet memory and the buffers. The
 * constants for sides, facets and vertices tie these sizes together, so a change of shape must go
 * through them.
 */
#include "effect/classes/tubes.h"

#include "effect/data/class_params.h"
#include "effect/draw/esp_packet.h"
#include "object/obj.h"
#include "render/camera/camera.h"

namespace {

constexpr u32 kFacetVertices = 6;  // two triangles

// A tube is two rings, each a closed octagon.
constexpr u32 tubeSides = 8;
// The ninth point repeats the first, so that a loop over the sides can read side + 1 without
// wrapping round.
constexpr u32 kRingPoints = tubeSides + 1;
constexpr u32 tubePoints = 2 * kRingPoints;

constexpr f32 kDiagonal = 1 / 1.414f;
constexpr cVec ringTemplate[kRingPoints] = {{-1, 0}, {-kDiagonal, kDiagonal}, {0, 1},  {kDiagonal, kDiagonal},
                                            {1, 0},  {kDiagonal, -kDiagonal}, {0, -1}, {-kDiagonal, -kDiagonal},
                                            {-1, 0}};

// The near and the far corner of one edge, then those of the next.
using Facet = std::array<cVec, 4>;

constexpr u32 kBallBands = 6;
constexpr u32 kBandFacets = 6;
constexpr u32 ballFacets = kBallBands * kBandFacets;
using Ball = std::array<Facet, ballFacets>;

// Of radius 1. The facets of every other band are shifted by half their width.
const Ball ballTemplate = [] {
    Ball ball;
    for (u32 i = 0; i < ball.size(); ++i) {
        // Bands run from -2 to 3, and the two edges of a band lie at band and band - 1 steps of 30
        // degrees. Band -2 spans -60 to -90 and band 3 spans 90 to 60, which covers the ball from
        // pole to pole.
        const s32 band = static_cast<s32>(i / kBandFacets) - 2;
        for (s32 corner = 0; corner < 4; ++corner) {
            const f32 latitude = static_cast<f32>(band - corner % 2) * (kPi / kBallBands);
            // Odd corners lie half a facet further round than even ones. In facet 0 of band 2 they
            // come to 0.5 and 1.5; band 1, shifted by 0.5, has its even corners at the same
            // places, so neighbouring bands share their points and leave no gap.
            const f32 around = static_cast<f32>(i % kBandFacets) + 0.5f * static_cast<f32>(corner + (band & 1));
            const f32 longitude = around * (kTwoPi / kBandFacets) - kPi;
            ball[i][corner] = {kelVu0Sin(longitude) * kelVu0Cos(latitude), kelVu0Sin(latitude),
                               kelVu0Cos(longitude) * kelVu0Cos(latitude)};
        }
    }
    return ball;
}();

// The x and y of each radius are those of its ring.
void buildTube(std::span<cVec> points, const cVec& from, const cVec& to, const cVec& fromRadius, const cVec& toRadius) {
    const cVec axis = to - from;
    cMatrix placement;
    // The template rings lie in the x-y plane, and the placement turns z along the line between
    // the ends. The far ring therefore needs only a z offset of the axis length, added after its
    // radius is applied.
    MtxInitCoord(placement, from, {-kelVu0Atan2(axis.y, kelVu0MagnitudeXZ(from, to)), VecHeading(from, to), 0}, V1111);
    for (u32 i = 0; i < kRingPoints; ++i) {
        points[i] = ringTemplate[i] * fromRadius * placement;
        points[kRingPoints + i] = (ringTemplate[i] * toRadius + cVec{0, 0, VecLength(axis)}) * placement;
    }
}

class FacetPacket : public EspPacket {
public:
    FacetPacket(std::span<Quad> memory, const espBase& esp, EspDrawState state, const EspTexture& texture)
        : EspPacket(memory, asTriangles(state), texture.tex0), cell_(texture.cell) {
        setColor(EspDeviceColor(esp, esp.vanishFade()));
    }

    // A facet that reaches out of the guard band is left out.
    void addFacet(const Facet& facet) {
        std::array<EspVertex, 4> corners;
        std::ranges::transform(facet, corners.begin(),
                               [](const cVec& point) { return EspVertex::divide(point * pCamWork->screenMatrix); });
        if (std::ranges::all_of(corners, &EspVertex::isInGuardBand)) {
            // The two triangles share the diagonal from corner 1 to corner 2. Corner 1 gets (0, 1)
            // in the cell and corner 2 gets (1, 0), so each facet shows the whole cell.
            for (const u32 i : {0, 1, 2, 1, 2, 3}) {
                vertex(cell_.at(static_cast<f32>(i / 2), static_cast<f32>(i % 2)), corners[i]);
            }
        }
    }

    void addTube(std::span<const cVec> points) {
        for (u32 side = 0; side < tubeSides; ++side) {
            addFacet({points[side], points[kRingPoints + side], points[side + 1], points[kRingPoints + side + 1]});
        }
    }

    void addBall(const cVec& centre, f32 radius) {
        // Taken by value: the corners are moved in place, and the shared template has to keep its
        // radius of 1.
        for (Facet facet : ballTemplate) {
            for (cVec& corner : facet) {
                corner = centre + corner * radius;
            }
            addFacet(facet);
        }
    }

private:
    // Static, because it runs in the initialiser list, before the base class has been constructed.
    static EspDrawState asTriangles(EspDrawState state) {
        state.shape = gs::Shape::Triangle;
        state.gouraud = true;
        return state;
    }

    EspCell cell_;
};

struct Limb {
    std::array<s32, 3> joints;
    cVec tip;  // from the last joint
};

constexpr Limb kRightArm{.joints = {7, 8, 10}, .tip = {-0.05f, 0, 0}};
constexpr Limb kLeftArm{.joints = {13, 14, 16}, .tip = {0.05f, 0, 0}};
// From the first joint to the tip. The last two equal the tube radii at their joints, so those
// balls close the tube ends.
constexpr f32 kBallRadii[] = {0.115f, 0.1f, 0.075f};
constexpr u32 ballCount = std::size(kBallRadii);
constexpr u32 tubeCount = 2;
constexpr u32 tubeVertexCount = tubeCount * tubeSides * kFacetVertices;
constexpr u32 ballVertexCount = ballCount * ballFacets * kFacetVertices;
constexpr cVec kArmRadius{0.1f, 0.1f};
constexpr cVec kWristRadius{0.075f, 0.075f};

const Limb& limbOf(const espBase& esp) {
    return esp.params<LimbTubeParams>().limb == 1 ? kLeftArm : kRightArm;
}

}  // namespace

// ---- Limb

// History A holds the tubes, and history B the centres of the balls.
bool esp03::setup(const tagEFF_PARAM&) {
    // Sized for the case that no facet is left out: 96 tube vertices and 648 ball vertices.
    // History A takes 36 points, 18 to a tube.
    return allocPackets(EspPacket::flatSize(tubeVertexCount + ballVertexCount)) &&
           historyA.alloc(tubeCount * tubePoints) && historyB.alloc(ballCount);
}

// The points come from the owner's parts alone; the particle's own position, which the base step
// still moves, has no say in them.
void esp03::update() {
    espBase::update();
    const Limb& limb = limbOf(*this);
    const cParts* hand = origin.ownerPart(limb.joints[2]);
    const std::span<cVec> joints = historyB.span();
    if (!hand || joints.empty()) {
        return;
    }
    joints[0].setXYZ(origin.owner->partPos(limb.joints[0]));
    joints[1].setXYZ(origin.owner->partPos(limb.joints[1]));
    joints[2] = limb.tip * hand->worldMatrix;
    buildTube(historyA.span(), joints[0], joints[1], kArmRadius, kArmRadius);
    buildTube(historyA.span().subspan(tubePoints), joints[1], joints[2], kArmRadius, kWristRadius);
}

void esp03::draw() {
    const std::span<const cVec> joints = historyB.span();
    // Stricter than isShown(): a hidden owner hides the glow even when the record ignores the
    // owner's fade.
    const bool shown = !isHidden() && !joints.empty() && origin.ownerPart(limbOf(*this).joints[2]) &&
                       !origin.owner->objFlag.has(ObjFlag::Hidden);
    const std::optional<EspTexture> image = shown ? EntryEspTexture(*this, true) : std::nullopt;
    if (!image) {
        return;
    }
    EspDrawState state = EspDrawState::of(*this, gs::AlphaTest::Off);
    state.writesAlpha = true;
    FacetPacket packet(currentPacket(), *this, state, *image);
    packet.addTube(historyA.span());
    packet.addTube(historyA.span().subspan(tubePoints));
    for (u32 i = 0; i < joints.size(); ++i) {
        packet.addBall(joints[i], kBallRadii[i]);
    }
    const cParts* leftHand = params<LimbTubeParams>().limb != 0 ? origin.ownerPart(kLeftArm.joints[2]) : nullptr;
    packet.link(*this, sortDistance(leftHand ? *leftHand->pos : origin.owner->partPos(kRightArm.joints[1])));
}

// ---- Tube

bool esp37::setup(const tagEFF_PARAM&) {
    const auto tube = params<TubeParams>();
    // Radii are stored in hundredths, and 0 selects the default: 25 gives 0.25, 0 gives 0.1.
    const auto radius = [&](u32 i) { return tube.radii[i] != 0 ? static_cast<f32>(tube.radii[i]) / 100 : 0.1f; };
    radii = {cVec{radius(0), radius(1)}, cVec{radius(2), radius(3)}};
    growing = cVec(tube.growth) != V0001;
    // A growing tube starts with both ends at one point. One that does not grow has its far end in
    // place at once, and progress keeps its initial 1, so the far ring has its full radius.
    ends = {tube.start, growing ? tube.start : tube.far};
    if (!allocPackets(EspPacket::flatSize(tubeSides * kFacetVertices)) || !historyA.alloc(tubePoints)) {
        return false;
    }
    for (const u32 end : {0, 1}) {
        if (tube.bound[end] != 0 && !boundPart(end)) {
            errors().print(origin.owner ? "esp36 : ParentNo0[%d] is INVALID!" : "esp36 : Parent Ptr is NULL!",
                           tube.part[end]);
            return false;
        }
    }
    return true;
}

const cParts* esp37::boundPart(u32 end) const {
    const auto tube = params<TubeParams>();
    if (tube.bound[end] == 0) {
        return nullptr;
    }
    return tube.part[end] == TubeParams::kOwner ? origin.owner.get() : origin.ownerPart(tube.part[end]);
}

// Adds a full step in every update and stops each axis at its target. From 0 to 1 at a speed of
// 0.4 the far end reaches 0.4, 0.8 and then 1.2, which is cut to 1 and ends the growth. An axis
// whose speed points away from its target jumps to it in the first step.
void esp37::grow() {
    const auto tube = params<TubeParams>();
    const cVec target = tube.far;
    const cVec speed = tube.growth;
    cVec& far = ends[1];
    far += speed;
    for (int axis = 0; axis < 3; ++axis) {
        if ((speed[axis] > 0 && far[axis] > target[axis]) || (speed[axis] < 0 && far[axis] < target[axis])) {
            far[axis] = target[axis];
        }
    }
    growing = far != target;
    progress = growing ? base::divide(kelVu0LengthAB(far, ends[0]), kelVu0LengthAB(target, ends[0])) : 1;
}

void esp37::update() {
    espBase::update();
    if (growing) {
        grow();
    }
    const std::array<u8, 2> bound = params<TubeParams>().bound;
    std::array<cVec, 2> inWorld;
    // Both ends are worked out before any point is written, so a part that has gone leaves the
    // tube in its last shape.
    for (const u32 end : {0, 1}) {
        const cParts* part = boundPart(end);
        if (historyA.span().empty() || (bound[end] != 0 && !part)) {
            return;
        }
        // A bound end is an offset in its part's space and turns with the part; a free one is
        // added to the particle's position unrotated.
        inWorld[end] = part ? ends[end] * part->worldMatrix : getWorldTranslation() + ends[end];
    }
    buildTube(historyA.span(), inWorld[0], inWorld[1], radii[0], VecLerp(radii[0], radii[1], progress));
}

void esp37::draw() {
    const std::optional<EspTexture> image =
        isShown() && !historyA.span().empty() ? EntryEspTexture(*this) : std::nullopt;
    if (!image) {
        return;
    }
    EspDrawState state = EspDrawState::of(*this, gs::AlphaTest::Off);
    state.writesDepth = false;
    FacetPacket packet(currentPacket(), *this, state, *image);
    packet.addTube(historyA.span());
    packet.link(*this, sortDistance(getWorldTranslation()));
}
