// A viewpoint, and the matrices that all drawing, clipping and projecting take from it. `CamManager` owns the game's
// cameras; everybody else reads the current one through `pCamWork`.
#pragma once

#include "object/math/matrix.h"

// One axis of screen shake: a sine wave in camera space.
struct CameraShake {
    void advance();
    f32 offset() const { return frames != 0 ? amplitude * kelVu0Sin(phase) : 0; }

    f32 amplitude = 0;
    f32 phaseStep = 0;  // each frame
    f32 decay = 0;      // the amplitude's factor each frame
    f32 phase = 0;
    u8 frames = 0;  // the last one does not show
};

// All that a camera of any kind has. Assign it to save, restore or copy a view.
struct CameraView {
    static constexpr f32 kDefaultFov = 31;
    static constexpr f32 kNear = 0.1f;
    static constexpr f32 kFar = 600;

    // The depth value of the near plane; that of the far plane is 1.
    static f32 nearDepthAt(f32 fieldOfView) { return base::divide(0xffff * kDefaultFov, fieldOfView); }

    enum class eMode : u32 { Normal = 0, Motion = 3 };

    // World to screen: x and y in GS coordinates, centred on 2048; larger z is nearer; w is the depth.
    cMatrix screenMatrix;
    // World to clip space, with a guard band of 512 x 448 virtual pixels to each side; 1600 x 1600 for the third.
    cMatrix clipMatrix1;
    cMatrix clipMatrix2;
    cMatrix clipMatrix3;
    cMatrix viewScreenMatrix;  // camera space to screen
    cMatrix viewMatrix;        // world to camera space, which looks along +z; includes the shake
    cMatrix baseMatrix;        // carries `position` and `target` into the world
    eMode mode = eMode::Normal;
    cVec target;
    cVec position;
    cVec rotation;  // pitch and yaw, derived from the two points
    cVec up;
    f32 fov = kDefaultFov;  // vertical, in degrees
    CameraShake shakeX;
    CameraShake shakeY;
};

class cCamera : public CameraView {
public:
    cCamera() { cCamera::reset(); }

    // The default pose. The matrices follow at the next update.
    virtual void reset();
    // Works out this frame's viewpoint.
    virtual void calcCamera() {}

    // Once a frame, for the current camera.
    void move();
    // Builds the matrices.
    void update();

    // No camera behaves differently by mode.
    void setMode(eMode) {}
    void resetVib();

    // The pitch and yaw of a camera at `from` that looks at `to`.
    cVec calcRotation(const cVec& from, const cVec& to) const;
    // Display pixels in x and y, the depth in z and w.
    cVec getScreenPos(const cVec& point) const;

private:
    void moveVib();
    void calcViewMatrix();
};

// The current camera; never null.
extern cCamera* pCamWork;

inline void ResetCamera(cCamera* camera) {
    camera->reset();
}
