// The sample disc while it is being put together. Each contribution (contributions.inc) adds loose files, or entries to
// the packages that several of them share.
#pragma once

#include "core/flow/room_format.h"
#include "core/sys.h"
#include "disc/formats/archive_writer.h"
#include "disc/formats/jump_writer.h"
#include "disc/formats/model_writer.h"
#include "disc/formats/package_writer.h"
#include "disc/formats/placement_writer.h"
#include "disc/formats/room_object_writer.h"
#include "disc/formats/trigger_writer.h"
#include "object/obj_id.h"

namespace disc {

inline constexpr std::array kAllLanguages{Language::Japanese, Language::UsEnglish, Language::English, Language::French,
                                          Language::German,   Language::Italian,   Language::Spanish, Language::Korean};

// A room takes contributions: the room's own file lays it out, and other files may add exits, triggers, placements and
// room objects to these lists (appending, so that what is there keeps its number). They become the "JMP", "SCA", "EMS"
// and "OMS" chunks when the disc is built.
struct SampleRoom {
    PackageWriter package;
    // By entry number, for the room jump table. An arrival added elsewhere takes the next number.
    std::vector<Stance> entries;
    // The first eight get door prompts.
    std::vector<RoomExit> exits;
    std::vector<TriggerRecord> triggers;
    // Set numbers are the room's own: each contribution takes numbers that no other uses.
    std::vector<Placement> enemies;
    // Becomes the "OMS" chunk. Break keys and collision names are the room's: each contribution keeps its own.
    std::vector<RoomObject> objects;
    // Adds the "SCP" chunk, and makes room for one scenery object each of its meshes, which the game would otherwise
    // leave out once the room's count is used up.
    void addScenery(const std::vector<Mesh>& meshes, Blob textures);

    // Becomes the "RHT" chunk.
    ROOM_HEAP_TABLE heaps{.sceneryCount = 256,
                          .objectCount = 128,
                          .objectHeapSize = 0x60000,
                          .effectHeapSize = 0x100000,
                          .partsCount = 2048,
                          .meshCount = 1024};
};

class SampleDisc {
public:
    SampleDisc();

    // Throws when the path is taken.
    void addFile(std::string_view path, Blob bytes);
    bool hasFile(std::string_view path) const { return files_.contains(std::string(path)); }

    // The tagged package at that path, which starts empty.
    PackageWriter& package(std::string_view path);

    // The game takes the first entries of these two by position: `set` those, and `add` the others.
    PackageWriter& coreDat();
    PackageWriter& coreBin();

    PackageWriter& languageFile(Language language);
    PackageWriter& objectData(eObjId id);
    void addObjectFile(eObjId id, Blob bytes);

    // A room is on the disc, for every language, once it has been asked for.
    SampleRoom& room(RoomId id) { return rooms_[id]; }
    const std::map<RoomId, SampleRoom>& rooms() const { return rooms_; }

    FileSet build() const;

private:
    FileSet files_;
    std::map<std::string, PackageWriter> packages_;
    std::map<RoomId, SampleRoom> rooms_;
};

// Runs every contribution. The modules are not among the files.
FileSet generateSampleFiles();

}  // namespace disc
