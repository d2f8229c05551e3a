// The two memories beyond main memory that sound needs: the I/O processor's heap, and the sound RAM that the voices
// play from, which is reached only through that heap. Copies finish at once.
#pragma once

#include "base/bytes.h"

namespace platform::audio {

// 0 is never handed out.
using IopAddress = u32;
using SoundAddress = u32;

inline constexpr u32 kIopHeapSize = 2 << 20;
inline constexpr u32 kSoundRamSize = 2 << 20;

// Answers 0 when the heap has no room.
IopAddress iopAllocate(u32 size);
void iopFree(IopAddress address);
u32 iopBytesInUse();

// The allocation that starts at `address`; absent when there is none.
Bytes iopBlock(IopAddress address);

// Starts a copy to the start of an allocation and answers its id.
u32 iopCopy(IopAddress destination, Bytes source);
bool iopCopyDone(u32 copyId);

Bytes soundRam();

// The remote calls of the I/O processor's sound library.
enum class SoundCall : u32 {
    Transfer = 0x80d0,        // copies `size` bytes from `source` to `destination`
    TransferStatus = 0x80f0,  // answers kTransferFinished once that copy is done
};

inline constexpr s32 kTransferFinished = 1;

s32 soundCall(SoundCall function, IopAddress source = 0, SoundAddress destination = 0, u32 size = 0);

}  // namespace platform::audio
