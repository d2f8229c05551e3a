// The program's voice on standard error: one plain line for each problem. Game thread only.
#pragma once

#include <string_view>

#include "base/bytes.h"

namespace platform {

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

// Ends the program with the line and exit code 1: for input that the game cannot go on without.
[[noreturn, gnu::format(printf, 1, 2)]] void fatal(const char* format, ...);

// Aborts with the line: for programming errors only, never for bad input.
[[noreturn, gnu::format(printf, 1, 2)]] void panic(const char* format, ...);

// Runs before `fatal` ends the process, so that the host can close its window and files.
void setFatalHandler(void (*handler)());

// Records which file `buffer` now holds, so that bad data found in it can be traced to that file.
void nameLoadedFile(Bytes buffer, std::string_view path);

// The path of the file that `data` lies in, or "(unknown file)".
const char* loadedFileName(Bytes data);

// Logs "FILE: bad WHAT", once for each load of the file. The caller then treats the data as absent.
void logBadData(Bytes data, std::string_view what);

}  // namespace platform
