/*
 * Sets up and clears the device's buffers, then copies pixels back for tests to compare or save.
 * `clearDrawing` points the drawing at `kDrawPage` and `kDepthPage`, and `drawnPicture` and
 * `drawnDepth` read those same pages, so they show what has been drawn since the last clear.
 */
#include "support/picture.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>

#include "core/system/display_layout.h"
#include "platform/gfx/device.h"

namespace gfx = platform::gfx;

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 448;

MATCHER_P4(ColorNear, red, green, blue, tolerance, "") {
    // Red is the lowest byte: 0xff8040 splits into (64, 128, 255).
    const int r = arg & 0xff, g = arg >> 8 & 0xff, b = arg >> 16 & 0xff;
    *result_listener << "which is (" << r << ", " << g << ", " << b << ")";
    // The worst channel decides. With a tolerance of 2 around (10, 10, 10), (12, 8, 10) matches
    // and (13, 10, 10) does not.
    return std::max({std::abs(r - red), std::abs(g - green), std::abs(b - blue)}) <= tolerance;
}

}  // namespace

void resetGraphics(u32 clearColor, int threads) {
    gfx::resetDevice({.threads = threads});
    clearDrawing(clearColor);
}

void clearDrawing(u32 clearColor) {
    gfx::DoubleBuffer buffer = gfx::defaultDoubleBuffer({.width = kWidth, .height = kHeight});
    gfx::DoubleBuffer::Side& side = buffer.sides[0];
    side.display.page = 0;
    side.clearColor = clearColor;
    // Every drawing context of the side gets the same two pages, so it does not matter which one a
    // primitive uses.
    for (gfx::DrawEnv& env : side.draw) {
        env.frame.page = kDrawPage;
        env.zbuf.page = kDepthPage;
    }
    gfx::swapDoubleBuffer(buffer, 0);
}

Picture drawnPicture() {
    return bufferPicture(kDrawPage * gs::kBlocksPerPage, kWidth, kHeight);
}

Picture bufferPicture(int block, int width, int height) {
    Picture picture{.width = width, .height = height, .pixels = std::vector<u32>(width * height)};
    // The buffer width is a whole number of units, so `width` should be a multiple of
    // `gs::kWidthUnit`; a remainder would be cut off and skew the rows.
    gfx::downloadImage({.block = block, .bufferWidth = width / gs::kWidthUnit, .width = width, .height = height},
                       {reinterpret_cast<u8*>(picture.pixels.data()), picture.pixels.size() * sizeof(u32)});
    return picture;
}

Picture shownPicture() {
    Picture picture;
    gfx::readDisplay(picture);
    return picture;
}

u16 drawnDepth(int x, int y) {
    std::array<u8, 2> bytes{};
    // Downloads a single pixel, which at 16 bits fills the two bytes exactly.
    gfx::downloadImage({kDepthPage * gs::kBlocksPerPage, kWidth / gs::kWidthUnit, gs::Format::Z16S, x, y, 1, 1}, bytes);
    return std::bit_cast<u16>(bytes);
}

int countOtherThan(const Picture& picture, u32 color) {
    // The mask drops alpha: 0x80123456 against 0x00123456 differs only in the top byte and is not
    // counted.
    return std::ranges::count_if(picture.pixels, [&](u32 pixel) { return ((pixel ^ color) & 0xffffff) != 0; });
}

testing::Matcher<u32> IsColor(int red, int green, int blue, int tolerance) {
    return ColorNear(red, green, blue, tolerance);
}

void savePicture(const Picture& picture, const std::string& name) {
    const char* folder = std::getenv("VELNORI_PICTURES");
    if (!folder) {
        return;
    }
    // Works on a copy, so the caller's picture keeps its alpha.
    std::vector<u32> opaque = picture.pixels;
    for (u32& pixel : opaque) {
        pixel |= 0xff000000;
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<u32>(picture.width),
                    .height = static_cast<u32>(picture.height),
                    .format = PNG_FORMAT_RGBA};
    const std::string path = std::string(folder) + "/" + name + ".png";
    // A row stride of 0 tells libpng that the rows lie packed, without gaps.
    EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, opaque.data(), 0, nullptr)) << path;
}
