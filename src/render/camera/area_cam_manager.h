// Bends the hero camera's normal framing to the area of the room in which the hero stands. Part of `CamManager`.
#pragma once

#include "base/bytes.h"
#include "render/camera/area_cam_format.h"

class cPlCamera;

class cAreaCamManager {
public:
    void clear() { *this = {}; }
    // Takes the room's "ACD" chunk. Without a sound one there are no areas, and pitch and distance are left alone.
    bool SetData(Bytes chunk);

    // Makes the area at `position` the current one; false when there is none.
    bool selectArea(const cVec& position);
    void move(cPlCamera& camera);

private:
    struct View {
        f32 pitch = 0;
        f32 distance = 0;
    };

    View calcFocusView(const cVec& position, const cVec& rotation) const;
    f32 calcFacingRate(const cVec& direction, const cVec& rotation) const;

    ACD_HEADER header_;
    std::span<const ACD_RECORD> records_;
    const ACD_RECORD* current_ = nullptr;
};
