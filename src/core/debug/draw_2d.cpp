/*
 * Converts pixel points and colours for the screen drawing calls. A strip becomes one line for
 * each pair of neighbouring points.
 */
#include "core/debug/draw_2d.h"

#include "object/math/vec.h"
#include "render/screen/debug_draw.h"

namespace {

constexpr f32 kQuadDepthBase = 65528;

// Swaps red and blue and keeps alpha and green: 0x80112233 becomes 0x80332211.
u32 colorWordOf(u32 argb) {
    return (argb & 0xff00ff00) | (argb >> 16 & 0xff) | (argb & 0xff) << 16;
}

cVec screenPoint(POINT_2D point, f32 depth) {
    return {static_cast<f32>(point.x), static_cast<f32>(point.y), depth};
}

}  // namespace

void Draw_Line_2d(s16 x0, s16 y0, s16 x1, s16 y1, u32 argb, u32 depth) {
    const auto z = static_cast<f32>(depth);
    Draw_Line_sc(std::array{screenPoint({x0, y0}, z), screenPoint({x1, y1}, z)}, colorWordOf(argb), true);
}

void Draw_LineStrip_2d(std::span<const POINT_2D> points, u32 argb, u32 depth) {
    // Starting at 1 means that no points, or a single one, draw nothing.
    for (std::size_t index = 1; index < points.size(); ++index) {
        Draw_Line_2d(points[index - 1].x, points[index - 1].y, points[index].x, points[index].y, argb, depth);
    }
}

void Draw_Poly4_2d(std::span<const POINT_2D, 4> points, u32 argb, u32 depth) {
    std::array<cVec, 4> corners;
    std::ranges::transform(points, corners.begin(), [depth](POINT_2D point) {
        // Unlike a line's, a quad's depth is raised by the base: 3 becomes 65531.
        return screenPoint(point, static_cast<f32>(depth) + kQuadDepthBase);
    });
    Draw_Poly_sc(corners, colorWordOf(argb));
}
