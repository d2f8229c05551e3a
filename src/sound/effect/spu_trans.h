// `SpuTrans`, the queue of copies from main memory to the I/O processor and on to sound RAM. It serves one at a time,
// in order, a step each frame.
#pragma once

#include <array>

#include "base/bytes.h"

class cSpuTrans {
public:
    // 0 is none, and counts as done.
    using Ticket = u32;

    bool IsFull() const;
    // Allocates the destination too. Both answer 0 when the queue is full, this one also without memory.
    Ticket PushIop(Bytes source, u32& iopAddress);
    Ticket PushSpu(Bytes source, u32 spuAddress);
    bool IsDone(Ticket ticket) const;
    // The source is not read again.
    void Cancel(Ticket ticket);
    void Move();

private:
    enum class Kind { ToIop, ToSpu };
    enum class BufferState { Idle, Loading, Playing, Done };

    // Sound RAM is filled through two of these, so that one loads while the other empties.
    struct BounceBuffer {
        BufferState state = BufferState::Idle;
        u32 address = 0;
        u32 copyId = 0;
        u32 offset = 0;  // of what it holds, within the source
        u32 size = 0;
    };

    struct Entry {
        Ticket ticket = 0;  // 0 while the entry is unused
        bool started = false;
        Kind kind = Kind::ToIop;
        Bytes source;
        u32 destination = 0;
        u32 copyId = 0;
        std::array<BounceBuffer, 2> buffers{};
        u32 bufferSize = 0;
        u32 bytesSent = 0;
        u32 bytesDone = 0;
        bool spuBusy = false;

        // These answer whether the copy has finished.
        bool stepToIop();
        bool stepToSpu();
        bool allocateBuffers();
        void stepBuffer(BounceBuffer& buffer);
        void freeBuffers();
    };

    Ticket push(Kind kind, Bytes source, u32 destination);
    Entry* nextAfterCurrent(bool used);
    void remove(Entry& entry);

    std::array<Entry, 16> ring_{};
    Entry* current_ = nullptr;
    Ticket lastTicket_ = 1;
};

extern cSpuTrans SpuTrans;
