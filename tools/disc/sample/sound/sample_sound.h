// What a sample room needs in order to sound. The numbers of the sound effects are in sound/se_numbers.h.
#pragma once

#include "disc/formats/sound_area_writer.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/synth.h"
#include "sound/sound_ids.h"

namespace disc {

// The rows of SndEfxTbl.
enum class RoomReverb : u32 { Outdoors, None, Room, Hall };

struct RoomSound {
    RoomReverb reverb = RoomReverb::Outdoors;
    // Of sound RAM, for the enemies' banks; the room's own bank has what is left.
    u32 enemyHeapSize = 0x80000;
    std::vector<cSescr> emitters;
    std::vector<SeAreaRecord> effectAreas;
    std::vector<BgmAreaRecord> musicAreas;
};

// Gives the room its "SEH", "BMH" and "TS" chunks. Rooms share one bank, but for those that give themselves one, and
// the game chooses their music by itself.
//
//     addRoomSound(disc, 0x102, {.emitters = {roomEmitter(RoomSe::Fire, {4, 0, 9}, 14)}});
void addRoomSound(SampleDisc& disc, RoomId room, const RoomSound& sound = {});

// Gives every room that places a gimmick, and has no bank of its own, the shared room sounds and those of its
// gimmicks. Runs once every room is furnished.
void addGimmickRoomBanks(SampleDisc& disc);

// Plays a loop of the room's bank at a point, while the hero is within `radius` of it.
cSescr roomEmitter(s16 number, const cVec& point, u16 radius);

}  // namespace disc

namespace disc {

// One sound of an enemy's bank, by its numbers in block 1. A looping one is a drone.
struct EnemySound {
    std::vector<s16> numbers;
    std::vector<Layer> layers;
    s16 volume = 60;
    bool loops = false;
};

// Writes "se/emNN.ses" for the kinds whose bank is `kind`'s.
void addEnemyBank(SampleDisc& disc, s32 kind, const std::vector<EnemySound>& sounds);

// Writes the bank that serves `kind`, unless the disc has it: a main enemy's voices, or nothing for another kind.
void addEnemyBankOfKind(SampleDisc& disc, s32 kind);

// Gives every main enemy whom a room places the bank of his kind. Runs once every room is furnished.
void addPlacedEnemyBanks(SampleDisc& disc);

}  // namespace disc
