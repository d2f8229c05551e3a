/*
 * Draws vertices as pixels into one array of 32-bit words that holds frame, depth, textures and
 * palette alike. setState keeps the registers and reads the palette out of memory, so it comes
 * before draw, and again once the palette's words change. draw cuts the list into primitives,
 * whose methods hand scan a function that gives the interpolated values at a pixel, or nothing
 * outside the shape. scan gets colours from shade, which reads textures through filtered and
 * texel, then has plot test, blend and write them.
 */
#include "platform/gfx/reference_raster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace reference {

namespace {

using gs::Format;
using platform::gfx::ImageArea;

// Where a pixel lies: its word in memory, how far its bits sit above bit 0, and the mask that cuts
// them out once shifted down.
struct Place {
    u32 word = 0;
    int shift = 0;
    u32 mask = 0;
};

// Packs the lowest bit of each value into a number, the first giving bit 0, so callers need not
// mask shifted coordinates. indexOf({1, 0, 3}) is 1 + 4 = 5.
int indexOf(std::initializer_list<int> lowestFirst) {
    int index = 0, bit = 0;
    for (const int value : lowestFirst) {
        index |= (value & 1) << bit++;
    }
    return index;
}

// Pages of 32 blocks of 64 words follow one another in rows, while inside a page the bits of x and
// y are interleaved. In a Ct32 buffer at block 0 with bufferWidth 10, the pixel (70, 33) is on
// page 1 * 10 + 1 = 11, in block 0, at word 14 of it: 11 * 32 * 64 + 14 = 22542.
Place locate(const ImageArea& buffer, int x, int y) {
    const auto place = [&](int pageWidth, int pageHeight, int block, int word, int shift, u32 mask) {
        const int page = y / pageHeight * (buffer.bufferWidth * 64 / pageWidth) + x / pageWidth;
        // The remainder makes addresses past the end of memory run on from its start.
        return Place{static_cast<u32>((buffer.block + page * 32 + block) * 64 + word) % (1 << 20), shift, mask};
    };
    const int word = indexOf({x, y, x >> 1, x >> 2, y >> 1, y >> 2});
    // Rows two apart share words here, set four pixels sideways: in T8, (0, 0) and (4, 2) are both
    // in word 0, at shifts 0 and 8.
    const int twistedWord = indexOf({x, y, x >> 1, x >> 2 ^ y >> 1 ^ y >> 2, y >> 2, y >> 3});
    const int block32 = indexOf({x >> 3, y >> 3, x >> 4, y >> 4, x >> 5});
    const int half = 16 * indexOf({x >> 3});
    switch (buffer.format) {
        case Format::Ct32: return place(64, 32, block32, word, 0, ~0u);
        case Format::Ct24: return place(64, 32, block32, word, 0, 0xffffff);
        // This is the byte that Ct24 leaves alone in the same word, so the two can share memory.
        case Format::T8H: return place(64, 32, block32, word, 24, 0xff);
        case Format::Ct16: return place(64, 64, indexOf({y >> 3, x >> 4, y >> 4, x >> 5, y >> 5}), word, half, 0xffff);
        // Flipping the top two bits of the block number puts (0, 0) in block 24, where Ct16 has it
        // in block 0.
        case Format::Z16S:
            return place(64, 64, indexOf({y >> 3, x >> 4, y >> 5, y >> 4, x >> 5}) ^ 24, word, half, 0xffff);
        case Format::T8:
            return place(128, 64, indexOf({x >> 4, y >> 4, x >> 5, y >> 5, x >> 6}), twistedWord,
                         8 * indexOf({y >> 1, x >> 3}), 0xff);
        default:
            return place(128, 128, indexOf({y >> 4, x >> 5, y >> 5, x >> 6, y >> 6}), twistedWord,
                         4 * indexOf({y >> 1, x >> 3, x >> 4}), 0xf);
    }
}

ImageArea bufferAt(gs::Number block, gs::Number bufferWidth, Format format) {
    return {static_cast<int>(block), static_cast<int>(bufferWidth), format};
}

std::array<int, 4> split(u32 color) {
    return {u8(color), u8(color >> 8), u8(color >> 16), u8(color >> 24)};
}

// Widens the 5-bit channels with zero bits, so 31 becomes 248 and not 255. The alpha bit becomes 0
// or 128.
u32 from16(u32 pixel) {
    return gs::rgba((pixel & 31) << 3, (pixel >> 5 & 31) << 3, (pixel >> 10 & 31) << 3, pixel >> 15 << 7);
}

// Cuts the low bits off without rounding. Whatever from16 made comes back unchanged.
u32 to16(u32 color) {
    const auto [r, g, b, a] = split(color);
    return r >> 3 | g >> 3 << 5 | b >> 3 << 10 | a >> 7 << 15;
}

// Clamping comes before the cast so that the result fits an int. In the default rounding mode
// halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int nearest(f32 value, f32 limit) {
    return static_cast<int>(std::nearbyint(std::clamp(value, 0.0f, limit)));
}

// Repeat keeps the low bits, which also serves below zero: with sizeLog2 4, -1 becomes 15. Clamp
// stops at the texture's edges, the remaining modes at low and high.
int wrap(int texel, gs::Wrap mode, gs::Number sizeLog2, gs::Number low, gs::Number high) {
    const int last = (1 << sizeLog2) - 1;
    return mode == gs::Wrap::Repeat  ? texel & last
           : mode == gs::Wrap::Clamp ? std::clamp(texel, 0, last)
                                     : std::clamp<gs::Number>(texel, low, high);
}

bool passes(gs::AlphaTest test, int alpha, gs::Number reference) {
    switch (test) {
        case gs::AlphaTest::Never: return false;
        case gs::AlphaTest::Less: return alpha < reference;
        case gs::AlphaTest::LEqual: return alpha <= reference;
        case gs::AlphaTest::Equal: return alpha == reference;
        case gs::AlphaTest::GEqual: return alpha >= reference;
        case gs::AlphaTest::Greater: return alpha > reference;
        case gs::AlphaTest::NotEqual: return alpha != reference;
        default: return true;
    }
}

bool passes(gs::DepthTest test, int z, int stored) {
    return test == gs::DepthTest::GEqual    ? z >= stored
           : test == gs::DepthTest::Greater ? z > stored
                                            : test != gs::DepthTest::Never;
}

}  // namespace

// What is interpolated.
struct Raster::Sample {
    enum { kS = 4, kT, kQ, kZ, kFog, kCount };  // after the four channels
    std::array<f32, kCount> values{};

    static Sample of(const Vertex& v) {
        const auto [r, g, b, a] = split(v.color);
        return {{f32(r), f32(g), f32(b), f32(a), v.s, v.t, v.q, f32(v.z), f32(v.fog)}};
    }

    // `slopes` turn the differences to b and c into changes per pixel: x from b and from c, then y.
    static Sample between(const Vertex& a, const Vertex& b, const Vertex& c, std::array<f32, 4> slopes, int x, int y,
                          bool gouraud) {
        const Sample first = of(a), second = of(b), third = of(c);
        // Starting from the third vertex gives a flat primitive that vertex's colour, as the loop
        // then skips the four channels.
        Sample sample = third;
        for (int i = gouraud ? 0 : kS; i < kCount; ++i) {
            const f32 toB = second.values[i] - first.values[i], toC = third.values[i] - first.values[i];
            sample.values[i] = first.values[i] + (toB * slopes[2] + toC * slopes[3]) * (y - a.y / 16.0f) +
                               (toB * slopes[0] + toC * slopes[1]) * (x - a.x / 16.0f);
        }
        return sample;
    }
};

u32 Raster::read(const ImageArea& buffer, int x, int y) const {
    const Place place = locate(buffer, x, y);
    return memory[place.word] >> place.shift & place.mask;
}

// Changes just the pixel's own bits, because other pixels, or another format's data, may share the
// word.
void Raster::write(const ImageArea& buffer, int x, int y, u32 value) {
    const Place place = locate(buffer, x, y);
    memory[place.word] = (memory[place.word] & ~(place.mask << place.shift)) | (value & place.mask) << place.shift;
}

void Raster::setState(const State& state) {
    state_ = state;
    const ImageArea table = bufferAt(state.tex0.clutBlock, 1, Format::Ct32);
    // The table is 16 by 16, with bits 3 and 4 of the index trading places: entry 8 is read at (0,
    // 1) and entry 16 at (8, 0).
    for (int i = 0; i < 256; ++i) {
        palette_[i] = read(table, indexOf({i, i >> 1, i >> 2, i >> 4}), indexOf({i >> 3, i >> 5, i >> 6, i >> 7}));
    }
}

// A primitive is drawn when its last vertex is reached, so vertices left over at the end of a list
// draw nothing.
void Raster::draw(const std::vector<Vertex>& v) {
    for (std::size_t i = 1; i < v.size(); ++i) {
        const gs::Shape shape = state_.prim.shape;
        if (shape == gs::Shape::LineStrip || (shape == gs::Shape::Line && i % 2 == 1)) {
            drawLine(v[i - 1], v[i]);
        } else if (shape == gs::Shape::Sprite && i % 2 == 1) {
            drawSprite(v[i - 1], v[i]);
        } else if ((shape == gs::Shape::Strip && i >= 2) || (shape == gs::Shape::Triangle && i % 3 == 2)) {
            drawTriangle(v[i - 2], v[i - 1], v[i]);
        } else if (shape == gs::Shape::Fan && i >= 2) {
            drawTriangle(v[0], v[i - 1], v[i]);
        }
    }
}

template <typename Shade>
void Raster::scan(Shade sampleAt) {
    // Every texel is read before any pixel is written.
    std::vector<std::tuple<int, int, int, Color>> pixels;
    for (int y = state_.scissor.top; y <= state_.scissor.bottom; ++y) {
        for (int x = state_.scissor.left; x <= state_.scissor.right; ++x) {
            if (const std::optional<Sample> sample = sampleAt(x, y)) {
                // Larger depths stop at 0xffff, since write would otherwise drop their high bits.
                pixels.emplace_back(x, y, nearest(sample->values[Sample::kZ], 0xffff), shade(*sample));
            }
        }
    }
    for (const auto& [x, y, z, color] : pixels) {
        plot(x, y, z, color);
    }
}

void Raster::drawTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Twice the area in squared sixteenths, its sign telling the winding. Zero means a triangle
    // without pixels, and would be divided by below.
    const s64 area = s64{b.x - a.x} * (c.y - a.y) - s64{c.x - a.x} * (b.y - a.y);
    if (area == 0) {
        return;
    }
    // The 16 turns slopes per sixteenth into slopes per pixel. With a at (0, 0), b at (160, 0) and
    // c at (0, 160), area is 25600 and the slope in x towards b is 160 * 16 / 25600 = 0.1, as b is
    // ten pixels away.
    const f32 k = 16 / static_cast<f32>(area);
    scan([&](int x, int y) -> std::optional<Sample> {
        const auto inside = [&](const Vertex& from, const Vertex& to) {
            // The sign turns the edges of either winding the same way round, so one test serves
            // both.
            const s64 dx = (to.x - from.x) * (area > 0 ? 1 : -1), dy = (to.y - from.y) * (area > 0 ? 1 : -1);
            const s64 side = dx * (16 * y - from.y) - dy * (16 * x - from.x);
            // A pixel exactly on an edge counts for left and top edges only, so two triangles that
            // meet there do not both draw it.
            return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0)));
        };
        if (!inside(a, b) || !inside(b, c) || !inside(c, a)) {
            return std::nullopt;
        }
        return Sample::between(a, b, c, {(c.y - a.y) * k, (a.y - b.y) * k, (a.x - c.x) * k, (b.x - a.x) * k}, x, y,
                               state_.prim.gouraud);
    });
}

// Steps along the longer axis, x on a tie, and covers one pixel across it at each step. The first
// end is drawn and the last is not.
void Raster::drawLine(const Vertex& a, const Vertex& b) {
    const bool wide = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
    const int length = wide ? b.x - a.x : b.y - a.y, rise = wide ? b.y - a.y : b.x - a.x;
    if (length == 0) {
        return;
    }
    scan([&](int x, int y) -> std::optional<Sample> {
        const double along = wide ? 16 * x - a.x : 16 * y - a.y, across = wide ? 16 * y - a.y : 16 * x - a.x;
        // The half-pixel band takes in only its upper limit. From (0, 0) to (160, 80), at x = 1, y
        // = 0 is off by -8 and left out, while y = 1 is off by 8 and drawn.
        const double off = across - along * rise / length;
        if (along / length < 0 || along / length >= 1 || off <= -8 || off > 8) {
            return std::nullopt;
        }
        const f32 slope = 16.0f / length;
        // With no third vertex, b stands in at zero slope and also gives the flat colour.
        return Sample::between(a, b, b, {wide ? slope : 0, 0, wide ? 0 : slope, 0}, x, y, state_.prim.gouraud);
    });
}

void Raster::drawSprite(const Vertex& a, const Vertex& b) {
    scan([&](int x, int y) -> std::optional<Sample> {
        // A pixel is inside when it has reached exactly one of the two corners. They may thus come
        // in any order, the far edge is left out, and an empty sprite returns before the divisions
        // by its size.
        if ((16 * x >= a.x) == (16 * x >= b.x) || (16 * y >= a.y) == (16 * y >= b.y)) {
            return std::nullopt;
        }
        Sample sample = Sample::of(b);
        sample.values[Sample::kS] = a.s + (b.s - a.s) * 16 / (b.x - a.x) * (x - a.x / 16.0f);
        sample.values[Sample::kT] = a.t + (b.t - a.t) * 16 / (b.y - a.y) * (y - a.y / 16.0f);
        return sample;
    });
}

Raster::Color Raster::texel(int u, int v) const {
    const auto& [tex0, clamp, texA] = std::tie(state_.tex0, state_.clamp, state_.texA);
    const u32 raw = read(bufferAt(tex0.block, tex0.bufferWidth, tex0.format),
                         wrap(u, clamp.u, tex0.widthLog2, clamp.minU, clamp.maxU),
                         wrap(v, clamp.v, tex0.heightLog2, clamp.minV, clamp.maxV));
    if (tex0.format == Format::Ct32 || gs::isIndexed(tex0.format)) {
        return split(tex0.format == Format::Ct32 ? raw : palette_[raw]);
    }
    Color color = split(tex0.format == Format::Ct24 ? raw : from16(raw));
    // Formats without a full alpha get theirs from texA: alpha1 where the bit is set, otherwise
    // alpha0, or 0 for an all-zero texel if blackIsClear.
    color[3] = color[3] ? texA.alpha1 : raw == 0 && texA.blackIsClear ? 0 : texA.alpha0;
    return color;
}

Raster::Color Raster::filtered(const Sample& sample) const {
    const auto sixteenths = [&](int which, gs::Number sizeLog2) {
        const f32 scale = state_.prim.uv ? 1 : 16 << sizeLog2;
        // Nearly rounds down, but a value less than 1/32 below the next sixteenth moves up to it:
        // 15.98 gives 16, 15.9 gives 15.
        return static_cast<int>(
            std::nearbyint(sample.values[which] * (1 / sample.values[Sample::kQ]) * scale - 15.0f / 32));
    };
    int u = sixteenths(Sample::kS, state_.tex0.widthLog2), v = sixteenths(Sample::kT, state_.tex0.heightLog2);
    if (state_.tex1.magnify == gs::Filter::Nearest) {
        return texel(u >> 4, v >> 4);
    }
    // Half a texel back, so that a texel's centre gets its colour alone: u = 24 becomes 16, which
    // is texel 1 at full weight.
    u -= 8, v -= 8;
    Color sum{};
    for (int corner = 0; corner < 4; ++corner) {
        // The four weights add up to 256, which the final shift by 8 divides out.
        const int weight = (corner & 1 ? u & 15 : 16 - (u & 15)) * (corner & 2 ? v & 15 : 16 - (v & 15));
        const Color color = texel((u >> 4) + corner % 2, (v >> 4) + corner / 2);
        std::ranges::transform(sum, color, sum.begin(), [&](int total, int value) { return total + value * weight; });
    }
    return {sum[0] >> 8, sum[1] >> 8, sum[2] >> 8, sum[3] >> 8};
}

Raster::Color Raster::shade(const Sample& sample) const {
    using enum gs::TexFunction;
    Color color;
    std::transform(&sample.values[0], &sample.values[4], color.begin(), [](f32 value) { return nearest(value, 255); });
    if (state_.prim.textured) {
        const gs::TexFunction function = state_.tex0.function;
        const Color texture = filtered(sample);
        const int alpha = color[3];
        for (int i = 0; i < 3; ++i) {
            // In products 128 stands for one, so a vertex colour of 128 leaves the texture as it
            // is. Outside Modulate the vertex alpha is added on top.
            const int shine = function == Modulate ? 0 : alpha;
            color[i] = function == Decal ? texture[i] : std::min((texture[i] * color[i] >> 7) + shine, 255);
        }
        if (state_.tex0.useAlpha) {
            const int own =
                function == Modulate ? texture[3] * alpha >> 7 : texture[3] + (function == Highlight ? alpha : 0);
            color[3] = std::min(own, 255);
        }
    }
    // Stretches 0 to 255 into 0 to 256, so that 255 leaves the colour untouched and 0 gives pure
    // fog.
    const int fog = nearest(sample.values[Sample::kFog], 255), clear = fog + fog / 128;
    for (int i = 0; i < 3 && state_.prim.fogged; ++i) {
        color[i] = (color[i] * clear + split(state_.fogCol.color)[i] * (256 - clear)) >> 8;
    }
    return color;
}

Raster::Color Raster::blend(const Color& source, const Color& dest) const {
    const gs::Alpha& alpha = state_.alpha;
    const int factor = std::array{source[3], dest[3], static_cast<int>(alpha.fixed)}[base::toNumber(alpha.c)];
    Color color = source;
    for (int i = 0; i < 3; ++i) {
        const auto pick = [&](gs::BlendColor which) {
            return std::array{source[i], dest[i], 0}[base::toNumber(which)];
        };
        // A factor of 128 is one. Mixing 200 over 100 at factor 64 gives (100 * 64 >> 7) + 100 =
        // 150. Clamping waits until d is added, as the difference may be negative.
        color[i] = std::clamp(((pick(alpha.a) - pick(alpha.b)) * factor >> 7) + pick(alpha.d), 0, 255);
    }
    return color;
}

void Raster::plot(int x, int y, int z, const Color& source) {
    const ImageArea frame = bufferAt(state_.frame.page * 32, state_.frame.bufferWidth, state_.frame.format);
    // Depth has no width of its own and uses the frame's.
    const ImageArea depth = bufferAt(state_.zbuf.page * 32, state_.frame.bufferWidth, Format::Z16S);
    if (!passes(state_.test.depth, z, read(depth, x, y))) {
        return;
    }
    const bool passed = passes(state_.test.alpha, source[3], state_.test.reference);
    const gs::AlphaFail onFail = state_.test.onFail;
    if (!state_.zbuf.readOnly && (passed || onFail == gs::AlphaFail::DepthOnly)) {
        write(depth, x, y, z);
    }
    // After a failed alpha test only FrameOnly and RgbOnly still reach the frame; DepthOnly has
    // already written its depth.
    if (!passed && onFail != gs::AlphaFail::FrameOnly && onFail != gs::AlphaFail::RgbOnly) {
        return;
    }
    const bool narrow = frame.format == Format::Ct16;
    // Blending and the keep mask work on 8-bit channels, so a 16-bit pixel is widened first and
    // narrowed again on writing.
    const u32 dest = narrow ? from16(read(frame, x, y)) : read(frame, x, y);
    const auto [r, g, b, a] = state_.prim.blended ? blend(source, split(dest)) : source;
    const u32 keep = state_.frame.keepMask | (!passed && onFail == gs::AlphaFail::RgbOnly ? gs::kKeepAlpha : 0);
    const u32 color = (gs::rgba(r, g, b, a) & ~keep) | (dest & keep);
    write(frame, x, y, narrow ? to16(color) : color);
}

}  // namespace reference
