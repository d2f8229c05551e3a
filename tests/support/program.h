// Runs the real executable headless, as a user's script would, and reads its report.
//
//     const ProgramRun run = runProgram({.frames = 300, .input = "200 start\n", .options = {"--room", "100"}});
//     ASSERT_EQ(run.exitCode, 0) << run.errors;
//     EXPECT_EQ(run.report["room"], 0x100);
#pragma once

#include <nlohmann/json.hpp>

#include "disc/formats/archive_writer.h"
#include "support/temp_dir.h"

struct ProgramSetup {
    u32 frames = 300;
    std::string input;  // the text of an input file
    std::vector<std::string> options;
    const disc::FileSet* files = nullptr;  // packed into a disc for this run; else the sample disc, or --disc
    std::filesystem::path saveDir;         // else a fresh one
    bool draw = false;
};

struct ProgramRun {
    int exitCode = -1;  // 128 + its number for a signal; a run that hangs is ended by one
    std::string output;
    std::string errors;
    nlohmann::json report;  // null without one

    std::size_t errorLines() const { return std::ranges::count(errors, '\n'); }
};

ProgramRun runProgram(const ProgramSetup& setup);

// Runs one of the built programs with exactly these arguments. `environment` is as for env(1).
ProgramRun runBuilt(const std::string& program, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment = {}, int secondsAllowed = 600);

// Where the build has left its programs, "disc" and "disc-files".
std::filesystem::path buildFolder();

// The sample disc's loose files, for a test to change.
disc::FileSet sampleFiles();
