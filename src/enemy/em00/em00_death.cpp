// Mode 2: he collapses, dies, is counted, drops his item and goes.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00_react.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "roomobj/om_weapon.h"
#include "sound/snd.h"

namespace {

using namespace Em00React;
using DD = Em00DeathAction;

constexpr eEffDataType kEnemyEffects{0x58};
// Taken off once per call of dying and not scaled by play speed, so a colour or alpha of 1 is down
// to 0 after about ten calls.
constexpr f32 kFadeStep = 0.1f;
constexpr f32 kLateSoundFrames = 5;
// Ticked down by one per call in summonDeath, whatever the play speed, unlike the float timers of
// this mode.
constexpr s16 kSummonFrames = 221;
constexpr s16 kSummonFramesLate = 285;

// dying runs Start, Fade, Wait, Gone, or jumps from Start to StayKept when the body has to remain.
enum class DyingStep : u8 { Start, Fade, Wait, Release, Gone, Kept, StayKept };

// The first call picks the motion and starts its sounds and effects; later calls renew the flag
// and the timer and advance the motion. At its end SummonOnDeath decides between the summoning
// death and plain dying.
void collapseCommon(cEm00& enemy, bool lying) {
    enemy.motionPlayFlag.set(MotionFlag::NoLoop);
    if (enter(enemy, Step::Start)) {
        const u32 entry =
            lying ? Em00Motion::Collapse[enemy.inWindow(Em00Window::FaceUp) ? 1 : 0] : pick(Em00Motion::Collapse);
        playVoiced(enemy, entry, 5, 8);
        painVoice(enemy);
        if (cEm63* rider = enemy.rider63) {
            rider->setAct10(enemy.emState2.has(Em00State2::ArmouredForm) ? 1 : 0);
        }
        if (enemy.kind == EmId::BossC) {
            KillEffect(&enemy, 1);
        }
        // The tests run left to right, so entryHelperEm is not called here for a lying enemy or
        // for one that summons on death, and the damage collision goes off only if that call
        // answers true.
        if (!lying && !enemy.hasSetFlag(Em00SetFlag::SummonOnDeath) &&
            enemy.entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), false) && enemy.dmgTake) {
            enemy.dmgTake->SetDamageCollActive(false);
        }
        if (Em00Kinds::kMetalSound.has(enemy.kind)) {
            SetEffect(kEnemyEffects, 0x9f, &enemy);
            Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(&enemy) + 34), enemy);
        }
    }
    enemy.mutekiTimer = 3;  // no hit lands in this mode
    if (enemy.advanceMotion()) {
        enemy.setAction(enemy.hasSetFlag(Em00SetFlag::SummonOnDeath) ? DD::SummonDeath : DD::Dying);
    }
}

// The blast of a fuse death: kinds 0x223 and 0x21F from their own effect blocks; 0x249 and 0x24E have blown up at
// the start already.
void fuseBlast(cEm00& enemy) {
    if (enemy.kind == 0x223) {
        SetEffect(eEffDataType{0x7b}, 0x95, &enemy);
    } else if (enemy.kind == EmId::Splitter) {
        SetEffect(eEffDataType{0x77}, 1, &enemy);
    } else if (enemy.kind != 0x249 && enemy.kind != 0x24e) {
        SetEffect(kEnemyEffects, 0x3d, &enemy);
        if (g_EmManage.TryDieWait()) {
            SetEffect(kEnemyEffects, 0x3e, &enemy);
        }
    }
}

// Used at the start of an ordinary death. Each weapon pointer is cleared after setFall, so later
// code no longer treats the fallen weapon as his. The splitter's weapon3 is left alone.
void dropForDeath(cEm00& enemy) {
    enemy.dropDeathItem();
    countKill(enemy);
    if (cOmWeapon* weapon = enemy.weapon36d) {
        weapon->setFall();
    }
    enemy.weapon36d = nullptr;
    if (enemy.kind != EmId::Splitter) {
        if (cOmWeapon* weapon = enemy.weapon3) {
            weapon->setFall();
        }
        enemy.weapon3 = nullptr;
    }
}

}  // namespace

namespace Em00Death {

void collapse(cEm00& enemy) {
    collapseCommon(enemy, false);
}

void collapseLying(cEm00& enemy) {
    collapseCommon(enemy, true);
}

void dying(cEm00& enemy) {
    // These marks are renewed on each call, ahead of the step branches, so they also hold for a
    // body that stays.
    enemy.mutekiTimer = 3;
    enemy.emState.set(Em00State::NoGround | Em00State::NoWalls);
    g_CollSolidManage.SetActive(&enemy, false);
    enemy.objFlag.set(ObjFlag::NeverClipped);
    enemy.notCombatant = true;
    // A copy of kind 0x21F carries the same mark, and goes as a fuse death does.
    const bool fuse = enemy.emState2.has(Em00State2::Special);
    const auto step = enemy.step.as<DyingStep>();
    if (step == DyingStep::Start) {
        // A NoLost enemy is settled in this one call: item, kill count and radar mark. He then
        // rests in StayKept and does not reach the fade, DecCount or ReleaseEm.
        if (enemy.emState2.has(Em00State2::NoLost)) {
            enemy.vital = 0;
            enemy.actWorkF2 = 0;
            enemy.dropDeathItem();
            countKill(enemy);
            enemy.raderType = -1;
            enemy.step = DyingStep::StayKept;
            return;
        }
        KillEffect(&enemy, 1);
        KillEffect(&enemy, 9);
        enemy.resetMotionEffect();
        enemy.vital = 0;
        bool fuseDeath = fuse;
        // A fuse still running when he dies turns this into a fuse death. The timer is zeroed
        // here, which is why the answer has to be kept in fuseDeath.
        if (enemy.fuseTimer > 0) {
            enemy.fuseTimer = 0;
            enemy.emState2.set(Em00State2::Special);
            fuseDeath = true;
        }
        enemy.raderType = -1;
        enemy.actWorkF0 = 0;
        enemy.actWorkF1 = 0;
        if (enemy.subStep == 2) {
            enemy.actWorkF0 = 1;
            enemy.actWorkF1 = 11;
        }
        // actWorkF0 is the delay to the blast and actWorkF1 the delay from there until he
        // vanishes. At play speed 1 a fuse death with subStep 0 takes 15 + 18 = 33 frames, with
        // another subStep 1 + 11 = 12. These values replace the ones set for subStep 2 above.
        if (fuseDeath) {
            enemy.actWorkF0 = enemy.subStep == 0 ? 15 : 1;
            enemy.actWorkF1 = enemy.subStep == 0 ? 18 : 11;
        }
        // The blast and its attack collision come at once for these two kinds. He turns black with
        // his alpha kept, and the short delays replace the 15 and 18 frames.
        if (fuseDeath && (enemy.kind == 0x249 || enemy.kind == 0x24e)) {
            Snd.SeCall(eSeBlk::Core, 2, enemy);
            KillEffect(&enemy, 11);
            SetEffect(kEnemyEffects, 0xb2, &enemy);
            enemy.motSeqFlag.set(Em00Window::HitA);
            enemy.setAtkParam(30, 27, 82, 0, 291);
            enemy.setAtkCollision();
            enemy.color = {0, 0, 0, enemy.alpha()};
            enemy.actWorkF0 = 1;
            enemy.actWorkF1 = 11;
        }
        // A fuse death with subStep 0 gets its item at the end of Wait instead, after the blast.
        if (!fuseDeath && enemy.subStep == 0) {
            dropForDeath(enemy);
        }
        // The later steps read the decision from here, since fuseTimer has been zeroed by then.
        enemy.actWork2 = fuseDeath ? 1 : 0;
        enemy.step = DyingStep::Fade;
        return;
    }
    if (step == DyingStep::StayKept) {
        return;  // the body stays
    }
    const bool fuseDeath = enemy.actWork2 != 0;
    if (step == DyingStep::Fade) {
        if (fuseDeath || enemy.subStep == 2) {
            const f32 shade = std::max(enemy.color.x - kFadeStep, 0.0f);
            enemy.color = {shade, shade, shade, enemy.alpha()};
        }
        // The two delays run one after the other, and the alpha fade is reached once both are used
        // up. An ordinary death has both at 0 and fades from its first Fade call.
        if (enemy.actWorkF0 > 0) {
            if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
                if (!fuseDeath && enemy.subStep == 2) {
                    SetEffect(kEnemyEffects, 10, &enemy);
                    if (g_EmManage.TryDieWait()) {
                        SetEffect(kEnemyEffects, 0x3e, &enemy);
                    }
                } else if (fuseDeath) {
                    fuseBlast(enemy);
                }
                // The block further down already ticks this in the same call, so at play speed 1
                // the sounds come four calls after the blast. It is ticked in Fade alone, so
                // actWorkF1 must outlast it, as 11 and 18 do.
                enemy.actWorkF2 = kLateSoundFrames;
            }
        } else if (enemy.actWorkF1 > 0) {
            if (countDown(enemy.actWorkF1, enemy.playSpeed) && enemy.actWorkF1 <= 0) {
                enemy.alpha() = 0;
                if (fuseDeath || enemy.subStep == 2) {
                    enemy.step = DyingStep::Wait;
                }
            }
        } else {
            enemy.alpha() = std::max(enemy.alpha() - kFadeStep, 0.0f);
            enemy.objFlag.set(ObjFlag::Translucent);
            if (enemy.alpha() <= 0) {
                enemy.step = DyingStep::Wait;
            }
        }
        if (enemy.actWorkF2 > 0 && countDown(enemy.actWorkF2, enemy.playSpeed) && enemy.actWorkF2 <= 0) {
            Snd.SeCall(eSeBlk::Core, 6, enemy);
            Snd.SeCall(eSeBlk::Core, 3, enemy);
        }
        // Reads enemy.step again because the local step still says Fade. subStep 2 is tested
        // first, so it waits 45 even in a fuse death.
        if (enemy.step == DyingStep::Wait) {
            enemy.actWork0 = enemy.subStep == 2 ? 45 : fuseDeath ? 43 : 30;
        }
        return;
    }
    if (step == DyingStep::Wait) {
        if (countDown(enemy.actWork0)) {
            return;
        }
        if (fuseDeath && enemy.subStep == 0) {
            enemy.dropDeathItem();
        }
        countKill(enemy);
        enemy.step = DyingStep::Gone;
        g_EmManage.DecCount();
        // Comes last, after the count and the step change, so nothing here touches the enemy once
        // he has been released.
        g_EmManage.ReleaseEm(&enemy);
    }
}

// Start and Next are two entries to the same scene, with the late kinds moved to Next. The camera
// is set again on each call until the count ends, and then he goes on to dying.
void summonDeath(cEm00& enemy) {
    enemy.mutekiTimer = 3;
    constexpr KindSet kLateSummon{{0x21a, 0x21b}, {0x21d, 0x21e}, 0x225, {0x22c, 0x22f},
                                  {0x248, 0x249}, {0x24c, 0x24e}, 0x25a};
    if (at(enemy, Step::Start) && kLateSummon.has(enemy.kind)) {
        go(enemy, Step::Next);
    }
    if (at(enemy, Step::Start) || at(enemy, Step::Next)) {
        const bool late = at(enemy, Step::Next);
        play(enemy, late ? Em00Motion::SummonDeathLate : Em00Motion::SummonDeath, 0);
        enemy.notCombatant = true;
        enemy.motSeqFlag.clear(Em00Window::FaceUp);
        enemy.entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), true);
        if (enemy.dmgTake) {
            enemy.dmgTake->SetDamageCollActive(false);
        }
        enemy.actWorkS0 = late ? kSummonFramesLate : kSummonFrames;
        // Leaves either entry step, so the motion and the count are not started again on the next
        // call.
        ++enemy.step;
    }
    CamManager.setPartsCamera();
    CamManager.partsCamera.SetParts(&enemy, enemy.getPart(27), enemy.getPart(28));
    enemy.motionPlayFlag.set(MotionFlag::NoLoop);
    enemy.advanceMotion();
    // The count is ticked in the call that sets it, so 221 ends the scene on the 221st call. The
    // camera is handed back before the action changes.
    if (--enemy.actWorkS0 <= 0) {
        if (pl00* hero = Getplayer()) {
            hero->clearMotionCam(false, true);
        }
        enemy.setAction(DD::Dying);
    }
}

// Holds the leg flag and the hit protection on each call, and passes to dying when the motion
// ends.
void pinDeath(cEm00& enemy) {
    enemy.motSeqFlag.set(Em00Window::NoLegIk);
    enemy.mutekiTimer = 3;
    if (enter(enemy, Step::Start)) {
        // One entry is both motion and sequence, so the motion has no sequence.
        enemy.playMotion(MotionWords(Em00Motion::PinDeath + 1, Em00Motion::PinDeath + 1),
                         {.blend = 3, .flags = enemy.getMotFlag()});
        if (enemy.dmgTake) {
            enemy.dmgTake->SetDamageCollActive(false);
        }
        Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(&enemy) + 8), enemy);
    }
    if (enemy.advanceMotion()) {
        enemy.setAction(DD::Dying);
    }
}

}  // namespace Em00Death
