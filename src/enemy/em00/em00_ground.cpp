// The knock-out, lying, stun, guard break, get-up, pin and wall reactions (damage actions 12 to 27).
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00_react.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;
using namespace Em00React;
using DA = Em00DamageAction;

u32 lyingEntry(const cEm00& enemy, u32 faceDown, u32 faceUp) {
    return enemy.inWindow(Em00Window::FaceUp) ? faceUp : faceDown;
}

// Keeps at least one hit point, and answers whether he was dead.
bool keepAlive(cEm00& enemy) {
    const bool dead = enemy.vital <= 0;
    enemy.vital = std::max<s16>(enemy.vital, 1);
    return dead;
}

void endOrDie(cEm00& enemy) {
    if (enemy.vital > 0) {
        enemy.setDamageEnd();
    } else if (enemy.hasSetFlag(Em00SetFlag::SummonOnDeath)) {
        enemy.setAction(Em00DeathAction::SummonDeath);
    } else {
        enemy.entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), false);
        enemy.setAction(Em00DeathAction::Dying);
    }
}

// A motion that turns toward the attacker for 10 frames and ends in the end-of-action choice.
void turnAndEnd(cEm00& enemy, u32 entry, u32 blend) {
    if (enter(enemy, Step::Start)) {
        play(enemy, entry, blend);
        enemy.actWork0 = 10;
    }
    if (countDown(enemy.actWork0)) {
        turnToAttacker(enemy, enemy.playSpeed * kPi / 8);
    }
    if (enemy.advanceMotion()) {
        enemy.think2();
    }
}

}  // namespace

namespace Em00Damage {

void knockOut(cEm00& enemy) {
    enemy.mutekiTimer = 3;
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 1);
        playVoiced(enemy, Em00Motion::KnockOut, 5, 0);
        Snd.SeCall(eSeBlk::Core, 274, enemy);
        if (cEm63* rider = enemy.rider63) {
            rider->setAct10(0);
        }
        if (!enemy.tough) {
            enemy.vital = enemy.vitalMax < 1 ? enemy.vitalMax : 0;
        }
        if (enemy.vital <= 0) {
            enemy.dropHeadGear();
            if (enemy.dmgTake) {
                enemy.dmgTake->SetDamageCollActive(false);
            }
        }
    }
    if (enemy.advanceMotion()) {
        enemy.motionPlayFlag.set(MotionFlag::NoLoop);
        endOrDie(enemy);
    }
}

void lyingHit(cEm00& enemy) {
    const bool kicks = (enemy.kind == 0x256 || enemy.kind == 0x27e) && !enemy.isStun();
    if (enter(enemy, Step::Start)) {
        play(enemy, lyingEntry(enemy, Em00Motion::GetUpFaceDown, Em00Motion::GetUpFaceUp), 10);
        if (kicks) {
            enemy.setAtkParam(30, 27, 55, -1, 0);
        }
        enemy.ckStunStart();
    }
    if (kicks) {
        enemy.setAtkCollision();
    }
    if (!enemy.inWindow(Em00Window::Lying) && KindSet{0x250, 0x251, 0x260}.has(enemy.kind)) {
        enemy.emState.set(Em00State::HitThrough);
    }
    if (enemy.inWindow(Em00Window::Cancel) && enemy.think()) {
        return;
    }
    if (enemy.advanceMotion()) {
        enemy.isStun() ? enemy.setStun() : enemy.think2();
    }
}

void lieStill(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        play(enemy, lyingEntry(enemy, Em00Motion::LieFaceDown, Em00Motion::LieFaceUp), 10);
        enemy.actWorkF0 = enemy.isStun() ? 5 : 30 + static_cast<f32>(irand() % 90);
    }
    if (at(enemy, Step::Play)) {
        enemy.advanceMotion();
        if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
            go(enemy, Step::Next);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, lyingEntry(enemy, Em00Motion::GetUpFaceDown, Em00Motion::GetUpFaceUp), 3);
    }
    if (enemy.advanceMotion()) {
        if (enemy.isStun()) {
            Snd.SeCall(eSeBlk::Core, 140, enemy);
            enemy.setStun();
        } else {
            enemy.think2();
        }
    }
}

void stun(cEm00& enemy) {
    if (enemy.ckCallFriend() || enemy.callTimer > 0) {
        enemy.setAction(Em00Action::CallFriends);
        return;
    }
    if (at(enemy, Step::Start) && kStaggerStun.has(enemy.kind)) {
        enemy.emState2.set(Em00State2::LongStun);
        go(enemy, Step::Third);
    }
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 1);
        enemy.powerUpTimer = 0;
        play(enemy, Em00Motion::Dizzy, 3);
    }
    if (at(enemy, Step::Play)) {
        enemy.advanceMotion();
        if (!enemy.isStun()) {
            go(enemy, Step::Next);
        }
        return;
    }
    if (enter(enemy, Step::Third)) {
        maybeDropWeapon(enemy, 1);
        enemy.powerUpTimer = 0;
        play(enemy, Em00Motion::Stagger, 3);
        enemy.actWorkF0 = enemy.kind == EmId::FinalBoss ? 60 : KindSet{0x260, 0x264}.has(enemy.kind) ? 30 : 0;
        if (cEm63* rider = enemy.rider63) {
            rider->setAct07(0);
        }
        if (cEm6b* rider = enemy.rider6b) {
            rider->setAct16(0);
        }
    }
    if (at(enemy, Step::PlayThird)) {
        if (countDown(enemy.actWorkF0, enemy.playSpeed)) {
            enemy.emState.set(Em00State::HitThrough);
        }
        if (enemy.advanceMotion()) {
            go(enemy, Step::Start);  // then the dizzy loop
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::StunRecover, 10);
        enemy.actWorkF0 = 15;
    }
    enemy.advanceMotion();
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        enemy.setAngerPoint(0, 0);
        enemy.think2();
    }
}

void holdOn(cEm00& enemy) {
    enemy.emState.set(Em00State::HoldVital);
    if (enter(enemy, Step::Start)) {
        play(enemy, Em00Motion::HoldOn, 10);
    }
    if (enemy.advanceMotion()) {
        enemy.setAction(Em00Action::DuckHold);
    }
}

void objectHit(cEm00& enemy) {
    if (at(enemy, Step::PlayNext)) {
        return;
    }
    turnAndEnd(enemy, Em00Motion::ObjectHit, 3);
    if (enemy.mode == EmMode::Normal && KindSet{0x20e, 0x213, 0x217}.has(enemy.kind)) {
        enemy.guardCount += 999;
        enemy.ckBreakGuard(false);
    }
}

void guardBreak(cEm00& enemy) {
    enemy.vital = std::max<s16>(enemy.vital, 1);
    turnAndEnd(enemy, Em00Motion::GuardBreak, 5);
}

void groundHit(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        playVoiced(enemy, lyingEntry(enemy, Em00Motion::GroundHitFaceDown, Em00Motion::GroundHitFaceUp), 3, 0);
        ++enemy.downHitCount;
        enemy.actWorkF0 = 75;
    }
    g_CollSolidManage.SetActive(&enemy, false);
    if (at(enemy, Step::Play)) {
        if (enemy.subStep == 1) {
            enemy.emState.set(Em00State::NoWalls);
            enemy.mutekiTimer = 3;
            enemy.scale.y = std::max(enemy.scale.y - 0.3f, 0.3f);
        }
        if (!enemy.advanceMotion()) {
            return;
        }
        enemy.motionPlayFlag.set(MotionFlag::NoLoop);
        if (enemy.vital > 0) {
            enemy.setDamageEnd();
        } else if (enemy.subStep == 0) {
            endOrDie(enemy);
        } else {
            go(enemy, Step::Next);
        }
        return;
    }
    enemy.emState.set(Em00State::NoWalls);
    enemy.mutekiTimer = 3;
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        endOrDie(enemy);
    }
}

void riseEscape(cEm00& enemy) {
    if (at(enemy, Step::Start)) {
        const bool roll = KindSet{{0x21a, 0x21e}, {0x22c, 0x22f}, 0x248, 0x249, 0x24c, 0x24e, 0x25a}.has(enemy.kind) &&
                          (irand() & 3) == 0;
        if (roll) {
            go(enemy, Step::Next);
        }
        // TODO: the armed get-up of kinds 0x213 and 0x217 comes with their weapon's states.
    }
    if (enter(enemy, Step::Start)) {
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        playVoiced(enemy, lyingEntry(enemy, Em00Motion::GetUpFaceDown, Em00Motion::GetUpFaceUp), 3, 0);
    }
    if (at(enemy, Step::Play)) {
        if (enemy.inWindow(Em00Window::Lying)) {
            enemy.mutekiTimer = std::max(enemy.mutekiTimer, 2.0f);
        }
        if (enemy.advanceMotion(enemy.tough ? 1.5f : 1.0f)) {
            enemy.think2();
        }
        return;
    }
    // The roll: out, five turns toward the hero, and up.
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::Roll[0], 3);
        enemy.mutekiTimer = 10;
        enemy.actWork1 = 0;
    }
    if (at(enemy, Step::PlayNext)) {
        enemy.emState2.set(Em00State2::RollEscape);
        if (enemy.advanceMotion()) {
            go(enemy, Step::Third);
        }
        return;
    }
    if (enter(enemy, Step::Third)) {
        play(enemy, Em00Motion::Roll[1], 0);
    }
    if (at(enemy, Step::PlayThird)) {
        if (enemy.actWork1 == 0) {
            enemy.emState2.set(Em00State2::RollEscape);
        }
        if (const pl00* hero = Getplayer()) {
            enemy.SetTgtTurn(*hero->pos, enemy.playSpeed * kPi / 32);
        }
        if (enemy.advanceMotion() && ++enemy.actWork1 >= 5) {
            go(enemy, Step::Fourth);
        }
        return;
    }
    if (enter(enemy, Step::Fourth)) {
        play(enemy, Em00Motion::Roll[2], 3);
    }
    if (enemy.advanceMotion()) {
        enemy.think2();
    }
}

void dazed(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 1);
        keepAlive(enemy);
        enemy.powerUpTimer = 0;
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        if (kHeavy.has(enemy.kind)) {
            play(enemy, Em00Motion::DazedHeavy[0], 0);
            enemy.actWorkF0 = 150;
            enemy.actWork2 = 1;
        } else if (KindSet{0x215,
                           {0x21a, 0x21e},
                           0x223,
                           0x225,
                           {0x22c, 0x22f},
                           0x248,
                           0x249,
                           {0x24c, 0x24e},
                           0x252,
                           0x25a,
                           0x264,
                           0x265}
                       .has(enemy.kind)) {
            enemy.subStep = 1;
            play(enemy, Em00Motion::Dazed, 3);
            enemy.actWork2 = 0;
        } else {
            play(enemy, Em00Motion::Dazed, 3);
            enemy.actWork2 = 2;
        }
        if (enemy.actWork2 != 0) {
            Snd.SeCall(eSeBlk::Core, 45, enemy);
            Snd.SeCall(eSeBlk::Core, 50, enemy);
        }
    }
    if (enemy.actWork2 != 0) {
        enemy.emState.set(Em00State::Finishable);
    }
    if (enemy.actWork2 == 1) {
        if (enemy.advanceMotion() && enemy.actWorkF0 > 0 && enemy.motion.data) {
            play(enemy, Em00Motion::DazedHeavy[1], 0);
        }
        if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
            enemy.setDamageEnd();
        }
        return;
    }
    if (enemy.advanceMotion()) {
        enemy.subStep == 1 ? enemy.setAction(Em00Action::TauntPose, 0, 1) : enemy.think2();
    }
}

void pinned(cEm00& enemy) {
    g_CollSolidManage.SetActive(&enemy, false);
    enemy.motSeqFlag.set(Em00Window::NoLegIk);
    if (enter(enemy, Step::Start)) {
        play(enemy, Em00Motion::PinStart, 3);
        ++enemy.downHitCount;
    }
    if (at(enemy, Step::Play)) {
        if (enemy.advanceMotion()) {
            go(enemy, Step::Next);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        play(enemy, Em00Motion::PinHold, 0);
        enemy.actWorkF0 = 150;
    }
    if (at(enemy, Step::PlayNext)) {
        enemy.advanceMotion();
        if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
            go(enemy, Step::Third);
        }
        return;
    }
    if (enter(enemy, Step::Third)) {
        play(enemy, Em00Motion::PinRise, 3);
        enemy.mutekiTimer = 5;
    }
    if (enemy.advanceMotion()) {
        enemy.think2();
    }
}

void wallHit(cEm00& enemy) {
    enemy.emState2.set(Em00State2::AgainstWall);
    if (enter(enemy, Step::Start)) {
        g_CollSolidManage.SetPriority(&enemy, cCollisionSolidManage::ePRIORITY{0});
        enemy.actVec0 = enemy.wallHitPos - *enemy.pos;
        enemy.rot.y = enemy.wallHitAngle;
        play(enemy, Em00Motion::WallHit, 3);
        enemy.actWorkF0 = 150;
    }
    enemy.advanceMotion();
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        g_CollSolidManage.SetPriority(&enemy, cCollisionSolidManage::ePRIORITY::Fighter);
        if (enemy.blockType != 0 && enemy.guardBrokenTimer <= 0) {
            enemy.setGuard(0);
        } else {
            enemy.think2();
        }
    }
}

void wallSmash(cEm00& enemy) {
    enemy.notCombatant = true;
    if (enter(enemy, Step::Start)) {
        g_CollSolidManage.SetPriority(&enemy, cCollisionSolidManage::ePRIORITY::Fighter);
        play(enemy, Em00Motion::WallSmash, 3);
    }
    enemy.mutekiTimer = 3;
    enemy.emState.set(Em00State::Reacting | Em00State::NoGround | Em00State::NoWalls);
    enemy.setKickDamage(4);
    const cVec step = enemy.actVec0 * (0.1f * enemy.playSpeed);
    *enemy.pos += step;
    enemy.actVec0 -= step;
    if (enemy.inWindow(Em00Window::Cancel)) {
        cVec ground;
        if (ChkLine(*enemy.pos + cVec{0, 0.5f, 0}, *enemy.pos - cVec{0, 10, 0},
                    {.hitPos = &ground, .categories = SurfaceCategory::Floor})) {
            enemy.pos->y = ground.y;
            enemy.addDamage(50, nullptr, false, false);
            enemy.setAction(DA::Launch, 2);
            return;
        }
    }
    if (enemy.advanceMotion()) {
        enemy.vital = 0;
        enemy.setAction(Em00DeathAction::Dying, 0, 1);
    }
}

void em75Hit(cEm00& enemy) {
    // TODO: the reaction of kinds 0x275 and 0x276 comes with their fight; until then they flinch.
    flinchHeavy(enemy);
}

void em6aHit(cEm00& enemy) {
    // TODO: the final boss's reactions come with that fight; until then it flinches.
    flinchHeavy(enemy);
}

void em6aHitAlone(cEm00& enemy) {
    em6aHit(enemy);
}

}  // namespace Em00Damage
