// The knock-out, lying, stun, guard break, get-up, pin and wall reactions (damage actions 12 to 27).
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00_react.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;
using namespace Em00React;
using DA = Em00DamageAction;

constexpr s32 kArmedShot = 18;
constexpr f32 kArmedFirstShot = 3;    // frames into the back-off
constexpr f32 kArmedShotFrames = 20;  // between shots
constexpr s8 kEm75Ammo = 4;

// Without the FaceUp window the enemy counts as lying face down.
u32 lyingEntry(const cEm00& enemy, u32 faceDown, u32 faceUp) {
    return enemy.inWindow(Em00Window::FaceUp) ? faceUp : faceDown;
}

// Keeps at least one hit point, and answers whether he was dead.
bool keepAlive(cEm00& enemy) {
    // Read before the raise, because afterwards vital is at least 1 and the answer would be lost.
    const bool dead = enemy.vital <= 0;
    enemy.vital = std::max<s16>(enemy.vital, 1);
    return dead;
}

// The common exit for reactions that may have killed him. A dead enemy goes straight to a death
// action without a collapse motion, as he is already down.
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
    // This count takes no play speed while the turn does. At speed 1 a call allows 22.5 degrees,
    // so ten calls allow 225, more than the half turn he can need at worst.
    if (countDown(enemy.actWork0)) {
        turnToAttacker(enemy, enemy.playSpeed * kPi / 8);
    }
    if (enemy.advanceMotion()) {
        enemy.think2();
    }
}

}  // namespace

namespace Em00Damage {

// An enemy who is not tough loses all his hit points on the first call and dies through endOrDie
// when the motion ends. A tough one keeps what he has and may recover there.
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
            // This is the smaller of vitalMax and 0: a maximum of 800 gives 0, and a maximum below
            // zero is kept as it is.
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
        // dying starts no motion of its own, so looping must be off before he is passed on.
        enemy.motionPlayFlag.set(MotionFlag::NoLoop);
        endOrDie(enemy);
    }
}

void lyingHit(cEm00& enemy) {
    // Worked out anew on each call, so if ckStunStart below stuns him, the kick's collision is no
    // longer placed from the next call on.
    const bool kicks = (enemy.kind == 0x256 || enemy.kind == 0x27e) && !enemy.isStun();
    if (enter(enemy, Step::Start)) {
        play(enemy, lyingEntry(enemy, Em00Motion::GetUpFaceDown, Em00Motion::GetUpFaceUp), 10);
        painVoice(enemy);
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
    // think may already have chosen another action, so the call ends here rather than advancing
    // the motion for this one.
    if (enemy.inWindow(Em00Window::Cancel) && enemy.think()) {
        return;
    }
    if (enemy.advanceMotion()) {
        enemy.isStun() ? enemy.setStun() : enemy.think2();
    }
}

// He lies until actWorkF0 runs out, then plays the get-up. The stun is looked at twice: at the
// start it shortens the wait, at the end it decides where he goes.
void lieStill(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        play(enemy, lyingEntry(enemy, Em00Motion::LieFaceDown, Em00Motion::LieFaceUp), 10);
        // The random part adds at most 89, so the wait is at most 119 frames; a draw of 200 leaves
        // 20 and gives 50. A stunned enemy waits 5.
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

namespace {

// The stun's phases, which the riders of kinds 0x264 and 0x26A follow.
enum class StunPhase : u8 { Stagger, Dizzy, Rise };

// Passes the phase on to whichever riders are present. The first gets the number of the phase
// itself, so the order of StunPhase matters; the others know two states, and Dizzy and Rise both
// give them 1.
void stunRiders(cEm00& enemy, StunPhase phase) {
    if (cEm63* rider = enemy.rider63) {
        rider->setAct07(static_cast<s32>(phase));
    }
    const u8 partnerPhase = phase == StunPhase::Stagger ? 0 : 1;
    if (cEm6b* partner = enemy.rider6b) {
        partner->setAct16(partnerPhase);
    }
    for (cEm6c* twin : {enemy.rider6c[0].get(), enemy.rider6c[1].get()}) {
        if (twin) {
            twin->setAct13(partnerPhase);
        }
    }
}

// Run on entering the generic dizzy, the stagger, the big kinds' dizzy and the armour shedding. An
// enemy who passes through two of these runs it twice.
void stunStart(cEm00& enemy) {
    maybeDropWeapon(enemy, 1);
    enemy.powerUpTimer = 0;
}

// Hit-through armour while the timer runs.
void stunArmour(cEm00& enemy) {
    if (countDown(enemy.actWorkF0, enemy.playSpeed)) {
        enemy.emState.set(Em00State::HitThrough);
    }
}

}  // namespace

// The generic kinds stand dizzy until the stun is over and recover. The big ones stagger first, stand dizzy and get
// up before they recover; the armoured form of kind 0x265 sheds its armour and then stands dizzy as the others.
void stun(cEm00& enemy) {
    constexpr f32 kRiseArmour = 30;
    constexpr f32 kRecoverFrames = 15;
    // Tested on each call before any step, so a call for friends can break off the stun at any
    // point.
    if (enemy.ckCallFriend() || enemy.callTimer > 0) {
        enemy.setAction(Em00Action::CallFriends);
        return;
    }
    // Start is the generic dizzy, Next the stagger, Third the big kinds' dizzy, Fourth their
    // get-up, Fifth the recovery, Sixth and Seventh the shedding of armour. Each Play step waits
    // and returns, so the blocks below it are not run in that call.
    if (at(enemy, Step::Start)) {
        if (enemy.kind == EmId::BossC && enemy.emState2.has(Em00State2::ArmouredForm)) {
            go(enemy, Step::Sixth);
        } else if (kStaggerStun.has(enemy.kind)) {
            // With LongStun already set, this boss skips the stagger and begins in the dizzy.
            const bool staggered = enemy.kind == EmId::BossB && enemy.emState2.has(Em00State2::LongStun);
            go(enemy, staggered ? Step::Third : Step::Next);
        }
    }
    // The generic dizzy.
    if (enter(enemy, Step::Start)) {
        stunStart(enemy);
        play(enemy, Em00Motion::Dizzy, 3);
    }
    if (at(enemy, Step::Play)) {
        enemy.advanceMotion();
        // The dizzy has no timer of its own; it lasts for as long as isStun says so, while the
        // motion keeps running.
        if (!enemy.isStun()) {
            go(enemy, Step::Fifth);
        }
        return;
    }
    // The big kinds' stagger.
    if (enter(enemy, Step::Next)) {
        enemy.emState2.set(Em00State2::LongStun);
        stunStart(enemy);
        play(enemy, Em00Motion::Stagger, 3);
        // Frames of hit-through at the start of the stagger: 60 for the final boss, 30 for the two
        // listed kinds. The rest get 0 and so no armour.
        enemy.actWorkF0 = enemy.kind == EmId::FinalBoss ? 60 : KindSet{0x260, 0x264}.has(enemy.kind) ? 30 : 0;
        stunRiders(enemy, StunPhase::Stagger);
    }
    if (at(enemy, Step::PlayNext)) {
        stunArmour(enemy);
        if (enemy.advanceMotion()) {
            go(enemy, Step::Third);
        }
        return;
    }
    // Their dizzy, which a stun hold enters directly.
    if (enter(enemy, Step::Third)) {
        enemy.emState2.set(Em00State2::LongStun);
        stunStart(enemy);
        play(enemy, Em00Motion::Dizzy, 3);
        stunRiders(enemy, StunPhase::Dizzy);
    }
    if (at(enemy, Step::PlayThird)) {
        enemy.advanceMotion();
        if (!enemy.isStun()) {
            go(enemy, Step::Fourth);
        }
        return;
    }
    // Their get-up.
    if (enter(enemy, Step::Fourth)) {
        play(enemy, Em00Motion::StunRise, 3);
        enemy.actWorkF0 = kRiseArmour;
        stunRiders(enemy, StunPhase::Rise);
    }
    if (at(enemy, Step::PlayFourth)) {
        stunArmour(enemy);
        if (enemy.advanceMotion()) {
            // The final boss chooses his next action from here, so he skips both the recovery and
            // its reset of the anger points.
            enemy.kind == EmId::FinalBoss ? enemy.think2() : go(enemy, Step::Fifth);
        }
        return;
    }
    // Kind 0x265 sheds his armour, then stands dizzy.
    if (enter(enemy, Step::Sixth)) {
        stunStart(enemy);
        play(enemy, Em00Motion::ArmourShed[0], 3);
        // Must be cleared before the return to Start below, or the choice there would send him
        // into the shedding again without end.
        enemy.emState2.clear(Em00State2::ArmouredForm);
        KillEffect(&enemy, 1);
    }
    if (at(enemy, Step::PlaySixth)) {
        enemy.emState.set(Em00State::HitThrough);
        if (enemy.advanceMotion()) {
            go(enemy, Step::Seventh);
        }
        return;
    }
    if (enter(enemy, Step::Seventh)) {
        play(enemy, Em00Motion::ArmourShed[1], 3);
    }
    if (at(enemy, Step::PlaySeventh)) {
        enemy.emState.set(Em00State::HitThrough);
        if (enemy.advanceMotion()) {
            // Back through the choice at Start, which no longer finds the armoured form.
            go(enemy, Step::Start);
        }
        return;
    }
    // The recovery.
    if (enter(enemy, Step::Fifth)) {
        play(enemy, Em00Motion::StunRecover, 10);
        enemy.actWorkF0 = kRecoverFrames;
        if (cEm66* passenger = enemy.rider66) {
            passenger->setMotionType(0);
        }
    }
    // Entering Fifth moves the step on, so the recovery begins to run in that same call. Any other
    // step left over does nothing.
    if (!at(enemy, Step::PlayFifth)) {
        return;
    }
    enemy.advanceMotion();
    // The 15 frames end the recovery, not the motion. The anger points are reset before think2
    // picks the next action.
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        enemy.setAngerPoint(0, 0);
        enemy.think2();
    }
}

// HoldVital is renewed on each call, and the motion's end leads into DuckHold.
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
    // Tested after turnAndEnd, because its think2 may have changed the mode in this call. The 999
    // is added before ckBreakGuard is asked, so that the check sees the raised count.
    if (enemy.mode == EmMode::Normal && KindSet{0x20e, 0x213, 0x217}.has(enemy.kind)) {
        enemy.guardCount += 999;
        enemy.ckBreakGuard(false);
    }
}

void guardBreak(cEm00& enemy) {
    // Repeated on each call, so damage taken during the guard break cannot leave him below one hit
    // point when the motion ends.
    enemy.vital = std::max<s16>(enemy.vital, 1);
    turnAndEnd(enemy, Em00Motion::GuardBreak, 5);
}

// A hit on an enemy who is already down. subStep 0 is the plain reaction; with subStep 1 he is
// pressed flat as well. The survivors end the damage, and the dead leave through endOrDie, at once
// or after a delay.
void groundHit(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        playVoiced(enemy, lyingEntry(enemy, Em00Motion::GroundHitFaceDown, Em00Motion::GroundHitFaceUp), 3, 0);
        painVoice(enemy);
        ++enemy.downHitCount;
        // Set here but ticked only in the last part, for a dead enemy whose subStep is not 0; he
        // lies 75 more frames before endOrDie.
        enemy.actWorkF0 = 75;
    }
    g_CollSolidManage.SetActive(&enemy, false);
    if (at(enemy, Step::Play)) {
        if (enemy.subStep == 1) {
            enemy.emState.set(Em00State::NoWalls);
            enemy.mutekiTimer = 3;
            // Flattens him by 0.3 a call regardless of play speed, and stops at 0.3: from 1 the
            // height goes 0.7, 0.4, 0.3.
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
    // Next is not entered through enter, so the step stays there and this part runs on each call
    // until the timer is out.
    enemy.emState.set(Em00State::NoWalls);
    enemy.mutekiTimer = 3;
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        endOrDie(enemy);
    }
}

namespace {

// The get-up of kinds 0x213 and 0x217 with the gun on their back: up, the gun out, backing off while shooting, and
// into their gun attack.
void armedRise(cEm00& enemy) {
    // May be null. The gun calls are guarded for that, and the motions and shots go on without it.
    cOmWeapon* gun = enemy.weapon2;
    if (enter(enemy, Step::Fifth)) {
        if (gun) {
            gun->setState7_14(enemy.inWindow(Em00Window::FaceUp) ? 1 : 0);
        }
        play(enemy, lyingEntry(enemy, Em00Motion::GetUpFaceDown, Em00Motion::GetUpFaceUp), 3);
        enemy.mutekiTimer = 10;
    }
    if (at(enemy, Step::PlayFifth)) {
        if (enemy.advanceMotion()) {
            go(enemy, Step::Sixth);
        }
        return;
    }
    if (enter(enemy, Step::Sixth)) {
        play(enemy, Em00Motion::ArmedRise[0], 3);
        if (gun) {
            gun->setState7_20();
        }
    }
    if (at(enemy, Step::PlaySixth)) {
        enemy.emState.set(Em00State::HitThrough);
        if (enemy.advanceMotion()) {
            // The flag was set earlier in this call, so it is taken off again before the back-off
            // starts.
            enemy.emState.clear(Em00State::HitThrough);
            go(enemy, Step::Seventh);
        }
        return;
    }
    if (enter(enemy, Step::Seventh)) {
        play(enemy, Em00Motion::ArmedRise[1], 3);
        if (gun) {
            gun->setState7_16();
        }
        constexpr f32 kBackOffFrames[] = {60, 60, 90, 120, 120, 120};
        // The clamp keeps the index inside the six entries. Levels 0 and 1 give 60 frames, 2 gives
        // 90 and 3 or more 120. The choice in riseEscape asks for level 3, so by that way it is
        // 120.
        enemy.actWorkF0 = kBackOffFrames[std::clamp(CoreSave.getGameLevel(), 0, 5)];
        enemy.actWorkF1 = kArmedFirstShot;
    }
    if (at(enemy, Step::PlaySeventh)) {
        enemy.advanceMotion();
        // Straight back from his heading, 0.05 a frame, so 120 frames carry him 6 units. The
        // heading itself follows the hero by kPi / 64, about 2.8 degrees a frame.
        cVec back;
        VecRotY(back, {0, 0, -0.05f * enemy.playSpeed}, enemy.rot.y);
        *enemy.pos += back;
        if (const pl00* hero = Getplayer()) {
            enemy.SetTgtTurn(*hero->pos, enemy.playSpeed * kPi / 64);
        }
        // At play speed 1 the shots fall on frames 3, 23, 43, 63, 83 and 103, six in a back-off of
        // 120 frames.
        if (countDown(enemy.actWorkF1, enemy.playSpeed) && enemy.actWorkF1 <= 0) {
            enemy.fireShot(kArmedShot, 0);
            enemy.actWorkF1 = kArmedShotFrames;
        }
        if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
            go(enemy, Step::Eighth);
        }
        return;
    }
    if (enter(enemy, Step::Eighth)) {
        play(enemy, Em00Motion::ArmedRise[2], 3);
        if (gun) {
            gun->setState7_18();
        }
    }
    if (enemy.advanceMotion()) {
        enemy.setAction(Em00Action::GunAttack, 2);
    }
}

}  // namespace

void riseEscape(cEm00& enemy) {
    if (at(enemy, Step::Start)) {
        // One chance in four for the listed kinds. The armed kinds are not among them, so the two
        // choices cannot both come up.
        const bool roll = KindSet{{0x21a, 0x21e}, {0x22c, 0x22f}, 0x248, 0x249, 0x24c, 0x24e, 0x25a}.has(enemy.kind) &&
                          (irand() & 3) == 0;
        const bool armed = (enemy.kind == 0x213 || enemy.kind == 0x217) && CoreSave.getGameLevel() >= 3 && coinFlip();
        if (armed) {
            go(enemy, Step::Fifth);
        } else if (roll) {
            go(enemy, Step::Next);
        }
    }
    // Has to stand before the steps below. The end of this function advances the motion for
    // whatever step is left, and would cut the armed get-up short with think2.
    if (enemy.step >= base::toNumber(Step::Fifth)) {
        armedRise(enemy);
        return;
    }
    if (enter(enemy, Step::Start)) {
        if (enemy.ckEmptyHand()) {
            enemy.mirror = coinFlip();
        }
        playVoiced(enemy, lyingEntry(enemy, Em00Motion::GetUpFaceDown, Em00Motion::GetUpFaceUp), 3, 0);
        painVoice(enemy);
    }
    if (at(enemy, Step::Play)) {
        if (enemy.inWindow(Em00Window::Lying)) {
            // Takes the larger value, so a longer protection that is already running is not
            // shortened.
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
        // The escape flag is renewed through the roll out and the first turn; from the second turn
        // on it is no longer set here.
        if (enemy.actWork1 == 0) {
            enemy.emState2.set(Em00State2::RollEscape);
        }
        if (const pl00* hero = Getplayer()) {
            enemy.SetTgtTurn(*hero->pos, enemy.playSpeed * kPi / 32);
        }
        // The counter goes up only when advanceMotion reports an end, so five ends are needed. At
        // play speed 1 each call allows 5.625 degrees toward the hero.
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

// actWork2 keeps the variant chosen at the start: 1 is the heavy kinds' timed daze, 0 the listed
// kinds without the sounds, 2 the others, with sounds and a pain voice. Variants 1 and 2 are open
// to a finish for as long as they last.
void dazed(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        maybeDropWeapon(enemy, 1);
        // The answer is not needed here; the call is made for the one hit point it leaves him.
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
            // Read at the end of the motion, where it leads into the taunt instead of think2.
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
        if (enemy.actWork2 == 2) {
            painVoice(enemy);
        }
    }
    if (enemy.actWork2 != 0) {
        enemy.emState.set(Em00State::Finishable);
    }
    if (enemy.actWork2 == 1) {
        // The first motion leads into the second, which is started again at each end while time is
        // left and a motion is loaded. The 150 frame timer below ends the daze.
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

// Pinned in three parts: down, held for 150 frames, and up. Solid collision and leg IK are
// switched off on each call, through the rise as well.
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
        // The timer ends the hold, not the motion, whose result is ignored.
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
        // Lowered for the time at the wall. It goes back to Fighter when the timer runs out, or in
        // wallSmash if that takes over first.
        g_CollSolidManage.SetPriority(&enemy, cCollisionSolidManage::ePRIORITY{0});
        // The way from him to the wall point. Nothing here moves him by it; wallSmash reads it and
        // carries him along it.
        enemy.actVec0 = enemy.wallHitPos - *enemy.pos;
        enemy.rot.y = enemy.wallHitAngle;
        play(enemy, Em00Motion::WallHit, 3);
        enemy.actWorkF0 = 150;
    }
    enemy.advanceMotion();
    if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0) {
        g_CollSolidManage.SetPriority(&enemy, cCollisionSolidManage::ePRIORITY::Fighter);
        // An enemy who can block and whose guard is not broken goes straight into his guard.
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
    // A tenth of the way that is left, at play speed 1: from 2 units he moves 0.2 and has 1.8
    // left, then 0.18 and 1.62. The step must be subtracted below, or he would run on past the
    // wall point.
    const cVec step = enemy.actVec0 * (0.1f * enemy.playSpeed);
    *enemy.pos += step;
    enemy.actVec0 -= step;
    if (enemy.inWindow(Em00Window::Cancel)) {
        cVec ground;
        // Looks for a floor from half a unit above him to 10 below, so one level with his feet is
        // still found. With a floor he lands on it, takes 50 damage and is launched; without one
        // he plays on to the motion's end and dies.
        if (ChkLine(*enemy.pos + cVec{0, 0.5f, 0}, *enemy.pos - cVec{0, 10, 0},
                    {.hitPos = &ground, .categories = SurfaceCategory::Floor, .ignore = SurfaceKind::Water})) {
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

// Kinds 0x275 and 0x276: a heavy stagger that changes their stance and fills their launchers again, then a slide
// and a step away, or the end-of-action choice.
void em75Hit(cEm00& enemy) {
    enemy.objFlag.set(ObjFlag::NeverClipped);
    if (enter(enemy, Step::Start)) {
        play(enemy, Em00Motion::Em75Hit[0], 0);
        enemy.motionPlayFlag.set(MotionFlag::NoLoop);
        // Each time costs 100 hit points and stops at 0: 250 becomes 150, 60 becomes 0.
        enemy.vital = static_cast<s16>(std::max(enemy.vital - 100, 0));
        enemy.stunTimer = 0;
        enemy.dmgSumB = 0;
        enemy.damagePoint = 0;
        // Goes 1, 2, 0 and round again. 1 sets Stance1, 2 sets Stance2, and 0 leaves him with no
        // stance flag, as the old ones are cleared first.
        enemy.stanceCycle = static_cast<u8>((enemy.stanceCycle + 1) % 3);
        constexpr Flags<Em00State2> kStances =
            Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3 | Em00State2::EmptyHanded;
        enemy.emState2.clear(kStances);
        if (enemy.stanceCycle != 0) {
            enemy.emState2.set(enemy.stanceCycle == 1 ? Em00State2::Stance1 : Em00State2::Stance2);
            if (enemy.kind == 0x276) {
                enemy.emState2.set(Em00State2::Stance3);
            }
        }
        enemy.ammoCount = kEm75Ammo;
        enemy.actWorkF0 = 45 + 45 * fRand1_1();
        enemy.notCombatant = true;
        enemy.mutekiTimer = 3;
    }
    if (at(enemy, Step::Play)) {
        const bool ended = enemy.advanceMotion();
        if (ended && enemy.vital <= 0) {
            enemy.dropDeathItem();
            enemy.setAction(Em00DeathAction::Dying, 0, 1);
            return;
        }
        // One with no hit points left falls at the motion's end, however soon his stagger would have run out.
        if (countDown(enemy.actWorkF0, enemy.playSpeed) && enemy.actWorkF0 <= 0 && enemy.vital > 0) {
            go(enemy, Step::Next);
        }
        return;
    }
    if (enter(enemy, Step::Next)) {
        const u32 entry = Em00Motion::Em75Hit[1];
        // The motion is the same for all levels; from level 3 on it runs with another sequence,
        // entry + 3 in place of entry + 2.
        enemy.playMotion({entry + 1, CoreSave.getGameLevel() >= 3 ? entry + 3 : entry + 2}, {.blend = 0});
        enemy.actVec0 = {0.2f * fRand1_1(), 0, 0.2f * fRand1_1()};
        enemy.mutekiTimer = 50;
    }
    if (at(enemy, Step::PlayNext)) {
        // The hit protection also measures the slide, so changing the 50 changes how far he goes.
        // The direction was drawn once on entry.
        if (enemy.mutekiTimer > 0) {
            *enemy.pos += enemy.actVec0 * enemy.playSpeed;
            enemy.notCombatant = true;
        }
        if (!enemy.advanceMotion()) {
            return;
        }
        if (enemy.plDist2 < 6.25f) {
            enemy.setAction(Em00Action::Sway);
            enemy.mutekiTimer = 5;
            return;
        }
        // No return here, so the step away starts in the same call.
        go(enemy, Step::Third);
    }
    if (enter(enemy, Step::Third)) {
        play(enemy, Em00Motion::Em75Hit[2], 3);
    }
    if (enemy.advanceMotion()) {
        enemy.think2();
    }
}

namespace {

void stunOrThink(cEm00& enemy) {
    // Must come before isStun, so that a stun this blow has just brought on is seen.
    enemy.ckStunStart();
    enemy.isStun() ? enemy.setStun() : enemy.think2();
}

}  // namespace

// The final boss while his partner shields him.
void em6aHit(cEm00& enemy) {
    // One coin flip gives the side for the boss, his partner and both twins, so all of them play
    // the same variant.
    if (enter(enemy, Step::Start)) {
        const u8 side = coinFlip() ? 1 : 0;
        enemy.subStep = side;
        play(enemy, Em00Motion::Em6aHit[side], 2);
        enemy.emState.clear(Em00State::Exposed);
        if (cEm6b* partner = enemy.rider6b) {
            partner->setAct13(side);
        }
        for (cEm6c* twin : enemy.rider6c) {
            if (twin) {
                twin->setAct10(side);
            }
        }
    }
    if (enemy.advanceMotion()) {
        stunOrThink(enemy);
    }
}

// The final boss exposed: each blow turns him by where it came from.
void em6aHitAlone(cEm00& enemy) {
    constexpr u8 kTurned = 2;
    if (enter(enemy, Step::Start)) {
        // Bounds the value by the motion table before it is used as an index. Sides 0 and 1 are
        // plain hits; from kTurned on they are the turning ones.
        u8 side = std::min<u8>(enemy.subStep.number(), std::size(Em00Motion::Em6aHitAlone) - 1);
        if (side == kTurned && enemy.hasTurnTarget) {
            const f32 turn = Diff_theta(VecHeading(enemy.turnTarget, *enemy.pos), enemy.rot.y);
            const f32 size = std::fabs(turn);
            // Up to 45 degrees gives 4 and more than 135 gives 5. Between them the sign decides:
            // -90 gives 2, 90 gives 3. Exactly 135 still counts as a side. Without a turn target
            // he stays at 2.
            side = size <= base::radians(45) ? 4 : size > base::radians(135) ? 5 : turn < 0 ? 2 : 3;
        }
        // Stored again because the last line of this function reads the final side from it.
        enemy.subStep = side;
        play(enemy, Em00Motion::Em6aHitAlone[side], 2);
        if (side >= kTurned) {
            enemy.emState.clear(Em00State::Exposed);
        }
        if (cEm6b* partner = enemy.rider6b) {
            partner->setAct14(side);
        }
        if (cEm6c* first = enemy.rider6c[0]) {
            first->setAct11(side);
        }
        if (cEm6c* second = enemy.rider6c[1]) {
            second->setAct00();
        }
        return;
    }
    // Tested ahead of the motion, so an expose time that has run out breaks off the reaction
    // before its end.
    if (enemy.exposeTimer <= 0) {
        enemy.setAction(Em00Action::ExposedRest, 2);
        return;
    }
    if (!enemy.advanceMotion()) {
        return;
    }
    // After a turning hit a stun may follow; a plain hit goes straight to the next choice without
    // checking for one.
    enemy.subStep >= kTurned ? stunOrThink(enemy) : enemy.think2();
}

}  // namespace Em00Damage
