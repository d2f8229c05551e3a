// The scenario: the seam between the game and the room modules. It calls a module's entries, runs its scripts as tasks,
// drives the triggers and prompts, and offers the operations that scripts are written with. There is one, `g_Sce`.
#pragma once

#include <array>
#include <string_view>

#include "base/bytes.h"
#include "core/task/task.h"
#include "object/math/vec.h"
#include "object/obj_id.h"
#include "scenario/door/jump_format.h"
#include "scenario/room_table.h"
#include "scenario/trigger/trigger_types.h"

class cGameObj;
class cOmBase;

// How much of the game stands still during a soft event.
enum class eSoftEventType : s32 {
    Freeze = 0,  // the whole world, like the next one and `Camera`
    CameraAndMessage = 1,
    Message = 2,
    Camera = 3,
    Scene = 4,  // around an event scene
    Light = 5,  // only the other scripts
};

class cScenario {
public:
    static constexpr int kTaskCount = 16;
    static constexpr int kAnySlot = cTaskManager::kAnySlot;
    static constexpr int kSkipTaskSlot = 0;
    static constexpr int kMessageTaskSlot = 1;
    static constexpr u16 kNoMessage = 0xffff;

    struct TaskInfo {
        u32 userWord = 0;                 // the room module's
        Flags<eAreaTrgType> triggerMask;  // what happened at the trigger that started the task
    };

    // Called by the game flow
    void systemInit();
    void softReset();
    void roomSet();
    void roomPreInit();
    void roomInit();
    void moveAt();
    void move();
    void trans() {}
    void roomRelease();

    static SceRoomEntry* getRoomTable(u16 room);  // null for a room that the game does not have

    // Tasks. They answer the slot, or -1. A script waits with `sleep`, never with TaskSleep, which stops the whole
    // game.
    int taskExec(cTaskWork::Body body, int slot = kAnySlot);
    int taskExec(void (*fn)(void*), void* arg, int slot) { return taskExec({fn, arg}, slot); }
    static void sleep(u16 frames = 1);

    void SetRoomExitFunc(int (*func)(void*), void* arg = nullptr);
    void setJumpExitFunc(void (*func)(void*), void* arg = nullptr);
    int execRoomExitFunc();
    void execJumpExitFunc();

    // Soft events. They nest; only the task that starts the outermost keeps running.
    void startSoftEvent(eSoftEventType type);
    void endSoftEvent();
    bool isEventStartOk() const;
    void waitEventStartOk() const;

    // Cameras
    bool setCam(std::string_view name);
    bool setCamData(Bytes motion);
    void resetCam();
    bool isCamEnd();
    void waitCam();
    // Brings back whatever was hidden for standing in front of the play camera.
    static void showHiddenModels();

    // Messages. `setMess` answers the id of the message work, or kNoMessage.
    u16 setMess(u32 number);
    bool isMessOpen() const;
    void endMess();
    void waitMess();

    // Up-cuts: a camera shot, a message or both, played as one soft event. Either may be left out.
    void execUpCut(u16 message, const char* camera, bool inOwnTask = false, bool noWait = false, int slot = kAnySlot);
    void setUpCut(u16 message, Bytes camera, bool inOwnTask, bool noWait, int slot);

    // Placing and jumping
    static void moveObjPos(cGameObj* object, f32 x, f32 y, f32 z, f32 yaw);
    static void beginRoomJump(u8 jumpIndex, u8 doorKind, Flags<JumpFlag> flags, bool noMap);
    static void beginRoomJump(u16 room, const cVec& pos, f32 yaw, u8 doorKind, Flags<JumpFlag> flags, bool noMap);
    // Sets the room up anew even when it is the current one.
    static void beginRoomJumpForce(u16 room, const cVec& pos, f32 yaw, u8 doorKind, Flags<JumpFlag> flags, bool noMap);

    // Extra games and battles. Each begins with a check point and ends by going back to it.
    void beginExtraGame(u16 room, const cVec& pos, f32 yaw);
    void endExtraGame();
    void beginCasinoBattle();
    void endCasinoBattle();
    void beginKurohukuBattle();
    void endKurohukuBattle();

    // Between names such as "em1a" and object ids. `out` takes five characters.
    static eObjId getObjIdFromStr(std::string_view name);
    static void getStrFromObjId(char* out, eObjId id);

    // Room objects. One that does not exist counts as broken.
    static bool isOmBreak(cOmBase* object);
    static bool isOmBreak(const char* name);
    static bool isOmBreak(u64 key);
    static bool isOmBreak(u16 room, const char* name);
    static bool isOmBreak(u16 room, u64 key);
    static void setOmBreak(const char* name);
    static void setOmBreak(u64 key);
    static void setOmSuspend(bool suspend);

    // For modules; this build has no debug console.
    static void debugPrint(const char* /*format*/, ...) {}

    // Where an extra game or a battle returns to
    cVec returnPos;
    f32 returnYaw = 0;
    bool extraGame = false;
    u16 returnRoom = 0;
    bool keepExtraResult = false;  // set by a room: what was won in the extra game survives it

    cSceTaskManager taskMgr;
    std::array<TaskInfo, kTaskCount> taskInfo{};
    SceRoomEntry* roomEntry = nullptr;

    u16 upCutMessNo = kNoMessage;
    Bytes upCutCamera;
    eSoftEventType softEventType = eSoftEventType::Freeze;
    bool upCutInTask = false;
    bool upCutNoWait = false;
    s16 softEventNest = 0;

    int (*roomExitFunc)(void*) = nullptr;
    void* roomExitArg = nullptr;
    void (*jumpExitFunc)(void*) = nullptr;
    void* jumpExitArg = nullptr;
    void (*roomMoveFunc)() = nullptr;  // runs every frame before the objects move

    // Set by a script that START may cut short: the task in `skipSlot` (1..15) is killed and `skipFunc` takes its
    // place.
    void (*skipFunc)(void*) = nullptr;
    void* skipArg = nullptr;
    bool skipEnable = false;
    s8 skipFlagNo = -1;  // a room flag that the skip sets
    s32 skipSlot = 0;
    bool skipFadeIn = false;

    bool camActive = false;
    u16 messNo = kNoMessage;

private:
    bool isHeroDown() const { return taskMgr.filter.has(TaskFilter::HeroDown); }
    void dropRoomFunctions();
    void watchHero();
    void runRoom();
    bool checkSkip();
    void runSkip();
    void runUpCut();
    void runOnlyCurrentTask(bool only);
    void setReturn(u16 room, const cVec& pos, f32 yaw);
};

extern cScenario* const g_Sce;
