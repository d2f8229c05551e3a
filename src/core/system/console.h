// `classPS2`: boots the I/O processor, loads its modules, starts the drivers, and polls the controllers each frame.
#pragma once

#include <string_view>

#include "base/bytes.h"
#include "core/input/pad.h"

class classPS2 : public classPAD_WORK {
public:
    // Once, at system initialisation.
    void init();

    // From the module pack if that holds it, else from the disc. Negative on failure. `arguments` includes terminators.
    s32 loadModule(std::string_view path, std::string_view arguments = {});

    // Reads the controllers, unless the drive watch holds the game. True while it does.
    bool poll();

    Bytes modulePack;  // only during `init`
    // The memory-card drivers, which the game's card bridge loads; handed over at boot.
    void (*loadCardDrivers)() = nullptr;
};

extern classPS2 g_ps2;
