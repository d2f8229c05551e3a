#include "platform/gfx/memory/upload.h"

namespace platform::gfx {

void Upload::feed(LocalMemory& memory, std::span<const u8> bytes) {
    const std::size_t bits = gs::transferBits(surface_.format);
    while (splitSize_ != 0 && !bytes.empty()) {
        split_[splitSize_++] = bytes.front();
        bytes = bytes.subspan(1);
        if (splitSize_ * 8 == bits) {
            store(memory, split_.data(), 1);
            splitSize_ = 0;
        }
    }
    const std::size_t count = bytes.size() * 8 / bits;
    store(memory, bytes.data(), count);
    for (const u8 byte : bytes.subspan(count * bits / 8)) {
        split_[splitSize_++] = byte;
    }
}

void Upload::store(LocalMemory& memory, const u8* pixels, std::size_t count) {
    for (std::size_t done = 0; done < count && open();) {
        constexpr int kRows = LocalMemory::kStripeRows;
        const int width = area_.right - area_.left;
        const std::size_t stripe = kRows * width;
        if (x_ == area_.left && y_ + kRows <= area_.bottom && count - done >= stripe &&
            memory.writeStripe(surface_, x_, y_, width, pixels + done)) {
            done += stripe;
            y_ += kRows;
            continue;
        }
        const int run = static_cast<int>(std::min<std::size_t>(count - done, area_.right - x_));
        memory.writeRow(surface_, x_, y_, run, pixels, done);
        done += run;
        x_ += run;
        if (x_ == area_.right) {
            x_ = area_.left;
            ++y_;
        }
    }
}

}  // namespace platform::gfx
