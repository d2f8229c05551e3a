/*
 * Holds the one Settings object, built on the first call.
 */
#include "platform/host/settings.h"

namespace platform {

Settings& settings() {
    static Settings current;
    return current;
}

}  // namespace platform
