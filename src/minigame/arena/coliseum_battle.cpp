/*
 * Runs one arena battle from its record to the return to the room outside. Initialize() comes
 * first, since it fills the record and the opening head count. After that Main() calls the handler
 * of the current state once a frame, and each handler walks through its own sub-steps, sharing one
 * timer for the waits. A win leads from the fight to the payout and a room jump, a loss on time to
 * the game over flag. Leaving on the owner's wish is a state of its own, which ends by raising the
 * finished flag.
 */
#include "minigame/arena/coliseum_battle.h"

#include "minigame/arena/arena_timing.h"

#include <cstring>

#include "collision/damage/damage_manage.h"
#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/objects/scroll_layer.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "game/game.h"
#include "minigame/casino_work.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "render/screen/fade.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace {

constexpr f32 kFramesPerSecond = 30;
// One minute at 30 frames a second.
constexpr f32 kSafeAfterFight = 1800;  // frames of invulnerability
constexpr s32 kBonus = 50000;
constexpr s32 kBonusStep = 1000;
constexpr u16 kLastMainBattle = 50;
constexpr u16 kLastBonusBattle = 40;
constexpr u16 kExtraBattle = 51;
constexpr s32 kHoldFrames = 15;

constexpr u8 kFirstOptionalLayer = 1;
constexpr u8 kLastOptionalLayer = 6;
constexpr u8 kFenceLayer = 4;

constexpr s16 kClearSe = 53;
constexpr s16 kBonusTickSe = 357;
constexpr s16 kBarrierSeA = 210;
constexpr s16 kBarrierSeB = 211;
constexpr eEffId kBarrierEffect = 87;
constexpr f32 kBarrierReach = 15;
constexpr f32 kBarrierUnitRadius = 1;
constexpr s16 kBarrierAttackKind = 85;
constexpr s32 kBarrierDamage = 100;
constexpr f32 kOtherRadius = 0.5f;
constexpr f32 kRadiusMargin = 0.1f;
constexpr eObjId kBattle22Weapon = 0x37b;

constexpr eObjId kFirstOpponent = 0x200;
constexpr eObjId kLastOpponent = 0x29f;
constexpr eObjId kLastEnemy = 0x2ff;

// Only ids 0x200 to 0x29f count towards the win, a narrower range than the one the barrier
// strikes. Vitality of 0 is enough to drop out, even before the dead flag is set.
bool countsAsOpponent(const cEmBase& enemy) {
    return enemy.objId >= kFirstOpponent && enemy.objId <= kLastOpponent && !enemy.checkDeadFlag() && enemy.vital > 0;
}

// Both ends are included, so 1 and 50 ask for fifty clear flags.
bool clearedAll(u16 first, u16 last) {
    for (u16 battle = first; battle <= last; ++battle) {
        if (!CoreSave.GetFightingRingClearFlag(battle)) {
            return false;
        }
    }
    return true;
}

// Null when there is no camera work; used as the position of the clear sound.
const cVec* cameraEye() {
    return pCamWork ? &pCamWork->position : nullptr;
}

}  // namespace

ColiseumBattle::ColiseumBattle() = default;

s32 ColiseumBattle::countAlive() {
    s32 alive = 0;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        alive += countsAsOpponent(enemy);
    }
    return alive;
}

void ColiseumBattle::Initialize() {
    s32 index = CoreSave.GetFightingRingEmListNo();
    if (index < 0 || index >= kColiseumBattleCount) {
        index = 0;  // a loaded record may hold anything
    }
    record = ColiseumBattleTable()[static_cast<std::size_t>(index)];

    scriptStep = 0;
    g_CasinoWork.flags.clear(CasinoFlag::LevelChanges | CasinoFlag::OfferCommand15);
    scriptWork = {};
    g_EmManage.holdAll = true;

    layoutFile.load(kColiseumLayoutName, eIdData::Arena);
    screen.setup();
    screen.counters(record.timeLimit != 0);
    screen.remaining(record.toDefeat, true);
    // The limit is in seconds and 0 means none: 150 is shown as 2 minutes 30.
    if (record.timeLimit != 0) {
        screen.time(true, record.timeLimit / 60, record.timeLimit % 60, 0, false);
    }

    state = State::Fight;
    subState = step = 0;
    // Kills are measured against this number later, so the count has to be taken before the fight
    // begins.
    startCount = countAlive();
    defeated = 0;

    if (pl00* hero = Getplayer()) {
        // With kKeep the hero keeps his own maximum and health is a percentage: 50 of a maximum of
        // 160 gives 80. Otherwise the level sets the maximum, level 3 giving 3 * 20 + 100 = 160,
        // and health is a plain amount. Both are capped at the maximum.
        if (record.vitalLevel == ColiseumRecord::kKeep) {
            const f32 share = static_cast<f32>(hero->vitalMax) * static_cast<f32>(record.health) / 100.0f;
            hero->vital = static_cast<s16>(std::min(base::toInt(share), static_cast<s32>(hero->vitalMax)));
        } else {
            CoreSave.initVitalItem(static_cast<u8>(record.vitalLevel));
            hero->vitalMax = static_cast<s16>(record.vitalLevel * 20 + 100);
            hero->vital = std::min(record.health, hero->vitalMax);
        }
        // Tension is a percentage in both cases; only the maximum differs. Level 2 makes it 2 * 30
        // + 120 = 180, so a tension of 50 fills the gauge to 90.
        if (record.tensionLevel == ColiseumRecord::kKeep) {
            g_HeatSys.SetHeatGage(g_HeatSys.heatGageMax * record.tension / 100.0f);
        } else {
            CoreSave.initTensionItem(static_cast<u8>(record.tensionLevel));
            g_HeatSys.SetHeatGageMax(static_cast<f32>(record.tensionLevel * 30 + 120));
            g_HeatSys.SetHeatGage(g_HeatSys.heatGageMax * record.tension / 100.0f);
        }
    }
    if (record.reelLevel != ColiseumRecord::kKeep) {
        CoreSave.InitReelItem(static_cast<u8>(record.reelLevel));
    }
    // Cleared first, so that the hero has exactly the record's number of items and none from
    // before.
    CoreSave.clearKyrItem();
    for (s16 item = 0; item < record.kyrItems; ++item) {
        CoreSave.addKyrItem(1);
    }
    CoreSave.setGameLevel(record.gameLevel);
    if (Cockpit) {
        // Comes after the changes to vitality and tension, so that the bar starts from the new
        // values.
        Cockpit->plBar.initData();
    }

    // Kept in frames from here on: 90 seconds become 2700.
    timeLeft = static_cast<f32>(record.timeLimit) * kFramesPerSecond;
    PlCtrlOff(true);
    SetBgmTbl(Sys.currentRoom, record.music, eBgmState{1});
}

void ColiseumBattle::Main() {
    using Handler = void (ColiseumBattle::*)();
    // Indexed by the number of the state, so the handlers must stand in the order of the State
    // enumerators.
    static constexpr Handler kStates[] = {&ColiseumBattle::fight, &ColiseumBattle::clear, &ColiseumBattle::idle,
                                          &ColiseumBattle::lost, &ColiseumBattle::leave};
    (this->*kStates[base::toNumber(state)])();
    if (flags.has(Flag::ControlOff)) {
        // Set again on every frame without control, so the cooldown can run out only after control
        // is back.
        Game.pauseCooldown = kHoldFrames;
    }
}

void ColiseumBattle::PlCtrlOff(bool off) {
    if (off) {
        KeyStop();
    } else {
        Sys.objFlags.clear(StopFlag::Pad);
    }
    flags.set(Flag::ControlOff, off);
}

// ---- Fades

void ColiseumBattle::startFade(bool toBlack) {
    startArenaFade(toBlack);
    // Marks the fade as this battle's own, so that endOwnFade() leaves alone a fade that something
    // else started.
    flags.set(Flag::OwnFade);
}

bool ColiseumBattle::fadeDone() const {
    return arenaFadeDone();
}

void ColiseumBattle::endOwnFade() {
    if (flags.has(Flag::OwnFade)) {
        // A fade to black holds its colour until it is killed, so being done is not enough to
        // remove it.
        Fade.kill();
        flags.clear(Flag::OwnFade);
    }
}

// ---- State 0: the fight

void ColiseumBattle::fight() {
    // Steps 0 to 3 are the set-up and the opening, with the hero held until 3 ends. Step 4 is the
    // fight, 5 the pause after a win, and 6, which lands in the default case, the loss on time.
    switch (subState) {
        case 0:
            fightSetUp();
            subState = 1;
            break;
        case 1:
            if (fadeDone()) {
                endOwnFade();
                timer = 30;
                subState = 2;
            }
            break;
        case 2:
            if (countDown(timer)) {
                screen.startOpening();
                timer = 60;
                subState = 3;
            }
            break;
        case 3:
            if (countDown(timer)) {
                PlCtrlOff(false);
                subState = 4;
            }
            break;
        case 4: fightFrame(); break;
        case 5:
            if (countDown(timer)) {
                state = State::Clear;
                subState = 0;
                flags.set(Flag::ControlOff);
            }
            break;
        default:
            state = State::Lost;
            subState = 0;
            flags.set(Flag::ControlOff);
            break;
    }
    // Tested after the step has run, so on the first frame fightSetUp() has already created the
    // units.
    if (flags.has(Flag::Barrier)) {
        runBarrier();
    }
    screen.update();
    screen.draw();
}

void ColiseumBattle::fightSetUp() {
    if (Cockpit) {
        Cockpit->plBar.initData();
    }
    scriptCounter = 0;
    // All optional layers lose their collision before the start script runs, so a script can
    // switch on those it wants without caring about the state left behind.
    for (u8 layer = kFirstOptionalLayer; layer <= kLastOptionalLayer; ++layer) {
        g_CollScr.SetLayerCollEnable(layer, false);
    }
    displayScrollLayer(kFenceLayer, false);
    (this->*kStartScripts[record.number < kScriptCount ? record.number : 0])();
    if (record.number == 22) {
        place(kBattle22Weapon, V0001, 0);
    }
    // These two battles keep the fence. Collision and display are separate switches, and both are
    // needed for a fence that is seen and also stops the fighters.
    if (record.number == 18 || record.number == 43) {
        g_CollScr.SetLayerCollEnable(kFenceLayer, true);
        displayScrollLayer(kFenceLayer, true);
    }
    // Comes after the start script, so a barrier flag set by the script still gets its units.
    if (flags.has(Flag::Barrier)) {
        createBarrier();
    }
    startFade(false);
}

void ColiseumBattle::fightFrame() {
    if (Sys.debug.has(DebugFlag::MiniGameDebug) && Sys.pad.key.keys.has(Key::Select)) {
        // Held Select in the debug mode makes bonusDue() true whatever has been cleared or paid.
        flags.set(Flag::ForceBonus);
    }
    // Worked out anew from the living on each frame: a start count of 8 with 5 alive gives 3
    // defeated.
    defeated = startCount - countAlive();
    screen.remaining(record.toDefeat - defeated, true);
    (this->*kFrameScripts[record.number < kScriptCount ? record.number : 0])();

    pl00* hero = Getplayer();
    // With the hero gone or dead neither a win nor a loss on time is decided here, and the clock
    // stands still.
    if (!hero || hero->vital == 0) {
        return;
    }
    if (record.timeLimit != 0) {
        // Time up comes first: a kill in the last frame still loses.
        if (timeLeft == 0) {
            PlCtrlOff(true);
            g_EmManage.holdAll = true;
            hero->mutekiTimer = kSafeAfterFight;
            subState = 6;
        } else if (defeated >= record.toDefeat) {
            PlCtrlOff(true);
            timer = 60;
            subState = 5;
        } else {
            // The clock follows the enemies' speed rate, so it slows down with them. Clamping
            // makes it end at exactly 0, which the comparison above relies on: 0.4 left at a rate
            // of 1 becomes 0, and the next frame is the loss.
            timeLeft = std::max(0.0f, timeLeft - g_EmManage.GetSpeedRate());
            showTime();
        }
    } else if (defeated >= record.toDefeat) {
        PlCtrlOff(true);
        hero->mutekiTimer = kSafeAfterFight;
        timer = 60;
        subState = 5;
    }
}

void ColiseumBattle::showTime() {
    constexpr s32 kFramesPerMinute = 1800;
    const s32 frames = base::toInt(timeLeft);
    const s32 rest = frames % kFramesPerMinute;
    // 2745 frames leave 945 after one minute; these are 31 seconds and 15 frames, shown as 50
    // hundredths.
    screen.time(true, frames / kFramesPerMinute, rest / 30, rest % 30 * 100 / 30, true);
}

// ---- The ring barrier

void ColiseumBattle::createBarrier() {
    // The units are made once and then reused. One that could not be created stays null, and the
    // strike allows for that.
    for (cDamageGive*& unit : barrierUnits) {
        unit = g_DmgManage.CreateDamageGive(DMG_KIND::All, nullptr);
        if (unit) {
            unit->AddDamageCollSphere(barrierMatrix, V0001, kBarrierUnitRadius);
            unit->attackKind = kBarrierAttackKind;
            unit->damage = kBarrierDamage;
            // Off until strikeIfAtWall() moves a unit to a point on the wall and switches it on.
            unit->SetDamageCollActive(false);
        }
    }
}

void ColiseumBattle::runBarrier() {
    // The units are handed out anew on each frame, first come, first served. The hero is looked at
    // before the enemies, so a crowd at the wall cannot use them up ahead of him.
    nextBarrierUnit = 0;
    pl00* hero = Getplayer();
    // Heat mode spares the hero from the barrier.
    if (hero && !g_HeatSys.heatMode && hero->vital > 0) {
        strikeIfAtWall(*hero, kOtherRadius);
    }
    for (cEmBase& enemy : g_EmManage.enemies()) {
        if (enemy.objId < kFirstOpponent || enemy.objId > kLastEnemy || enemy.vital <= 0) {
            continue;
        }
        const auto* main = dynamic_cast<const cEm00*>(&enemy);
        // Enemies of class cEm00 bring their own radius. The margin is added here and once more in
        // the test: a wall radius of 0.6 reaches 0.8, while the others reach 0.5 + 0.1 = 0.6.
        strikeIfAtWall(enemy, main ? main->wallRadius + kRadiusMargin : kOtherRadius);
    }
}

// Draws a line from the ring's centre, one unit up, through the object and on to the wall. The
// object is struck when the point found lies within its reach.
void ColiseumBattle::strikeIfAtWall(cGameObj& object, f32 radius) {
    const cVec centre{0, 1, 0};
    const cVec at = *object.getPos() + cVec{0, 1, 0};
    const cVec way = at - centre;
    // An object exactly at the centre gives no direction to normalise, and it is far from the wall
    // anyway.
    if (way.x == 0 && way.y == 0 && way.z == 0) {
        return;
    }
    cVec hit;
    const LineQuery query{
        .hitPos = &hit, .categories = SurfaceCategory::Wall, .ignore = SurfaceKind::Barrier | SurfaceKind::Vaultable};
    if (!ChkLine(centre, centre + VecUnit(way) * kBarrierReach, query)) {
        return;
    }
    const f32 dx = hit.x - at.x;
    const f32 dz = hit.z - at.z;
    const f32 reach = radius + kRadiusMargin;
    // Compares squares, which saves the root, and leaves out height. An invulnerable object
    // returns here too, so it gets no effect and uses up no unit.
    if (dx * dx + dz * dz > reach * reach || object.mutekiTimer > 0) {
        return;
    }
    const s32 index = nextBarrierUnit++;
    // Once the units of this frame are used up, further strikes are dropped whole, with their
    // effect and sound.
    if (index >= kBarrierUnits) {
        return;
    }
    SetEffectPos(eEffDataType::Core, kBarrierEffect, nullptr, hit, 1.0f);
    Snd.SeCall(eSeBlk::Room, kBarrierSeA, &hit);
    Snd.SeCall(eSeBlk::Room, kBarrierSeB, &hit);
    if (cDamageGive* unit = barrierUnits[static_cast<std::size_t>(index)]) {
        unit->SetDamageCollOffset(hit);
        // Points from the object back to the centre, so the blow is directed into the ring.
        unit->SetDmgGiveHitVec(centre - at);
        unit->SetDamageCollFlashActive(true, 1);
    }
}

// ---- State 1: cleared

void ColiseumBattle::clear() {
    // Steps 0 and 1 show the banner and pay the prize, 2 decides on the bonus, and 3 to 5 count it
    // out. Step 6 closes the panel, 7 and 8 show the unlock message if there is one, and 9 and 10
    // fade out and jump.
    switch (subState) {
        case 0:
            Snd.SeCall(eSeBlk::Core, kClearSe, cameraEye());
            screen.clearBanner(true);
            timer = 60;
            subState = 1;
            break;
        case 1:
            if (countDown(timer)) {
                payFirstClear();
                timer = 60;
                subState = 2;
            }
            break;
        case 2:
            if (countDown(timer)) {
                // The way without a bonus is set up first; the block below only redirects the step
                // when one is due.
                timer = 30;
                subState = 6;
                if (bonusDue()) {
                    bonus = kBonus;
                    // Marked as paid before the counting starts, so the regular condition cannot
                    // hold a second time.
                    CoreSave.setGameFlag(ProgressFlag::ArenaBonusPaid);
                    screen.clearBanner(false);
                    subState = 3;
                }
            }
            break;
        case 3:
            if (countDown(timer)) {
                screen.bonusPanel(true, bonus);
                timer = 30;
                subState = 4;
            }
            break;
        case 4:
            if (countDown(timer)) {
                // 50000 in steps of 1000 makes 50, one for each frame of counting.
                bonusSteps = bonus / kBonusStep;
                subState = 5;
            }
            break;
        case 5: countBonus(); break;
        case 6:
            if (countDown(timer)) {
                screen.bonusPanel(false, 0);
                timer = 30;
                subState = 9;
                if (flags.has(Flag::UnlockMessage)) {
                    screen.clearBanner(false);
                    subState = 7;
                }
            }
            break;
        case 7:
            if (countDown(timer)) {
                screen.windowLook(ColiseumScreen::WindowLook::SlideIn);
                timer = 90;
                subState = 8;
            }
            break;
        case 8:
            if (countDown(timer)) {
                screen.windowLook(ColiseumScreen::WindowLook::Hidden);
                timer = 30;
                subState = 9;
            }
            break;
        case 9:
            if (countDown(timer)) {
                screen.bonusPanel(false, 0);
                startFade(true);
                subState = 10;
            }
            break;
        case 10:
            if (fadeDone()) {
                // Made once, under the black screen: the step moves on to 11, which has no case
                // and does nothing more.
                cScenario::beginRoomJump(g_Sce->returnRoom, g_Sce->returnPos, g_Sce->returnYaw, 0,
                                         JumpFlag::StayCovered, true);
                subState = 11;  // the room release takes it from here
            }
            break;
        default: break;
    }
    screen.update();
    screen.draw();
}

// Only the first clear of a battle pays. The flag is set before the checks below, so the battle
// just won counts in them.
void ColiseumBattle::payFirstClear() {
    if (CoreSave.GetFightingRingClearFlag(record.number)) {
        return;
    }
    CoreSave.SetFightingRingClearFlag(record.number, true);
    if (!CoreSave.ckGameFlag(ProgressFlag::ArenaAllCleared)) {
        if (clearedAll(1, kLastMainBattle)) {
            CoreSave.setGameFlag(ProgressFlag::ArenaAllCleared);
        }
    } else if (CoreSave.GetFightingRingClearFlag(kExtraBattle)) {
        if (!CoreSave.ckGameFlag(ProgressFlag::ArenaExtraCleared)) {
            flags.set(Flag::UnlockMessage);
        }
        CoreSave.setGameFlag(ProgressFlag::ArenaExtraCleared);
        Sys.gameFlags2.set(GameFlag2::BonusMovies);
    }
    CoreSave.addGold(record.prize);
}

bool ColiseumBattle::bonusDue() const {
    // Due once, while the clear number is 0 and battles 1 to 40 are all cleared. The debug flag
    // overrides all of this.
    return (CoreSave.getClearNum() == 0 && !CoreSave.ckGameFlag(ProgressFlag::ArenaBonusPaid) &&
            clearedAll(1, kLastBonusBattle)) ||
           flags.has(Flag::ForceBonus);
}

void ColiseumBattle::countBonus() {
    const bool skip = Sys.pad.key.keysPressed.has(Key::Triangle | Key::Cross | Key::Square | Key::Circle);
    // A face button pays the rest at once: with 20 steps left, 20000 are added in one go. When the
    // counting has run out by itself, the same line adds 0.
    if (bonusSteps == 0 || skip) {
        // Clamped, as every other gain is.
        CoreSave.setGold(std::min(CoreSave.getGold() + bonusSteps * kBonusStep, kMaxGold));
        bonusSteps = 0;
        timer = 30;
        subState = 6;
    } else {
        Snd.SeCall(eSeBlk::Core, kBonusTickSe);
        CoreSave.addGold(kBonusStep);
        --bonusSteps;
    }
    // Shows what is still to be paid, so the panel runs down to 0 as the gold goes up.
    screen.bonusPanel(true, bonusSteps * kBonusStep);
}

// ---- State 3: lost on time

void ColiseumBattle::lost() {
    // After the game over flag the step stays at 2, where only the screen is still updated and
    // drawn.
    if (subState == 0) {
        screen.startLostBanner();
        timer = 60;
        subState = 1;
    } else if (subState == 1 && countDown(timer)) {
        Sys.gameFlags.set(GameFlag::GameOver);
        subState = 2;
    }
    screen.update();
    screen.draw();
}

// ---- State 4: the owner leaves

void ColiseumBattle::leave() {
    // Waits for any fade under way, so that the screen and its layout are released only when it is
    // done. A new fade from black follows, and the finished flag is raised at its end.
    if (subState == 0 && fadeDone()) {
        screen.release();
        layoutFile.release();
        endOwnFade();
        startFade(false);
        subState = 1;
    } else if (subState == 1 && fadeDone()) {
        flags.set(Flag::Finished);
        endOwnFade();
    }
}
