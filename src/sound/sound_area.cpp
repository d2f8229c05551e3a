/*
 * Tells whether a point lies in a sound area. A quad or cylinder also bounds the height, while a
 * sphere is centred at lowY and takes no notice of highY.
 */
#include "sound/sound_area.h"

#include "object/math/vec.h"

namespace {

struct Corner {
    f32 x;
    f32 z;
};

// On the edge counts too.
bool isRightOf(Corner from, Corner to, const cVec& point) {
    return (to.z - from.z) * (point.x - from.x) >= (to.x - from.x) * (point.z - from.z);
}

bool isInQuad(const SoundArea& area, const cVec& point) {
    const auto corner = [&](u32 index) { return Corner{area.outline[index % 4 * 2], area.outline[index % 4 * 2 + 1]}; };
    // The corners must run round in the order (0, 0), (0, 10), (10, 10), (10, 0) in x and z; the
    // other way round, inner points fail. The last edge wraps to corner 0.
    for (u32 edge = 0; edge < 4; ++edge) {
        if (!isRightOf(corner(edge), corner(edge + 1), point)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SndAreaHitCheck(const SoundArea& area, const cVec& point, bool enabledOnly) {
    if (enabledOnly && (area.flags & SoundArea::kEnabled) == 0) {
        return false;
    }
    const cVec centre{area.outline[0], area.lowY, area.outline[1]};
    const bool atItsHeight = area.lowY <= point.y && point.y <= area.highY;
    switch (area.shape()) {
        case SoundShape::Quad: return atItsHeight && isInQuad(area, point);
        case SoundShape::Cylinder: return atItsHeight && kelVu0MagnitudeXZ(centre, point) <= area.radius();
        case SoundShape::Sphere: return kelVu0LengthAB(centre, point) <= area.radius();
        case SoundShape::None: break;
    }
    return false;
}
