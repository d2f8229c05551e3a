/*
 * Turns a stream of tags and data into register writes, and keeps its place between calls so that
 * the stream may be cut between any two quadwords. While remaining_ is 0 the next quadword is a
 * tag; otherwise step() takes as much of the tag's data as is at hand. Within packed data,
 * listIndex_ and q_ carry a half-written loop over to the next piece.
 */
#include "platform/gfx/transfer/gif.h"

#include <utility>

namespace platform::gfx {

using gs::Reg;

void Gif::feed(std::span<const Quad> quads) {
    while (!quads.empty() && !faults_.abandoned()) {
        quads = step(quads);
    }
}

bool Gif::feedPacket(std::span<const Quad> quads) {
    while (!quads.empty() && !faults_.abandoned()) {
        quads = step(quads);
        // Tested after each step, so a last tag with no loops ends the packet at once. On false
        // the state stays, and another call goes on from there.
        if (remaining_ == 0 && tag_.last) {
            return true;
        }
    }
    return false;
}

bool Gif::close() {
    return std::exchange(remaining_, 0) != 0;
}

std::span<const Quad> Gif::step(std::span<const Quad> quads) {
    if (remaining_ == 0) {
        readTag(quads.front());
        return quads.subspan(1);
    }
    const std::span<const Quad> data = quads.first(std::min(remaining_, quads.size()));
    if (tag_.mode == gif::Mode::Packed) {
        writePacked(data);
    } else if (tag_.mode == gif::Mode::Image) {
        registers_.feedImage({reinterpret_cast<const u8*>(data.data()), data.size_bytes()});
    }
    remaining_ -= data.size();
    return quads.subspan(data.size());
}

void Gif::readTag(const Quad& quad) {
    tag_ = gif::Tag::from(quad);
    remaining_ = tag_.loops;
    if (tag_.mode == gif::Mode::Image) {
        // Image data is counted in plain quadwords, so the register count does not matter, and a
        // Prim in the tag is not written.
        return;
    }
    if (tag_.mode != gif::Mode::Packed) {
        return faults_.abandon("unknown GIF mode %u", base::toNumber(tag_.mode));
    }
    if (tag_.registerCount == 0) {
        tag_.registerCount = 16;
    }
    // 10 loops of 3 registers make 30 quadwords. The count of 0 must have become 16 by now, or the
    // product would be 0 and the data would be read as tags.
    remaining_ *= tag_.registerCount;
    listIndex_ = 0;
    q_ = 1;
    if (tag_.prim) {
        registers_.setPrim(*tag_.prim);
    }
}

// The vertex programs' list comes whole vertices at a time, and a vertex goes straight through; any other list, and a
// vertex cut between two pieces of data, go register by register.
void Gif::writePacked(std::span<const Quad> quads) {
    constexpr std::size_t kVertexQuads = 3;
    // 12 bits, one 4-bit register number for each of the three quadwords; list entries beyond the
    // register count are ignored.
    constexpr u64 kListMask = (u64{1} << 4 * kVertexQuads) - 1;
    if (tag_.registerCount != kVertexQuads || (tag_.registers & kListMask) != gif::kVertexRegisters) {
        for (const Quad& quad : quads) {
            writeRegister(quad);
        }
        return;
    }
    // Finishes a vertex that the previous piece left open, so that the loop below starts at the
    // head of the list.
    for (; listIndex_ != 0 && !quads.empty(); quads = quads.subspan(1)) {
        writeRegister(quads.front());
    }
    for (; quads.size() >= kVertexQuads; quads = quads.subspan(kVertexQuads)) {
        writeVertex(quads.data());
    }
    // At most two quadwords are left; they leave listIndex_ at 1 or 2 for the next piece.
    for (const Quad& quad : quads) {
        writeRegister(quad);
    }
}

void Gif::writeVertex(const Quad* quads) {
    const auto st = std::bit_cast<std::array<u32, 4>>(quads[0]);
    const auto color = std::bit_cast<std::array<u32, 4>>(quads[1]);
    const auto position = std::bit_cast<std::array<u32, 4>>(quads[2]);
    // Must come before the colour, which takes the q_ that this stores.
    writeSt(st);
    registers_.setColor({gs::rgba(color[0], color[1], color[2], color[3]), q_});
    writeXyzf2(position);
}

void Gif::writeRegister(const Quad& quad) {
    // The lowest four bits name the first register, so index 2 reads bits 8 to 11.
    const auto reg = static_cast<Reg>(tag_.registers >> 4 * listIndex_ & 0xf);
    listIndex_ = listIndex_ + 1 == tag_.registerCount ? 0 : listIndex_ + 1;
    const auto words = std::bit_cast<std::array<u32, 4>>(quad);
    const auto [x, y, z, w] = words;
    switch (reg) {
        // The low byte of the upper half is the register number, and the lower half is the value.
        case Reg::AddressData: registers_.write(static_cast<u8>(quad.high), quad.low); break;
        case Reg::St: writeSt(words); break;
        case Reg::Rgbaq: registers_.setColor({gs::rgba(x, y, z, w), q_}); break;
        case Reg::Uv: registers_.setUv({x & 0x3fff, y & 0x3fff}); break;
        case Reg::Fog: registers_.setFog(w >> 4); break;
        case Reg::Xyzf2: writeXyzf2(words); break;
        case Reg::Xyz2: registers_.addVertex(x, y, z, !(w & gif::kNoDraw)); break;
        default: registers_.write(base::toNumber(reg), quad.low); break;
    }
}

void Gif::writeSt(const std::array<u32, 4>& words) {
    registers_.setSt({std::bit_cast<f32>(words[0]), std::bit_cast<f32>(words[1])});
    q_ = std::bit_cast<f32>(words[2]);
}

void Gif::writeXyzf2(const std::array<u32, 4>& words) {
    registers_.setFog(words[3] >> 4);
    // Here z is the 24 bits from bit 4 up, so 0x120 gives 0x12, whereas a packed Xyz2 passes its z
    // unshifted.
    registers_.addVertex(words[0], words[1], words[2] >> 4 & 0xffffff, !(words[3] & gif::kNoDraw));
}

}  // namespace platform::gfx
