// Tells AddressSanitizer which parts of the arena are free. Without the sanitizer these do nothing.
#pragma once

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

// Marks a function that may touch poisoned memory: allocator bookkeeping and DMA reads. Library calls made from it,
// memcpy included, are still checked.
#define PLATFORM_UNCHECKED_MEMORY __attribute__((no_sanitize_address))

namespace platform {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitizerBuild = true;

inline void poison(const void* start, std::size_t size) {
    __asan_poison_memory_region(start, size);
}

inline void unpoison(const void* start, std::size_t size) {
    __asan_unpoison_memory_region(start, size);
}
#else
inline constexpr bool kSanitizerBuild = false;

inline void poison(const void*, std::size_t) {}
inline void unpoison(const void*, std::size_t) {}
#endif

}  // namespace platform
