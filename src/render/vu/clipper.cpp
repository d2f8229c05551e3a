#include "render/vu/clipper.h"

#include <utility>

namespace vu {

namespace {

// Always measured from the inside, so that the two triangles on an edge get the same point.
ClipVertex crossing(const ClipVertex& inside, f32 insideExcess, const ClipVertex& outside, f32 outsideExcess) {
    const f32 t = base::divide(insideExcess, insideExcess - outsideExcess);
    return {inside.clip + (outside.clip - inside.clip) * t, inside.color + (outside.color - inside.color) * t,
            inside.texCoords + (outside.texCoords - inside.texCoords) * t};
}

}  // namespace

ClippedPolygon::ClippedPolygon(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) : vertices_{a, b, c} {
    for (const int axis : {2, 0, 1}) {
        cut(axis, -1);
        cut(axis, 1);
    }
}

// Keeps what lies inside the plane `axis` = `side` * w.
void ClippedPolygon::cut(int axis, f32 side) {
    const auto excess = [&](const ClipVertex& vertex) { return side * vertex.clip[axis] - vertex.clip[3]; };
    if (std::ranges::all_of(vertices(), [&](const ClipVertex& vertex) { return excess(vertex) <= 0; })) {
        return;
    }
    const auto before = vertices_;
    const std::size_t count = std::exchange(count_, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const ClipVertex& from = before[i];
        const ClipVertex& to = before[(i + 1) % count];
        if (excess(from) <= 0) {
            keep(from);
            if (excess(to) > 0) {
                keep(crossing(from, excess(from), to, excess(to)));
            }
        } else if (excess(to) <= 0) {
            keep(crossing(to, excess(to), from, excess(from)));
        }
    }
}

// Rounding can make a sliver cross a plane more than twice.
void ClippedPolygon::keep(const ClipVertex& vertex) {
    if (count_ < kMaxVertices) {
        vertices_[count_++] = vertex;
    }
}

}  // namespace vu
