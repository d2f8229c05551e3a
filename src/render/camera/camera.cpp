/*
 * Turns a camera's pose into the matrices for drawing, clipping and projecting. Each frame move()
 * has calcCamera() set the pose, advances the shake and then builds everything in update().
 * Vectors are rows, so in a product of matrices the left one applies first.
 */
#include "render/camera/camera.h"

#include "core/system/screen.h"

namespace {

constexpr s32 kScreenCentre = 2048;
constexpr f32 kVirtualWidth = 640;
// How far the clip spaces reach to each side, in virtual pixels.
constexpr f32 kGuardBandX = 512;
constexpr f32 kGuardBandY = 448;
constexpr f32 kWideGuardBand = 1600;
constexpr f32 kNear = CameraView::kNear;
constexpr f32 kFar = CameraView::kFar;

// `screenDistance` is that of the virtual screen from the eye, in its own pixels.
cMatrix viewToScreen(f32 screenDistance, f32 fov) {
    constexpr f32 kFarDepth = 1;
    const f32 nearDepth = CameraView::nearDepthAt(fov);
    // After the division by w the depth is depthOffset + depthScale / z, which gives nearDepth at
    // z = 0.1 and 1 at z = 600.
    const f32 depthScale = kFar * kNear * (nearDepth - kFarDepth) / (kFar - kNear);
    const f32 depthOffset = (kFarDepth * kFar - nearDepth * kNear) / (kFar - kNear);
    return {{
        {-(static_cast<f32>(DISPLAY_W) / kVirtualWidth) * screenDistance, 0, 0, 0},
        {0, -ScreenHeightRatio * screenDistance, 0, 0},
        {kScreenCentre, kScreenCentre, depthOffset, 1},
        {0, 0, depthScale, 0},
    }};
}

// The last two rows take kNear..kFar to -w..w.
cMatrix viewToClip(f32 screenDistance, f32 halfWidth, f32 halfHeight) {
    // The literals in the last two rows are about 600.1 / 599.9 and -2 * 600 * 0.1 / 599.9, so
    // they must change together with kNear and kFar.
    return {{
        {-screenDistance / halfWidth, 0, 0, 0},
        {0, -screenDistance / halfHeight, 0, 0},
        {0, 0, 1.000333309f, 1},
        {0, 0, -0.200033337f, 0},
    }};
}

}  // namespace

void CameraShake::advance() {
    if (frames != 0) {
        amplitude = base::saturate(amplitude * decay);
        phase = Adjust_theta(phase + phaseStep);
        --frames;
    }
}

void cCamera::reset() {
    target = V0001;
    position = {2.8f, 2.1f, 2.8f};
    rotation = calcRotation(position, target);
    up = V0101;
    mode = eMode::Normal;
    fov = kDefaultFov;
    resetVib();
}

void cCamera::resetVib() {
    shakeX = {};
    shakeY = {};
}

void cCamera::move() {
    calcCamera();
    moveVib();
    update();
}

void cCamera::moveVib() {
    shakeY.advance();
    shakeX.advance();
}

void cCamera::update() {
    // With the default sizes halfHeight is 448 / (448 / 480) / 2 = 240, and 31 degrees put the
    // screen 240 / tan(15.5 degrees), about 865 virtual pixels, from the eye.
    const f32 halfHeight = base::divide(DisplayHf, ScreenHeightRatio) * 0.5f;
    const f32 screenDistance = base::divide(halfHeight, std::tan(fov * kPi / 360));
    viewScreenMatrix = viewToScreen(screenDistance, fov);

    calcViewMatrix();
    // Row 3 applies after the turn into camera space, so the shake runs along the picture's own
    // axes. The products below must come later, or they would miss it.
    viewMatrix[3] += {shakeX.offset(), shakeY.offset(), 0};

    screenMatrix = viewMatrix * viewScreenMatrix;
    clipMatrix1 = viewMatrix * viewToClip(screenDistance, kGuardBandX, kGuardBandY);
    clipMatrix2 = clipMatrix1;
    clipMatrix3 = viewMatrix * viewToClip(screenDistance, kWideGuardBand, kWideGuardBand);
}

void cCamera::calcViewMatrix() {
    const auto inWorld = [&](const cVec& point) { return cVec{point.x, point.y, point.z} * baseMatrix; };
    const cVec eye = inWorld(position);
    const cVec sight = inWorld(target) - eye;

    cMatrix frame;
    // `up` need not be at right angles to `sight`, but a parallel one leaves the cross product
    // without a direction.
    frame[0].setXYZ(VecUnit(VecCross(up, sight)));
    frame[2].setXYZ(VecUnit(sight));
    frame[1].setXYZ(VecCross(frame[2], frame[0]));
    frame[3].setXYZ(eye);
    MtxInverseRigid(viewMatrix, frame);
}

cVec cCamera::calcRotation(const cVec& from, const cVec& to) const {
    const f32 yaw = VecHeading(to, from);
    cVec unturned;
    VecRotY(unturned, from - to, -yaw);
    return {-kelVu0Atan2(unturned.y, unturned.z), yaw, 0};
}

cVec cCamera::getScreenPos(const cVec& point) const {
    const cVec v = point * screenMatrix;
    // Moves the centre from 2048 to the middle of the display, (256, 224) at 512 x 448.
    return {base::divide(v.x, v.w) + static_cast<f32>(DISPLAY_W / 2 - kScreenCentre),
            base::divide(v.y, v.w) + static_cast<f32>(DISPLAY_H / 2 - kScreenCentre), v.w, v.w};
}
