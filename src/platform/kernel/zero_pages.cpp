/*
 * Reserves a buffer's address range with an anonymous mapping.
 */
#include "platform/kernel/zero_pages.h"

#include <sys/mman.h>

#include "platform/kernel/log.h"

namespace platform {

ZeroPages::ZeroPages(std::size_t size) : size_(size) {
    // mmap rejects a length of zero, so data_ stays null here.
    if (size == 0) {
        return;
    }
    data_ = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data_ == MAP_FAILED) {
        fatal("no memory for a buffer of %zu bytes", size);
    }
}

ZeroPages::~ZeroPages() {
    if (data_) {
        munmap(data_, size_);
    }
}

}  // namespace platform
