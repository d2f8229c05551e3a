// Vector unit 1 as its programs see it. The programs are native code that the game registers under an id: an MPG upload
// whose first instruction is `vif::programName(id)` loads one, MSCAL at the load address starts it, and each MSCNT runs
// one batch. They run on the thread that sends the chain.
#pragma once

#include <array>
#include <bit>

#include "platform/gfx/bit_fields.h"

namespace platform::gfx {

// One quadword of data memory: four words that a program reads as floats or as integers.
struct alignas(16) VuQuad {
    std::array<u32, 4> words{};

    constexpr std::array<float, 4> floats() const { return std::bit_cast<std::array<float, 4>>(words); }
    constexpr std::array<s32, 4> ints() const { return std::bit_cast<std::array<s32, 4>>(words); }

    // To and from any 16-byte plain type: a Quad, a vector, a SIMD register.
    template <class T>
    constexpr T as() const {
        return std::bit_cast<T>(words);
    }
    template <class T>
    constexpr void set(const T& value) {
        words = std::bit_cast<std::array<u32, 4>>(value);
    }
};

class Vu1 {
public:
    static constexpr int kMemorySize = 1024;

    // Data memory, which lasts between packets. Addresses wrap, so any number is safe.
    VuQuad& operator[](int address) { return memory_[address & (kMemorySize - 1)]; }
    const VuQuad& operator[](int address) const { return memory_[address & (kMemorySize - 1)]; }

    // The address of the batch buffer that the running program works on.
    int top() const { return top_; }

    // Sends the GIF packet at `address`, up to the end of the first tag marked `last`. It has been read on return.
    virtual void kick(int address) = 0;

protected:
    ~Vu1() = default;

    std::array<VuQuad, kMemorySize> memory_{};
    int top_ = 0;
};

// What a program keeps in registers between its start and its batches are its members.
class Vu1Program {
public:
    virtual void start(Vu1& vu) = 0;
    virtual void runBatch(Vu1& vu) = 0;

protected:
    ~Vu1Program() = default;
};

inline constexpr u32 kVu1ProgramIds = 64;

// `id` is below kVu1ProgramIds. The program must outlive its use; it stays registered when the device is reset.
// Safe to call from a static initialiser.
void registerVu1Program(u32 id, Vu1Program& program);

}  // namespace platform::gfx
