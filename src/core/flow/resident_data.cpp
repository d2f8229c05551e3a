/*
 * Fills ResidentData from disc and registers its entries with the data manager. Weapon and item
 * files get their own allocations, while the hero's two files are read into buffers that
 * AllocHeroBuffers must have set up before LoadHeroFiles runs. RegistResidentData registers
 * everything once loaded; later costume changes register themselves.
 */
#include "core/flow/resident_data.h"

#include "core/disc/data_manager.h"
#include "core/disc/dir.h"
#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "platform/kernel/log.h"

std::array<Bytes, 44> ResidentData;

namespace {

struct ResidentFile {
    eObjId id;
    u8 slot;
};

constexpr ResidentFile ResidentFileTable[] = {
    {0x361, 26}, {0x362, 27}, {0x363, 28}, {0x364, 29}, {0x365, 30}, {0x366, 31}, {0x368, 32}, {0x376, 34}, {0x377, 35},
    {0x3b7, 33}, {0x379, 36}, {0x37b, 37}, {0x37c, 38}, {0x380, 39}, {0x36d, 40}, {0x375, 41}, {0x3be, 2},  {0x3c1, 4},
    {0x3c6, 23}, {0x3c7, 24}, {0x3c8, 3},  {0x3d0, 10}, {0x3d1, 11}, {0x3d2, 25}, {0x3d6, 12}, {0x3d7, 13}, {0x3d8, 14},
    {0x3d9, 16}, {0x3da, 17}, {0x3db, 18}, {0x3dc, 19}, {0x3c2, 20}, {0x3c3, 21}, {0x3c4, 22}, {0x3df, 9},  {0x3e0, 5},
    {0x3e1, 6},  {0x3de, 7},  {0x3e2, 8},  {0x3e3, 15}, {0x23f, 42},
};

// The hero's files share fixed buffers, which a change of costume refills.
struct HeroSlot {
    // The id to register under, which stays the same whichever costume's file fills the buffer.
    eObjId id;
    u8 slot;
    u32 capacity;
};

constexpr HeroSlot kHeroSlot{.id = kHeroId, .slot = 0, .capacity = 0x1e6800};
constexpr HeroSlot kJacketSlot{.id = kJacketId, .slot = 1, .capacity = 0x19800};
// Dvd.Read starts at the first 64-byte boundary, so this alignment makes the data begin at the
// buffer's first byte, where loadHeroFile expects it.
constexpr u32 kHeroBufferAlignment = 64;

std::array<Bytes, 2> heroBuffers;

void loadHeroFile(const HeroSlot& hero, eObjId file) {
    const DiscPath path = FileNameFromObjId(file);
    const Bytes buffer = heroBuffers[hero.slot];
    const eDvdId request = Dvd.Read(path, buffer);
    if (request == eDvdId::None) {
        platform::log("%s: missing or too large", path.c_str());
    }
    Dvd.CheckSleep(request);
    ResidentData[hero.slot] = request != eDvdId::None ? buffer.sub(0, Dir.getFileSize(path)) : Bytes();
    // Before the first registration the flag is unset and RegistResidentData does this instead.
    if (Sys.gameFlags.has(GameFlag::ResidentRegistered)) {
        g_DataManager.regist(hero.id, ResidentData[hero.slot]);
    }
}

}  // namespace

void LoadResidentFiles() {
    eDvdId request = eDvdId::None;
    for (const ResidentFile& file : ResidentFileTable) {
        Dvd.CheckSleep(request);
        // Each file waits for the one before, so the handle can be passed on and used again. A
        // missing file answers None, and the next request then takes a new handle.
        request = Dvd.ReadAlloc(FileNameFromObjId(file.id), &ResidentData[file.slot], SystemHeap, request);
    }
    Dvd.CheckSleep(request);
}

void AllocHeroBuffers() {
    for (const HeroSlot& hero : {kHeroSlot, kJacketSlot}) {
        heroBuffers[hero.slot] = SystemHeap.allocBytes(hero.capacity, kHeroBufferAlignment);
    }
}

void LoadHeroFiles(eObjId heroFile) {
    loadHeroFile(kHeroSlot, heroFile);
    // For costume file 0x10f the second file is 0x106, read from pl/pl06.dat.
    loadHeroFile(kJacketSlot, HeroSecondFileId(heroFile));
}

void RegistResidentData() {
    for (const HeroSlot& hero : {kHeroSlot, kJacketSlot}) {
        g_DataManager.regist(hero.id, ResidentData[hero.slot]);
    }
    for (const ResidentFile& file : ResidentFileTable) {
        g_DataManager.regist(file.id, ResidentData[file.slot]);
    }
}
