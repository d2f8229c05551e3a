// The rasteriser's registers as typed values: `gs::Test{.depth = gs::DepthTest::GEqual}`. `gs::write` turns one into
// the quadword that sets it, `gs::bits` into its 64-bit value, and `gs::decode<T>` reads a value that a file holds.
// Header-only, so the disc tool uses it too.
#pragma once

#include "platform/gfx/bit_fields.h"

namespace gs {

inline constexpr int kBlockBytes = 256;      // texture addresses count blocks
inline constexpr int kBlocksPerPage = 32;    // frame and depth addresses count pages
inline constexpr int kBlockCount = 16384;    // 4 MB of local memory
inline constexpr int kWidthUnit = 64;        // buffer widths count this many pixels
inline constexpr int kSubpixels = 16;        // positions and texel coordinates are 12.4 fixed point
inline constexpr int kScreenCentre = 2048;   // of the primitive coordinate space, in pixels
inline constexpr int kFull = 0x80;           // 1.0 as an alpha, a blend factor or a modulating colour
inline constexpr int kClearAir = 255;        // the fog value that leaves a colour as it is
inline constexpr u32 kNeutral = 0x80808080;  // the vertex colour that leaves a texture as it is

// Registers that exist once per context are listed by their first address; the second context's follows it.
enum class Reg : u8 {
    Prim = 0x00,
    Rgbaq = 0x01,
    St = 0x02,
    Uv = 0x03,
    Xyzf2 = 0x04,
    Xyz2 = 0x05,
    Tex0 = 0x06,
    Clamp = 0x08,
    Fog = 0x0a,
    Xyzf3 = 0x0c,
    Xyz3 = 0x0d,
    AddressData = 0x0e,  // only in a GIF tag's register list: each quadword names its own register
    Nop = 0x0f,
    Tex1 = 0x14,
    XyOffset = 0x18,
    TexA = 0x3b,
    FogCol = 0x3d,
    TexFlush = 0x3f,
    Scissor = 0x40,
    Alpha = 0x42,
    ColClamp = 0x46,
    Test = 0x47,
    Pabe = 0x49,
    Frame = 0x4c,
    Zbuf = 0x4e,
    BitBltBuf = 0x50,
    TrxPos = 0x51,
    TrxReg = 0x52,
    TrxDir = 0x53,
};

enum class Context : u8 { First, Second };

constexpr bool isPerContext(Reg reg) {
    using enum Reg;
    return reg == Tex0 || reg == Clamp || reg == Tex1 || reg == XyOffset || reg == Scissor || reg == Alpha ||
           reg == Test || reg == Frame || reg == Zbuf;
}

enum class Format : u8 {
    Ct32 = 0x00,
    Ct24 = 0x01,
    Ct16 = 0x02,
    T8 = 0x13,
    T4 = 0x14,
    T8H = 0x1b,  // the top byte of a 32-bit pixel, as an index
    Z16S = 0x3a,
};

constexpr bool isIndexed(Format format) {
    return format == Format::T8 || format == Format::T4 || format == Format::T8H;
}

// Bits that one pixel takes in an upload; 0 for a format that the device does not have.
constexpr int transferBits(Format format) {
    switch (format) {
        case Format::Ct32: return 32;
        case Format::Ct24: return 24;
        case Format::Ct16:
        case Format::Z16S: return 16;
        case Format::T8:
        case Format::T8H: return 8;
        case Format::T4: return 4;
    }
    return 0;
}

// Where entry `index` of a 256-entry colour table lies in its 16 x 16 image, and the reverse.
constexpr int clutPosition(int index) {
    return (index & ~0x18) | (index & 0x08) << 1 | (index & 0x10) >> 1;
}

constexpr u32 rgba(u32 r, u32 g, u32 b, u32 a) {
    return (r & 0xff) | (g & 0xff) << 8 | (b & 0xff) << 16 | a << 24;
}

// Step `step` of `count` on the way from one colour to another, each byte truncated toward the first.
constexpr u32 colorBetween(u32 from, u32 to, int step, int count) {
    u32 color = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int first = from >> shift & 0xff;
        const int last = to >> shift & 0xff;
        color |= static_cast<u32>(first + (last - first) * step / count) << shift;
    }
    return color;
}

// ---- Primitives and vertices

enum class Shape : u8 { Line = 1, LineStrip, Triangle, Strip, Fan, Sprite };

struct Prim {
    Shape shape{};
    bool gouraud = false;
    bool textured = false;
    bool fogged = false;
    bool blended = false;
    bool uv = false;  // texel coordinates from Uv instead of St and Q
    Context context = Context::First;

    static constexpr Reg kReg = Reg::Prim;
    using Layout = Fields<Field<&Prim::shape, 0, 3>, Field<&Prim::gouraud, 3, 1>, Field<&Prim::textured, 4, 1>,
                          Field<&Prim::fogged, 5, 1>, Field<&Prim::blended, 6, 1>, Field<&Prim::uv, 8, 1>,
                          Field<&Prim::context, 9, 1>>;
};

struct Rgbaq {
    u32 color = 0;  // red in the low byte
    float q = 1.0f;

    static constexpr Reg kReg = Reg::Rgbaq;
    using Layout = Fields<Field<&Rgbaq::color, 0, 32>, Field<&Rgbaq::q, 32, 32>>;
};

struct St {
    float s = 0;
    float t = 0;

    static constexpr Reg kReg = Reg::St;
    using Layout = Fields<Field<&St::s, 0, 32>, Field<&St::t, 32, 32>>;
};

struct Uv {
    Number u = 0;  // sixteenths of a texel
    Number v = 0;

    static constexpr Reg kReg = Reg::Uv;
    using Layout = Fields<Field<&Uv::u, 0, 14>, Field<&Uv::v, 16, 14>>;
};

template <Reg Address>
struct Position {
    Number x = 0;  // sixteenths of a pixel
    Number y = 0;
    Number z = 0;  // larger is nearer

    static constexpr Reg kReg = Address;
    using Layout = Fields<Field<&Position::x, 0, 16>, Field<&Position::y, 16, 16>, Field<&Position::z, 32, 32>>;
};
using Xyz2 = Position<Reg::Xyz2>;  // adds a vertex and draws the primitive that it completes
using Xyz3 = Position<Reg::Xyz3>;  // adds a vertex and draws nothing

struct Xyzf2 {
    Number x = 0;
    Number y = 0;
    Number z = 0;
    Number fog = 0;  // 255 is clear air

    static constexpr Reg kReg = Reg::Xyzf2;
    using Layout =
        Fields<Field<&Xyzf2::x, 0, 16>, Field<&Xyzf2::y, 16, 16>, Field<&Xyzf2::z, 32, 24>, Field<&Xyzf2::fog, 56, 8>>;
};

// ---- Textures

enum class TexFunction : u8 { Modulate, Decal, Highlight, Highlight2 };

// Writing it with an indexed format latches the 32-bit colour table at `clutBlock`.
struct Tex0 {
    Number block = 0;
    Number bufferWidth = 0;  // in kWidthUnit
    Format format = Format::Ct32;
    Number widthLog2 = 0;
    Number heightLog2 = 0;
    bool useAlpha = false;  // else the texture gives colour only
    TexFunction function = TexFunction::Modulate;
    Number clutBlock = 0;
    Format clutFormat = Format::Ct32;  // this and the fields below are carried, but the device ignores them
    Number clutMode = 0;
    Number clutOffset = 0;
    Number clutLoad = 0;

    static constexpr Reg kReg = Reg::Tex0;
    using Layout =
        Fields<Field<&Tex0::block, 0, 14>, Field<&Tex0::bufferWidth, 14, 6>, Field<&Tex0::format, 20, 6>,
               Field<&Tex0::widthLog2, 26, 4>, Field<&Tex0::heightLog2, 30, 4>, Field<&Tex0::useAlpha, 34, 1>,
               Field<&Tex0::function, 35, 2>, Field<&Tex0::clutBlock, 37, 14>, Field<&Tex0::clutFormat, 51, 4>,
               Field<&Tex0::clutMode, 55, 1>, Field<&Tex0::clutOffset, 56, 5>, Field<&Tex0::clutLoad, 61, 3>>;
};

enum class Filter : u8 { Nearest, Linear, LinearMipmapLinear = 5 };

// There are no mipmaps: `magnify` alone chooses the filter.
struct Tex1 {
    Filter magnify = Filter::Nearest;
    Filter minify = Filter::Nearest;
    bool autoMipBase = false;
    Number lodBias = 0;  // sixteenths

    static constexpr Reg kReg = Reg::Tex1;
    using Layout = Fields<Field<&Tex1::magnify, 5, 1>, Field<&Tex1::minify, 6, 3>, Field<&Tex1::autoMipBase, 9, 1>,
                          Field<&Tex1::lodBias, 32, 12>>;
};
inline constexpr Tex1 kNearest{};
inline constexpr Tex1 kBilinear{.magnify = Filter::Linear, .minify = Filter::Linear};

enum class Wrap : u8 { Repeat, Clamp, Region };

struct Clamp {
    Wrap u = Wrap::Repeat;
    Wrap v = Wrap::Repeat;
    Number minU = 0;  // whole texels, inclusive; for Wrap::Region
    Number maxU = 0;
    Number minV = 0;
    Number maxV = 0;

    static constexpr Reg kReg = Reg::Clamp;
    using Layout = Fields<Field<&Clamp::u, 0, 2>, Field<&Clamp::v, 2, 2>, Field<&Clamp::minU, 4, 10>,
                          Field<&Clamp::maxU, 14, 10>, Field<&Clamp::minV, 24, 10>, Field<&Clamp::maxV, 34, 10>>;
};

// The alpha of texels that have none of their own.
struct TexA {
    Number alpha0 = 0;          // 24-bit texels, and 16-bit texels whose top bit is clear
    bool blackIsClear = false;  // black texels get 0 in place of alpha0
    Number alpha1 = 0;          // 16-bit texels whose top bit is set

    static constexpr Reg kReg = Reg::TexA;
    using Layout = Fields<Field<&TexA::alpha0, 0, 8>, Field<&TexA::blackIsClear, 15, 1>, Field<&TexA::alpha1, 32, 8>>;
};

struct TexFlush {
    Number any = 0xff;

    static constexpr Reg kReg = Reg::TexFlush;
    using Layout = Fields<Field<&TexFlush::any, 0, 8>>;
};

// ---- Pixel operations

struct FogCol {
    u32 color = 0;

    static constexpr Reg kReg = Reg::FogCol;
    using Layout = Fields<Field<&FogCol::color, 0, 24>>;
};

enum class BlendColor : u8 { Source, Dest, Zero };
enum class BlendFactor : u8 { SourceAlpha, DestAlpha, Fixed };

// colour = ((a - b) * c >> 7) + d, clamped. The alpha written is always the source's.
struct Alpha {
    BlendColor a = BlendColor::Source;
    BlendColor b = BlendColor::Source;
    BlendFactor c = BlendFactor::SourceAlpha;
    BlendColor d = BlendColor::Source;
    Number fixed = 0;

    static constexpr Reg kReg = Reg::Alpha;
    using Layout = Fields<Field<&Alpha::a, 0, 2>, Field<&Alpha::b, 2, 2>, Field<&Alpha::c, 4, 2>,
                          Field<&Alpha::d, 6, 2>, Field<&Alpha::fixed, 32, 8>>;
};

constexpr Alpha blendMixFixed(Number factor) {
    return {BlendColor::Source, BlendColor::Dest, BlendFactor::Fixed, BlendColor::Dest, factor};
}
constexpr Alpha blendAddFixed(Number factor) {
    return {BlendColor::Source, BlendColor::Zero, BlendFactor::Fixed, BlendColor::Dest, factor};
}
// The source alone; a mix by the source's alpha; source + destination; source * its alpha + destination.
inline constexpr Alpha kBlendNone{BlendColor::Zero, BlendColor::Zero, BlendFactor::Fixed, BlendColor::Source, kFull};
inline constexpr Alpha kBlendMix{BlendColor::Source, BlendColor::Dest, BlendFactor::SourceAlpha, BlendColor::Dest,
                                 kFull};
inline constexpr Alpha kBlendAdd = blendAddFixed(kFull);
inline constexpr Alpha kBlendAddAlpha{BlendColor::Source, BlendColor::Zero, BlendFactor::SourceAlpha, BlendColor::Dest,
                                      kFull};

// The low bit switches the test on, so every value but Off is odd; any even value counts as off.
enum class AlphaTest : u8 {
    Off = 0,
    OffGreater = 12,  // off, with the method field left at GREATER, as some of the game's registers are written
    Never = 1,
    Always = 3,
    Less = 5,
    LEqual = 7,
    Equal = 9,
    GEqual = 11,
    Greater = 13,
    NotEqual = 15,
};
enum class AlphaFail : u8 { Keep, FrameOnly, DepthOnly, RgbOnly };  // what a failing pixel still writes
enum class DepthTest : u8 { Off = 0, Never = 1, Always = 3, GEqual = 5, Greater = 7 };

struct Test {
    AlphaTest alpha = AlphaTest::Off;
    Number reference = 0;
    AlphaFail onFail = AlphaFail::Keep;
    DepthTest depth = DepthTest::Always;

    static constexpr Reg kReg = Reg::Test;
    using Layout = Fields<Field<&Test::alpha, 0, 4>, Field<&Test::reference, 4, 8>, Field<&Test::onFail, 12, 2>,
                          Field<&Test::depth, 16, 3>>;
};

// The device always clamps blended colours and blends every pixel; it accepts these two and ignores them.
struct ColClamp {
    bool on = true;

    static constexpr Reg kReg = Reg::ColClamp;
    using Layout = Fields<Field<&ColClamp::on, 0, 1>>;
};

struct Pabe {
    bool on = false;

    static constexpr Reg kReg = Reg::Pabe;
    using Layout = Fields<Field<&Pabe::on, 0, 1>>;
};

// ---- Targets

inline constexpr u32 kKeepAlpha = 0xff000000;  // values of Frame::keepMask
inline constexpr u32 kKeepColor = 0x00ffffff;

struct Frame {
    Number page = 0;
    Number bufferWidth = 0;  // in kWidthUnit; the depth buffer shares it
    Format format = Format::Ct32;
    u32 keepMask = 0;  // bits of a 32-bit pixel that are not written

    static constexpr Reg kReg = Reg::Frame;
    using Layout = Fields<Field<&Frame::page, 0, 9>, Field<&Frame::bufferWidth, 16, 6>, Field<&Frame::format, 24, 6>,
                          Field<&Frame::keepMask, 32, 32>>;
};

struct Zbuf {
    Number page = 0;
    Format format = Format::Z16S;  // the only depth format; the device does not read the field
    bool readOnly = false;

    static constexpr Reg kReg = Reg::Zbuf;
    using Layout = Fields<Field<&Zbuf::page, 0, 9>, Field<&Zbuf::format, 24, 6>, Field<&Zbuf::readOnly, 32, 1>>;
};

// The primitive coordinates of the frame's top-left pixel.
struct XyOffset {
    Number x = 0;  // sixteenths of a pixel
    Number y = 0;

    static constexpr Reg kReg = Reg::XyOffset;
    using Layout = Fields<Field<&XyOffset::x, 0, 16>, Field<&XyOffset::y, 32, 16>>;
};

// The offset that puts the middle of a frame of this size at the screen centre.
constexpr XyOffset centredOffset(Number width, Number height) {
    return {.x = (kScreenCentre - width / 2) * kSubpixels, .y = (kScreenCentre - height / 2) * kSubpixels};
}

struct Scissor {
    Number left = 0;  // frame pixels, inclusive
    Number right = 0;
    Number top = 0;
    Number bottom = 0;

    static constexpr Reg kReg = Reg::Scissor;
    using Layout = Fields<Field<&Scissor::left, 0, 11>, Field<&Scissor::right, 16, 11>, Field<&Scissor::top, 32, 11>,
                          Field<&Scissor::bottom, 48, 11>>;
};

// ---- Uploads: these four in this order, then a GIF tag in image mode and the pixels

struct BitBltBuf {
    Number block = 0;
    Number bufferWidth = 0;  // in kWidthUnit
    Format format = Format::Ct32;

    static constexpr Reg kReg = Reg::BitBltBuf;
    using Layout = Fields<Field<&BitBltBuf::block, 32, 14>, Field<&BitBltBuf::bufferWidth, 48, 6>,
                          Field<&BitBltBuf::format, 56, 6>>;
};

struct TrxPos {
    Number x = 0;
    Number y = 0;

    static constexpr Reg kReg = Reg::TrxPos;
    using Layout = Fields<Field<&TrxPos::x, 32, 11>, Field<&TrxPos::y, 48, 11>>;
};

struct TrxReg {
    Number width = 0;
    Number height = 0;

    static constexpr Reg kReg = Reg::TrxReg;
    using Layout = Fields<Field<&TrxReg::width, 0, 12>, Field<&TrxReg::height, 32, 12>>;
};

enum class Direction : u8 { Upload };

struct TrxDir {
    Direction direction = Direction::Upload;

    static constexpr Reg kReg = Reg::TrxDir;
    using Layout = Fields<Field<&TrxDir::direction, 0, 2>>;
};

// ---- Address + data quadwords

constexpr Quad write(Reg reg, u64 value, Context context = Context::First) {
    return {value, static_cast<u64>(reg) + (isPerContext(reg) ? static_cast<u64>(context) : 0)};
}

template <class Register>
constexpr Quad write(const Register& value, Context context = Context::First) {
    return write(Register::kReg, bits(value), context);
}

}  // namespace gs
