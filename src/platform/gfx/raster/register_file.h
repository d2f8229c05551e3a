// The rasteriser as the GIF sees it: registers that last across packets and frames, the queue that turns vertices into
// primitives, the latched colour tables and the open upload.
#pragma once

#include "platform/gfx/faults.h"
#include "platform/gfx/memory/upload.h"
#include "platform/gfx/raster/renderer.h"

namespace platform::gfx {

class RegisterFile {
public:
    RegisterFile(Renderer& renderer, Faults& faults) : renderer_(renderer), faults_(faults) { reset(); }

    void reset();
    void write(u8 address, u64 value);

    // What the vertex registers do, for packed data.
    void setPrim(const gs::Prim& prim);
    void setSt(const gs::St& st) { st_ = st; }
    void setUv(const gs::Uv& uv) { uv_ = uv; }
    void setColor(const gs::Rgbaq& rgbaq) { rgbaq_ = rgbaq; }
    void setFog(u8 fog) { fog_ = fog; }
    void addVertex(u16 x, u16 y, u32 z, bool draws);

    void feedImage(std::span<const u8> bytes);
    // Drops an unfinished upload and tells whether there was one.
    bool closeUpload();

private:
    template <typename Register>
    Register current() const {
        return gs::decode<Register>(values_[gs::write(Register::kReg, 0, prim_.context).high]);
    }

    void store(u8 address, u64 value);
    void latchPalette(int context, const gs::Tex0& tex0);
    void openUpload();
    void resolveState();
    void drawQueue(int newest);

    Renderer& renderer_;
    Faults& faults_;

    std::array<u64, 256> values_{};
    std::array<std::shared_ptr<const Palette>, 2> palettes_;  // by context
    // Where each was read from, and the count of writes to those pages then.
    struct PaletteSource {
        bool read = false;
        gs::Number block = 0;
        bool small = false;
        u64 writes = 0;
        bool operator==(const PaletteSource&) const = default;
    };
    std::array<PaletteSource, 2> paletteSources_{};
    bool stateChanged_ = true;
    bool drawable_ = false;  // the state names formats that the device has
    gs::XyOffset offset_;
    Upload upload_;

    gs::Prim prim_;
    gs::Rgbaq rgbaq_;
    gs::St st_;
    gs::Uv uv_;
    u8 fog_ = 0;

    std::array<Vertex, 3> queue_;
    int queued_ = 0;  // since the primitive began, up to the size of the queue
    int slot_ = 0;    // of the next vertex
};

}  // namespace platform::gfx
