/*
 * Lays out two colour buffers and a depth buffer, sends one side's drawing settings as a GIF
 * packet at each swap, and reads the shown picture back as 32-bit pixels. Each side shows one
 * colour buffer while it draws into the other. Display settings do not travel in the packet: they
 * stay in the Machine, where readDisplay() finds them. A swap therefore decides both what is read
 * back and where later drawing lands.
 */
#include "platform/gfx/display.h"

#include "platform/gfx/machine.h"
#include "platform/gfx/packet_writer.h"

namespace platform::gfx {

namespace {

constexpr u32 kOpaque = 0xff000000;

// Rounds up to whole pages in each direction. With pages of 64 by 32 pixels, 640 by 224 takes 10 *
// 7 = 70.
int pagesOf(const DoubleBufferSetup& setup) {
    const Swizzle& swizzle = swizzleOf(setup.format);
    return (((setup.width - 1) >> swizzle.x.pageLog2) + 1) * (((setup.height - 1) >> swizzle.y.pageLog2) + 1);
}

void putDrawEnv(gs::PacketWriter& packet, const DrawEnv& env, gs::Context context) {
    for (const Quad& quad : {write(env.frame, context), write(env.zbuf, context), write(env.offset, context),
                             write(env.scissor, context), write(env.test, context)}) {
        packet.put(quad);
    }
}

void putClear(gs::PacketWriter& packet, const DrawEnv& env, u32 color) {
    const gs::Scissor& area = env.scissor;
    const gs::Number left = env.offset.x;
    const gs::Number top = env.offset.y;
    // The depth test is set to Always so that the sprite covers every pixel whatever the depth
    // buffer holds, and the environment's own test is put back last. The scissor's edges are
    // inclusive, hence the + 1: a right edge of 639 gives a sprite 640 pixels wide.
    packet.set(gs::Test{.depth = gs::DepthTest::Always}, gs::Prim{.shape = gs::Shape::Sprite}, gs::Rgbaq{color},
               gs::Xyz2{left, top},
               gs::Xyz2{left + (area.right + 1) * gs::kSubpixels, top + (area.bottom + 1) * gs::kSubpixels}, env.test);
}

// In place: the 16-bit pixels fill the first half of the memory.
void widenPixels(std::vector<u32>& pixels) {
    const Bytes packed(pixels.data(), pixels.size() * sizeof(u16));
    // Runs backwards because pixel i is read at byte 2i and written at byte 4i. Going forwards,
    // writing pixel 0 would destroy packed pixel 1, at bytes 2 and 3.
    for (std::size_t i = pixels.size(); i-- > 0;) {
        const u32 pixel = packed.read<u16>(i * sizeof(u16));
        // Moves each 5-bit channel to the top of its own byte and drops bit 15, so 0x7fff becomes
        // 0xf8f8f8.
        pixels[i] = (pixel & 0x1f) << 3 | (pixel & 0x3e0) << 6 | (pixel & 0x7c00) << 9;
    }
}

}  // namespace

DoubleBuffer defaultDoubleBuffer(const DoubleBufferSetup& setup) {
    const int bufferWidth = (setup.width + gs::kWidthUnit - 1) / gs::kWidthUnit;
    const int pages = pagesOf(setup);
    DoubleBuffer buffer;
    for (int index = 0; index < 2; ++index) {
        DoubleBuffer::Side& side = buffer.sides[index];
        side.display = {.page = index * pages, .bufferWidth = bufferWidth, .format = setup.format};
        // The division rounds down, so the clocks are then recomputed to make readDisplay() get
        // back exactly the set width. If the clocks were 2560, a width of 600 would give a
        // magnification of 4 and 2400 clocks.
        side.display.magnification = side.display.clocks / std::max(setup.width, 1);
        side.display.clocks = side.display.magnification * setup.width;
        // Side 0 shows page 0 and draws at `pages`; side 1 does the reverse. Both share the depth
        // buffer that follows at 2 * pages.
        side.draw.fill({.frame = {.page = (1 - index) * pages, .bufferWidth = bufferWidth, .format = setup.format},
                        .zbuf = {.page = 2 * pages},
                        .offset = gs::centredOffset(setup.width, setup.height),
                        .scissor = {.right = setup.width - 1, .bottom = setup.height - 1},
                        .test = {.depth = setup.depthTest}});
        side.clear = setup.clear;
    }
    return buffer;
}

void swapDoubleBuffer(const DoubleBuffer& buffer, u32 index) {
    // Only the lowest bit counts, so a running frame number can be passed.
    const DoubleBuffer::Side& side = buffer.sides[index & 1];
    machine().display = side.display;

    // Room for the GIF tag, five registers for each of two contexts and six for the clear: 1 + 10
    // + 6 = 17.
    std::array<Quad, 17> memory;
    gs::PacketWriter packet(memory);
    packet.beginGif();
    putDrawEnv(packet, side.draw[0], gs::Context::First);
    putDrawEnv(packet, side.draw[1], gs::Context::Second);
    if (side.clear) {
        putClear(packet, side.draw[0], side.clearColor);
    }
    packet.endGif();
    sendGifPacket(packet.written());
}

void setHalfOffset(DrawEnv& env, int centreX, int centreY, bool oddField) {
    // The scissor gives the size, its far edges being inclusive: with a right edge of 639 and a
    // centre of 2048, x starts at 2048 - 320 = 1728. An odd field adds half a pixel to y.
    env.offset = {.x = (centreX - (env.scissor.right + 1) / 2) * gs::kSubpixels,
                  .y = (centreY - (env.scissor.bottom + 1) / 2) * gs::kSubpixels + (oddField ? gs::kSubpixels / 2 : 0)};
}

void resetDisplay() {
    // Local memory keeps its contents, unlike after resetDevice().
    machine().registers.reset();
    machine().display = {};
}

void readDisplay(Picture& picture) {
    const DisplayEnv& display = machine().display;
    // A magnification of 0 would divide by zero, and the clamps below keep the picture at least
    // one pixel in each direction.
    const int magnification = std::max(display.magnification, 1);
    picture.width = std::clamp(display.clocks / magnification, 1, kCoordinateLimit);
    picture.height = std::clamp(display.lines, 1, kCoordinateLimit);
    picture.shiftX = display.x / magnification;
    picture.shiftY = display.y;
    picture.pixels.resize(picture.width * picture.height);

    const gs::Format format = display.format == gs::Format::Ct16 ? gs::Format::Ct16 : gs::Format::Ct32;
    downloadImage({display.page * gs::kBlocksPerPage, display.bufferWidth, format, 0, 0, picture.width, picture.height},
                  Bytes(picture.pixels.data(), picture.pixels.size() * sizeof(u32)).span());
    if (format == gs::Format::Ct16) {
        widenPixels(picture.pixels);
    }
    for (u32& pixel : picture.pixels) {
        pixel |= kOpaque;
    }
}

}  // namespace platform::gfx
