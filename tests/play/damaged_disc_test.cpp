// Plays discs on which one file is missing, cut short or changed. By default a sample: every eleventh file damaged
// once, so that the three ways take turns; VELNORI_DAMAGED_DISCS=N plays the first N discs of an endless list instead,
// which begins with every file in every way, and VELNORI_DAMAGED_DISCS=FIRST-END those from FIRST up to but without
// END.

#include <gtest/gtest.h>

#include <random>

#include "core/disc/file_table_format.h"
#include "play/tours.h"
#include "support/program.h"

namespace {

constexpr u32 kShares = 12;      // tests, which can run side by side
constexpr u32 kSampleStep = 11;  // prime to the three ways, so that each comes in turn
constexpr int kSecondsAllowed = 300;

struct DamagedFile {
    std::string path;
    std::string how;
};

std::vector<std::string> samplePaths() {
    std::vector<std::string> paths{kArchiveName};
    for (const auto& [path, bytes] : sampleFiles()) {
        paths.push_back(path);
    }
    return paths;
}

// By the weights of the tours.
std::string anyPath(const std::vector<std::string>& paths, std::mt19937& random) {
    std::vector<const Tour*> lots;
    for (const Tour& tour : allTours()) {
        lots.insert(lots.end(), tour.weight, &tour);
    }
    for (;;) {
        const Tour* tour = lots[random() % lots.size()];
        std::vector<std::string> files;
        std::ranges::copy_if(paths, std::back_inserter(files),
                             [&](const std::string& path) { return tourFor(path) == tour && !path.ends_with(".rel"); });
        if (!files.empty()) {
            return files[random() % files.size()];
        }
    }
}

DamagedFile discNumber(u32 number, const std::vector<std::string>& paths) {
    constexpr const char* kWays[] = {"changed", "missing", "cut"};
    const std::size_t round = number / paths.size();
    if (round >= std::size(kWays)) {
        std::mt19937 random(number);
        return {anyPath(paths, random), random() % 8 == 0 ? "cut" : "changed"};
    }
    const std::size_t index = number % paths.size();
    const std::string how = kWays[(index + round) % std::size(kWays)];
    // Changed code may do anything.
    return {paths[index], how == "changed" && paths[index].ends_with(".rel") ? "cut" : how};
}

// A fault in the archive's file table can only show as one of the file that it describes.
bool namesFile(const std::string& errors, const std::string& path) {
    const std::string lastLine = errors.substr(errors.rfind('\n', errors.size() - 2) + 1);
    return lastLine.find(path) != lastLine.npos || (path == kArchiveName && lastLine.find(".dat") != lastLine.npos);
}

struct Numbers {
    u32 first = 0;
    u32 end = 0;
    u32 step = 1;
};

Numbers wantedNumbers(std::size_t paths) {
    const char* wanted = std::getenv("VELNORI_DAMAGED_DISCS");
    if (!wanted) {
        return {0, static_cast<u32>(paths), kSampleStep};
    }
    const std::string text = wanted;
    const std::size_t dash = text.find('-');
    if (dash == text.npos) {
        return {0, static_cast<u32>(std::stoul(text))};
    }
    return {static_cast<u32>(std::stoul(text.substr(0, dash))), static_cast<u32>(std::stoul(text.substr(dash + 1)))};
}

class DamagedDisc : public testing::TestWithParam<u32> {};

TEST_P(DamagedDisc, PlaysOnOrEndsWithTheNameOfTheFile) {
    const std::vector<std::string> paths = samplePaths();
    const auto [first, end, step] = wantedNumbers(paths.size());
    for (u32 number = first + GetParam() * step; number < end; number += kShares * step) {
        const auto [path, how] = discNumber(number, paths);
        const TempDir scratch;
        const ProgramRun run = runBuilt("velnori-damaged-disc", {path, how, std::to_string(number)},
                                        {"TMPDIR=" + scratch.path().string()}, kSecondsAllowed);
        std::cout << path << ' ' << how << ' ' << number << ": exit code " << run.exitCode << std::endl;
        EXPECT_TRUE(run.exitCode == 0 || (run.exitCode == 1 && namesFile(run.errors, path)))
            << "velnori-damaged-disc " << path << ' ' << how << ' ' << number << '\n'
            << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedDisc, testing::Range(0u, kShares));

}  // namespace
