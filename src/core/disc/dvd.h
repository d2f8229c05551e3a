// `cDvd`: the read queue, through which every file is loaded, one at a time and by priority. The frame loop serves it.
//
//     Bytes file;
//     Dvd.CheckSleep(Dvd.ReadAlloc("etc/core.dat", &file, SystemHeap));  // `file` stays absent if there is none
//
// Buffers belong to the callers, who give them back with `cHeap::free(file.data())`. A read that fails logs a line and
// leaves its buffer zeroed.
#pragma once

#include <array>

#include "base/bytes.h"
#include "core/disc/file_table_format.h"

class cHeap;

namespace platform {
struct ArchiveFile;
}

// A request's handle. Several requests may share one.
enum class eDvdId : u32 { None = 0 };

class cDvd {
public:
    enum class Status { Finished = 0, Queued = 1, Active = 2 };

    void init() { *this = {}; }

    // These answer eDvdId::None when nothing was queued. `*out` is set at once, and is filled when the request has
    // finished. An `id` of None takes a new handle, a `size` of 0 means the whole file, and larger priorities go first.
    eDvdId ReadAlloc(std::string_view path, Bytes* out, cHeap& heap, eDvdId id = eDvdId::None, u32 size = 0,
                     u32 startSector = 0, u32 priority = 0);
    eDvdId ReadAllocSize(std::string_view path, Bytes* out, cHeap& heap, eDvdId id = eDvdId::None,
                         u32* allocatedSize = nullptr, u32 startSector = 0, u32 priority = 0);
    // Into the caller's buffer, from its first 64-byte boundary. Whole sectors must fit.
    eDvdId Read(std::string_view path, Bytes destination, eDvdId id = eDvdId::None, u32 size = 0, u32 startSector = 0,
                u32 priority = 0);

    Status Check(eDvdId id) const;
    bool isFinished(eDvdId id) const { return Check(id) == Status::Finished; }
    // Serves the queue itself, so no frame passes.
    void CheckWait(eDvdId id);
    // For tasks: sleeps until the request has finished, and one frame more.
    void CheckSleep(eDvdId id) const;
    void WaitAll();

    bool Cancel(eDvdId id);
    void CancelAll();

    static bool FileExist(std::string_view path);

    void service();

    // The drive watch: holds from the opening of the tray until a while after it has closed.
    bool checkDrive();
    bool isHold() const { return hold_; }

private:
    enum class State { Idle, Select, Reading };

    struct Request {
        eDvdId id = eDvdId::None;  // None: the slot is free
        s32 entry = 0;
        u32 priority = 0;
        u32 startSector = 0;
        u32 sectorCount = 0;
        u32 fileSize = 0;
        bool allocated = false;
        Bytes buffer;
        std::array<char, kMaxPathLength + 1> path{};

        bool inUse() const { return id != eDvdId::None; }
        std::size_t bufferSize() const;
        Bytes content() const;
    };

    std::optional<Request> prepare(std::string_view path, eDvdId id, u32 size, u32 startSector, u32 priority);
    eDvdId enqueue(const Request& request);
    bool isActive() const { return reader_ != nullptr; }
    void sortRequests();
    void selectNext();
    void pollActive();
    void failFirst();
    void finishFirst();

    std::array<Request, 32> requests_{};       // the active one is the first
    platform::ArchiveFile* reader_ = nullptr;  // of the active request
    u32 lastId_ = 0;
    State state_ = State::Idle;
    bool hold_ = false;
    u32 holdCount_ = 0;
};

extern cDvd Dvd;
