// The memory card: a few save slots, each one file in the save folder. A slot is replaced whole or not at all, whenever
// the process dies and whatever the disk does.
#pragma once

#include <span>

#include "base/types.h"

namespace platform::card {

inline constexpr u32 kSlotCount = 4;

enum class ReadResult { Ok, Empty, WrongSize, Failed };

// False when the save folder cannot be written to. It need not exist yet.
bool isWritable();

// The file must have exactly the size of `out`, which is left alone unless the result is Ok.
ReadResult read(u32 slot, std::span<u8> out);

// True once the data are on the disk. A failure is logged, and never leaves the slot without a whole save.
bool write(u32 slot, std::span<const u8> data);

}  // namespace platform::card
