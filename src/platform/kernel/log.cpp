/*
 * Prints messages to standard error, ends the process for the fatal kinds, and remembers which
 * file each buffer was loaded from. nameLoadedFile keeps that list free of overlaps, so an address
 * belongs to one file at most; logBadData looks the address up to name the file.
 */
#include "platform/kernel/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <utility>

namespace platform {

namespace {

struct LoadedFile {
    Bytes buffer;
    std::string path;
    // What has been logged for this load; it goes when the buffer is reused, so a new load reports
    // afresh.
    std::set<std::string, std::less<>> reported;

    bool overlaps(Bytes other) const {
        // std::less orders pointers into unrelated buffers, which a plain < does not promise.
        const std::less<const u8*> before;
        // An empty range counts as one byte, so it still matches the file it points into.
        return before(other.data(), buffer.data() + buffer.size()) &&
               before(buffer.data(), other.data() + std::max<std::size_t>(other.size(), 1));
    }
};

std::list<LoadedFile> loadedFiles;
// Never replaced, so a complaint about unknown data is logged once in a run.
LoadedFile unknownFile{.path = "(unknown file)"};
void (*fatalHandler)() = nullptr;

LoadedFile& fileHolding(Bytes data) {
    for (LoadedFile& file : loadedFiles) {
        if (file.overlaps(Bytes(data.data(), 1))) {
            return file;
        }
    }
    return unknownFile;
}

void printLine(const char* format, std::va_list arguments) {
    // Longer lines are cut at 1023 characters.
    char line[1024];
    std::vsnprintf(line, sizeof line, format, arguments);
    std::fprintf(stderr, "velnori: %s\n", line);
}

}  // namespace

void log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    printLine(format, arguments);
    va_end(arguments);
}

void fatal(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    printLine(format, arguments);
    va_end(arguments);
    // Taken out before it is called: if the handler itself ends in fatal, that call goes straight
    // to the exit instead of looping.
    if (const auto handler = std::exchange(fatalHandler, nullptr)) {
        handler();
    }
    // The caller may be on a fibre with other threads at work, so static destructors must not run.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

void panic(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    printLine(format, arguments);
    va_end(arguments);
    std::abort();
}

void setFatalHandler(void (*handler)()) {
    fatalHandler = handler;
}

void nameLoadedFile(Bytes buffer, std::string_view path) {
    // The old contents are overwritten, so each file that the buffer touches is forgotten. An
    // empty buffer adds nothing in return.
    std::erase_if(loadedFiles, [&](const LoadedFile& file) { return file.overlaps(buffer); });
    if (!buffer.empty()) {
        loadedFiles.push_back({.buffer = buffer, .path = std::string(path)});
    }
}

const char* loadedFileName(Bytes data) {
    return fileHolding(data).path.c_str();
}

void logBadData(Bytes data, std::string_view what) {
    LoadedFile& file = fileHolding(data);
    if (file.reported.emplace(what).second) {
        // A string_view need not end in a null, hence the explicit length.
        log("%s: bad %.*s", file.path.c_str(), static_cast<int>(what.size()), what.data());
    }
}

}  // namespace platform
