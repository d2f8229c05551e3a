// The files that a run leaves behind: the recording, the screenshot and the report. They are created when the run
// starts, so that a bad path fails at once; one that cannot be written ends the program with a message.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx/display.h"
#include "platform/host/host.h"
#include "platform/kernel/clock.h"

namespace platform {

class OutputFile {
public:
    // An empty path gives a file that is not wanted.
    explicit OutputFile(std::string path);

    explicit operator bool() const { return file_ != nullptr; }
    void write(const void* data, std::size_t size);
    // False for a pipe.
    bool rewind();
    void close();

private:
    [[noreturn]] void fail();

    std::string path_;
    std::FILE* file_ = nullptr;
};

class WavFile {
public:
    explicit WavFile(std::string path);

    void append(std::span<const s16> samples);
    void close();

private:
    void writeHeader(u64 dataSize);

    OutputFile file_;
    u64 dataSize_ = 0;
};

void writeScreenshot(OutputFile& file, const gfx::Picture& picture);

struct RunTimes {
    std::vector<Nanoseconds> frame;
    std::vector<Nanoseconds> logic;
};

void writeReport(OutputFile& file, u32 frames, const GameReport& game, const gfx::Picture& picture, RunTimes times);

}  // namespace platform
