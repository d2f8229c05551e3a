/*
 * Sorts register writes into stored state, vertices and uploads, and passes the outcome to the
 * renderer. A stored value that differs from the one before marks the state as changed, and the
 * next vertex resolves it once, however many registers were written in between. Vertices gather in
 * a small ring until the shape has enough of them. Values that cannot be honoured are reported to
 * the faults object and skipped.
 */
#include "platform/gfx/raster/register_file.h"

#include <utility>

namespace platform::gfx {

namespace {

using gs::Reg;
using gs::Shape;

// An unknown shape counts two vertices as well, and so gets as far as drawQueue, which reports it.
constexpr int verticesOf(Shape shape) {
    return shape == Shape::Triangle || shape == Shape::Strip || shape == Shape::Fan ? 3 : 2;
}

Surface paletteSurface(const gs::Tex0& tex0) {
    return Surface::at(tex0.clutBlock, 1, gs::Format::Ct32);
}

Rect paletteArea(const gs::Tex0& tex0) {
    return tex0.format == gs::Format::T4 ? Rect{0, 0, 8, 2} : Rect{0, 0, 16, 16};
}

// Copies eight colours at a time, since the table is not stored in index order but each run of
// eight lies in one row. A position counts along rows of 16, so 16 means column 0 of row 1. A
// 16-colour table leaves the other 240 entries at zero, which lets whole palettes be compared.
Palette readPalette(Renderer& renderer, const gs::Tex0& tex0) {
    const Surface surface = paletteSurface(tex0);
    const Rect area = paletteArea(tex0);
    const LocalMemory& memory = renderer.memoryToRead(surface.pages(area));
    Palette palette{};
    for (int first = 0; first < area.area(); first += 8) {
        const int position = gs::clutPosition(first);
        memory.readRow(surface, position % 16, position / 16, 8, reinterpret_cast<u8*>(palette.data()), first);
    }
    return palette;
}

}  // namespace

void RegisterFile::reset() {
    values_ = {};
    // The pointers must not be null, because latchPalette compares a new table with the one they
    // hold. The cleared sources have `read` false and so match no real source: the next indexed
    // Tex0 reads its table from memory.
    palettes_.fill(std::make_shared<Palette>());
    paletteSources_ = {};
    stateChanged_ = true;
    upload_ = {};
    setPrim({});
}

void RegisterFile::write(u8 address, u64 value) {
    // The registers of the second context lie one address above those of the first. If the address
    // below names such a register, the switch sees that name, while store still gets the real
    // address and keeps the contexts apart.
    const auto before = static_cast<Reg>(address - 1);
    const Reg reg = gs::isPerContext(before) ? before : static_cast<Reg>(address);
    switch (reg) {
        case Reg::Prim: return setPrim(gs::decode<gs::Prim>(value));
        case Reg::Rgbaq: return setColor(gs::decode<gs::Rgbaq>(value));
        case Reg::St: return setSt(gs::decode<gs::St>(value));
        case Reg::Uv: return setUv(gs::decode<gs::Uv>(value));
        case Reg::Fog: return setFog(value >> 56);
        case Reg::Xyzf2:
        case Reg::Xyzf3: {
            const auto position = gs::decode<gs::Xyzf2>(value);
            // The fog goes first, as addVertex copies the current one into the vertex.
            setFog(position.fog);
            return addVertex(position.x, position.y, position.z, reg == Reg::Xyzf2);
        }
        case Reg::Xyz2:
        case Reg::Xyz3: {
            const auto position = gs::decode<gs::Xyz2>(value);
            return addVertex(position.x, position.y, position.z, reg == Reg::Xyz2);
        }
        case Reg::Tex0:
            // The colours are taken when Tex0 is written, so later changes to that memory do not
            // show until it is written again. The difference of the addresses is the context, 0 or
            // 1.
            latchPalette(address - base::toNumber(reg), gs::decode<gs::Tex0>(value));
            return store(address, value);
        case Reg::Clamp:
        case Reg::Tex1:
        case Reg::XyOffset:
        case Reg::TexA:
        case Reg::FogCol:
        case Reg::Scissor:
        case Reg::Alpha:
        case Reg::Test:
        case Reg::Frame:
        case Reg::Zbuf:
        case Reg::BitBltBuf:
        case Reg::TrxPos:
        case Reg::TrxReg: return store(address, value);
        case Reg::TrxDir:
            if (gs::decode<gs::TrxDir>(value).direction != gs::Direction::Upload) {
                return faults_.skip("a packet asks for a transfer that is no upload");
            }
            return openUpload();
        case Reg::Nop:
        case Reg::TexFlush:
        case Reg::ColClamp:
        case Reg::Pabe: return;
        default: return faults_.skip("unknown register 0x%02x", address);
    }
}

void RegisterFile::store(u8 address, u64 value) {
    // Writing the same value again leaves the state alone, which saves the batch a new entry. The
    // |= keeps a change that has not been resolved yet.
    stateChanged_ |= values_[address] != value;
    values_[address] = value;
}

// Vertices of an unfinished primitive are dropped, even if the new value equals the old. The
// context stays part of the stored value, so switching it makes the next vertex resolve the state
// from the other set of registers.
void RegisterFile::setPrim(const gs::Prim& prim) {
    prim_ = prim;
    queued_ = 0;
    slot_ = 0;
    // The shape is no part of the state: clipping switches between strips and fans all the time.
    gs::Prim shading = prim;
    shading.shape = {};
    store(base::toNumber(Reg::Prim), gs::bits(shading));
}

void RegisterFile::latchPalette(int context, const gs::Tex0& tex0) {
    if (!gs::isIndexed(tex0.format)) {
        return;
    }
    // Most meshes set the same colour table again and again.
    const PageSet pages = paletteSurface(tex0).pages(paletteArea(tex0));
    PaletteSource source{true, tex0.clutBlock, tex0.format == gs::Format::T4, renderer_.writesTo(pages)};
    // The renderer counts the writes of a batch when it is submitted, so those of the open batch
    // do not show in the count and are asked for separately.
    if (source == paletteSources_[context] && !renderer_.openBatchWrites(pages)) {
        return;
    }
    const Palette palette = readPalette(renderer_, tex0);
    source.writes = renderer_.writesTo(pages);  // those that it waited for count too
    paletteSources_[context] = source;
    // A table that was read again but holds the same colours keeps its pointer and the state.
    // Changed colours go into a new object, since states in queued batches may still share the old
    // one.
    if (palette != *palettes_[context]) {
        palettes_[context] = std::make_shared<Palette>(palette);
        stateChanged_ = true;
    }
}

void RegisterFile::resolveState() {
    const DrawRegisters registers{prim_,
                                  current<gs::Tex0>(),
                                  current<gs::Tex1>(),
                                  current<gs::Clamp>(),
                                  current<gs::TexA>(),
                                  current<gs::FogCol>(),
                                  current<gs::Alpha>(),
                                  current<gs::Test>(),
                                  current<gs::Frame>(),
                                  current<gs::Zbuf>(),
                                  current<gs::Scissor>()};
    // Cleared even if the state turns out not to be drawable. A bad format is thus reported once
    // per change and not for every vertex, and the vertices still pass through the queue.
    stateChanged_ = false;
    offset_ = current<gs::XyOffset>();
    drawable_ = false;
    if (registers.frame.format != gs::Format::Ct32 && registers.frame.format != gs::Format::Ct16) {
        faults_.skip("unknown frame format 0x%02x", base::toNumber(registers.frame.format));
    } else if (prim_.textured && gs::transferBits(registers.tex0.format) == 0) {
        faults_.skip("unknown texture format 0x%02x", base::toNumber(registers.tex0.format));
    } else {
        drawable_ = true;
        renderer_.setState(DrawState(registers, palettes_[base::toNumber(prim_.context)]));
    }
}

void RegisterFile::addVertex(u16 x, u16 y, u32 z, bool draws) {
    // This must come before the vertex is built, as resolveState also sets the offset subtracted
    // below.
    if (stateChanged_) {
        resolveState();
    }
    const int newest = slot_;
    // With uv coordinates q is 1, so the division by q further on leaves them as they are.
    queue_[newest] = {.s = prim_.uv ? static_cast<f32>(uv_.u) : st_.s,
                      .t = prim_.uv ? static_cast<f32>(uv_.v) : st_.t,
                      .q = prim_.uv ? 1 : rgbaq_.q,
                      .z = static_cast<f32>(z),
                      .x = static_cast<s32>(x - offset_.x),
                      .y = static_cast<s32>(y - offset_.y),
                      .color = rgbaq_.color,
                      .fog = static_cast<f32>(fog_)};

    // The queue is a ring, in which a fan keeps its centre.
    const int size = verticesOf(prim_.shape);
    // A fan fills the slots 0, 1, 2, 1, 2 and so on, as the comparison yields 1 for it; a strip
    // goes 0, 1, 2, 0.
    slot_ = newest + 1 < size ? newest + 1 : prim_.shape == Shape::Fan;
    if (++queued_ < size) {
        return;
    }
    const bool continues = prim_.shape == Shape::Strip || prim_.shape == Shape::Fan || prim_.shape == Shape::LineStrip;
    // A strip, a fan or a line strip keeps all but one of its vertices, so each further vertex
    // completes another primitive. This happens before `draws` is looked at: a vertex that draws
    // nothing still moves the queue on.
    queued_ = continues ? size - 1 : 0;
    if (draws && drawable_) {
        drawQueue(newest);
    }
}

// Finds the older vertices from the newest slot. In a strip with its newest vertex in slot 0, slot
// 1 holds the oldest and slot 2 the next. In a fan 3 - newest is the other of the slots 1 and 2.
// Lines and sprites pass the last vertex twice to fill the third place, which leaves their bounds
// unchanged.
void RegisterFile::drawQueue(int newest) {
    const Vertex& last = queue_[newest];
    switch (prim_.shape) {
        case Shape::Triangle:
        case Shape::Strip:
            return renderer_.draw(PrimitiveKind::Triangle, queue_[(newest + 1) % 3], queue_[(newest + 2) % 3], last);
        case Shape::Fan: return renderer_.draw(PrimitiveKind::Triangle, queue_[0], queue_[3 - newest], last);
        case Shape::Line:
        case Shape::LineStrip: return renderer_.draw(PrimitiveKind::Line, queue_[1 - newest], last, last);
        case Shape::Sprite: queue_[0].q = last.q; return renderer_.draw(PrimitiveKind::Sprite, queue_[0], last, last);
    }
    faults_.skip("unknown primitive %u", base::toNumber(prim_.shape));
}

void RegisterFile::openUpload() {
    const auto buffer = current<gs::BitBltBuf>();
    const auto position = current<gs::TrxPos>();
    const auto size = current<gs::TrxReg>();
    const Rect area{static_cast<int>(position.x), static_cast<int>(position.y),
                    static_cast<int>(position.x + size.width), static_cast<int>(position.y + size.height)};
    // The old upload is closed before the new one is checked. If the new one is refused, none is
    // open and feedImage drops the bytes that follow.
    if (closeUpload()) {
        faults_.skip("an upload was left open");
    }
    if (gs::transferBits(buffer.format) == 0) {
        faults_.skip("unknown upload format 0x%02x", base::toNumber(buffer.format));
    } else if (area.right > kCoordinateLimit || area.bottom > kCoordinateLimit) {
        faults_.skip("an upload is too large");
    } else {
        upload_ = Upload(Surface::at(buffer.block, buffer.bufferWidth, buffer.format), area);
    }
}

void RegisterFile::feedImage(std::span<const u8> bytes) {
    if (upload_.open()) {
        renderer_.feed(upload_, bytes);
    }
}

bool RegisterFile::closeUpload() {
    return std::exchange(upload_, {}).open();
}

}  // namespace platform::gfx
