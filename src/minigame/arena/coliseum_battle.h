// `ColiseumBattle`: one arena fight. The arena room's module builds it, calls `Initialize` once and `Main` every frame.
// It gives the hero the battle's status, runs the battle's scripts, which release and bring in the opponents, counts
// the defeated against the target within the time limit, and ends in the clear sequence (prize, completion bonus, the
// jump back to the casino) or the lost one (the game over).
#pragma once

#include <array>

#include "minigame/arena/coliseum_record.h"
#include "minigame/arena/coliseum_screen.h"
#include "object/math/matrix.h"
#include "object/obj_ref.h"

class cDamageGive;
class cGameObj;
class cObj;

class ColiseumBattle {
public:
    enum class Flag : u32 {
        Finished = 0x1,
        OwnFade = 0x2,
        ControlOff = 0x4,
        Barrier = 0x8,  // written by the owner
        UnlockMessage = 0x10,
        ForceBonus = 0x20,
    };
    enum class State : s32 { Fight, Clear, Idle, Lost, Leave };

    static constexpr s32 kScriptWords = 30;
    static constexpr s32 kBarrierUnits = 6;
    static constexpr s32 kScriptCount = kColiseumBattleCount + 1;  // by battle number; entry 0 is not used

    using Script = void (ColiseumBattle::*)();

    ColiseumBattle();
    void Initialize();
    void Main();
    void PlCtrlOff(bool off);

    // The opponents that count: enemies 0x200 to 0x29f, not flagged dead, with health left.
    static s32 countAlive();

    State state = State::Fight;
    s32 subState = 0;
    s32 step = 0;
    s32 timer = 0;
    Flags<Flag> flags;
    ColiseumScreen screen;
    ColiseumRecord record;
    s32 defeated = 0;
    s32 startCount = 0;  // the opponents there were and have been brought in
    s32 scriptCounter = 0;
    s32 scriptStep = 0;
    f32 timeLeft = 0;  // in 1/30 seconds
    s32 scriptTimer = 0;
    s32 bonus = 0;
    s32 bonusSteps = 0;
    u32 scriptFlags = 0;
    std::array<cDamageGive*, kBarrierUnits> barrierUnits{};
    s32 nextBarrierUnit = 0;
    std::array<cVec, 8> spare{};
    std::array<ObjRef<cObj>, kScriptWords> scriptWork{};

    // The battle scripts (coliseum_scripts.cpp). A start script runs once, before the fade-in; a frame script every
    // frame of the fight once the hero has control.
    void startNone();
    void startWeaponsScattered();
    void startItemsAtPoints();
    void startItemsOnCircle();
    void startWeakOpponents();
    void startMixedWeapons();

    void frameRelease();
    void frameWaves();
    void frameTwoSlots();
    void frameForgetTaken();
    void frameTraps();
    void frameDevils();
    void frameEndless();
    void frameGroups();
    void frameWhenNobodyAlive();
    void frameSeparation();

    static const std::array<Script, kScriptCount> kStartScripts;
    static const std::array<Script, kScriptCount> kFrameScripts;

private:
    void fight();
    void clear();
    void idle() {}
    void lost();
    void leave();

    void fightSetUp();
    void fightFrame();
    void showTime();
    void createBarrier();
    void runBarrier();
    void strikeIfAtWall(cGameObj& object, f32 radius);
    void payFirstClear();
    bool bonusDue() const;
    void countBonus();
    void startFade(bool toBlack);
    bool fadeDone() const;
    void endOwnFade();

    // What the scripts have in common.
    void release();
    void bringIn(u8 entry);
    void revive(u8 entry);
    cObj* place(u16 objId, const cVec& at, f32 angle);
    bool isTaken(s32 word) const;

    cMatrix barrierMatrix;  // the units' spheres are placed by their offsets alone
    LayoutPackageFile layoutFile;
};
