/*
 * Queues reads of disc files in a fixed array of requests and carries them out one at a time.
 * prepare looks the file up and fills in a request, enqueue copies it into a free slot, and
 * selectNext sorts the queue and starts the first request. From then on service must be called for
 * the queue to advance: it polls the reader and, when a read ends, finishes the first request and
 * starts the next. While reader_ is set, the first slot belongs to the read in progress, so
 * sorting waits until the reader is closed.
 */
#include "core/disc/dvd.h"

#include "core/disc/dir.h"
#include "core/memory/heap.h"
#include "core/task/task.h"
#include "platform/disc/archive.h"
#include "platform/kernel/log.h"

cDvd Dvd;

namespace {

constexpr u32 kAllocatedAlignment = 128;
constexpr u32 kCallerAlignment = 64;
constexpr u32 kHoldPasses = 90;

}  // namespace

std::size_t cDvd::Request::bufferSize() const {
    return std::size_t{sectorCount} * platform::kSectorSize;
}

// An allocated buffer is trimmed to this when the read ends.
Bytes cDvd::Request::content() const {
    return buffer.sub(0, std::min<std::size_t>(fileSize, buffer.size()));
}

std::optional<cDvd::Request> cDvd::prepare(std::string_view path, eDvdId id, u32 size, u32 startSector, u32 priority) {
    // With no slot free, this blocks until the whole queue has been read, not just until one slot
    // opens up.
    if (std::ranges::all_of(requests_, &Request::inUse)) {
        WaitAll();
    }
    Request request{.id = id, .priority = priority, .startSector = startSector};
    request.entry = Dir.getFileIndex(path, &request.fileSize);
    if (request.entry == cDir::kNotFound) {
        return std::nullopt;
    }
    if (id == eDvdId::None) {
        // Zero is eDvdId::None, so a counter that wraps skips it: after 0xffffffff the sum is 0
        // and the handle becomes 1.
        lastId_ = std::max(lastId_ + 1, 1u);
        request.id = eDvdId{lastId_};
    }
    request.sectorCount = platform::sectorsFor(size != 0 ? size : request.fileSize);
    // The array starts zeroed and is one longer than the longest copy, so the text stays
    // terminated.
    path.copy(request.path.data(), kMaxPathLength);
    return request;
}

eDvdId cDvd::enqueue(const Request& request) {
    const auto slot = std::ranges::find_if_not(requests_, &Request::inUse);
    if (slot == requests_.end()) {
        return eDvdId::None;
    }
    *slot = request;
    platform::nameLoadedFile(request.content(), request.path.data());
    // A read in progress is not interrupted, whatever the new priority. With none in progress the
    // start is tried at once, and if the entry cannot be opened, the request is already gone when
    // its handle is returned.
    if (!isActive()) {
        selectNext();
    }
    return request.id;
}

eDvdId cDvd::ReadAlloc(std::string_view path, Bytes* out, cHeap& heap, eDvdId id, u32 size, u32 startSector,
                       u32 priority) {
    *out = {};
    std::optional<Request> request = prepare(path, id, size, startSector, priority);
    if (!request) {
        return eDvdId::None;
    }
    request->buffer = Bytes(_MemoryAlloc(request->bufferSize(), kAllocatedAlignment, heap), request->bufferSize());
    if (!request->buffer) {
        return eDvdId::None;
    }
    request->allocated = true;
    *out = request->content();
    return enqueue(*request);
}

eDvdId cDvd::ReadAllocSize(std::string_view path, Bytes* out, cHeap& heap, eDvdId id, u32* allocatedSize,
                           u32 startSector, u32 priority) {
    const eDvdId queued = ReadAlloc(path, out, heap, id, 0, startSector, priority);
    if (allocatedSize && queued != eDvdId::None) {
        *allocatedSize = base::alignUp(static_cast<u32>(out->size()), platform::kSectorSize);
    }
    return queued;
}

eDvdId cDvd::Read(std::string_view path, Bytes destination, eDvdId id, u32 size, u32 startSector, u32 priority) {
    std::optional<Request> request = prepare(path, id, size, startSector, priority);
    if (!request) {
        return eDvdId::None;
    }
    const auto address = reinterpret_cast<std::uintptr_t>(destination.data());
    // The start moves up to a 64-byte boundary: a destination at 0x1010 is used from 0x1040 and
    // loses 48 bytes. An unaligned buffer therefore needs up to 63 bytes beyond the whole sectors.
    request->buffer = destination.sub(base::alignUp(address, kCallerAlignment) - address, request->bufferSize());
    return request->buffer ? enqueue(*request) : eDvdId::None;
}

cDvd::Status cDvd::Check(eDvdId id) const {
    const auto found = std::ranges::find(requests_, id, &Request::id);
    // Free slots carry None as well, so without this test None would be found and reported as
    // queued. A shared handle is finished once the last request that carries it has left the
    // queue.
    if (id == eDvdId::None || found == requests_.end()) {
        return Status::Finished;
    }
    return isActive() && found == requests_.begin() ? Status::Active : Status::Queued;
}

void cDvd::CheckWait(eDvdId id) {
    while (!isFinished(id)) {
        service();
    }
}

void cDvd::CheckSleep(eDvdId id) const {
    // Nothing in this loop calls service, so something else must do so while the task sleeps.
    while (!isFinished(id)) {
        TaskSleep(1);
    }
    TaskSleep(1);
}

void cDvd::WaitAll() {
    // pollActive starts the next request before it returns, so reader_ is null here only when
    // nothing is left to read.
    while (isActive()) {
        service();
    }
}

bool cDvd::Cancel(eDvdId id) {
    if (!isActive() || id == eDvdId::None) {
        return false;
    }
    if (requests_.front().id == id) {
        platform::stopRead(*reader_);
        finishFirst();
        selectNext();
        return true;
    }
    const bool wasQueued = !isFinished(id);
    // The buffer stays with the caller at its untrimmed size. The next sort closes the gap.
    std::ranges::replace_if(
        requests_, [id](const Request& request) { return request.id == id; }, Request{});
    return wasQueued;
}

void cDvd::CancelAll() {
    if (isActive()) {
        platform::stopRead(*reader_);
        finishFirst();
    }
    requests_ = {};
    state_ = State::Idle;
}

bool cDvd::FileExist(std::string_view path) {
    return Dir.findNode(path) != nullptr;
}

void cDvd::service() {
    switch (state_) {
        case State::Idle:
            if (std::ranges::any_of(requests_, &Request::inUse)) {
                state_ = State::Select;
            }
            break;
        case State::Select: selectNext(); break;
        case State::Reading: pollActive(); break;
    }
}

void cDvd::pollActive() {
    switch (platform::pollRead(*reader_)) {
        case platform::ReadStatus::Reading: return;
        case platform::ReadStatus::Error: failFirst(); break;
        case platform::ReadStatus::Stopped:
        case platform::ReadStatus::Done: finishFirst(); break;
    }
    selectNext();
}

// Closes the gaps, then sorts by swapping: the order among equal priorities follows from that.
void cDvd::sortRequests() {
    const auto gaps = std::ranges::remove(requests_, eDvdId::None, &Request::id);
    std::ranges::fill(gaps, Request{});
    for (auto place = requests_.begin(); place != gaps.begin(); ++place) {
        // Among equals max_element finds the first, but a swap can carry an earlier request behind
        // a later one. With A and B at priority 0 and C at 1, queued in that order, the first swap
        // gives C, B, A, so B is read before A.
        std::iter_swap(place, std::ranges::max_element(place, gaps.begin(), {}, &Request::priority));
    }
}

void cDvd::selectNext() {
    for (sortRequests(); requests_.front().inUse(); sortRequests()) {
        const Request& request = requests_.front();
        reader_ = platform::openEntry(platform::kDiscPartition, request.entry);
        if (reader_) {
            platform::seekEntry(*reader_, request.startSector);
            platform::startRead(*reader_, request.sectorCount, request.buffer);
            state_ = State::Reading;
            return;
        }
        // This empties the first slot and the loop sorts again, so several unreadable files in a
        // row are worked off in one call.
        failFirst();
    }
    state_ = State::Idle;
}

void cDvd::failFirst() {
    platform::log("%s: cannot be read", requests_.front().path.data());
    // Has to precede finishFirst, which clears the slot that holds the buffer and may trim the
    // allocation.
    std::ranges::fill(requests_.front().buffer.span(), 0);
    finishFirst();
}

void cDvd::finishFirst() {
    platform::closeEntry(std::exchange(reader_, nullptr));
    const Request request = std::exchange(requests_.front(), {});
    if (request.allocated) {
        cHeap::shrink(request.buffer.data(), request.fileSize);
    }
    state_ = State::Select;
}

bool cDvd::checkDrive() {
    if (platform::driveStatus() == platform::DriveStatus::TrayOpen) {
        hold_ = true;
        holdCount_ = kHoldPasses;
    } else if (hold_ && !isActive()) {
        // The countdown runs only while the tray is not open and no read is active. From 90,
        // ninety such calls still hold, the last taking the count from 1 to 0, and the next one
        // releases. It then subtracts false, so the count does not wrap below zero.
        hold_ = holdCount_ != 0;
        holdCount_ -= hold_;
    }
    return hold_;
}
