// What went wrong in the chain being run. Only the first fault is told, so a bad chain costs one line; and a fault that
// comes back frame after frame is told once.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"

namespace platform::gfx {

class Faults {
public:
    // `format` takes the one number. After `skip` the chain goes on; after `abandon` it has lost its thread and ends.
    void skip(const char* format, u32 number = 0);
    void abandon(const char* format, u32 number = 0);

    bool abandoned() const { return abandoned_; }
    void endChain();

private:
    bool noted_ = false;
    bool abandoned_ = false;
    std::vector<std::string> told_;
};

}  // namespace platform::gfx
