// Smooth shapes and lettering, from which the flat screens' pictures are painted. Coordinates are pixels, y runs down.
#pragma once

#include <functional>
#include <string_view>

#include "disc/formats/image.h"
#include "disc/formats/typeface.h"
#include "ui/layout/layout_format.h"

namespace disc::paint {

// The signed distance to the outline: negative inside.
using Shape = std::function<f32(f32 x, f32 y)>;

Shape circle(f32 x, f32 y, f32 radius);
Shape box(f32 left, f32 top, f32 right, f32 bottom, f32 cornerRadius = 0);
Shape stroke(IdPoint from, IdPoint to, f32 width);
Shape polygon(std::vector<IdPoint> corners);
Shape star(f32 x, f32 y, f32 outer, f32 inner, int points);
Shape outline(Shape shape, f32 width);
Shape grown(Shape shape, f32 amount);
Shape united(Shape a, Shape b);

// A colour for every point; a plain colour converts to one.
struct Brush : std::function<Rgba(f32 x, f32 y)> {
    using function::function;
    Brush(Rgba color) : function([color](f32, f32) { return color; }) {}
};

Brush downward(f32 top, Rgba from, f32 bottom, Rgba to);
Brush outward(f32 x, f32 y, f32 radius, Rgba from, Rgba to);
// A lit tube between two heights.
Brush gloss(f32 top, f32 bottom, Rgba color);

// 0 and 1 are red.
Rgba hue(f32 turn);

// The look that all screens share.
inline constexpr Rgba kInk{10, 12, 20};
inline constexpr Rgba kSteel{44, 52, 72};
inline constexpr Rgba kPaleGold{255, 236, 170};
inline constexpr Rgba kGold{232, 178, 64};
inline constexpr Rgba kBronze{134, 84, 28};
inline constexpr Rgba kCrimson{214, 36, 40};

// The style narrowed so that the text's line is at most `width` wide; as it is where it fits.
TypeStyle fitting(std::string_view text, const TypeStyle& style, int width);

class Canvas {
public:
    Canvas(int width, int height) : image_(width, height) {}

    Canvas& fill(const Shape& shape, const Brush& brush);
    // With a dark edge, which keeps it legible on any scene.
    Canvas& inked(const Shape& shape, const Brush& brush, f32 edge = 1.5f);
    // Dark steel inside a golden rim.
    Canvas& plate(const Shape& shape, f32 rim, f32 opacity = 1);
    // Centred on (x, y).
    Canvas& letter(std::string_view text, int x, int y, const TypeStyle& style, const Brush& brush, f32 edge = 0);

    operator const Image&() const { return image_; }

private:
    Image image_;
};

}  // namespace disc::paint
