/*
 * Works through a ring of 16 copies, of which only `current_` is in progress; it is null when the
 * ring is empty. A push answers a ticket, and `Move` steps the current copy, removing it when
 * finished and going on to the next in the same call. A ticket is done once no entry holds it,
 * which is also so after `Cancel`. The source is read in pieces over several steps, so it must
 * stay in place until then.
 */
#include "sound/effect/spu_trans.h"

#include "platform/audio/iop_memory.h"

using namespace platform::audio;

cSpuTrans SpuTrans;

namespace {

constexpr u32 kLargestBuffer = 0x20000;
constexpr u32 kSmallestBuffer = 0x400;  // without room for two of these, the copy waits

}  // namespace

bool cSpuTrans::IsFull() const {
    return std::ranges::find(ring_, Ticket{0}, &Entry::ticket) == ring_.end();
}

cSpuTrans::Ticket cSpuTrans::PushIop(Bytes source, u32& iopAddress) {
    // The queue is tested before memory is allocated, because nobody would free it after a failed
    // push. The memory is the caller's from then on: `remove` frees only the bounce buffers.
    iopAddress = IsFull() ? 0 : iopAllocate(static_cast<u32>(source.size()));
    return iopAddress != 0 ? push(Kind::ToIop, source, iopAddress) : 0;
}

cSpuTrans::Ticket cSpuTrans::PushSpu(Bytes source, u32 spuAddress) {
    return push(Kind::ToSpu, source, spuAddress);
}

cSpuTrans::Ticket cSpuTrans::push(Kind kind, Bytes source, u32 destination) {
    Entry* entry = current_ ? nextAfterCurrent(false) : ring_.data();
    if (!entry) {
        return 0;
    }
    // Ticket 0 means none, so the count skips it when it wraps.
    if (++lastTicket_ == 0) {
        lastTicket_ = 1;
    }
    *entry = {.ticket = lastTicket_, .kind = kind, .source = source, .destination = destination};
    if (!current_) {
        current_ = entry;
    }
    return lastTicket_;
}

cSpuTrans::Entry* cSpuTrans::nextAfterCurrent(bool used) {
    for (std::size_t step = 1; step < ring_.size(); ++step) {
        Entry& entry = ring_[(current_ - ring_.data() + step) % ring_.size()];
        if ((entry.ticket != 0) == used) {
            return &entry;
        }
    }
    return nullptr;
}

bool cSpuTrans::IsDone(Ticket ticket) const {
    return ticket == 0 || std::ranges::find(ring_, ticket, &Entry::ticket) == ring_.end();
}

void cSpuTrans::Cancel(Ticket ticket) {
    if (!IsDone(ticket)) {
        remove(*std::ranges::find(ring_, ticket, &Entry::ticket));
    }
}

void cSpuTrans::remove(Entry& entry) {
    entry.freeBuffers();
    entry = {};
    if (current_ == &entry) {
        current_ = nextAfterCurrent(true);
    }
}

void cSpuTrans::Move() {
    while (current_ && (current_->kind == Kind::ToIop ? current_->stepToIop() : current_->stepToSpu())) {
        remove(*current_);
    }
}

bool cSpuTrans::Entry::stepToIop() {
    if (started) {
        return iopCopyDone(copyId);
    }
    copyId = iopCopy(destination, source);
    started = true;
    // The first step only starts the copy; whether it has finished is asked from the next step on.
    return false;
}

bool cSpuTrans::Entry::stepToSpu() {
    // Without buffers the entry stays current and tries again at the next step, so the copies
    // behind it wait as well.
    started = started || allocateBuffers();
    if (!started) {
        return false;
    }
    for (BounceBuffer& buffer : buffers) {
        stepBuffer(buffer);
    }
    // Counts what has arrived, not what was sent. An empty source is finished in the step that
    // gets its buffers.
    return bytesDone == source.size();
}

bool cSpuTrans::Entry::allocateBuffers() {
    // Tries 0x20000, then 0x10000, and so on down to 0x400. A size is good only if both buffers
    // fit, so a single one is given back before the next try.
    for (bufferSize = kLargestBuffer; bufferSize >= kSmallestBuffer; bufferSize /= 2) {
        for (BounceBuffer& buffer : buffers) {
            buffer.address = iopAllocate(bufferSize);
        }
        if (buffers[0].address != 0 && buffers[1].address != 0) {
            return true;
        }
        freeBuffers();
    }
    return false;
}

void cSpuTrans::Entry::freeBuffers() {
    for (BounceBuffer& buffer : buffers) {
        iopFree(buffer.address);
        buffer = {};
    }
}

void cSpuTrans::Entry::stepBuffer(BounceBuffer& buffer) {
    switch (buffer.state) {
        case BufferState::Idle:
            // The buffer keeps its own offset, since the other one moves `bytesSent` on. With
            // 0x50000 bytes and buffers of 0x20000, the two take offsets 0 and 0x20000, and the
            // first to be idle again takes the last 0x10000 at 0x40000.
            buffer.offset = bytesSent;
            buffer.size = std::min(static_cast<u32>(source.size()) - bytesSent, bufferSize);
            if (buffer.size == 0) {
                buffer.state = BufferState::Done;
                break;
            }
            buffer.copyId = iopCopy(buffer.address, source.sub(buffer.offset, buffer.size));
            bytesSent += buffer.size;
            buffer.state = BufferState::Loading;
            break;
        case BufferState::Loading:
            // The status call does not say which transfer it means, so only one buffer at a time
            // may be on its way to sound RAM.
            if (iopCopyDone(buffer.copyId) && !spuBusy) {
                soundCall(SoundCall::Transfer, buffer.address, destination + buffer.offset, buffer.size);
                spuBusy = true;
                buffer.state = BufferState::Playing;
            }
            break;
        case BufferState::Playing:
            if (soundCall(SoundCall::TransferStatus) == kTransferFinished) {
                bytesDone += buffer.size;
                spuBusy = false;
                buffer.state = bytesSent < source.size() ? BufferState::Idle : BufferState::Done;
            }
            break;
        case BufferState::Done: break;
    }
}
