/*
 * Gathers loose files, tagged packages and rooms in three maps, then turns them into one set of
 * files. Contributions fill the maps in place through references, so nothing is serialised until
 * `build`, which copies the loose files and adds the packages, the rooms and the room jump table.
 * Every path goes through `addOnce`, where a clash throws.
 */
#include "disc/sample/sample_disc.h"

#include <stdexcept>

#include "core/disc/file_names.h"

namespace disc {

namespace {

constexpr u32 kLastCoreTextureWord = 4;
constexpr u32 kVibrationWord = 1;

void addOnce(FileSet& files, std::string_view path, Blob bytes) {
    // Drops at most one leading slash, so "/a/b" and "a/b" count as the same file.
    path.remove_prefix(path.starts_with('/'));
    if (!files.emplace(path, std::move(bytes)).second) {
        throw std::runtime_error(std::string(path) + ": written twice");
    }
}

// Takes the room by value: the chunks go into a copy's package, so building again doesn't add them
// twice.
Blob buildRoom(SampleRoom room) {
    if (!room.exits.empty()) {
        room.package.add("JMP", writeJumps(room.exits));
    }
    if (!room.triggers.empty()) {
        room.package.add("SCA", writeTriggers(room.triggers));
    }
    if (!room.enemies.empty()) {
        room.package.add("EMS", writePlacements(room.enemies));
    }
    if (!room.objects.empty()) {
        room.package.add("OMS", writeRoomObjects(room.objects));
    }
    ByteWriter heaps;
    heaps.put(room.heaps);
    return room.package.add("RHT", heaps.take()).build();
}

}  // namespace

// With the default 256 scenery objects, 300 meshes are 44 beyond, which raises the counts to 300,
// 1068 meshes and 2092 parts; 256 or fewer change nothing.
void SampleRoom::addScenery(const std::vector<Mesh>& meshes, Blob textures) {
    package.add("SCP", writeSceneryPackage(meshes, std::move(textures)));
    // Each scenery object takes one mesh and one part of the pools, which the room's figures share.
    const s16 beyond = static_cast<s16>(std::max<std::ptrdiff_t>(std::ssize(meshes) - heaps.sceneryCount, 0));
    heaps.sceneryCount = static_cast<s16>(heaps.sceneryCount + beyond);
    heaps.meshCount = static_cast<s16>(heaps.meshCount + beyond);
    heaps.partsCount = static_cast<s16>(heaps.partsCount + beyond);
}

SampleDisc::SampleDisc() {
    coreDat().set(kLastCoreTextureWord, "", {});
    coreBin().set(kVibrationWord, "", {});
    // Asking is enough to create a package or room, so these are written even if no contribution
    // touches them.
    for (const Language language : kAllLanguages) {
        languageFile(language);
    }
    room(kStartRoom);
}

void SampleDisc::addFile(std::string_view path, Blob bytes) {
    addOnce(files_, path, std::move(bytes));
}

PackageWriter& SampleDisc::package(std::string_view path) {
    // Map references stay valid as other packages are added. The key keeps its leading slash, so
    // spell a path one way: two spellings make two packages that clash in `build`.
    return packages_[std::string(path)];
}

PackageWriter& SampleDisc::coreDat() {
    return package(kCoreDatPath);
}

PackageWriter& SampleDisc::coreBin() {
    return package(kCoreBinPath);
}

PackageWriter& SampleDisc::languageFile(Language language) {
    return package(LanguageFileName(language));
}

PackageWriter& SampleDisc::objectData(eObjId id) {
    return package(FileNameFromObjId(id));
}

void SampleDisc::addObjectFile(eObjId id, Blob bytes) {
    addFile(FileNameFromObjId(id), std::move(bytes));
}

FileSet SampleDisc::build() const {
    FileSet files = files_;
    for (const auto& [path, writer] : packages_) {
        addOnce(files, path, writer.build());
    }
    std::map<RoomId, std::vector<Stance>> entries;
    for (const auto& [id, sampleRoom] : rooms_) {
        // A room without entries still gets its empty list in the table.
        entries[id] = sampleRoom.entries;
        const Blob bytes = buildRoom(sampleRoom);
        addOnce(files, RoomFileName(id, Language::UsEnglish), bytes);
        addOnce(files, RoomFileName(id, Language::Korean), bytes);
    }
    addOnce(files, kRoomJumpTablePath, writeRoomJumpTable(entries));
    return files;
}

}  // namespace disc
