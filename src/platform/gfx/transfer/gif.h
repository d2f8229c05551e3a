// The GIF: reads tags and their data and writes the rasteriser's registers. Data may arrive in any number of pieces.
#pragma once

#include "platform/gfx/raster/register_file.h"
#include "platform/gfx/tags.h"

namespace platform::gfx {

class Gif {
public:
    Gif(RegisterFile& registers, Faults& faults) : registers_(registers), faults_(faults) {}

    void feed(std::span<const Quad> quads);
    // Stops after the data of a tag marked `last`, and tells whether it got that far.
    bool feedPacket(std::span<const Quad> quads);

    // Drops an unfinished tag and tells whether there was one.
    bool close();

private:
    // Reads a tag or its data, and answers the quadwords after them.
    std::span<const Quad> step(std::span<const Quad> quads);
    void readTag(const Quad& quad);
    void writePacked(std::span<const Quad> quads);
    void writeVertex(const Quad* quads);
    void writeRegister(const Quad& quad);
    void writeSt(const std::array<u32, 4>& words);
    void writeXyzf2(const std::array<u32, 4>& words);

    RegisterFile& registers_;
    Faults& faults_;
    gif::Tag tag_;
    std::size_t remaining_ = 0;  // quadwords of the tag's data
    int listIndex_ = 0;
    f32 q_ = 1;  // comes with a packed St and goes with the next Rgbaq
};

}  // namespace platform::gfx
