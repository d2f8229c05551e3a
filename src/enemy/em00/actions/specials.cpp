// States of single kinds, rooms and placements: reinforcements, the fire of room 0x204, the sand of room 0x700, the
// call for friends, the launchers' new load, the copies of 0x21F, the children of 0x278, the rage of 0x256 and 0x27E,
// the placed poses that room scripts wake, and the armour of 0x265.
#include "collision/body/solid_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/actions/attack_moves.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em66.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fire_source.h"
#include "scenario/prompt/action_button.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"

namespace {

constexpr u32 kBlend = 10;
// settleLooks takes this value as the sign that the sand states removed the mark, so no other
// state should store it as a lasting one.
constexpr s8 kNoRadar = -1;
constexpr s8 kEnemyRadar = 3;
// sandBurrow goes on only while groundMaterial is one of these two values; ground of a third kind
// brings the enemy up early.
constexpr u16 kSand = 1;
constexpr u16 kDesert = 9;

// The kind groups of the sinking spot's motions.
constexpr KindSet kSinkP{{0x205, 0x207}, 0x209, 0x21f, 0x224};
// Kinds in neither set use the third group of motions. callFriends reads this set too, so a kind
// added here also changes its call.
constexpr KindSet kSinkQ{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, 0x24f, 0x278, 0x279};

// teaseCreature walks the rows from the top and stops at the first that holds the kind; a kind
// without a row keeps the pose chosen before the loop.
struct TeaseRow {
    KindSet kinds;
    u32 pose;
};
const TeaseRow kTeaseRows[] = {
    {{0x205, 0x207}, 1534},
    {{0x206}, 1572},
    {{0x208}, 1960},
    {{0x209, 0x21f}, 3334},
    {{0x20a, 0x20b, 0x20d, 0x20e, 0x218, {0x245, 0x247}, 0x278, 0x279}, 766},
    {{0x20c, 0x24f, 0x250, 0x251}, 739},
    {{{0x20f, 0x211}, 0x226, {0x270, 0x274}}, 997},
    {Em00Kinds::kGroupW, 1302},
    {{{0x220, 0x222}}, 1776},
    {{0x223}, 2894},
    {{0x224}, 1591},
    {{0x260}, 3086},
    {{0x264}, 3227},
    {{0x275, 0x276}, 253},
};
// Indexed by the low three bits of setNo, so neighbours in a group do not move in step: setNo 10
// gives 10 & 7 = 2, phase 15. The mask needs exactly eight entries.
constexpr f32 kSetPhases[] = {0, 30, 15, 45, 10, 40, 5, 25};

}  // namespace

// The prompt lives one frame: it asks again whether the pose still waits for it.
void frozenPosePressed(void* target) {
    auto* enemy = static_cast<cEm00*>(target);
    // Step 1 of frozenPose is the waiting step. A press that arrives after death, after a change
    // of action or after an earlier press is dropped.
    if (enemy->vital > 0 && enemy->isIn(Em00Action::FrozenPose) && enemy->step == 1) {
        // Entering at step 2 skips steps 0 and 1, which would save the position again and hold the
        // pose.
        enemy->setAction(Em00Action::FrozenPose, 2);
    }
}

// ---- 132 to 134

void cEm00::callHelpers() {
    // Asked for on each call and not just on entry, so the request holds for as long as the state
    // runs.
    g_CollSolidManage.SetActive(this, false);
    emState.set(Em00State::NoGround);
    if (enterStep(0)) {
        playWords(2341, 3);
        entryEm11Child(0x200);
        entryEm11Child(0x203);
    }
    if (advance()) {
        think2();
    }
}

// Turns to a fire source, or to the hero if there is none. Without a source the motion still plays
// to its end and nothing is lit.
void cEm00::lightFire() {
    auto* fire = dynamic_cast<cOmbb*>(g_EmManage.GetFireObj(fireIndex));
    g_CollSolidManage.SetActive(this, false);
    emState.set(Em00State::NoGround);
    if (enterStep(0)) {
        playWords(319, 3);
        Snd.SeCall(eSeBlk::Room, 100, *this);
    }
    turnToward(fire ? fire->getFirePos() : heroPos(), kPi / 8);
    // The result is kept until the window test below is done, because think2 may change the action
    // and a window open on the last frame would then be missed.
    const bool ended = advance();
    // The window can stay open for several frames; ckFire keeps setFire from being called again on
    // a fire that already burns.
    if (fire && inWindow(Em00Window::HitA) && !fire->ckFire()) {
        fire->setFire();
    }
    if (ended) {
        think2();
    }
}

// Brings back the body, the shadow flag and the radar mark for every state but the three that hide
// the enemy and manage these values themselves.
void cEm00::settleLooks() {
    const bool hides = isIn(Em00Action::SandBurrow) || isIn(Em00Action::SandAmbush) || isIn(Em00Action::HiddenEntrance);
    if (hides) {
        return;
    }
    hideReq = false;
    kageFlag.clear(KageFlag::Off);
    // Only the sand takes the radar mark away; a hidden entrance leaves the kind's own mark as it was.
    if (raderType == kNoRadar) {
        raderType = kEnemyRadar;
    }
}

void cEm00::leaveSand() {
    hideReq = false;
    kageFlag.clear(KageFlag::Off);
    raderType = kEnemyRadar;
}

// Chooses what to restore from the action still running, so it has to be called before setAction
// replaces that action.
void cEm00::leaveHiding() {
    if (isIn(Em00Action::SandBurrow) || isIn(Em00Action::SandAmbush)) {
        leaveSand();
    } else if (isIn(Em00Action::HiddenEntrance)) {
        hideReq = false;
        kageFlag.clear(KageFlag::Off);
    }
}

// Steps 0 and 1 dive, 2 and 3 travel hidden towards pathPos, and 4 onwards comes up, with an
// attack for most kinds. No route is searched here, so pathPos must already be set.
void cEm00::sandBurrow() {
    g_CollSolidManage.SetActive(this, false);
    switch (step.number()) {
        case 0:
            playWords(860, 3);
            ++step;
            [[fallthrough]];
        case 1:
            // Refilled on each frame of the step, so the timer cannot run out while the dive
            // lasts.
            mutekiTimer = 2;
            motionPlayFlag.set(MotionFlag::NoLoop);
            if (advance()) {
                step = 2;
            }
            break;
        case 2:
            kageFlag.set(KageFlag::Off);
            // The first sound comes after 3 units of play time, while the first effect comes at
            // once because actWorkF1 starts at 0. The travel lasts 90 units plus a random share of
            // 45.
            actWorkF2 = 3;
            actWorkF0 = 90 + fRand0_1() * 45;
            actWorkF1 = 0;
            ++step;
            [[fallthrough]];
        case 3: {
            hideReq = true;
            mutekiTimer = 2;
            raderType = kNoRadar;
            notCombatant = true;
            // The turn is small, so the hidden enemy follows a curve when pathPos lies to its
            // side.
            turnToward(pathPos, kPi / 32);
            motionPlayFlag.set(MotionFlag::NoLoop);
            advanceMotionInPlace();
            // plDist2 is a squared distance. Beyond 1 unit from the hero the enemy creeps 0.1 per
            // frame at normal speed, about 9 units in 90 frames; closer than that it waits in
            // place.
            nullSpeed = {0, 0, plDist2 > 1 ? 0.1f * playSpeed : 0.0f};
            applyRoot();
            actWorkF0 -= playSpeed;
            // Running out of time and leaving the sand both end the travel, so the enemy does not
            // slide hidden over hard floor.
            if (actWorkF0 <= 0 || (groundMaterial != kSand && groundMaterial != kDesert)) {
                step = 4;
            }
            // The two countdowns repeat the effect every 6 units and the sound every 15. They use
            // playSpeed, so slowed play spreads them out equally.
            actWorkF1 -= playSpeed;
            if (actWorkF1 <= 0) {
                SetEffectPos(eEffDataType::Enemy, static_cast<eEffId>(0x9c), nullptr, *pos);
                actWorkF1 = 6;
            }
            actWorkF2 -= playSpeed;
            if (actWorkF2 <= 0) {
                Snd.SeCall(eSeBlk::Room, 251, *this);
                actWorkF2 = 15;
            }
            break;
        }
        case 4:
            // Kind 0x20f comes up with the motion that sandAmbush also uses and sets no attack
            // values here; the others set theirs before the collision below is raised.
            if (kind == 0x20f) {
                playWords(862, 3);
            } else {
                playWords(874, 3);
                setAtkParam(20, 35, 55, -1, 0);
            }
            roomTimer700 = 300;
            // Must be done here: the action is still SandBurrow, and settleLooks skips that state.
            leaveSand();
            mutekiTimer = 5;
            ++step;
            [[fallthrough]];
        default:
            setAtkCollision();
            if (advance()) {
                think2();
            }
            break;
    }
}

// Lies hidden in a held pose until something wakes it, then rises once and hands over to think2.
// Unlike sandBurrow it does not travel.
void cEm00::sandAmbush() {
    g_CollSolidManage.SetActive(this, false);
    switch (step.number()) {
        case 0:
            kageFlag.set(KageFlag::Off);
            playWords({862, 0}, 0);
            // A single advance puts the pose in place. Step 1 does not advance, so the enemy stays
            // on that frame until it wakes.
            advance();
            ++step;
            break;
        case 1: {
            mutekiTimer = 2;
            notCombatant = true;
            raderType = kNoRadar;
            bool wake = emState.has(Em00State::StartOrder) || gotoTimer > 0;
            // Placements with these flags ignore how near the hero is; a start order or a running
            // gotoTimer still wakes them.
            const bool held = setData.flags.has(Flags<EmSetFlag>::fromWord(0x10008000));
            if (!held) {
                // The route search is limited to a hero within 8 units and to this enemy's own
                // frames, which keeps a group from searching at once.
                if (emState.has(Em00State::MayAttack) && plDist2 < 64 && isMyFrame()) {
                    searchPath(heroPos());
                    emState2.set(Em00State2::RouteFound, getPathPos(&pathPos));
                    // The length of the route counts, not the straight line: a hero 6 units away
                    // behind a wall, with a route of 12, does not wake the enemy.
                    wake = wake || pathLength < 8;
                }
                // Within 3 units the hero wakes it whatever the route, even on frames without a
                // search.
                wake = wake || plDist2 < 9 || powerUpTimer != 0;
            }
            if (wake) {
                step = 2;
            }
            break;
        }
        case 2:
            playWords(862, 0);
            roomTimer700 = 300;
            leaveSand();
            mutekiTimer = 5;
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}

// ---- 136, 137

void cEm00::sinkInSand() {
    // The caller must have stored the centre of the spot in actVec0 and its radius in actVec1.z,
    // as both are read on every call.
    g_CollSolidManage.SetActive(this, false);
    const bool p = kSinkP.has(kind);
    const bool q = kSinkQ.has(kind);
    // Group P is tested first, then Q, then the rest. In step 0, face up, kind 0x209 gets 1575,
    // 0x20a gets 553 and a kind in neither set 864.
    auto pick = [&](u32 r, u32 qq, u32 pp) { return p ? pp : q ? qq : r; };
    const cVec& centre = actVec0;
    const f32 radius = actVec1.z;
    switch (step.number()) {
        case 0: {
            // Read before playWords, because the window belongs to the motion that is still
            // running when the sand takes hold.
            const bool faceUp = inWindow(Em00Window::FaceUp);
            playWords(faceUp ? pick(864, 553, 1575) : pick(866, 555, 1577), 5);
            advance();
            ++step;
            break;
        }
        case 1:
            turnToward(centre, kPi / 8);
            if (advance()) {
                step = 2;
            }
            break;
        case 2:
            playWords(pick(868, 557, 1579), 3);
            // This toss decides the outcome. The enemy faces the centre, so 0.01 draws it slowly
            // in, while -0.02 lets it back out at twice the rate.
            actWorkF0 = coinFlip() ? 0.01f : -0.02f;
            ++step;
            [[fallthrough]];
        case 3: {
            turnToward(centre, kPi / 8);
            SetMotionStep(this, 1.5f * playSpeed);
            advanceMotionInPlace();
            nullSpeed.z = actWorkF0 * playSpeed;
            applyRoot();
            // Compared squared: under 4 means within 2 units of the centre, and the enemy goes
            // down. Past the radius it is free and goes to step 6. In between the struggle goes on
            // without a time limit.
            const f32 d = kelVu0MagnitudeSqXZ(*pos, centre);
            if (d < 4) {
                step = 4;
            } else if (d > radius * radius) {
                step = 6;
            }
            break;
        }
        case 4:
            playWords(pick(872, 561, 1583), 3);
            ++step;
            [[fallthrough]];
        case 5:
            motionPlayFlag.set(MotionFlag::NoLoop);
            if (advance()) {
                emState.set(Em00State::NoGround);
                // The body is dropped 10 units below the floor before the vanishing death starts.
                // The return leaves at once, so nothing more is done for the old action.
                pos->y -= 10;
                setAction(kVanishDeathAction, 0, 1);
                return;
            }
            motSeqFlag.set(Em00Window::NoLegIk);
            break;
        case 6:
            playWords(pick(870, 559, 1581), 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}

// Steps 0 and 1 play the call and finish the action; steps 2 and up walk towards callPos while the
// enemy stands in a trigger area that supplies one.
void cEm00::callFriends() {
    const bool q = kSinkQ.has(kind);
    const bool w = Em00Kinds::kGroupW.has(kind);
    const u32 call = q ? 697 : w ? 1270 : 210;
    const u32 go = q ? 699 : w ? 1272 : 212;
    // Asked only at step 0. Each walking motion ends by going back there, so the enemy keeps
    // walking until no position is found, and then makes its call.
    if (step == 0 && g_SceAt.getHitPosOfId0b(*pos, &callPos)) {
        step = 2;
    }
    switch (step.number()) {
        case 0:
            playWords(call, 3);
            ++step;
            [[fallthrough]];
        case 1:
            if (advance()) {
                callTimer = 0;
                think2();
            }
            break;
        case 2:
            playWords(go, 3);
            actWork0 = 1;
            ++step;
            [[fallthrough]];
        default:
            // Once the enemy is within half a unit of callPos, actWork0 drops to 0 and turning
            // stops for the rest of this motion. Otherwise it would spin about a point under its
            // feet.
            if (actWork0 != 0 && kelVu0MagnitudeSqXZ(*pos, callPos) > 0.25f) {
                turnToward(callPos, kPi / 8);
            } else {
                actWork0 = 0;
            }
            if (advance()) {
                step = 0;
            }
            break;
    }
}

// ---- 138 to 142

void cEm00::rearmLoad() {
    // Puts the old load away, picks the next one at step 2 and returns to the stance motion. The
    // change falls between two motions, so an interruption before step 2 keeps the old load.
    objFlag.set(ObjFlag::NeverClipped);
    switch (step.number()) {
        case 0:
            playWords(2294, 3);
            ++step;
            [[fallthrough]];
        case 1:
            mutekiTimer = 3;
            if (advance()) {
                step = 2;
            }
            break;
        case 2: {
            playWords(2296, 0);
            // Cycles 1, 2, 0, 1. Count 1 gives Stance1, 2 gives Stance2 and 0 neither, so every
            // third load carries no stance flag.
            rearmCount = (rearmCount + 1) % 3;
            // All the stance flags go first, because the lines below only set them; otherwise two
            // loads could be marked together.
            emState2.clear(Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3 | Em00State2::EmptyHanded);
            if (rearmCount == 1) {
                emState2.set(Em00State2::Stance1);
            } else if (rearmCount == 2) {
                emState2.set(Em00State2::Stance2);
            }
            // Kind 0x276 has Stance3 in addition to Stance1 or Stance2, not in place of it.
            if (rearmCount != 0 && kind == 0x276) {
                emState2.set(Em00State2::Stance3);
            }
            ammoCount = 4;
            dmgSumB = 0;
            ++step;
            [[fallthrough]];
        }
        case 3:
            mutekiTimer = 2;
            if (advance()) {
                step = 4;
            }
            break;
        case 4:
            playWords(2274, 0);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}

// Steps 0 and 1 wind up, then lead either to split, which continues at step 2 with a sideways
// slide, or to the close attack at step 4.
void cEm00::splitCopies() {
    g_CollSolidManage.SetActive(this, false);
    markAttacking();
    switch (step.number()) {
        case 0:
            atkHitFlag = false;
            actWork3 = 0;
            playWords(3406, 3);
            bindMoveEffect({Em00EffectTarget::Weapon3, 0x77, 8, 8});
            actWorkF0 = 15;
            ++step;
            [[fallthrough]];
        case 1:
            turnToHero(kPi / 16);
            mutekiTimer = 3;
            if (inWindow(Em00Window::HitA)) {
                // Both outcomes leave step 1, so the coin is tossed on the first frame of the
                // window alone. A hero within 4 units has an even chance of the close attack.
                if (plDist2 < 16 && coinFlip()) {
                    step = 4;
                    break;
                }
                split();
                break;
            }
            if (advance()) {
                think2();
                return;
            }
            break;
        case 2: {
            constexpr f32 kSpread[] = {0, 0.2f, -0.2f, 0.4f, -0.4f};
            // subStep is the place that split drew for this enemy: place 1 slides at 0.2 for 30
            // units of time, about 6 units of ground, and place 3 twice as far. The limit of 4
            // keeps the index inside the table.
            actWorkF0 = kSpread[std::min<u8>(subStep.number(), 4)];
            if (emState2.has(Em00State2::Special)) {
                setMotionEffect(static_cast<eEffDataType>(0x77), static_cast<eEffId>(9));
            }
            actWorkF1 = 30;
            ++step;
            [[fallthrough]];
        }
        case 3:
            // The angle is pi / 64, a quarter of the turn used in the wind-up.
            turnToHero(0.0490874f);
            mutekiTimer = 3;
            // The slide can outlast the motion, so the motion is started again until actWorkF1
            // runs out.
            if (advanceMotionInPlace()) {
                playWords(3334, 3);
            }
            // Sideways speed is written after the motion has advanced and before applyRoot uses
            // it; another order would lose it or delay it by a frame.
            nullSpeed.x = actWorkF0 * playSpeed;
            applyRoot();
            actWorkF1 -= playSpeed;
            if (actWorkF1 <= 0) {
                think2();
                return;
            }
            break;
        case 4:
            playMove(3409, 3);
            bindMoveEffect({Em00EffectTarget::Self, 0x77, 10, 10});
            actWork0 = em00ScaleByLevel(15);
            actWorkF0 = rot.y;
            ++step;
            [[fallthrough]];
        default:
            followHeroFrom(kPi / 16);
            if (advance()) {
                think2();
                return;
            }
            // After a hit the collision is no longer raised, so one swing does not strike the hero
            // again.
            if (!atkHitFlag) {
                setAtkCollision();
            }
            break;
    }
    noteHitWindow();
}

// Shares the places between this enemy and its copies, and sends splitCopies on to its slide.
void cEm00::split() {
    const s32 level = em00Level();
    // Level 2 uses 3 places, 3 to 5 use 5, and other levels 2. At level 4 with place 2 drawn,
    // copies are made for 0, 1, 3 and 4.
    const s32 count = level == 2 ? 3 : level >= 3 && level <= 5 ? 5 : 2;
    // Drawn before the loop, which leaves this place free for the enemy itself; step 2 of
    // splitCopies reads it again as the index of the slide.
    subStep = static_cast<u8>(irand() % count);
    for (s32 place = 0; place < count; ++place) {
        if (place != subStep.number()) {
            entryEm1fCopy(place);
        }
    }
    step = 2;
    constexpr f32 kCoolDown[] = {1800, 1350, 1350, 1350, 900};
    // Higher entries wait less before the next split. The table has five values, so em00LevelIndex
    // must stay within 0 to 4.
    specialTimer = kCoolDown[em00LevelIndex()];
}

void cEm00::summonChildren() {
    if (enterStep(0)) {
        atkHitFlag = false;
        // In room 0x303 the first call sets the flag and brings no child. Later calls there, and
        // calls in other rooms, create one.
        if (Sys.currentRoom == 0x303 && !emState2.has(Em00State2::BananaDance)) {
            emState2.set(Em00State2::BananaDance);
            mutekiTimer = 10;
        } else {
            entryEm78Child();
        }
        playWords({755, 757}, kBlend);
        actWorkS0 = 3;
    }
    turnToHero(kPi / 16);
    // The counter goes down only when advance returns true, as && skips it otherwise. The action
    // therefore lasts three passes of the motion, whatever the play speed.
    if (advance() && --actWorkS0 <= 0) {
        think2();
    }
}

void cEm00::rageStart() {
    rageTurn(kind == 0x256 ? 2783 : 2828, kind == 0x256 ? 45.0f : 60.0f);
}

void cEm00::rageEnd() {
    rageTurn(kind == 0x256 ? 2785 : 2830, 30);
}

// Shared by the start and the end of the rage. The armour value is a time: HitThrough is set on
// each frame until it runs out, 45 units for the start of 0x256 and 30 for either end.
void cEm00::rageTurn(u32 motion, f32 armour) {
    if (enterStep(0)) {
        atkHitFlag = false;
        playWords(motion, kBlend);
        actWorkF0 = armour;
    }
    if (actWorkF0 > 0) {
        actWorkF0 -= playSpeed;
        emState.set(Em00State::HitThrough);
    }
    turnToHero(kPi / 16);
    // An open Cancel window ends the turn before the motion does, even with armour time left.
    if (advance() || inWindow(Em00Window::Cancel)) {
        think2();
    }
}

// ---- 143 to 153: the placed poses

void cEm00::throwSwitch() {
    mutekiTimer = 3;
    notCombatant = true;
    switch (step.number()) {
        case 0:
            atkHitFlag = false;
            // An old order is dropped on entry, so only one given after this point releases the
            // pose. One that comes during the first motion stays set and is seen at step 2.
            emState.clear(Em00State::StartOrder);
            playWords(2369, kBlend);
            ++step;
            [[fallthrough]];
        case 1:
            if (advance()) {
                step = 2;
            }
            break;
        case 2:
            atkHitFlag = false;
            playWords(2363, kBlend);
            ++step;
            [[fallthrough]];
        default:
            // The result is ignored: the second motion goes on until the script gives its order.
            advance();
            if (emState.has(Em00State::StartOrder)) {
                think2();
            }
            break;
    }
}

// Steps 0 and 1 are the idle pose with a random wait, and the later steps one poke with a stick.
// The creature and the two timers are checked first on every call, so the state can end in any
// step.
void cEm00::teaseCreature() {
    if (!g_EmManage.SearchEma2(*pos, 10)) {
        if (cOmWeapon* stick = actWeapon.get()) {
            // The stick gets its last call while actWeapon still points to it; clearing the
            // pointer first would leave nothing to call.
            em00WeaponCall(stick, Em00WeaponCall::State21);
            actWeapon = nullptr;
        }
        think2();
        return;
    }
    if (gotoTimer > 0 || powerUpTimer > 0) {
        think2();
        return;
    }
    switch (step.number()) {
        case 0: {
            atkHitFlag = false;
            u32 pose = 271;
            if (kind == 0x241) {
                pose = coinFlip() ? 3783 : 3785;
            } else if (kind == 0x265) {
                setPassengerMotion(0);
                pose = 3528;
            }
            for (const TeaseRow& row : kTeaseRows) {
                if (row.kinds.has(kind)) {
                    pose = row.pose;
                    break;
                }
            }
            playWords(pose, kBlend, kSetPhases[setData.setNo & 7]);
            actWork0 = 1;
            actWorkF0 = 150 + fRand1_1() * 300;
            ++step;
            [[fallthrough]];
        }
        case 1:
            advance();
            // Without a start order the enemy just holds the pose: no voice, and the wait does not
            // count down.
            if (!emState.has(Em00State::StartOrder)) {
                break;
            }
            // actWork0 is set when a motion starts and cleared here, so a window of many frames
            // gives one voice.
            if (actWork0 != 0 && inWindow(Em00Window::HitA | Em00Window::HitB)) {
                actWork0 = 0;
                voiceCall();
            }
            // The wait is shared through g_EmManage. While another enemy is busy the time is drawn
            // again, so the group takes turns and does not poke all at once.
            if (g_EmManage.CkWaitA()) {
                actWorkF0 = 150 + fRand1_1() * 300;
            } else {
                actWorkF0 -= playSpeed;
                if (actWorkF0 <= 0) {
                    // Claims the turn on the frame the wait ends. The poking steps write it again
                    // on every frame to keep the others waiting.
                    g_EmManage.waitA = 10;
                    step = 2;
                }
            }
            break;
        case 2: {
            atkHitFlag = false;
            constexpr KindSet kStickKinds{0x20a, 0x20d, 0x20e, 0x218, {0x245, 0x247}};
            playWords(kStickKinds.has(kind) ? 789u : 321u, kBlend);
            actWork0 = 1;
            ++step;
            [[fallthrough]];
        }
        default:
            g_EmManage.waitA = 10;
            // The stick is made in the first window and let go in the second. Testing actWeapon
            // keeps a long window from making one per frame, and skips the second call if no stick
            // could be made.
            if (inWindow(Em00Window::HitA) && !actWeapon) {
                takeStick();
            }
            if (inWindow(Em00Window::HitB) && actWeapon) {
                em00WeaponCall(actWeapon.get(), Em00WeaponCall::State20);
                actWeapon = nullptr;
            }
            if (advance()) {
                step = 0;
            }
            break;
    }
}

void cEm00::takeStick() {
    auto* stick = dynamic_cast<cOmWeapon*>(CreateObj(0x3b1));
    // A failed creation or an object of another type ends here with actWeapon still empty, so
    // teaseCreature tries again while the window is open.
    if (!stick) {
        return;
    }
    stick->Initialize();
    stick->setPos(*pos);
    // Matches the position just set, so the new stick does not seem to have travelled from
    // elsewhere.
    stick->prevPos = *pos;
    stick->setRot({});
    stick->setParent(this, 10, {0, -0.3f, 0.1f}, {1.3f, 0, 0});
    actWeapon = stick;
}

// Steps 0 to 3 run once and 4 to 7 then repeat: hold, wait for an order, perform. The shared last
// case always goes to 4, so motion 243 plays the first time and 249 from then on.
void cEm00::stagedPerformance() {
    if (actWork0 != 0 && inWindow(Em00Window::HitA | Em00Window::HitB)) {
        actWork0 = 0;
        voiceCall();
    }
    switch (step.number()) {
        case 0:
        case 4:
            atkHitFlag = false;
            playWords(38, kBlend);
            // Each hold clears the order, so every performance needs a new one.
            emState.clear(Em00State::StartOrder);
            ++step;
            break;
        case 1:
        case 5:
            advanceMotionInPlace();
            if (emState.has(Em00State::StartOrder)) {
                ++step;
            }
            break;
        case 2:
        case 6:
            atkHitFlag = false;
            playWords(step == 2 ? 243u : 249u, 6);
            actWork0 = 1;
            ++step;
            break;
        default:
            if (advanceMotionInPlace()) {
                step = 4;
            }
            break;
    }
}

// The motion starts at 80 and ends in setStun instead of think2, so the enemy enters the fight
// already stunned.
void cEm00::dazedStart() {
    g_CollSolidManage.SetActive(this, false);
    emState.set(Em00State::NoGround | Em00State::NoWalls);
    if (enterStep(0)) {
        playWords(781, kBlend, 80);
        damagePoint = 99999;
        ckStunStart();
    }
    if (advance()) {
        setStun();
    }
}

void cEm00::weaponTwirl() {
    notCombatant = true;
    // A running gotoTimer is the sole way out; otherwise the pose and the twirl alternate without
    // end.
    if (gotoTimer > 0) {
        think2();
        return;
    }
    switch (step.number()) {
        case 0:
            playWords(1066, kBlend);
            actWorkF0 = 150 + fRand1_1() * 150;
            ++step;
            [[fallthrough]];
        case 1:
            advance();
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                step = 2;
            }
            break;
        case 2:
            playWords({1130, 1133}, kBlend);
            // The weapon is told on the frame the body's motion starts, so that the two run
            // together.
            em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6_14);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                step = 0;
            }
            break;
    }
}

void cEm00::hiddenEntrance() {
    notCombatant = true;
    if (enterStep(0)) {
        playWords(kind == 0x24f ? 2012u : 2014u, kBlend);
        actWorkS0 = 10;
        hideReq = true;
    }
    // Counts calls, not play time. The first nine leave the enemy hidden and the tenth shows it,
    // so slow play does not change the number.
    if (--actWorkS0 < 1) {
        hideReq = false;
    }
    if (advance()) {
        // Covers a motion that ends before the count does; the enemy must not start to fight
        // unseen.
        hideReq = false;
        think2();
    }
}

void cEm00::wakeEntrance() {
    emState.set(Em00State::NoWalls);
    g_CollSolidManage.SetActive(this, false);
    switch (step.number()) {
        case 0:
            playWords(kind == 0x21c ? 3522u : kind == 0x22c ? 3524u : 3516u, 0);
            ++step;
            [[fallthrough]];
        case 1:
            if (advance()) {
                // Kind 0x244 goes on to a waiting pose and leaves it on a start order or a running
                // gotoTimer; the rest fight at once. The cast gives both branches type void, as
                // the conditional needs.
                kind == 0x244 ? (void)(step = 2) : think2();
            }
            break;
        case 2:
            playWords(3518, 3);
            ++step;
            [[fallthrough]];
        case 3:
            advance();
            if (emState.has(Em00State::StartOrder) || gotoTimer > 0) {
                step = 4;
            }
            break;
        case 4:
            playWords(3520, 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}

// Has no way out of its own: the result of advance is dropped, so the pose lasts until something
// outside sets another action.
void cEm00::standingPose() {
    mutekiTimer = 3;
    emState.set(Em00State::NoWalls);
    if (enterStep(0)) {
        playWords(2302, 0);
    }
    advance();
}

void cEm00::cameraEntrance() {
    emState.set(Em00State::NoGround | Em00State::NoWalls);
    mutekiTimer = 3;
    objFlag.set(ObjFlag::NeverClipped);
    if (enterStep(0)) {
        playWords(3053, 0);
        em00WeaponCall(weapon2.get(), Em00WeaponCall::State7_28);
    }
    framePartsCamera(27, 28);
    if (advance()) {
        // framePartsCamera ran on every frame of the motion, so the camera is released before
        // think2 picks an action that does not drive it.
        Getplayer()->clearMotionCam(false, true);
        think2();
    }
}

// Like cameraEntrance, but it leaves the camera and the weapon alone.
void cEm00::scriptedEntrance() {
    emState.set(Em00State::NoGround | Em00State::NoWalls);
    mutekiTimer = 3;
    objFlag.set(ObjFlag::NeverClipped);
    if (enterStep(0)) {
        playWords(2130, 0);
    }
    if (advance()) {
        think2();
    }
}

void cEm00::frozenPose() {
    switch (step.number()) {
        case 0:
            // The saved place is written back on each frame of step 1, so a push cannot move the
            // enemy while it waits.
            actVec0 = *pos;
            subStep = 0;
            ++step;
            [[fallthrough]];
        case 1: {
            *pos = actVec0;
            notCombatant = true;
            mutekiTimer = 3;
            // Started anew on every frame, so the advance after it always reaches the same point
            // and the pose stands still.
            playWords(175, 0);
            advance();
            motSeqFlag.set(Em00Window::NoLegIk);
            // The prompt appears within 2 units and stays up to 3, so it does not flicker at the
            // edge. A hero coming in at 2.5 does not see it yet; one stepping back to 2.5 still
            // does.
            const f32 reach = subStep != 0 ? 9.0f : 4.0f;
            if (plViewAngleAbs < 0.785398f && plDist2 < reach) {
                subStep = 1;
                // Asked for again on each frame that the hero is near and the enemy lies within 45
                // degrees of the view; otherwise it lapses by itself.
                g_ActBtn.set(static_cast<eScePriority>(7), static_cast<eActType>(42), static_cast<eActBtnType>(0),
                             &frozenPosePressed, this);
            } else {
                subStep = 0;
            }
            break;
        }
        case 2:
            // Starts the motion once more and, unlike step 1, lets it run to its end.
            playWords(175, 0);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}

// ---- 154 to 159: the armour of kind 0x265

void cEm00::putOnArmour() {
    // The passenger is released while the pointer still names it, and then forgotten. With no
    // passenger the rest of the change still takes place.
    if (rider66) {
        ReleaseObj(rider66.get());
        rider66 = nullptr;
    }
    setEm65Collision();
    SetEffect(static_cast<eEffDataType>(0xbd), static_cast<eEffId>(0x19), this, nullptr, 1);
    emState2.set(Em00State2::ArmouredForm);
    armourSeWait = 2;
}

// The full change with a camera: the passenger separates at the start, and putOnArmour releases it
// only when the motion is over. armorForm does the same at once and without a camera.
void cEm00::setPassengerDown() {
    objFlag.set(ObjFlag::ScaleCompensated);
    switch (step.number()) {
        case 0:
            atkHitFlag = false;
            playWords(3628, 0);
            if (cEm66* passenger = rider66.get()) {
                passenger->separate(this);
            }
            armorLife = 600;
            setMeshDisplay("z_02", true);
            ++step;
            [[fallthrough]];
        case 1:
            mutekiTimer = 3;
            // As in cameraEntrance, the camera is driven on each frame and has to be cleared when
            // the motion ends.
            framePartsCamera(36, 37);
            emState.set(Em00State::HitThrough);
            if (advance()) {
                Getplayer()->clearMotionCam(false, true);
                putOnArmour();
                step = 2;
            }
            break;
        case 2:
            atkHitFlag = false;
            playWords(3550, 3);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                setAction(Em00Action::ArmoredStomp);
            }
            break;
    }
}

void cEm00::armorForm() {
    objFlag.set(ObjFlag::ScaleCompensated);
    if (enterStep(0)) {
        atkHitFlag = false;
        playWords(3632, kBlend);
        armorLife = 600;
        putOnArmour();
        setMeshDisplay("z_02", true);
    }
    emState.set(Em00State::HitThrough);
    if (advance()) {
        setAction(Em00Action::ArmoredStomp);
    }
}

// Steps 0 and 1 stand and look for an action for 60 units of time; steps 2 to 5 are phases 0 to 3
// of hopAndSlide. If think finds nothing after the slide, it starts over.
void cEm00::armoredStomp() {
    objFlag.set(ObjFlag::ScaleCompensated);
    if (step <= 1) {
        if (step == 0) {
            atkHitFlag = false;
            // A subStep of 1 means the motion already runs, either from here or after a hop
            // backwards, so it is not started again. A hop towards the hero leaves 0.
            if (subStep == 0) {
                playWords(3630, kBlend);
                subStep = 1;
            }
            actWorkF0 = 60;
            step = 1;
        }
        turnToHero(kPi / 32);
        advance();
        if (actWorkF0 > 0) {
            actWorkF0 -= playSpeed;
            if (think()) {
                return;
            }
            // With the hero more than 90 degrees off, the enemy turns with an action of its own,
            // since the small turn above would take too long.
            if (plAngleAbs > kPi / 2) {
                setAction(Em00Action::TurnAround);
                emState2.set(Em00State2::TurnRequest);
            }
            return;
        }
        // Spent armour is not shed while the hero is within 4 units; the enemy hops first and this
        // is tested again on the next round.
        if (plDist2 > 16 && armorLife <= 0) {
            setAction(Em00Action::ShedArmor);
            return;
        }
        step = 2;
    }
    if (hopAndSlide(step.number() - 2)) {
        if (!think()) {
            step = 0;
        }
    }
}

// The same hop as a single action, with phases at steps 0 to 3. If think finds nothing it goes to
// the stomp and hands over subStep, which decides whether the motion starts again.
void cEm00::armoredHop() {
    emState.set(Em00State::NormalRan);
    objFlag.set(ObjFlag::ScaleCompensated);
    if (step == 0) {
        playWords(3630, kBlend);
    }
    if (hopAndSlide(step.number()) && !think()) {
        setAction(Em00Action::ArmoredStomp, 0, subStep);
    }
}

// Steps 0 to 3 of the hop: aim, hop for 5 frames, slide. True when the slide has run out.
bool cEm00::hopAndSlide(u8 phase) {
    // The step at which the caller's hop begins: 2 for armoredStomp, 0 for armoredHop. At step 3
    // of the stomp the phase is 1 and the base 2, so the next step is 2 + 2 = 4.
    const u8 base = static_cast<u8>(step.number() - phase);
    switch (phase) {
        case 0: {
            f32 direction = 0;
            // A hero within 6 units makes it hop away, within a random angle of straight back, at
            // 1 unit per frame for 5 frames.
            if (plDist2 < 36) {
                direction = Adjust_theta(rot.y + kPi + fRand1_1() * base::radians(30));
                actVec0 = em00TurnY({0, 0, 1}, direction);
                subStep = 1;
            } else {
                // Aims to land 3 units short. A hero at 7 gives distance 4, speed 0.2 * 4 = 0.8
                // and 4 units in 5 frames. Here plDist2 is at least 36, so distance is at least 3.
                const f32 distance = std::sqrt(plDist2) - 3;
                direction = VecHeading(*pos, heroPos());
                // From beyond 8 units, half of the hops veer 60 degrees to one side.
                if (distance > 5 && coinFlip()) {
                    direction = Adjust_theta(direction + (coinFlip() ? 1.0472f : -1.0472f));
                }
                actVec0 = em00TurnY({0, 0, 0.2f * std::min(distance, 5.0f)}, direction);
                subStep = 0;
            }
            actWorkF0 = 5;
            step = static_cast<u8>(base + 1);
            return false;
        }
        case 1:
            if (actWorkF0 > 0) {
                *pos += actVec0 * playSpeed;
                actWorkF0 -= playSpeed;
            }
            turnToHero(kPi / 8);
            advance();
            if (actWorkF0 <= 0) {
                step = static_cast<u8>(base + 2);
            }
            return false;
        case 2: {
            const f32 length = VecLength(actVec0);
            // Keeps the direction and sets the speed to 0.5, however fast the hop was. Phase 0
            // leaves a length of at least 0.6, so the divisor is not zero.
            actVec0 = actVec0 * base::divide(0.5f, length);
            constexpr f32 kSlide[] = {30, 20, 10, 10, 10};
            // Within 3.5 units of the hero the slide, and so the pause before the next action,
            // shrinks with the level from 30 to 10; farther off it is 10 for all.
            actWorkF0 = plDist2 < 12.25f ? kSlide[em00LevelIndex()] : 10;
            step = static_cast<u8>(base + 3);
            [[fallthrough]];
        }
        default:
            *pos += actVec0 * playSpeed;
            // Loses 15 percent per frame at normal speed: 0.5, 0.425, 0.361. Even the longest
            // slide stays under about 3.4 units.
            actVec0 *= 1 - 0.15f * playSpeed;
            turnToHero(kPi / 8);
            advance();
            actWorkF0 -= playSpeed;
            return actWorkF0 <= 0;
    }
}

void cEm00::armoredLeap() {
    objFlag.set(ObjFlag::ScaleCompensated);
    if (enterStep(0)) {
        const cVec from = *pos + em00TurnY({0, 0.5f, 0}, rot.y);
        // Looks 8 units behind, half a unit above the feet. A wall there means no room to leap
        // back, so the other motion is used.
        const cVec to = *pos + em00TurnY({0, 0.5f, -8}, rot.y);
        const bool wallBehind = ChkLine(from, to);
        const bool draw = (Rnd() & 3) == 0;
        // One leap in four uses the other motion even with free space. A subStep of 1 passed in by
        // the caller is kept, as nothing here resets it.
        if (wallBehind || draw) {
            subStep = 1;
        }
        playWords(subStep == 1 ? 3640u : 3634u, kBlend);
    }
    emState.set(Em00State::HitThrough);
    turnToHero(kPi / 16);
    const bool ended = advance();
    if (inWindow(Em00Window::HitA)) {
        notCombatant = true;
        mutekiTimer = 3;
    }
    if (!ended) {
        // From level 3 the enemy may act before the motion ends; lower levels always play it out.
        if (em00Level() >= 3 && inWindow(Em00Window::Cancel)) {
            think();
        }
        return;
    }
    // Between 4 and 12 units it follows up with one of two attacks; nearer or farther the usual
    // choice decides.
    if (plDist2 > 16 && plDist2 < 144) {
        setAction(coinFlip() ? Em00Action::AttackHeavy : Em00Action::TwinThrow);
    } else {
        thinkOrThink2();
    }
}

void cEm00::shedArmor() {
    notCombatant = true;
    if (vital <= 0) {
        mutekiTimer = 3;
    }
    // The caller chooses the motions through subStep. This is separate from isStun, which is asked
    // at the end and decides what comes next.
    const bool stunned = subStep != 0;
    switch (step.number()) {
        case 0:
            playWords(stunned ? 3678u : 3684u, 3);
            formTimer = 300;
            // The flag goes at the first step, so the enemy no longer counts as armoured while the
            // motion plays; the effect stays until step 2.
            emState2.clear(Em00State2::ArmouredForm);
            ++step;
            [[fallthrough]];
        case 1:
            emState.set(Em00State::HitThrough);
            if (advance()) {
                step = 2;
            }
            break;
        case 2:
            KillEffect(this, 1, eEspEraseMode::Both);
            playWords(stunned ? 3680u : 3686u, 3);
            ++step;
            [[fallthrough]];
        default:
            if (!advance()) {
                break;
            }
            // Death comes before stun and stun before the fight, so an enemy without vital that is
            // also stunned still collapses.
            if (vital <= 0) {
                setAction(Em00DeathAction::Collapse);
            } else if (isStun()) {
                setStun();
            } else {
                think2();
            }
            break;
    }
}

// ---- 160

void cEm00::flyIn() {
    // The number of the flight effect; landing uses the next one. Kind 0x221 takes 26 and 27,
    // 0x222 takes 24 and 25, the rest 20 and 21.
    const s16 first = kind == 0x221 ? 26 : kind == 0x222 ? 24 : 20;
    const auto effects = static_cast<eEffDataType>(0xc2);
    switch (step.number()) {
        case 0:
            playWords(1888, 0);
            // The landing point is spread around the origin of the room's coordinates, not around
            // the place where the enemy was set.
            actVec0 = {fRand1_1() * 5, 2.724f, fRand1_1() * 5};
            actWorkF0 = 90;
            actWorkF1 = 30;
            setMotionEffect(effects, static_cast<eEffId>(first));
            ++step;
            [[fallthrough]];
        case 1:
            emState.set(Em00State::NoGround | Em00State::NoWalls);
            g_CollSolidManage.SetActive(this, false);
            // Hangs in place for 30 units of time with the timer refilled, then flies for 90
            // without refilling it.
            if (actWorkF1 > 0) {
                mutekiTimer = 3;
                actWorkF1 -= playSpeed;
            } else {
                // Covers 5 percent of the remaining way per frame at normal speed, fast at first
                // and then gently. After 90 frames 0.95 to the 90th, about 1 percent, is left, so
                // the point is nearly but not exactly reached.
                const f32 share = 0.05f * playSpeed;
                *pos = *pos * (1 - share) + actVec0 * share;
                actWorkF0 -= playSpeed;
                if (actWorkF0 <= 0) {
                    step = 2;
                }
            }
            advance();
            break;
        // From here NoGround and NoWalls are no longer requested; they belong to the flight alone.
        case 2:
            playWords(1890, 3);
            setMotionEffect(effects, static_cast<eEffId>(first + 1));
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}
