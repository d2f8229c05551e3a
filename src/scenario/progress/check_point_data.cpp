// What a check point gathers into the progress record from the rest of the game, and gives back.
#include "core/flow/world_time.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "core/system/console.h"
#include "player/pl00.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "sound/driver/sde.h"

namespace {

constexpr u32 kMaxCheckPointNum = 999;

SavedJump toSaved(const DoorJump& jump) {
    return {jump.entry, jump.doorKind, jump.room, jump.x, jump.y, jump.z, jump.yaw, jump.flags.word()};
}

DoorJump fromSaved(const SavedJump& saved) {
    using base::saturate;
    DoorJump jump{.doorKind = saved.doorKind, .flags = Flags<JumpFlag>::fromWord(saved.flags)};
    jump.aimAt(saved.room, {saturate(saved.x), saturate(saved.y), saturate(saved.z)}, saturate(saved.yaw), saved.entry);
    return jump;
}

}  // namespace

// The short form stores only the two rooms and the hero's vital; the jump, times, count and
// settings need the full one.
void cCoreSave::setCheckPointData(bool full) {
    if (!record) {
        return;
    }
    record->checkPointRoom = Sys.currentRoom;
    record->checkPointPrevRoom = Sys.prevRoom;
    if (full) {
        record->returnJump = toSaved(Door.returnJump);
        record->globalTime = WorldTime.globalCount;
        record->stageTime = WorldTime.stageCount;
        // Lowering the count before adding one stops it at the limit: 5 becomes 6, while 999 stays
        // 999.
        record->checkPointNum = std::min(record->checkPointNum, kMaxCheckPointNum - 1) + 1;
        record->vibration = g_ps2.vibrationEnabled;
        record->soundOutMode = base::toNumber(SdeSystemOutModeGet());
    }
    updateVitalMax();
    // At least 1 is stored, so a check point taken with a dead hero doesn't bring him back dead.
    setVital(std::max<s32>(Getplayer()->vital, 1));
}

void cCoreSave::getCheckPointData(bool full) {
    // Only the full form gives anything back; the short one leaves the running game as it is.
    if (!record || !full) {
        return;
    }
    Sys.nextRoom = record->checkPointRoom;
    Sys.prevRoom = record->checkPointPrevRoom;
    Door.setReturnJump(fromSaved(record->returnJump));
    WorldTime.setGlobalTime(record->globalTime);
    WorldTime.setStageTime(record->stageTime);
    // The maximum has to be set first, because giveVitalToHero limits the vital to it.
    Getplayer()->vitalMax = static_cast<s16>(getVitalMax());
    giveVitalToHero();
    g_ps2.vibrationEnabled = record->vibration != 0;
    SdeSystemOutModeSet(static_cast<SdeOutMode>(record->soundOutMode));
}

void cCoreSave::giveVitalToHero() const {
    pl00& hero = *Getplayer();
    // A saved 0 becomes 1, and a saved 250 with a maximum of 200 becomes 200. The upper limit is
    // applied last and so wins.
    hero.vital = static_cast<s16>(std::min<s32>(std::max(getVital(), 1), hero.vitalMax));
}
