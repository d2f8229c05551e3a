/*
 * Picks the music for a room from a table with one column per state, and lets a cell be replaced
 * at run time. Reading and writing share findCell, so a change made through SetBgmTbl is what
 * GetBgmTbl returns from then on. Rooms without a row can be read, through a fallback to the
 * stage's music, but not written.
 */
#include "sound/music/room_music_table.h"

#include "core/sys.h"
#include "sound/snd.h"

namespace {

struct RoomMusicRow {
    RoomId room;
    std::array<eBgmReqNo, 5> byState;
};

// Scripts write into it, and not even a soft reset undoes that.
RoomMusicRow rows[] = {
    {0x000, {31, 31, 35, 36, 37}}, {0x001, {47, 31, 31, 31, 31}}, {0x005, {47, 31, 49, 31, 31}},
    {0x006, {47, 31, 49, 31, 31}}, {0x007, {39, 31, 42, 43, 31}}, {0x021, {2, 2, 2, 2, 2}},
    {0x022, {2, 2, 2, 2, 2}},      {0x040, {32, 32, 32, 32, 32}}, {0x041, {32, 32, 32, 32, 32}},
    {0x042, {32, 32, 32, 32, 32}}, {0x043, {32, 32, 32, 32, 32}}, {0x044, {32, 32, 32, 32, 32}},
    {0x045, {32, 32, 32, 32, 32}}, {0x04c, {32, 32, 32, 32, 32}}, {0x04d, {32, 32, 32, 32, 32}},
    {0x04e, {32, 32, 32, 32, 32}}, {0x04f, {32, 32, 32, 32, 32}}, {0x103, {2, 12, 11, 2, 2}},
    {0x104, {2, 13, 2, 2, 2}},     {0x202, {3, 13, 3, 3, 3}},     {0x203, {3, 14, 3, 3, 3}},
    {0x204, {3, 3, 29, 3, 3}},     {0x301, {4, 16, 33, 34, 4}},   {0x302, {4, 17, 4, 4, 4}},
    {0x303, {4, 15, 4, 4, 4}},     {0x401, {5, 19, 5, 5, 5}},     {0x403, {5, 14, 5, 5, 5}},
    {0x406, {5, 18, 5, 5, 5}},     {0x501, {6, 20, 26, 33, 6}},   {0x504, {6, 21, 6, 6, 6}},
    {0x506, {6, 20, 6, 6, 6}},     {0x602, {7, 23, 7, 7, 7}},     {0x603, {7, 16, 7, 7, 7}},
    {0x604, {7, 38, 7, 7, 7}},     {0x605, {7, 22, 7, 7, 7}},     {0x606, {7, 38, 7, 7, 7}},
    {0x700, {8, 30, 8, 8, 8}},     {0x703, {8, 28, 8, 8, 8}},     {0x704, {8, 24, 8, 8, 8}},
    {0x801, {9, 25, 9, 9, 9}},     {0x803, {9, 48, 9, 9, 9}},     {0x804, {9, 15, 9, 9, 9}},
    {0x805, {9, 28, 9, 9, 9}},     {0x806, {9, 18, 44, 9, 9}},
};

eBgmReqNo* findCell(RoomId room, eBgmState state) {
    const auto row = std::ranges::find(rows, room, &RoomMusicRow::room);
    if (row == std::end(rows)) {
        return nullptr;
    }
    const auto column = static_cast<u32>(state);
    // The cast turns a negative state into a large number, so one test catches both ends: a state
    // outside 0 to 4 uses column 0.
    return &row->byState[column < row->byState.size() ? column : 0];
}

}  // namespace

eBgmReqNo GetBgmTbl(u16 room, eBgmState state) {
    constexpr s32 kLastStage = 8;
    if (const eBgmReqNo* cell = findCell(room, state)) {
        return *cell;
    }
    const s32 stage = StageOf(room);
    // Stage 3 gives 2 + 3 - 1 = 4. A stage outside 1 to 8 gets the first stage's music, 2.
    return Bgm::FirstStage + (stage >= 1 && stage <= kLastStage ? stage - 1 : 0);
}

void SetBgmTbl(u16 room, eBgmReqNo number, eBgmState state) {
    // Without a row nothing happens at all: the current state stays as it was too.
    if (eBgmReqNo* cell = findCell(room, state)) {
        Snd.SetBgmState(state);
        *cell = number;
    }
}
