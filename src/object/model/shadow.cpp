/*
 * Draws an object's blob shadow as flat quads laid on the floor. For each frame KageDraw picks the
 * packet of the current parity and fills it either with a trail of quads under the listed parts
 * or, farther from the camera, with one disc under the whole object. Both ways look for the floor,
 * turn a blot to its normal and fade it with height. KageInit must have supplied the packets and
 * the list before anything is drawn.
 */
#include "object/model/shadow.h"

#include "collision/geometry.h"
#include "collision/level/level_query.h"
#include "core/sys.h"
#include "object/obj_base.h"
#include "platform/gfx/registers.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"

namespace {

// Counted in lengths of the scale vector: a scale of 1 on each axis has length 1.73, so the reach
// is about 2.25.
constexpr f32 kReachPerSize = 1.3f;  // how far below a part its shadow is still seen

// The shadow of one point.
struct Blot {
    bool hit = true;
    cVec point;
    Quaternion rotation{};
    f32 size = 1;
    f32 alpha = 1;
};

bool findFloor(const cVec& from, const cVec& to, cVec& point, cVec& normal) {
    LineQuery query;
    query.hitPos = &point;
    query.hitNormal = &normal;
    query.categories = SurfaceCategory::Floor;
    return ChkLine(from, to, query);
}

// Lays the blot on the ground, and fades it with the height of its caster.
void settle(Blot& blot, const cObjBase& object, const cVec& caster, const cVec& normal, f32 reach) {
    blot.rotation.SetVectorRotation(V0101, normal);
    // Runs from 1 at the ground to 0 at the full reach: a caster 0.5 above its blot with a reach
    // of 2 gives 0.75.
    const f32 nearness = base::clamp(1 - base::divide(caster.y - blot.point.y, reach), 0, 1);
    blot.alpha *= nearness * World_light_work.scratch.sky.color.w * object.alpha();
}

void place(KageQuad& quad, const Blot& blot) {
    Gp_kage_setQuad(quad, blot.size, blot.point, blot.rotation, base::toInt<u8>(base::clamp(blot.alpha, 0, gs::kFull)));
}

// These two answer how many quads they have written.
u32 drawDisc(cObjBase& object, KagePacket& packet) {
    const f32 size = kelVu0Length(object.scale);
    const f32 reach = size * kReachPerSize;
    Blot blot{.point{}, .size = size * 0.55f, .alpha = gs::kFull};
    // The floor's normal goes straight into the object. On a miss, groundHeight keeps its earlier
    // value.
    if (!findFloor(*object.pos, *object.pos - V0101 * reach, blot.point, object.groundNormal)) {
        return 0;
    }
    object.groundHeight = blot.point.y;
    settle(blot, object, *object.pos, object.groundNormal, reach);
    place(packet.quads[0], blot);
    return 1;
}

Blot castPart(const cObjBase& object, const _COBJBASE_SHADOWDATA& entry) {
    constexpr f32 kLift = 0.02f;
    const f32 size = kelVu0Length(object.scale);
    const f32 reach = size * kReachPerSize;
    const cVec& caster = object.partPos(entry.part);
    // The search follows the sky light's direction, so the blot moves out from under the part as
    // the light slants. The disc looks straight down instead.
    const cVec end = caster + VecUnit(World_light_work.scratch.sky.direction) * reach;

    Blot blot{
        .point = {caster.x, object.pos->y, caster.z}, .size = entry.size * size * 0.5f, .alpha = f32(entry.alpha)};
    cVec normal = V0101;
    if (Sys.objFlags.has(StopFlag::Shadows)) {
        // While shadows are stopped, the level is not queried, and the ground is taken as a
        // horizontal plane through the object's position.
        SegmentPlane(caster, end, normal, *object.pos, &blot.point);
    } else {
        blot.hit = findFloor(caster, end, blot.point, normal);
    }
    settle(blot, object, caster, normal, reach);
    // Raised only after the fade was worked out, so that the lift keeps the quad off the floor's
    // surface without changing its alpha.
    blot.point.y += kLift;
    return blot;
}

// A share of 0 gives `a` and 1 gives `b`.
Blot between(const Blot& a, const Blot& b, f32 share) {
    Blot blot{.point = VecLerp(a.point, b.point, share),
              .size = base::lerp(a.size, b.size, share),
              .alpha = base::lerp(a.alpha, b.alpha, share)};
    QuaternionSlerp(blot.rotation, a.rotation, b.rotation, share);
    return blot;
}

u32 drawTrail(const cObjBase& object, KagePacket& packet) {
    u32 used = 0;
    // The first entry has nothing before it, so extra quads of its own would spread from the
    // object's position.
    Blot previous{.point = *object.pos, .size = 0.5f};
    for (const _COBJBASE_SHADOWDATA& entry : object.shadowList) {
        // A part that the object does not have ends the list; later entries are not tried.
        if (entry.part >= object.partsCount || used == KagePacket::kQuadCount) {
            break;
        }
        const Blot current = castPart(object, entry);
        // With 2 quads the shares are 1/2 and 0: one halfway back to the previous blot, then one
        // on the current blot.
        for (s32 left = entry.quads - 1; left >= 0 && used < KagePacket::kQuadCount; --left) {
            KageQuad& quad = packet.quads[used++];
            if (current.hit && previous.hit) {
                place(quad, between(current, previous, static_cast<f32>(left) / entry.quads));
            } else {
                // A quad without floor at either end is cleared but still counted, since KageDraw
                // clears only those after the count.
                Gp_kage_clearQuad(quad);
            }
        }
        previous = current;
    }
    return used;
}

}  // namespace

// The list is kept as a view, so its entries must outlive the object's use of them. The work must
// not be null.
void cObjBase::KageInit(GP_KAGE_WORK* work, std::span<const _COBJBASE_SHADOWDATA> list) {
    shadowWork = work;
    shadowList = list;
    for (KagePacket& packet : work->packets) {
        Gp_kage_init(packet);
    }
}

void cObjBase::KageDraw() {
    constexpr f32 kFaintestCaster = 0.3f;
    constexpr f32 kTrailDistance = 10;
    constexpr s32 kJustBehindModel = 52;
    if (Sys.objFlags2.has(HideFlag::Shadows) || kageFlag.has(KageFlag::Off) || objFlag.has(ObjFlag::Hidden) ||
        alpha() <= kFaintestCaster || shadowList.empty() || !shadowWork) {
        return;
    }
    KagePacket& packet = shadowWork->packets[Sys.parity()];
    const bool byParts = kageFlag.has(KageFlag::PartShadowAtAnyDistance) ||
                         kelVu0LengthSq(pCamWork->position - *pos) < kTrailDistance * kTrailDistance;
    const u32 used = byParts ? drawTrail(*this, packet) : drawDisc(*this, packet);
    // The packet still holds quads from its last use, which would show again if this frame needs
    // fewer.
    for (KageQuad& quad : std::span(packet.quads).subspan(used)) {
        Gp_kage_clearQuad(quad);
    }
    OtLinkPacket(Ot_work, eOtType::Sorted, ClampSortedDepth(depthPriority + depthBias + kJustBehindModel),
                 &packet.head);
}
