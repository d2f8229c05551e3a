// Leaving the room: jumps, and the extra games and battles that come back to where they began.
#include <utility>

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "minigame/casino_work.h"
#include "player/pl00.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/save_manager.h"
#include "scenario/scenario.h"

namespace {

// A fixed arrival point for an extra game started from the room in "from", which is compared with
// Sys.currentRoom.
struct ExtraGameRow {
    RoomId from;
    RoomId room;
    cVec pos;
    f32 yaw;
};

// Each "from" must occur once, because the search stops at the first match. Several rows may share
// a target: 0x45 is reached from three rooms, facing yaw 0 from 0x020 and kPi from the other two.
constexpr ExtraGameRow kExtraGames[] = {
    {.from = 0x020, .room = 0x45, .pos = {0, 41.66f, 5}, .yaw = 0},
    {.from = 0x102, .room = 0x44, .pos = {4.8f, 1.6f, 0}, .yaw = -kHalfPi},
    {.from = 0x105, .room = 0x42, .pos = {0, 1.05f, 5.5f}, .yaw = kPi},
    {.from = 0x204, .room = 0x45, .pos = {0, 41.66f, 5}, .yaw = kPi},
    {.from = 0x300, .room = 0x41, .pos = {0, 0, 2}, .yaw = kPi},
    {.from = 0x404, .room = 0x4c, .pos = {4.8f, 1.6f, 0}, .yaw = -kHalfPi},
    {.from = 0x503, .room = 0x43, .pos = {0, 1.6f, 5.5f}, .yaw = kPi},
    {.from = 0x607, .room = 0x40, .pos = {0, 1.05f, 5.5f}, .yaw = kPi},
    {.from = 0x701, .room = 0x4d, .pos = {4.8f, 1.6f, 0}, .yaw = -kHalfPi},
    {.from = 0x802, .room = 0x45, .pos = {0, 41.66f, 5}, .yaw = kPi},
};

constexpr RoomId kSpecialBattleRoom = 0x4f;
constexpr cVec kAfterSpecialBattle{4.2f, 0, -44.2f};

void jumpPastMap(RoomId room, const cVec& pos, f32 yaw, JumpFlag fade) {
    cScenario::beginRoomJump(room, pos, yaw, 0, fade, true);
}

// Each battle or game that starts through here has to clear GameFlag::ExtraGame again in its end
// function.
void takeCheckPoint() {
    g_SaveManager->setCheckPoint(false, nullptr, nullptr);
    Sys.gameFlags.set(GameFlag::ExtraGame);
}

}  // namespace

void cScenario::beginRoomJump(u8 jumpIndex, u8 doorKind, Flags<JumpFlag> flags, bool noMap) {
    // This form has room for only the low byte of the flags.
    constexpr u32 kIndexFormFlags = 0xff;
    // Flags above the low byte are dropped, so a word of 0x102 arrives as 0x02. If no jump data is
    // found, no jump starts.
    if (Door.getJumpData(jumpIndex, doorKind, Flags<JumpFlag>::fromWord(flags.word() & kIndexFormFlags), false,
                         noMap)) {
        Door.setDoorJump();
    }
}

// Replaces the number of the current room with kSameRoom. beginRoomJumpForce skips this and passes
// the number on as given.
void cScenario::beginRoomJump(u16 room, const cVec& pos, f32 yaw, u8 doorKind, Flags<JumpFlag> flags, bool noMap) {
    beginRoomJumpForce(room == Sys.currentRoom ? DoorJump::kSameRoom : room, pos, yaw, doorKind, flags, noMap);
}

void cScenario::beginRoomJumpForce(u16 room, const cVec& pos, f32 yaw, u8 doorKind, Flags<JumpFlag> flags, bool noMap) {
    // The whole pending jump is replaced, so nothing of an earlier one survives. setDoorJump comes
    // last, once the target and the map switch are in place.
    Door.pending = {.doorKind = doorKind, .flags = flags};
    Door.pending.aimAt(room, pos, yaw);
    Door.noMap = noMap;
    Door.setDoorJump();
}

// There is only one return point, and a later call overwrites it.
void cScenario::setReturn(u16 room, const cVec& pos, f32 yaw) {
    returnRoom = room;
    returnPos = pos;
    returnYaw = yaw;
}

void cScenario::beginExtraGame(u16 room, const cVec& pos, f32 yaw) {
    // A second start would replace the return point with a place inside the extra game.
    if (extraGame) {
        return;
    }
    g_EmManage.ReleaseEmAll();
    extraGame = true;
    setReturn(Sys.currentRoom, *Getplayer()->pos, Getplayer()->rot.y);
    // Runs before the check point is taken, so what the exit function changes is already in effect
    // by then.
    execRoomExitFunc();
    takeCheckPoint();

    // A listed room overrides the caller's target: from 0x300 the jump leads to room 0x41 at (0,
    // 0, 2) whatever was passed. The arguments count only for rooms without a row.
    const auto row = std::ranges::find(kExtraGames, Sys.currentRoom, &ExtraGameRow::from);
    if (row != std::end(kExtraGames)) {
        jumpPastMap(row->room, row->pos, row->yaw, JumpFlag::None);
    } else {
        jumpPastMap(room, pos, yaw, JumpFlag::None);
    }
}

void cScenario::endExtraGame() {
    if (!std::exchange(extraGame, false)) {
        return;
    }
    // Read before the restore, so that it tells how the extra game ended and not what the hero
    // gets back.
    const bool lost = Getplayer()->vital == 0;
    if (!Sys.debug.has(BootFlag::TestStart)) {
        g_SaveManager->endExtraRestore();
    }
    jumpPastMap(returnRoom, returnPos, returnYaw, lost ? JumpFlag::BlackFade : JumpFlag::None);
    Sys.gameFlags.set(GameFlag::BackFromExtraGame);
    Sys.gameFlags.clear(GameFlag::ExtraGame);
}

void cScenario::beginCasinoBattle() {
    CoreSave.setGameFlag(ProgressFlag::ArenaBattle);
    // Only the return point is set; unlike the other two starts, this one makes no jump.
    setReturn(kCasinoRoom, *Getplayer()->pos, Getplayer()->rot.y);
    takeCheckPoint();
}

void cScenario::endCasinoBattle() {
    // The check point was taken with ArenaBattle already set, so both flags are cleared after the
    // return and stay off whatever it brings back.
    g_SaveManager->returnCheckPoint();
    Sys.gameFlags.clear(GameFlag::ExtraGame);
    CoreSave.setGameFlag(ProgressFlag::ArenaBattle, false);
}

void cScenario::beginKurohukuBattle() {
    g_CasinoWork.flags.set(CasinoFlag::SpecialBattle);
    setReturn(kCasinoRoom, kAfterSpecialBattle, -kHalfPi);
    takeCheckPoint();
    jumpPastMap(kSpecialBattleRoom, V0001, 0, JumpFlag::StayCovered);
}

void cScenario::endKurohukuBattle() {
    g_SaveManager->endBattleRestore();
    // Must be read before the flags are cleared below. Here a win gives the black fade, whereas in
    // endExtraGame a loss does.
    const bool won = g_CasinoWork.flags.has(CasinoFlag::SpecialBattleWon);
    jumpPastMap(returnRoom, returnPos, returnYaw, won ? JumpFlag::BlackFade : JumpFlag::None);
    g_CasinoWork.flags.clear(CasinoFlag::SpecialBattle | CasinoFlag::SpecialBattleWon);
    Sys.gameFlags.clear(GameFlag::ExtraGame);
}
