// Vector unit 1 from the outside: which programs are loaded where, which one runs, and its two batch buffers.
#pragma once

#include <map>

#include "platform/gfx/transfer/gif.h"
#include "platform/gfx/vu1.h"

namespace platform::gfx {

class VectorUnit final : public Vu1 {
public:
    VectorUnit(RegisterFile& registers, Faults& faults) : gif_(registers, faults), faults_(faults) {}

    // Instructions replace the programs that were loaded at their addresses.
    void load(int address, int instructions, u64 firstInstruction);
    void start(int address);
    void runBatch();

    void setBase(int address) { base_ = address; }
    void setOffset(int distance);
    // The address of the batch buffer that unpacks fill.
    int filling() const { return base_ + (second_ ? offset_ : 0); }

    void kick(int address) override;

private:
    void swapBuffers();

    Gif gif_;  // a path of its own, so a kick does not disturb an open tag of the chain
    Faults& faults_;
    std::map<int, Vu1Program*> loaded_;  // by address
    Vu1Program* running_ = nullptr;
    int base_ = 0;
    int offset_ = 0;
    bool second_ = false;
};

}  // namespace platform::gfx
