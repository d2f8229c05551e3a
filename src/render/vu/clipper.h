// Cuts a triangle down to the part that lies inside the clip volume.
#pragma once

#include <span>

#include "render/vu/lanes.h"

namespace vu {

struct ClipVertex {
    Float4 clip{};
    Float4 color{};
    Float4 texCoords{};
};

class ClippedPolygon {
public:
    // Each of the six planes can add one vertex.
    static constexpr std::size_t kMaxVertices = 9;

    ClippedPolygon(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c);

    // Wound like the triangle; fewer than three when nothing is left.
    std::span<const ClipVertex> vertices() const { return {vertices_.data(), count_}; }

private:
    void cut(int axis, f32 side);
    void keep(const ClipVertex& vertex);

    std::array<ClipVertex, kMaxVertices> vertices_;
    std::size_t count_ = 3;
};

}  // namespace vu
