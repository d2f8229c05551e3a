/*
 * Carries out the effect of a trigger that has fired. The handler goes by the effective kind, so a
 * trigger armed with a task starts that instead of acting by its own kind. Jumps, messages and
 * tasks are handed on to the door and scenario systems, while the publishing kinds leave their
 * data in `g_SceAt.published`, which lasts until the next evaluation. The answer tells the manager
 * whether the frame is used up.
 */
#include "scenario/trigger/trigger_actions.h"

#include "core/sys.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "ui/text/message.h"

namespace {

void startJump(cSceAtUnit& unit) {
    const auto data = unit.dataAs<JumpTriggerData>();
    if (Sys.gameFlags.has(GameFlag::GameOver) ||
        !Door.getJumpData(data.jumpIndex, data.doorKind, JumpFlag::BlackFade, false, false) || data.locked == 1) {
        return;
    }
    // A jump within the room keeps its exit function on the trigger for the next use; one that
    // leaves the room drops it.
    if (unit.func) {
        g_Sce->setJumpExitFunc(unit.func, unit.funcArg);
        if (Door.pending.room != DoorJump::kSameRoom) {
            unit.func = nullptr;
        }
    }
    Door.setDoorJump();
}

bool startTask(const cSceAtUnit& unit, Flags<eAreaTrgType> events) {
    if (!unit.task) {
        return false;
    }
    // Without a free slot there is nowhere to note the events, yet the frame still counts as
    // consumed.
    if (const int slot = g_Sce->taskExec(unit.task, unit.taskSlot); slot != cTaskManager::kNoSlot) {
        g_Sce->taskInfo[slot].triggerMask = events;
    }
    return true;
}

void changeFlag(const FlagTriggerData& data) {
    if (data.scope == FlagTriggerData::Scope::Room) {
        Sys.roomBits.set(data.number, data.set == 1);
    } else if (data.scope == FlagTriggerData::Scope::Progress && g_RoomSave.hasSaveSlot()) {
        CoreSave.setProgressFlag(data.number, data.set == 1);
    }
}

void messageTask(void* trigger) {
    const auto& unit = *static_cast<cSceAtUnit*>(trigger);
    const u16 number = unit.dataAs<MessageTriggerData>().message;
    g_Sce->setUpCut(number < MessageTriggerData::kRoomMessages ? Message.getRoomMessNo(number) : number, unit.camera,
                    false, false, cScenario::kAnySlot);
}

// The first block of an evaluation wins. A leave sets the value alone: on a step from area A into
// B, with A visited first, A's leave value gives way to B's block and enter value; with B first, A
// is ignored.
void publishBlock(const BlockTriggerData& data, Flags<eAreaTrgType> events) {
    auto& published = g_SceAt.published;
    if (published.block) {
        return;
    }
    if (events.has(eAreaTrgType::Enter)) {
        published.block = data;
        published.blockValue = data.enterValue;
    } else if (events.has(eAreaTrgType::Leave)) {
        published.blockValue = data.leaveValue;
    } else {
        published.block = data;
    }
}

}  // namespace

bool FireTrigger(cSceAtUnit& unit, Flags<eAreaTrgType> events) {
    switch (unit.effectiveKind()) {
        case eSceAt_id::Task: return startTask(unit, events);
        case eSceAt_id::Message: g_Sce->taskExec(messageTask, &unit, cScenario::kMessageTaskSlot); return true;
        case eSceAt_id::Jump: startJump(unit); break;
        case eSceAt_id::Flag: changeFlag(unit.dataAs<FlagTriggerData>()); break;
        case eSceAt_id::Marker: g_SceAt.published.marker = &unit; break;
        case eSceAt_id::DrawMask: g_SceAt.published.drawMask = unit.dataAs<DrawMaskTriggerData>(); break;
        case eSceAt_id::Block: publishBlock(unit.dataAs<BlockTriggerData>(), events); break;
        default: break;  // the other kinds are only asked about
    }
    return false;
}
