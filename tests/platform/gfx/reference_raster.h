// A rasteriser written for plainness: one pixel and one channel at a time, each primitive finished before the next. It
// states the arithmetic that the device must reproduce exactly, and shares no logic with it.
#pragma once

#include <array>
#include <vector>

#include "platform/gfx/device.h"
#include "platform/gfx/raster/draw_state.h"

namespace reference {

using State = platform::gfx::DrawRegisters;

struct Vertex {
    int x = 0;  // sixteenths of a pixel in the frame
    int y = 0;
    u32 z = 0;
    u32 color = 0;
    f32 s = 0;  // sixteenths of a texel with texel coordinates
    f32 t = 0;
    f32 q = 1;
    u8 fog = 0;
};

class Raster {
public:
    u32 read(const platform::gfx::ImageArea& buffer, int x, int y) const;
    void write(const platform::gfx::ImageArea& buffer, int x, int y, u32 value);

    void setState(const State& state);
    void draw(const std::vector<Vertex>& vertices);

    std::vector<u32> memory = std::vector<u32>(1 << 20);

private:
    using Color = std::array<int, 4>;
    struct Sample;

    template <typename Shade>
    void scan(Shade shade);
    void drawTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void drawLine(const Vertex& a, const Vertex& b);
    void drawSprite(const Vertex& a, const Vertex& b);
    Color texel(int u, int v) const;
    Color filtered(const Sample& sample) const;
    Color shade(const Sample& sample) const;
    Color blend(const Color& source, const Color& dest) const;
    void plot(int x, int y, int z, const Color& source);

    State state_;
    std::array<u32, 256> palette_{};
};

}  // namespace reference
