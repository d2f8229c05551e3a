/*
 * Answers boot requests with numbers from one shared counter.
 */
#include "platform/loader/io_processor.h"

namespace platform {

namespace {

constexpr std::size_t kIoMemorySize = 2 << 20;

s32 moduleCount = 0;

}  // namespace

bool rebootIoProcessor(std::string_view) {
    moduleCount = 0;
    return true;
}

bool initIoHeap() {
    return true;
}

s32 loadIoModule(std::string_view, std::string_view) {
    return moduleCount++;
}

std::optional<s32> loadIoModuleImage(Bytes image, std::string_view) {
    // An image of exactly 2,097,152 bytes still passes, and a refused one uses up no number.
    return image && image.size() <= kIoMemorySize ? std::optional(moduleCount++) : std::nullopt;
}

}  // namespace platform
