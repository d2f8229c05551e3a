// What the command line asked for. main fills it before anything starts; tests may write it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/types.h"

namespace platform {

struct Settings {
    std::string discDir;
    std::string saveDir;

    s32 language = 1;  // the game's language index
    bool selectLanguage = false;
    bool pal = false;
    std::optional<u16> startRoom;             // the title room starts a new game there at once; no opening movie
    std::optional<std::string> soundTestDir;  // runs the sound test, whose file browser stays inside this folder
    std::array<u32, 5> debugBits{};           // ORed into the debug words every frame

    bool fullscreen = false;
    bool headless = false;
    bool draw = true;
    u32 threads = 0;  // 0 chooses by the machine
    std::optional<u32> frameLimit;
    std::string inputPath;
    std::string screenshotPath;
    std::string wavPath;
    std::string reportPath;
};

Settings& settings();

// Fills `settings()`. Answers an exit code when the program should end instead: after --help, or for wrong usage.
std::optional<int> parseCommandLine(int argc, const char* const* argv);

}  // namespace platform
