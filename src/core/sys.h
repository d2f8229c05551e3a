// `Sys`, the one record that the whole game and its modules share: input, frame timing, language, the current room, the
// loaded core data and the flag words. The frame loop and the game flow own its life cycle.
#pragma once

#include "base/bit_set.h"
#include "base/bytes.h"
#include "core/input/pad_work.h"
#include "core/sys_flags.h"
#include "object/math/vec.h"
#include "object/obj_ref.h"

class pl00;
class pl01;

enum class Language : s32 { Japanese, UsEnglish, English, French, German, Italian, Spanish, Korean };
inline constexpr s32 kLanguageCount = 8;

constexpr bool IsEuropean(Language language) {
    return language >= Language::English && language <= Language::Spanish;
}

enum class VideoMode : s32 { Ntsc, Pal };

// The stage in the high byte, the room within it in the low byte.
using RoomId = u16;

// The title. A jump to it is a soft reset.
inline constexpr RoomId kStartRoom = 0x20;

constexpr u8 StageOf(RoomId room) {
    return room >> 8;
}

// The fields of `Sys` that game initialisation returns to these values.
struct SysGameState {
    static constexpr u32 kNoFocus = 0xffff;

    Bytes roomPackage;
    RoomId currentRoom = 0;
    RoomId nextRoom = 0;
    RoomId prevRoom = 0;
    u8 jumpKind = 0;
    u8 entryDoor = 0;
    u8 nextDoor = 0;
    u8 prevDoor = 0;
    cVec nextPos;
    f32 nextAngle = 0;
    u16 roomDrawParam = 0;

    Flags<StopFlag> objFlags;
    Flags<StopFlagExt> objFlagsExt;
    Flags<HideFlag> objFlags2;
    Flags<EventFlag> eventFlags;
    Flags<SaveFlag> saveFlags;
    BitSet<64> roomBits;

    ObjRef<pl00> player;
    ObjRef<pl01> jacket;

    Bytes roomTexList;         // the scenery's "T3L" or "TM3" chunk
    bool roomTexFlag = false;  // it is the former, a package of single images
    f32 frameRandom = 0;       // -1..1, drawn every frame
    Bytes envChunk;
    u32 bgColor = 0;  // red in the low byte
    u32 focusId = 0;  // the id of the item taken in this frame, or kNoFocus

    // `objFlags2`, `eventFlags`, `saveFlags` and `roomBits` as one bit set, most significant bit first.
    bool hasDisplayBit(u32 number) const;
};

struct SYS_WORK : SysGameState {
    PAD_RECORDS pad;

    u32 frameCount = 0;
    u32 fieldParity = 0;

    Bytes coreDat;
    Bytes coreBin;
    Bytes langBin;
    Bytes roomJmpTbl;

    // These four follow `ticksPerFrame` every frame; the values are those at 30 frames a second.
    f32 frameScale = 1;
    s32 frameUnits = 4;
    s32 is60 = 0;
    u8 frameRate = 30;

    u8 ticksPerFrame = 2;
    u32 eventTicks = 0;  // ticks per frame while an event scene plays
    f32 gameSpeed = 1;

    Language language = Language::Korean;
    VideoMode videoMode = VideoMode::Ntsc;
    s32 dispOffsetX = 0;
    s32 dispOffsetY = 0;

    Flags<GameFlag> gameFlags;
    Flags<GameFlag2> gameFlags2;
    DebugWords debug;
    s32 resetHoldCount = 0;

    // Which half of every double buffer is being built.
    u32 parity() const { return frameCount & 1; }

    // The state after system initialisation.
    void clear();
    // The part of game initialisation that concerns this record.
    void clearGameState();
};

extern SYS_WORK Sys;
