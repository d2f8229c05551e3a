/*
 * Draws debug lines and shapes into the Debug layer. The line functions and both shapes end in
 * drawStrip, which obeys the switch for debug lines and drops segments that cannot be drawn; the
 * polygon goes straight to the primitive code.
 */
#include "render/screen/debug_draw.h"

#include "core/sys.h"
#include "core/system/screen.h"
#include "render/camera/camera.h"
#include "render/screen/primitives.h"

namespace {

constexpr u32 kPriority = 2;

bool isInRange(f32 x, f32 y) {
    // The hardware's vertex coordinates are 12.4 fixed point, so 4096 and above cannot be
    // expressed. NaN fails the comparisons too.
    constexpr f32 kLimit = 4095.9f;
    return x >= 0 && x <= kLimit && y >= 0 && y <= kLimit;
}

bool isShown(const cVec& point, GpSpace space) {
    constexpr f32 kNearPlane = 0.1f;
    if (space == GpSpace::Screen) {
        // Screen points are moved to the hardware's coordinate origin before the range check.
        return isInRange(point.x + static_cast<f32>(gs::kScreenCentre - DISPLAY_W / 2),
                         point.y + static_cast<f32>(ScreenTopY));
    }
    const cVec v = point * pCamWork->screenMatrix;
    // The depth test comes first, so the division never sees a w of zero or less.
    return v.w >= kNearPlane && isInRange(v.x / v.w, v.y / v.w);
}

void drawStrip(std::span<const cVec> points, GpSpace space, u32 color, bool depthTested) {
    if (Sys.debug.has(DebugFlag::NoDebugLines)) {
        return;
    }
    GP_INFO info{.test = {.depth = gs::DepthTest::Always}};
    info.flags.set(GpFlag::Test, !depthTested);
    // Five points give four lines; fewer than two give none. A line with one end out of range is
    // left out whole, not clipped.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (isShown(points[i - 1], space) && isShown(points[i], space)) {
            Gp_draw_line(points.subspan(i - 1).first<2>(), color, space, eOtType::Debug, kPriority, &info);
        }
    }
}

void drawSegment(const cVec& from, const cVec& to, u32 color) {
    Draw_Line2(std::array{from, to}, color, true);
}

}  // namespace

void Draw_Line2(std::span<const cVec> worldPoints, u32 color, bool depthTested) {
    drawStrip(worldPoints, GpSpace::World, color, depthTested);
}

void Draw_Line_sc(std::span<const cVec> screenPoints, u32 color, bool depthTested) {
    drawStrip(screenPoints, GpSpace::Screen, color, depthTested);
}

void Draw_Poly_sc(std::span<const cVec, 4> screenPoints, u32 color) {
    Gp_draw_poly4(screenPoints, color, GpMode::Screen, nullptr, eOtType::Debug, kPriority);
}

void drawCircleLine(const cVec& from, const cVec& to, f32 radius, u32 color) {
    constexpr f32 kDiagonal = 1 / 1.414f;
    // The first point is repeated at the end to close the ring, so 9 entries stand for 8 corners.
    constexpr cVec kRing[] = {{-1, 0}, {-kDiagonal, kDiagonal}, {0, 1},  {kDiagonal, kDiagonal},
                              {1, 0},  {kDiagonal, -kDiagonal}, {0, -1}, {-kDiagonal, -kDiagonal},
                              {-1, 0}};

    const cVec axis = to - from;
    // Pitch and heading turn the frame's z axis from `from` towards `to`, so the ring in its xy
    // plane stands across the axis.
    const cVec angles{-kelVu0Atan2(axis.y, kelVu0MagnitudeXZ(from, to)), VecHeading(from, to), 0};
    cMatrix frame;
    MtxInitCoord(frame, from, angles, V1111);

    std::array<cVec, std::size(kRing)> start;
    std::array<cVec, std::size(kRing)> end;
    for (std::size_t i = 0; i < start.size(); ++i) {
        start[i] = kRing[i] * radius * frame;
        // The far ring is the same one moved along local z by the axis length.
        end[i] = (kRing[i] * radius + cVec{0, 0, VecLength(axis)}) * frame;
    }
    Draw_Line2(start, color, true);
    Draw_Line2(end, color, true);
    // Stops before the repeated point, which would draw the first side line twice.
    for (std::size_t i = 0; i + 1 < start.size(); ++i) {
        drawSegment(start[i], end[i], color);
    }
}

void drawLocator(const cMatrix& frame, f32 size) {
    constexpr u32 kGrey = 0xffa0a0a0;
    constexpr struct {
        cVec direction;
        u32 color;
    } kAxes[] = {{V1001, 0xff0000ff}, {V0101, 0xff00ff00}, {V0011, 0xffff0000}};

    const cVec origin = V0001 * frame;
    for (const auto& axis : kAxes) {
        // The negative half of each axis is grey and the positive half coloured, so the direction
        // can be read.
        drawSegment(axis.direction * -size * frame, origin, kGrey);
        drawSegment(origin, axis.direction * size * frame, axis.color);
    }
}
