/*
 * Turns distance functions into smooth pictures. A Shape gives the signed distance from a point to
 * an outline and a Brush the colour there; Canvas::fill samples both at each pixel and turns the
 * distance into coverage, which softens the edges. The shape functions only build closures that
 * hold copies of their arguments, so they nest freely, and nothing is computed until a canvas
 * asks. The other Canvas methods are layers over fill or over letters from Typeface, and each
 * returns the canvas, so the order of a chain is the order of painting.
 */
#include "disc/sample/ui/paint.h"

namespace disc::paint {

namespace {

// Projects the point onto the line and clamps the result to the segment, so that beyond an end the
// distance is measured to that end. This gives strokes their round caps.
f32 distanceToSegment(f32 x, f32 y, IdPoint from, IdPoint to) {
    const f32 dx = to.x - from.x;
    const f32 dy = to.y - from.y;
    const f32 along = base::clamp(base::divide((x - from.x) * dx + (y - from.y) * dy, dx * dx + dy * dy), 0, 1);
    return std::hypot(x - from.x - dx * along, y - from.y - dy * along);
}

// Coverage multiplies the colour's own alpha: a half covered pixel of a half transparent colour
// ends up a quarter opaque.
Rgba covered(Rgba color, f32 coverage) {
    return color.withAlpha(color.a / 255.0f * base::clamp(coverage, 0, 1));
}

// How much of the pixel lies within `reach` of the letters.
f32 coverageNear(const Image& letters, int x, int y, f32 reach) {
    // Pixels further off than this cannot count: their distance is at least reach + 1, where the
    // weight below falls to 0.
    const int span = static_cast<int>(std::ceil(reach));
    f32 most = 0;
    for (int v = std::max(y - span, 0); v <= std::min(y + span, letters.height() - 1); ++v) {
        for (int u = std::max(x - span, 0); u <= std::min(x + span, letters.width() - 1); ++u) {
            if (const u8 alpha = letters.at(u, v).a; alpha != 0) {
                const f32 distance = std::hypot(static_cast<f32>(u - x), static_cast<f32>(v - y));
                // The strongest neighbour decides rather than the sum, so the edge is no darker
                // where several letter pixels are near.
                most = std::max(most, alpha / 255.0f * base::clamp(reach + 1 - distance, 0, 1));
            }
        }
    }
    return most;
}

}  // namespace

Shape circle(f32 centreX, f32 centreY, f32 radius) {
    return [=](f32 x, f32 y) { return std::hypot(x - centreX, y - centreY) - radius; };
}

Shape box(f32 left, f32 top, f32 right, f32 bottom, f32 cornerRadius) {
    return [=](f32 x, f32 y) {
        // Adding the radius measures from an inner box that is smaller by cornerRadius on every
        // side; taking it off again at the end rounds the corners and leaves the straight sides
        // where they were.
        const f32 dx = std::max(left - x, x - right) + cornerRadius;
        const f32 dy = std::max(top - y, y - bottom) + cornerRadius;
        return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - cornerRadius;
    };
}

Shape stroke(IdPoint from, IdPoint to, f32 width) {
    return [=](f32 x, f32 y) { return distanceToSegment(x, y, from, to) - width / 2; };
}

Shape polygon(std::vector<IdPoint> corners) {
    return [corners = std::move(corners)](f32 x, f32 y) {
        f32 nearest = base::kFloatLimit;
        bool inside = false;
        // Starting from the last corner closes the outline. There must be at least one corner.
        IdPoint from = corners.back();
        for (const IdPoint& to : corners) {
            nearest = std::min(nearest, distanceToSegment(x, y, from, to));
            // Counts the edges that a ray to the right crosses; an odd count means inside. The
            // first test fails for level edges, so the division never meets a zero height.
            if ((from.y > y) != (to.y > y) && x < base::lerp(from.x, to.x, (y - from.y) / (to.y - from.y))) {
                inside = !inside;
            }
            from = to;
        }
        return inside ? -nearest : nearest;
    };
}

Shape star(f32 x, f32 y, f32 outer, f32 inner, int points) {
    std::vector<IdPoint> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the two radii, beginning with an outer one straight above the
        // centre. Five points give ten corners, 36 degrees apart.
        const f32 angle = kPi * static_cast<f32>(i) / static_cast<f32>(points);
        const f32 radius = i % 2 == 0 ? outer : inner;
        corners.push_back({x + radius * std::sin(angle), y - radius * std::cos(angle)});
    }
    return polygon(std::move(corners));
}

Shape outline(Shape shape, f32 width) {
    // The line straddles the old outline: a circle of radius 28 with width 4 becomes a ring from
    // 26 to 30.
    return [=](f32 x, f32 y) { return std::fabs(shape(x, y)) - width / 2; };
}

Shape grown(Shape shape, f32 amount) {
    return [=](f32 x, f32 y) { return shape(x, y) - amount; };
}

Shape united(Shape a, Shape b) {
    return [=](f32 x, f32 y) { return std::min(a(x, y), b(x, y)); };
}

Brush downward(f32 top, Rgba from, f32 bottom, Rgba to) {
    return [=](f32, f32 y) { return from.mixedWith(to, (y - top) / (bottom - top)); };
}

Brush outward(f32 centreX, f32 centreY, f32 radius, Rgba from, Rgba to) {
    return [=](f32 x, f32 y) { return from.mixedWith(to, std::hypot(x - centreX, y - centreY) / radius); };
}

Brush gloss(f32 top, f32 bottom, Rgba color) {
    return [=](f32, f32 y) {
        // White fades from 0.6 at the top to 0.25 at the shine's lower end, where the plain colour
        // takes over and darkens to about 0.58 at the bottom.
        constexpr f32 kShine = 0.35f;
        const f32 down = (y - top) / (bottom - top);
        return down < kShine ? color.mixedWith(kWhite, 0.6f - down) : color.scaled(1 - (down - kShine) * 0.65f);
    };
}

Rgba hue(f32 turn) {
    // The cosine keeps each channel between 45 and 255, so it fits a byte. The three peaks lie a
    // third of a turn apart.
    const auto channel = [turn](f32 peak) { return base::toInt<u8>(150 + 105 * std::cos(kTwoPi * (turn - peak))); };
    return {channel(0), channel(1 / 3.0f), channel(2 / 3.0f)};
}

TypeStyle fitting(std::string_view text, const TypeStyle& style, int width) {
    TypeStyle fitted = style;
    // The advances are whole pixels, so one narrowing may leave the line a pixel or two too wide.
    for (int wide = Typeface(fitted).widthOf(text); wide > width; wide = Typeface(fitted).widthOf(text)) {
        // The factor is below 1 whenever the loop runs, so each pass narrows the style. A line of
        // 120 that must fit 100 is scaled by 0.825, to about 99.
        fitted.stretch *= 0.99f * static_cast<f32>(width) / static_cast<f32>(wide);
    }
    return fitted;
}

Canvas& Canvas::fill(const Shape& shape, const Brush& brush) {
    image_.draw(0, 0, Image::generate(image_.width(), image_.height(), [&](int column, int row) {
                    const f32 x = static_cast<f32>(column) + 0.5f;
                    const f32 y = static_cast<f32>(row) + 0.5f;
                    // The edge runs through the middle of a one pixel ramp: a pixel centre on the
                    // outline is half covered, one half a pixel inside is fully covered.
                    const f32 coverage = 0.5f - shape(x, y);
                    return coverage > 0 ? covered(brush(x, y), coverage) : kClear;
                }));
    return *this;
}

Canvas& Canvas::inked(const Shape& shape, const Brush& brush, f32 edge) {
    // The grown ink goes first and the shape covers its middle, which leaves a dark border of
    // `edge` pixels outside the shape.
    return fill(grown(shape, edge), kInk).fill(shape, brush);
}

Canvas& Canvas::plate(const Shape& shape, f32 rim, f32 opacity) {
    const auto height = static_cast<f32>(image_.height());
    // Opacity applies to the steel only; the rim stays opaque. It must come after the steel, since
    // half its width lies inside the shape.
    fill(shape, downward(0, kSteel.withAlpha(opacity), height, kInk.withAlpha(opacity)));
    return inked(outline(shape, rim), downward(0, kPaleGold, height, kBronze), 1);
}

Canvas& Canvas::letter(std::string_view text, int centreX, int centreY, const TypeStyle& style, const Brush& brush,
                       f32 edge) {
    const Typeface face(style);
    // The extra width and the doubled height leave room around the letters, into which the ink
    // edge can spread.
    const Image letters = face.line(text, face.widthOf(text) + style.height, 2 * style.height);
    const int left = centreX - letters.width() / 2;
    const int top = centreY - letters.height() / 2;
    for (int y = 0; y < letters.height(); ++y) {
        for (int x = 0; x < letters.width(); ++x) {
            if (edge > 0) {
                // Ink is blended before the letter's own colour, so it shows only around the
                // letter and through its soft border. It is measured on `letters`, which the
                // blending does not change.
                image_.blend(left + x, top + y, covered(kInk, coverageNear(letters, x, y, edge)));
            }
            const Rgba color = brush(static_cast<f32>(left + x), static_cast<f32>(top + y));
            image_.blend(left + x, top + y, covered(color, letters.at(x, y).a / 255.0f));
        }
    }
    return *this;
}

}  // namespace disc::paint
