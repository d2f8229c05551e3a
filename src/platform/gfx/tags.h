// The words that frame a packet: DMA tags, VIF codes and GIF tags. Header-only, so the disc tool uses it too.
#pragma once

#include <optional>

#include "platform/gfx/registers.h"

namespace gif {

enum class Mode : u8 { Packed = 0, Image = 2 };

inline constexpr int kMaxLoops = 0x7fff;

// The registers that each loop of a packed tag writes, in order.
template <class... Regs>
constexpr u64 registerList(Regs... regs) {
    u64 list = 0;
    int shift = 0;
    ((list |= static_cast<u64>(regs) << shift, shift += 4), ...);
    return list;
}

// The defaults describe `loops` address + data quadwords.
struct Tag {
    gs::Number loops = 0;
    bool last = true;                // ends the GIF packet
    std::optional<gs::Prim> prim{};  // written to Prim before the data
    Mode mode = Mode::Packed;
    gs::Number registerCount = 1;  // 0 means 16
    u64 registers = registerList(gs::Reg::AddressData);

    using Layout = gs::Fields<gs::Field<&Tag::loops, 0, 15>, gs::Field<&Tag::last, 15, 1>, gs::Field<&Tag::mode, 58, 2>,
                              gs::Field<&Tag::registerCount, 60, 4>>;
    static constexpr u64 kHasPrim = u64{1} << 46;
    static constexpr int kPrimShift = 47;

    constexpr Quad quad() const {
        return {gs::bits(*this) | (prim ? kHasPrim | gs::bits(*prim) << kPrimShift : 0), registers};
    }

    static constexpr Tag from(const Quad& quad) {
        Tag tag = gs::decode<Tag>(quad.low);
        tag.registers = quad.high;
        if (quad.low & kHasPrim) {
            tag.prim = gs::decode<gs::Prim>(quad.low >> kPrimShift);
        }
        return tag;
    }
};

// Announces `quadwords` of pixels for the upload that TrxDir opened.
constexpr Tag imageTag(gs::Number quadwords, bool last = true) {
    return {.loops = quadwords, .last = last, .mode = Mode::Image, .registerCount = 0, .registers = 0};
}

// The list that vertex programs send. Packed, the three are (s, t, q, -) as floats, (r, g, b, a) as integers and
// (x, y, z, fog) in 12.4 fixed point. A packed Xyz2 is (x, y) in 12.4 and a whole z.
inline constexpr u64 kVertexRegisters = registerList(gs::Reg::St, gs::Reg::Rgbaq, gs::Reg::Xyzf2);
inline constexpr u32 kNoDraw = 0x8000;  // in the fourth word of a packed position: add the vertex, draw nothing

}  // namespace gif

namespace vif {

using Code = u32;

enum class Command : u8 {
    Nop = 0x00,
    Stcycl = 0x01,
    Offset = 0x02,
    Base = 0x03,
    Flush = 0x11,
    Mscal = 0x14,
    Mscnt = 0x17,
    Mpg = 0x4a,
    Direct = 0x50,
    UnpackV2x16 = 0x65,
    UnpackV4x32 = 0x6c,
    UnpackV4x16 = 0x6d,
    UnpackV4x8 = 0x6e,
};

constexpr Code code(Command command, gs::Number immediate = 0, gs::Number count = 0) {
    return static_cast<Code>(command) << 24 | static_cast<Code>(count & 0xff) << 16 |
           static_cast<Code>(immediate & 0xffff);
}

inline constexpr Code kNop = code(Command::Nop);
inline constexpr Code kFlush = code(Command::Flush);
inline constexpr Code kMscnt = code(Command::Mscnt);  // runs one batch of the started program

// Unpacks write `written` quadwords of every `stride`.
constexpr Code stcycl(int stride, int written) {
    return code(Command::Stcycl, written << 8 | stride);
}
constexpr Code base(int address) {
    return code(Command::Base, address);
}
constexpr Code offset(int distance) {
    return code(Command::Offset, distance);
}
constexpr Code mscal(int address) {
    return code(Command::Mscal, address);
}
// Followed by two words for each of the 1 to 256 instructions.
constexpr Code mpg(int instructions, int address) {
    return code(Command::Mpg, address, instructions);
}
// The next `quadwords` go to the GIF; 0 means none.
constexpr Code direct(gs::Number quadwords) {
    return code(Command::Direct, quadwords);
}

enum class Elements : u8 { V2x16 = 0x65, V4x32 = 0x6c, V4x16 = 0x6d, V4x8 = 0x6e };

inline constexpr u32 kUnpackUnsigned = 0x4000;
inline constexpr u32 kUnpackRelative = 0x8000;

struct Unpack {
    Elements elements = Elements::V4x32;
    gs::Number count = 0;  // quadwords written, 1 to 256
    gs::Number address = 0;
    bool relative = false;  // to the batch buffer being filled
    bool isUnsigned = false;
};

constexpr Code unpack(const Unpack& what) {
    const u32 flags = (what.relative ? kUnpackRelative : 0) | (what.isUnsigned ? kUnpackUnsigned : 0);
    return code(static_cast<Command>(what.elements), (what.address & 0x3ff) | flags, what.count);
}

// Two codes as half a quadword, and four as a whole one, in the order they run.
constexpr u64 pair(Code first, Code second) {
    return u64{second} << 32 | first;
}
constexpr Quad quad(Code first, Code second, Code third, Code fourth) {
    return {pair(first, second), pair(third, fourth)};
}

// Programs are native functions (vu1.h). The first instruction of an upload names one; the others are 0.
inline constexpr u32 kProgramMark = 0x474f5250;  // "PROG"
constexpr u64 programName(u32 id) {
    return pair(id, kProgramMark);
}

}  // namespace vif

namespace dma {

enum class Id : u8 {
    Cnt = 1,   // the data follows the tag, and the next tag follows the data
    Next = 2,  // the data follows the tag; the next tag is at `address`
    Ref = 3,   // the data is at `address`; the next tag follows this one
    Call = 5,  // as Next, and a Ret comes back to after the data
    Ret = 6,
    End = 7,
};

struct Tag {
    Id id = Id::End;
    gs::Number quadwords = 0;
    u32 address = 0;              // a bus address
    vif::Code first = vif::kNop;  // on the VIF1 channel the two codes run before the data
    vif::Code second = vif::kNop;

    using Layout =
        gs::Fields<gs::Field<&Tag::quadwords, 0, 16>, gs::Field<&Tag::id, 28, 3>, gs::Field<&Tag::address, 32, 31>>;

    constexpr Quad quad() const { return {gs::bits(*this), vif::pair(first, second)}; }

    static constexpr Tag from(const Quad& quad) {
        Tag tag = gs::decode<Tag>(quad.low);
        tag.first = static_cast<vif::Code>(quad.high);
        tag.second = static_cast<vif::Code>(quad.high >> 32);
        return tag;
    }
};

constexpr Quad cnt(gs::Number quadwords, vif::Code first = vif::kNop, vif::Code second = vif::kNop) {
    return Tag{Id::Cnt, quadwords, 0, first, second}.quad();
}
constexpr Quad next(u32 address, gs::Number quadwords = 0, vif::Code first = vif::kNop, vif::Code second = vif::kNop) {
    return Tag{Id::Next, quadwords, address, first, second}.quad();
}
constexpr Quad ref(u32 address, gs::Number quadwords, vif::Code first = vif::kNop, vif::Code second = vif::kNop) {
    return Tag{Id::Ref, quadwords, address, first, second}.quad();
}
constexpr Quad call(u32 address, gs::Number quadwords = 0, vif::Code first = vif::kNop, vif::Code second = vif::kNop) {
    return Tag{Id::Call, quadwords, address, first, second}.quad();
}
constexpr Quad ret() {
    return Tag{.id = Id::Ret}.quad();
}
constexpr Quad end(gs::Number quadwords = 0, vif::Code first = vif::kNop, vif::Code second = vif::kNop) {
    return Tag{Id::End, quadwords, 0, first, second}.quad();
}

// Makes `tag` go on at `address` after its inline data. Its count and its VIF codes stay.
constexpr void relink(Quad& tag, u32 address) {
    constexpr u64 kKept = 0x0fffffff;
    tag.low = (tag.low & kKept) | next(address).low;
}

}  // namespace dma
