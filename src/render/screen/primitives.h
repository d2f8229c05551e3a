// Immediate-mode lines, polygons and sprites. Each call builds one packet in the frame's packet area and links it; it
// answers the packet, whose registers the caller may still replace, or null when nothing could be built. A primitive
// that leaves the drawable range is answered but not linked.
//
// A textured primitive uploads its image to the given blocks every time it is drawn. The image, a TIM2 picture or a
// bundle, is not copied and must stay in place until the frame has been sent. Colours have red in the low byte, and
// 0x80 is full alpha.
#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "object/math/vec.h"
#include "render/ordering_table.h"
#include "render/texture/upload.h"

enum class GpSpace : u8 {
    World,   // seen through the current camera
    Screen,  // x and y in pixels from the top-left corner, z a depth value (65535 is nearest)
};

enum class GpMode : u8 { World, Screen, WorldUnlinked, ScreenUnlinked };

enum class GpFlag : u32 {
    TexRect = 0x01,       // `st` starts with s0, t0, s1, t1
    CropEnd = 0x04,       // vertex 1 moves toward vertex 0, and its texture coordinates with it
    CropStart = 0x08,     // vertex 0 moves toward vertex 1; its texture coordinates stay
    TexPerVertex = 0x10,  // `st` holds four pairs
    Test = 0x20,
    Alpha = 0x40,
    Clamp = 0x80,
};

// Options. Each builder lists the flags that it honours.
struct GP_INFO {
    Flags<GpFlag> flags;
    std::array<f32, 8> st{};
    f32 cropX = 1;  // the share that remains
    f32 cropY = 1;
    gs::Test test;
    gs::Alpha alpha;
    gs::Clamp clamp;
};

// What the packets start with; the vertices follow. To change a register: packet->test = gs::write(gs::Test{...}).
struct GpFlatPacket {
    Quad head;
    Quad setupTag;
    Quad flush;
    Quad alpha;
    Quad test;
    Quad primitiveTag;
};

struct GpTexturedPacket {
    UploadBlock image;
    UploadBlock clut;
    Quad head;
    Quad setupTag;
    Quad flush;
    Quad alpha;
    Quad test;
    Quad clamp;
    Quad tex0;
    Quad tex1;
    Quad primitiveTag;
};

struct GpGlyphPacket {
    Quad head;
    Quad setupTag;
    Quad test;
    Quad primitiveTag;
};

// Primitive coordinates, all three in 12.4 fixed point.
struct GpVertex {
    s64 x = 0;
    s64 y = 0;
    s64 z = 0;
};

GpVertex GpConvertVertex(const cVec& point, GpSpace space);

// Honours Test. Outside the Screen and Debug layers its depth gives the priority.
GpFlatPacket* Gp_draw_line(std::span<const cVec, 2> points, u32 color, GpSpace space, eOtType layer, u32 priority,
                           const GP_INFO* info = nullptr);

// In world space its depth gives the priority.
GpFlatPacket* Gp_draw_poly3(std::span<const cVec, 3> points, u32 color, GpSpace space, eOtType layer, u32 priority);

// Quads are strips: top-left, top-right, bottom-left, bottom-right. Honours Test and Alpha.
GpFlatPacket* Gp_draw_poly4(std::span<const cVec, 4> points, u32 color, GpMode mode, const GP_INFO* info, eOtType layer,
                            u32 priority);

GpFlatPacket* Gp_draw_polyG4(std::span<const cVec, 4> points, std::span<const u32, 4> colors, GpSpace space,
                             eOtType layer, u32 priority);

// Honours all flags but Alpha.
GpTexturedPacket* Gp_draw_polyFT4(std::span<const cVec, 4> points, u32 color, GpSpace space, Bytes image, u32 block,
                                  u32 clutBlock, const GP_INFO* info, eOtType layer, u32 priority);

// A fan of three or more points, with one s and t for each. Honours Test and Clamp.
GpTexturedPacket* Gp_draw_polyFT4ex(std::span<const cVec> points, std::span<const f32> s, std::span<const f32> t,
                                    u32 color, GpSpace space, Bytes image, u32 block, u32 clutBlock,
                                    const GP_INFO* info, eOtType layer, u32 priority);

// In screen space; swapped corners mirror it. Honours TexRect, both crops and Test.
GpTexturedPacket* Gp_draw_spriteFT4(std::span<const cVec, 2> corners, u32 color, Bytes image, u32 block, u32 clutBlock,
                                    const GP_INFO* info, eOtType layer, u32 priority);

// The same for an image known to be TIM2, with no alpha test. Honours TexRect and both crops.
GpTexturedPacket* Gp_draw_spriteFT4Tim2(std::span<const cVec, 2> corners, u32 color, Bytes image, u32 block,
                                        u32 clutBlock, const GP_INFO* info, eOtType layer, u32 priority);

// An unblended sprite that samples whatever texture is selected when its turn comes. Honours TexRect and Test.
GpGlyphPacket* Gp_draw_debugChar(std::span<const cVec, 2> corners, u32 color, const GP_INFO* info, eOtType layer,
                                 u32 priority);

// Uploads and selects an image, unfiltered, for the glyphs that are sent after it. It draws nothing.
GpTexturedPacket* Gp_select_texture(Bytes image, u32 block, u32 clutBlock, eOtType layer, u32 priority);

// `Gp_draw_poly4` over the whole picture.
GpFlatPacket* Gp_draw_screenQuad(f32 depth, u32 color, const GP_INFO& info, eOtType layer, u32 priority);

// Draws no colour and sets the depth of the whole screen to 0, so that whatever follows passes the depth test.
void Gp_draw_fullscreen(eOtType layer, u32 priority);
