// A picture in memory, before it is written in one of the game's formats, and its reduction to a palette.
//
//     const Image floor = Image::generate(64, 64, [](int x, int y) { return (x ^ y) & 32 ? kWhite : Rgba{90, 60, 30};
//     });
#pragma once

#include <compare>
#include <vector>

#include "base/types.h"

namespace disc {

// Alpha runs to 255 here; the writers bring it to the game's scale.
struct Rgba {
    u8 r = 0;
    u8 g = 0;
    u8 b = 0;
    u8 a = 255;

    // `amount` runs from 0 to 1.
    Rgba mixedWith(Rgba other, f32 amount) const;
    Rgba scaled(f32 brightness) const;
    Rgba withAlpha(f32 opacity) const;

    auto operator<=>(const Rgba&) const = default;
};

inline constexpr Rgba kWhite{255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0};
inline constexpr Rgba kClear{0, 0, 0, 0};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba color = kClear)
        : width_(width), height_(height), pixels_(width * height, color) {}

    // `colorAt(x, y)` gives each pixel; y runs down.
    template <typename ColorAt>
    static Image generate(int width, int height, ColorAt colorAt) {
        Image image(width, height);
        for (int i = 0; i < width * height; ++i) {
            image.pixels_[i] = colorAt(i % width, i / width);
        }
        return image;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Rgba>& pixels() const { return pixels_; }
    Rgba at(int x, int y) const { return pixels_.at(y * width_ + x); }

    // Whatever falls outside the picture is left out. `set` and `fill` replace pixels; `blend` and `draw` lay colour
    // over them.
    void set(int x, int y, Rgba color);
    void blend(int x, int y, Rgba color);
    Image& fill(int left, int top, int width, int height, Rgba color);
    Image& draw(int left, int top, const Image& other);

private:
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

struct IndexedImage {
    std::vector<Rgba> palette;  // exactly as many entries as were asked for
    std::vector<u8> indices;
};

// Exact when the picture has no more colours than that. Wholly opaque and wholly clear pixels stay so.
IndexedImage quantise(const Image& image, u32 colorCount);

}  // namespace disc
