/*
 * Runs native programs in place of uploaded instructions: an upload names a registered program,
 * load() files it under its address, and start() looks it up there. Both start() and runBatch()
 * swap the batch buffers first, so a program works on what was just unpacked while later unpacks
 * fill the other buffer.
 */
#include "platform/gfx/transfer/vector_unit.h"

#include "platform/kernel/log.h"

namespace platform::gfx {

namespace {

constinit std::array<Vu1Program*, kVu1ProgramIds> registered{};

}  // namespace

void registerVu1Program(u32 id, Vu1Program& program) {
    if (id >= kVu1ProgramIds) {
        panic("vector unit program id %u is too large", id);
    }
    registered[id] = &program;
}

void VectorUnit::load(int address, int instructions, u64 firstInstruction) {
    // Forgets programs that begin inside the new range: 10 instructions at 0 clear 0 to 9, but not
    // 10.
    loaded_.erase(loaded_.lower_bound(address), loaded_.lower_bound(address + instructions));
    const auto id = static_cast<u32>(firstInstruction);
    // Rebuilding the name from its low half checks the mark in the high half. An upload without a
    // name only clears its range.
    if (firstInstruction != vif::programName(id)) {
        return;
    }
    if (id >= kVu1ProgramIds || !registered[id]) {
        return faults_.skip("unknown vector unit program %u", id);
    }
    loaded_[address] = registered[id];
}

void VectorUnit::start(int address) {
    swapBuffers();
    const auto found = loaded_.find(address);
    running_ = found != loaded_.end() ? found->second : nullptr;
    if (!running_) {
        return faults_.skip("no vector unit program at %u", address);
    }
    running_->start(*this);
}

void VectorUnit::runBatch() {
    swapBuffers();
    if (running_) {
        running_->runBatch(*this);
    }
}

void VectorUnit::setOffset(int distance) {
    offset_ = distance;
    second_ = false;
}

void VectorUnit::swapBuffers() {
    // With base 0x10 and offset 0x100, successive swaps set top_ to 0x10, 0x110, 0x10.
    top_ = filling() & (kMemorySize - 1);
    second_ = !second_;
}

void VectorUnit::kick(int address) {
    const std::span<const Quad> all(reinterpret_cast<const Quad*>(memory_.data()), kMemorySize);
    const std::size_t first = address & (kMemorySize - 1);
    // A packet may run past the end of memory and go on at address 0; the Gif keeps its state
    // between the two calls.
    if (!gif_.feedPacket(all.subspan(first)) && !gif_.feedPacket(all.first(first))) {
        gif_.close();
        faults_.skip("a vector unit program sent a packet without an end");
    }
}

}  // namespace platform::gfx
