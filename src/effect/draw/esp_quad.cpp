/*
 * Turns a particle into four screen vertices and queues them as one packet. The EspPlane
 * constructor settles the matrix, the depth bias and the sort depth that its other methods read.
 * DrawEspQuad() then tries corners, fade and texture in turn, and the first to come back empty
 * ends the draw before packet memory is taken. Particles outside the world skip the camera, as
 * their matrix leads straight to display coordinates.
 */
#include "effect/draw/esp_quad.h"

#include "core/system/screen.h"
#include "render/camera/camera.h"
#include "render/packet_area.h"

namespace {

// The view without its yaw: in it, whatever stands upright faces the camera.
cMatrix uprightView() {
    cMatrix view;
    view[1] = pCamWork->viewMatrix[1];
    // Square to both the turned up axis and the camera's depth axis, this axis has no depth part,
    // so the left and right edges of an upright quad are equally far away.
    view[0].setXYZ(VecUnit(VecCross(view[1], V0011)));
    view[2].setXYZ(VecCross(view[0], view[1]));
    return view;
}

cMatrix toCameraSpace(espBase& esp) {
    if (!esp.flags.has(EspFlag::FaceY)) {
        return esp.getWorldMatrix() * pCamWork->viewMatrix;
    }
    // With all three axes facing, only the local rotation counts. FaceY without both of the others
    // keeps the camera's pitch, so the quad stands upright in the world.
    const bool fully = esp.flags.hasAll(EspFlag::FaceX | EspFlag::FaceZ);
    cMatrix matrix = fully ? esp.getLocalMatrix() : esp.getLocalMatrix() * uprightView();
    // The position goes in last, because the facing branches above leave out the view's
    // translation.
    matrix[3] = esp.getWorldTranslation() * pCamWork->viewMatrix;
    return matrix;
}

// One corner out of range drops the whole quad. Otherwise all four must lie beyond the same edge
// of the display, so a quad that straddles an edge stays.
bool isCulled(const std::array<EspVertex, 4>& corners) {
    constexpr f32 kLowest = 10;
    constexpr f32 kHighest = 4086;
    const auto inRange = [](const EspVertex& v) {
        return v.z >= 0 && v.x >= kLowest && v.x <= kHighest && v.y >= kLowest && v.y <= kHighest;
    };
    const EspVertex low = EspVertex::onScreen(0, 0);
    const EspVertex high = EspVertex::onScreen(DisplayWf, DisplayHf);
    const auto all = [&](auto holds) { return std::ranges::all_of(corners, holds); };
    return !all(inRange) || all([&](auto& v) { return v.x < low.x; }) || all([&](auto& v) { return v.x > high.x; }) ||
           all([&](auto& v) { return v.y < low.y; }) || all([&](auto& v) { return v.y > high.y; });
}

}  // namespace

cVec BiasedPoint(const espBase& esp, const cVec& point) {
    const f32 bias = esp.record->depthBias;
    return bias != 0 ? point - VecUnit(point - pCamWork->position) * bias : point;
}

EspPlane::EspPlane(espBase& esp) : esp_(esp), matrix_(esp.isInWorld() ? toCameraSpace(esp) : esp.getWorldMatrix()) {
    const f32 linkScale = esp.origin.link.scale();
    // Only the two side axes are scaled: the quad grows about its pivot while its position in row
    // 3 stays put.
    matrix_[0] *= linkScale;
    matrix_[1] *= linkScale;
    if (!esp.isInWorld()) {
        return;
    }
    f32 w = matrix_[3].z;
    if (esp.record->depthBias != 0) {
        const cVec biased = BiasedPoint(esp, esp.getWorldTranslation()) * pCamWork->screenMatrix;
        // depthShift_ is still 0 here, so project() gives the unbiased depth and the difference is
        // the bias alone.
        depthShift_ = EspVertex::divide(biased).z - project(0, 0).z;
        w = biased.w;
    }
    // A centre 200 units deep sorts at 10 * 200 + 50 = 2050.
    depth_ = base::toInt<s16>(10 * w) + kDepthOfEye;
}

EspVertex EspPlane::project(f32 x, f32 y, bool flat) const {
    cVec point = cVec{x, y, 0} * matrix_;
    if (!esp_.isInWorld()) {
        return EspVertex::onScreen(point.x, point.y);
    }
    point.z = flat ? matrix_[3].z : point.z;
    EspVertex vertex = EspVertex::divide(point * pCamWork->viewScreenMatrix);
    // No bias brings back what lies behind the camera.
    vertex.z += vertex.z >= 0 ? depthShift_ : 0;
    return vertex;
}

cVec EspPlane::pivot() const {
    const EST_EMITTER& record = *esp_.record;
    return {esp_.flags.has(EspFlag::FlipU) ? 1 - record.pivotX : record.pivotX,
            esp_.flags.has(EspFlag::FlipV) ? 1 - record.pivotY : record.pivotY};
}

std::optional<std::array<EspVertex, 4>> EspPlane::corners() const {
    // A quad that faces the camera is laid out along the screen's axes, which run against those of camera space.
    const f32 sign = esp_.isInWorld() && esp_.flags.has(EspFlag::FaceY) ? -1 : 1;
    const bool flat = !esp_.record->moveFlags.has(MoveFlag::Perspective);
    const cVec at = pivot();
    std::array<EspVertex, 4> corners;
    for (u32 i = 0; i < corners.size(); ++i) {
        // i runs through (0,0), (1,0), (0,1), (1,1). DrawEspQuad() picks its texels by the same
        // rule, so both must change together.
        const cVec corner = cVec{static_cast<f32>(i % 2), static_cast<f32>(i / 2)} - at;
        corners[i] = project(corner.x * esp_.quadSize * sign, corner.y * sign, flat);
    }
    return isCulled(corners) ? std::nullopt : std::optional(corners);
}

std::optional<f32> EspPlane::fade() const {
    const EST_EMITTER& record = *esp_.record;
    // Limits are doubled to match depth_. A near limit of 500 with length 100 gives a band of 200;
    // at depth 1100 the margin is 100 and the fade 0.5.
    const s32 band = 2 * record.nearFadeLength;
    const s32 pastNear = depth_ - 2 * record.nearFade;
    const s32 beforeFar = 2 * record.farFade - depth_;
    f32 fade = 1;
    for (const auto& [limited, margin] :
         {std::pair{record.nearFade != 0, pastNear}, {record.farFade != 0, beforeFar}}) {
        if (limited && margin < 0) {
            return std::nullopt;
        }
        // The near length serves the far limit too, and the far fade wins if both apply. Margins
        // here are at least 0, so the band is positive and the division never meets zero.
        if (limited && margin < band) {
            fade = static_cast<f32>(margin) / static_cast<f32>(band);
        }
    }
    return fade * esp_.orderedFade();
}

EspDrawState SpriteState(const espBase& esp) {
    EspDrawState state = EspDrawState::of(esp);
    // This case comes first because after the reset there is no test left whose depth could be
    // set.
    if (esp.record->spawnFlags.has(SpawnFlag::NoPixelTest)) {
        state.test.reset();
    } else if (esp.record->drawLayer == EspLayer::OverHud) {
        state.test->depth = gs::DepthTest::Always;
    }
    return state;
}

void DrawEspQuad(espBase& esp, const EspDrawState& state, CornerShader shade) {
    const EspPlane plane(esp);
    const auto corners = plane.corners();
    const std::optional<f32> fade = corners ? plane.fade() : std::nullopt;
    const std::optional<EspTexture> texture = fade ? EntryEspTexture(esp) : std::nullopt;
    if (!texture) {
        return;
    }
    const u32 color = EspDeviceColor(esp, *fade);
    EspPacket packet(GpPacketAllocQuads(EspPacket::shadedSize(4)), state, texture->tex0);
    for (u32 i = 0; i < corners->size(); ++i) {
        const EspVertex& corner = (*corners)[i];
        const gs::St texel = texture->cell.at(static_cast<f32>(i % 2), static_cast<f32>(i / 2), corner.q);
        packet.shadedVertex(texel, shade ? shade(esp, color, i) : color, corner);
    }
    packet.link(esp, plane.depth());
}
