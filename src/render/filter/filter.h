// The screen filters: glow, glare, tone curves, depth fog, tint and blur, afterimage, sepia and grey. Each frame the
// selected effects go into one packet that redraws the finished 3D picture. There is one instance, `cFilter_tag`; rooms
// set its parameters through their "FI2" chunk, and modules directly.
#pragma once

#include "platform/gfx/packet_writer.h"
#include "render/filter/filter_format.h"

// A colour for each value of an 8-bit index.
using FilterClut = std::array<u32, 256>;

enum class FilterView : u64 {
    Alpha = 0x1,
    Depth = 0x2,
    Grey = 0x4,
    NoChunk = 0x8,  // a room came without "FI2"
};

enum class RampIndex : u8 {
    Linear,
    Depth,  // bent by the field of view, and every eighth index never occurs
};

enum class ColorChannel : u8 { Red, Green, Blue };

struct FilterParams {
    Flags<FilterEffect> effects;
    f32 blurStart = 0;  // view depths
    f32 blurEnd = 0;
    u8 afterimageStrength = 0;  // out of 128
    std::array<u8, 2> afterimageSpare{};
    FilterRamps ramps;
    FilterRamp toneColors;  // of sepia and grey; not in the records
    u8 spareByte = 0;
    u8 glowIterations = 0;
    u16 eventBlurStart = 0;  // view depths in hundredths
    u16 eventBlurEnd = 0;
    u16 glowStep = 0;  // sixteenths of a pixel
};

struct FilterPass;

class classCFILTER_TAG {
public:
    // Game initialisation: switches the effects off.
    void clear();
    // Room set-up, in this order.
    void loadData();
    void roomInit() {}
    // Every frame, in this order.
    void initialize();
    void Filter_main();

    // Takes the parameters of a light set and answers its record; null, and no change, for a set that does not exist.
    FilterRecord* setRecord(u32 lightSet);
    static void saveRecord(FilterRecord& record, const FilterParams& from);

    // `fill` goes to the indices that never occur.
    static void buildRampClut(const FilterRamp& ramp, FilterClut& table, RampIndex index, u32 fill);

    Flags<FilterView> views;
    FilterParams params;
    u8 toneBlend = 0;  // both 0 while neither sepia nor grey shows
    u16 toneWidth = 0;

private:
    // The packet (filter_packet.cpp).
    void beginTag(bool eop, u64 registers = gif::registerList(gs::Reg::AddressData));
    template <typename... Registers>
    void addReg(const Registers&... values) {
        packet_.set(values...);
    }
    void addRegST(f32 s, f32 t) { addReg(gs::St{s, t}); }
    void endTag();
    void sendPacket();
    void uploadClut(int block, const FilterClut& table);
    void uploadClutChannel(int block, FilterClut& table, ColorChannel channel);
    void drawPass(const FilterPass& pass);
    void drawIfItFits(void (classCFILTER_TAG::*effect)());
    void setUpDrawing();
    void restoreDrawing();

    // Glow and glare, on the half-size work buffers (filter_glow.cpp). Offsets are in sixteenths of a pixel.
    void copyWork(int from, int to);
    void fillWork(int buffer);
    void copyWorkOffset(int from, int to, int x, int y);
    void blendWorkOffset(int from, int to, int x, int y, int factor);
    void addWorkOffset(int from, int to, int x, int y, int factor);
    void shrinkAndIndex(int stripWidth, const FilterRamp& brightness);
    void spreadGlow(int distance);
    void drawGlow();
    void drawCrossGlare();

    // Effects by depth (filter_depth.cpp).
    void prepareDepth();
    void drawDepthTint();
    void drawDepthFog();
    void blurByDepth(const FilterClut& table);
    void drawDepthBlur();
    void drawEventBlur();
    void drawDepthView();

    // Effects by colour (filter_tone.cpp).
    void scaleChannels(FilterClut table, FilterPass pass);
    void showIndices(const FilterClut& table, int stripWidth);
    void drawAfterimage();
    void drawToneCurve();
    void drawAlphaView();
    void drawGreyView();
    void drawSepia();

    gs::PacketWriter packet_;
    int jitter_ = 0;  // 0 or 1: shifts every other blurring pass by a texel, so that the drift cancels
    FilterChunk chunk_;
};

extern classCFILTER_TAG cFilter_tag;

// A table that modules build for their own passes.
enum class FilterTable : s32 { Glow, Tone, Tint, Depth, Fog, Module, ToneColors };

struct FilterSharedClut {
    FilterClut table{};
    FilterClut staged{};  // in the order of an upload
};

// Builds the shared table, which lies where DMA reaches it, and answers it.
const FilterSharedClut& Fil_clut_set(FilterTable which);
