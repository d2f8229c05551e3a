// The native code behind each vertex program. The program table registers it with the graphics device.
#pragma once

#include "platform/gfx/vu1.h"

namespace vu {

using Kernel = platform::gfx::Vu1Program;

Kernel& litKernel();
Kernel& highlightKernel();
Kernel& envMapKernel();

Kernel& unlitKernel();
Kernel& unlitFloatKernel();
Kernel& unlitNoClipKernel();
Kernel& projectedKernel();
Kernel& twoSidedKernel();
Kernel& uvMatrixKernel();
Kernel& uvMatrixFloatKernel();
Kernel& waterKernel();

Kernel& singleQuadKernel();

// The one instance of a kernel class.
template <typename KernelClass>
Kernel& instanceOf() {
    static KernelClass kernel;
    return kernel;
}

}  // namespace vu
