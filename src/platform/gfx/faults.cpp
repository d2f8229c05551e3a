/*
 * Formats a chain's first fault and logs it unless one of the last eight distinct lines logged
 * says the same; `endChain` arms the reporting again for the next chain.
 */
#include "platform/gfx/faults.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/kernel/log.h"

namespace platform::gfx {

namespace {

constexpr std::size_t kLinesRemembered = 8;

}  // namespace

void Faults::skip(const char* format, u32 number) {
    if (std::exchange(noted_, true)) {
        return;
    }
    char line[96];
    std::snprintf(line, sizeof line, format, number);
    if (std::ranges::find(told_, line) != told_.end()) {
        return;
    }
    log("graphics: %s", line);
    // The oldest line goes first, so a fault pushed out by eight newer ones is logged again.
    if (told_.size() == kLinesRemembered) {
        told_.erase(told_.begin());
    }
    told_.emplace_back(line);
}

void Faults::abandon(const char* format, u32 number) {
    skip(format, number);
    abandoned_ = true;
}

void Faults::endChain() {
    noted_ = false;
    abandoned_ = false;
}

}  // namespace platform::gfx
