// The I/O processor's boot services. Its drivers are built into this layer, so every step succeeds at once and the
// images that are handed over are not run.
#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace platform {

// Restarts it with the replacement image, and sets the disc driver and the remote calls up again.
bool rebootIoProcessor(std::string_view imagePath);
bool initIoHeap();

// Both answer the module's number, or a negative value.
s32 loadIoModule(std::string_view path, std::string_view arguments);
// Nothing when the I/O processor's heap has no room for the image.
std::optional<s32> loadIoModuleImage(Bytes image, std::string_view arguments);

}  // namespace platform
