// The fixture that most tests start from: fresh heaps, a clean `Sys`, seeded generators and a task to run in.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "core/memory/heap.h"
#include "core/sys.h"
#include "disc/formats/byte_writer.h"

// What the fixture does, for benchmarks. The three carved heaps get room too.
void resetGameState();

// A copy in the system heap, where a loaded file would lie: DMA can reach it and the sanitizer guards its end.
Bytes loadBlob(const disc::Blob& blob);

class GameTest : public testing::Test {
protected:
    GameTest() { resetGameState(); }

    // Runs `body` in a global task and lets frames pass until it ends. Answers the number of frames.
    int runInTask(const std::function<void()>& body, int maxFrames = 10000);

    // Runs after the tasks in each of those frames.
    virtual void endFrame() {}
};
