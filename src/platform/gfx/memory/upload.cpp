/*
 * Cuts the arriving bytes into pixels and lays them over the area from a cursor that runs along
 * rows and then down. Feeding completes a pixel left over from the last piece, stores the whole
 * ones and keeps the tail for the next. `store` moves the cursor alike with or without a memory,
 * so passing a piece ends where feeding it would. The comparison walks a copy of the cursor and
 * commits it only on a full match, so after a false the same piece can still be fed.
 */
#include "platform/gfx/memory/upload.h"

#include <algorithm>
#include <vector>

namespace platform::gfx {

void Upload::feedTo(LocalMemory* memory, std::span<const u8> bytes) {
    const std::size_t bits = gs::transferBits(surface_.format);
    while (splitSize_ != 0 && !bytes.empty()) {
        split_[splitSize_++] = bytes.front();
        bytes = bytes.subspan(1);
        if (splitSize_ * 8 == bits) {
            store(memory, split_.data(), 1);
            splitSize_ = 0;
        }
    }
    // Ten bytes of 24-bit pixels give a count of 3; the tenth byte waits in `split_` for two more.
    const std::size_t count = bytes.size() * 8 / bits;
    store(memory, bytes.data(), count);
    for (const u8 byte : bytes.subspan(count * bits / 8)) {
        split_[splitSize_++] = byte;
    }
}

bool Upload::skipUnchanged(const LocalMemory& memory, std::span<const u8> bytes) {
    const std::size_t bits = gs::transferBits(surface_.format);
    const std::size_t count = bytes.size() * 8 / bits;
    // A cut pixel at either end, or an area already full, rules out a comparison.
    if (splitSize_ != 0 || count * bits != bytes.size() * 8 || !open()) {
        return false;
    }
    thread_local std::vector<u8> compared;  // what the memory holds where the piece would go, outside whole stripes
    bool cleared = false;
    int x = x_;
    int y = y_;
    std::size_t checked = 0;  // bytes
    for (std::size_t done = 0; done < count && y < area_.bottom;) {
        constexpr int kRows = LocalMemory::kStripeRows;
        const int width = area_.right - area_.left;
        const std::size_t stripe = kRows * width;
        if (x == area_.left && y + kRows <= area_.bottom && count - done >= stripe &&
            LocalMemory::fitsStripe(surface_, x, y, width)) {
            if (!memory.holdsStripe(surface_, x, y, width, bytes.data() + done)) {
                return false;
            }
            done += stripe;
            checked = done;
            y += kRows;
            continue;
        }
        const int run = static_cast<int>(std::min<std::size_t>(count - done, area_.right - x));
        if (!cleared) {  // pixels of fewer than 8 bits are put into their bytes
            compared.assign(bytes.size(), 0);
            cleared = true;
        }
        memory.readRow(surface_, x, y, run, compared.data(), done);
        done += run;
        // With 4-bit pixels a run may end in mid-byte: after 3 pixels only one byte is compared,
        // and the half-filled second waits for the next run.
        const std::size_t whole = done * bits / 8;
        if (!std::equal(compared.begin() + checked, compared.begin() + whole, bytes.begin() + checked)) {
            return false;
        }
        checked = whole;
        x += run;
        if (x == area_.right) {
            x = area_.left;
            ++y;
        }
    }
    if (checked != bytes.size()) {  // a surplus, which would be dropped
        return false;
    }
    x_ = x;
    y_ = y;
    return true;
}

void Upload::store(LocalMemory* memory, const u8* pixels, std::size_t count) {
    for (std::size_t done = 0; done < count && open();) {
        constexpr int kRows = LocalMemory::kStripeRows;
        const int width = area_.right - area_.left;
        const std::size_t stripe = kRows * width;
        // A fitting stripe is 8-bit, so its pixel count is also its byte count. Without a memory
        // `fitsStripe` gives the answer that `writeStripe` would.
        if (x_ == area_.left && y_ + kRows <= area_.bottom && count - done >= stripe &&
            (memory ? memory->writeStripe(surface_, x_, y_, width, pixels + done)
                    : LocalMemory::fitsStripe(surface_, x_, y_, width))) {
            done += stripe;
            y_ += kRows;
            continue;
        }
        const int run = static_cast<int>(std::min<std::size_t>(count - done, area_.right - x_));
        if (memory) {
            memory->writeRow(surface_, x_, y_, run, pixels, done);
        }
        done += run;
        x_ += run;
        if (x_ == area_.right) {
            x_ = area_.left;
            ++y_;
        }
    }
}

}  // namespace platform::gfx
