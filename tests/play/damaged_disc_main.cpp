// velnori-damaged-disc FILE missing|cut|changed|intact SEED
//
// Damages one file of the sample disc, or its archive as a whole, and takes that file's tour. Like the game, it ends
// with 0, or with 1 and a line. Any other exit code is a finding.
#include <iostream>

#include "core/disc/dir.h"
#include "core/sys.h"
#include "platform/disc/archive.h"
#include "play/damage.h"
#include "play/tours.h"
#include "support/program.h"

namespace {

enum ExitCode { kPlayedOn = 0, kWrongUsage = 2, kStuck, kFileNotUsed };

std::vector<s32> usedEntries;

// The archive's own structure is its records and its first entry, the file table.
void damageArchive(disc::Blob& archive, std::string_view how, u32 seed) {
    const auto table = Bytes(archive).read<platform::ArchiveRecord>(sizeof(platform::ArchiveHeader));
    if (how == "changed") {
        changeBytes(seed % 4 == 0 ? Bytes(archive).sub(0, table.offset) : Bytes(archive).sub(table.offset, table.size),
                    seed);
    } else if (how != "intact") {
        archive.resize(how == "cut" ? lengthWhenCut(archive, seed) : 0);
    }
}

disc::Blob damagedArchive(const std::string& path, std::string_view how, u32 seed) {
    disc::FileSet files = sampleFiles();
    if (path == kArchiveName) {
        disc::Blob archive = disc::writeDiscArchive(files);
        damageArchive(archive, how, seed);
        return archive;
    }
    disc::Blob& file = files.at(path);
    if (how == "changed") {
        changeBytes(file, seed);
    } else if (how == "cut") {
        file.resize(lengthWhenCut(file, seed));
    } else if (how == "missing") {
        files.erase(path);
    }
    return disc::writeDiscArchive(files);
}

ExitCode play(const std::string& path, std::string_view how, u32 seed) {
    platform::watchEntries([](s32 partition, s32 entry) {
        if (partition == platform::kDiscPartition) {
            usedEntries.push_back(entry);
        }
    });
    if (!takeTour(path, damagedArchive(path, how, seed), seed)) {
        std::cerr << "the game is stuck in room " << std::hex << Sys.currentRoom << '\n';
        return kStuck;
    }
    if (Dir.getFileSize(path) != 0 && std::ranges::count(usedEntries, Dir.getFileIndex(path)) == 0) {
        std::cerr << "the tour did not use the file\n";
        return kFileNotUsed;
    }
    return kPlayedOn;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || !tourFor(argv[1])) {
        std::cerr << "usage: velnori-damaged-disc FILE missing|cut|changed|intact SEED, for a file that has a tour\n";
        return kWrongUsage;
    }
    // The game's tasks are still asleep on their stacks, so no destructors may run.
    std::_Exit(play(argv[1], argv[2], static_cast<u32>(std::stoul(argv[3]))));
}
