// What banks and music data slots share: a file that is read into a heap in the background, and the stream archive that
// goes with it.
#pragma once

#include "base/bytes.h"

class cHeap;
enum class eDvdId : u32;

class SoundFile {
public:
    // False when the file is missing or the read cannot be queued.
    bool startRead(std::string_view path, cHeap& heap);
    bool isReading() const;
    Bytes bytes() const { return bytes_; }
    // Gives everything from `size` on back to the heap.
    void trim(u32 size);
    // Cancels the read, if it still runs, and frees the memory.
    void free();

private:
    Bytes bytes_;
    eDvdId readId_{};
};

// Starts loading an archive of the disc as a partition. False, with a logged line, when it is missing or bad.
bool StartStreamPartition(s32 partition, std::string_view path);
void ForgetStreamPartition(s32 partition);
bool IsStreamPartitionLoading(s32 partition);
bool IsStreamPartitionLoaded(s32 partition);
