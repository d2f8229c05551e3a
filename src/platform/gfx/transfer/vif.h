// VIF1: one stream of codes and their data, which fills vector unit 1, runs its programs and passes data on to the GIF.
#pragma once

#include <vector>

#include "platform/gfx/transfer/vector_unit.h"

namespace platform::gfx {

class Vif {
public:
    Vif(VectorUnit& unit, Gif& gif, Faults& faults) : unit_(unit), gif_(gif), faults_(faults) {}

    void feed(std::span<const u32> words);

    // Drops an unfinished code and tells whether there was one.
    bool close();

private:
    vif::Command command() const { return static_cast<vif::Command>(code_ >> 24 & 0x7f); }
    int immediate() const { return code_ & 0xffff; }
    int address() const { return code_ & 0x3ff; }
    int count() const;

    void readCode(vif::Code code);
    void takeData(std::span<const u32> words);
    void passToGif(std::span<const u32> words);
    void runWithData(const u32* data);
    template <typename Element, int kElements>
    void unpack(const u32* data);

    VectorUnit& unit_;
    Gif& gif_;
    Faults& faults_;
    vif::Code code_ = vif::kNop;
    std::size_t remaining_ = 0;  // words of the code's data
    std::vector<u32> held_;      // data that has come but cannot be used yet
    int stride_ = 1;
    int written_ = 1;
};

}  // namespace platform::gfx
