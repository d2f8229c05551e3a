// The main enemy's frame: the damage intake, the timers, the mode's handler, then the body.
#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/math/steering.h"
#include "player/context_actions.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "sound/snd.h"

namespace {

using namespace Em00Kinds;

// fallSpeed is negative on the way down, so this is a floor: at a play speed of 1 he drops at most
// 1 unit a frame.
constexpr f32 kFallLimit = -1.0f;
constexpr f32 kFallOutDepth = 50;
// Also the depth at which ground is assumed when the search finds none.
constexpr f32 kGroundSearch = 10;
// A gotoTimer of exactly this value is not counted down, so such an order stands until something
// else changes the timer.
constexpr f32 kEndlessGoto = 1000000;
constexpr u8 kHitMarkFrames = 15;
constexpr f32 kFadeStep = 0.1f;
constexpr f32 kFadedOut = 0.15f;
// Squared distances, compared with plDist2: 900 is 30 units, and 400 below is 20.
constexpr f32 kFarFade2 = 900;
constexpr f32 kCameraFadeRange2 = 400;
constexpr s16 kFinalBossDrawDistance = 6000;

f32 finalBossScrollPhase = 0;  // shared by every final boss

// The points of a hit for the game level, by damage kind.
s32 levelPoints(s32 damageKind) {
    // A hit without a damage record arrives as kind 0 and takes the default. Kind 44 would too,
    // but countHit leaves it out before calling.
    switch (damageKind) {
        case 1:
        case 12:
        case 13:
        case 15:
        case 16:
        case 26: return 24;
        case 2:
        case 5: return 12;
        case 7:
        case 14:
        case 43: return 4;
        default: return 16;
    }
}

// Group A gains the fewest stun points from ordinary hits and group B a middle amount. A is asked
// first, so a kind in both would count as A.
constexpr KindSet kStunGroupA{0x204, 0x209,          {0x21f, 0x223}, 0x244,          {0x24f, 0x252}, 0x256, 0x25b,
                              0x260, {0x264, 0x265}, 0x26a,          {0x275, 0x276}, {0x278, 0x279}, 0x27e};
constexpr KindSet kStunGroupB{{0x227, 0x22f}, 0x23a, 0x241, {0x24a, 0x24b}, 0x25a};
constexpr KindSet kStunBig{{0x250, 0x252}, 0x256, 0x260, {0x264, 0x265}, 0x26a, 0x27e};
constexpr KindSet kStunQuarter{0x204,          0x208, 0x20b, 0x20e, {0x213, 0x215}, 0x217,         0x21c,
                               {0x21f, 0x223}, 0x244, 0x24f, 0x25b, {0x270, 0x276}, {0x278, 0x279}};

// Gives the points of one hit before the counter bonus, which countHit applies by tripling. A
// default hit on a group B kind is worth 12, or 24 when the coin falls that way, so 36 or 72 as a
// counter.
s32 stunPoints(const cEm00& enemy, s32 damageKind) {
    const bool groupA = kStunGroupA.has(enemy.kind);
    const bool groupB = kStunGroupB.has(enemy.kind);
    switch (damageKind) {
        case 2:
        case 5:
        case 7:
        case 43: return groupA ? 5 : groupB ? 8 : 10;
        case 3: {
            // These kinds get a fixed amount and never reach the roll for 999 below.
            if (kStunBig.has(enemy.kind)) {
                return 35;
            }
            // The choice covers the whole "or": a tough enemy has the quarter chance whatever his
            // kind.
            const f32 chance = kStunQuarter.has(enemy.kind) || enemy.tough ? 0.25f : 0.5f;
            return fRand0_1() < chance ? 999 : 30;
        }
        case 44:
        case 45: return 0;
        case 52:
        case 53: return 50;
        default: {
            const s32 points = groupA ? 8 : groupB ? 12 : 15;
            return (irand() & 1) ? points * 2 : points;
        }
    }
}

// Exceptions to the rank that modeNormal works out. The first set moves only the middle ranks to
// 6; the second is held at rank 0 however many are closer.
constexpr KindSet kRankSix{0x205, 0x207, 0x208, 0x224, 0x241};
constexpr KindSet kRankZero{0x209, {0x220, 0x223}, {0x250, 0x252}, 0x256, 0x260, {0x264, 0x265}, 0x26a, 0x27e};

}  // namespace

// Runs one frame. Damage comes first because it may change the mode and action that runMode then
// carries out; the body and the level come last, since they use what the handler decided. While
// enemies are stopped or a hit stop lasts, nothing here runs, so his timers stand still too.
void cEm00::move() {
    if (Sys.objFlags.has(StopFlag::Enemies) || g_DmgManage.CkHitStop()) {
        return;
    }
    // Refilled before the damage intake, so losses don't add up from frame to frame.
    if (kind == EmId::Indestructible) {
        vital = vitalMax;
    }
    // Measured from his plain position for the damage intake; the second call further down uses
    // the kind's own point, for the handler.
    measureHero(false);
    emState2.clear(Em00State2::Blocked);
    // Block -1 means that no sound of his own was chosen. Both are reset before the intake so that
    // countHit can't play the choice of an earlier hit.
    hitSeNo = 0;
    hitSeBlock = -1;
    if (ckDamage()) {
        countHit();
    }
    // Once he is released no member may be used, so the check follows each step that can end him.
    if (isReleased()) {
        return;
    }
    // These flags last one frame. They are cleared after the intake and before the handler, which
    // has to raise again those it still wants.
    emState.clear(kEm00FrameState);
    emState2.clear(kEm00FrameState2);
    notCombatant = emState2.has(Em00State2::LockOff);
    // Raised before the handler because findPath, which runs inside it, takes the permission back
    // from a dormant enemy.
    if (kGiant.has(kind) || kind == EmId::FinalBoss) {
        emState.set(Em00State::MayAttack);
    }
    countDownTimers();
    g_CollSolidManage.SetActive(this, true);
    objFlag.set(ObjFlag::NeverClipped, kind == EmId::FinalBoss);
    if (kind == EmId::FinalBoss) {
        drawDistance = kFinalBossDrawDistance;
    }
    clearAtkCollision();
    motionPlayFlag.clear(MotionFlag::NoLoop);
    measureHero(true);
    ikFlag.set(IkFlag::Off, inWindow(Em00Window::Airborne | Em00Window::NoInterrupt | Em00Window::NoLegIk));
    objFlag.set(ObjFlag::ScaleCompensated, kind == EmId::BossB);

    runMode();
    if (isReleased()) {
        return;
    }
    // Comes after the handler, so a hurtOffTimer started by an action already shuts off both
    // damage collisions in the same frame.
    if (dmgTake) {
        const bool hurtOff = hurtOffTimer > 0;
        dmgTake->SetDamageCollActive(takeColl[0], !hurtOff);
        dmgTake->SetDamageCollActive(takeColl[1], !hurtOff);
    }
    if (busyFrames != 0) {
        --busyFrames;
        emState.set(Em00State::Reacting);
    }
    // Asked again after the handler, which may have taken him off the ground or changed his state
    // since the first test.
    if (inWindow(Em00Window::Airborne) || emState.has(Em00State::AirborneByAction) || !ckNeedUpdate() ||
        emState.has(Em00State::Dormant | Em00State::NoGround | Em00State::NoWalls)) {
        ikFlag.set(IkFlag::Off);
    }
    // The vanishing death controls its own visibility; clearing Hidden here would bring him back
    // into view.
    if (!isIn(kVanishDeathAction)) {
        SetSeqEffect();
        objFlag.clear(ObjFlag::Hidden);
        fadeWithDistance();
    }
    // Must follow the block above, which clears Hidden.
    if (hideReq) {
        objFlag.set(ObjFlag::Hidden);
    }
    updateBody();
    moveAgainstLevel();

    const cGameObj* hero = Getplayer();
    // A fall out of the level: with the hero at height 10 he dies once he is below -40. The mode
    // test keeps a dying enemy from being sent to the start of Dying again each frame.
    if (mode != EmMode::Death && hero && pos->y < hero->pos->y - kFallOutDepth) {
        vital = 0;
        setAction(Em00DeathAction::Dying, 0, 1);
    }
    if (inWindow(Em00Window::TakenSide)) {
        g_EmManage.SetPlSurroundSide(*pos);
    }
    if (emState.has(Em00State::Active)) {
        g_EmManage.SetActiveEm();
    }
    offerFinishPrompt();
    if (gotoType == EM00_GOTO_TYPE::Bystander && gotoTimer > 0) {
        g_EmManage.waitA = 10;
    }
    // The wait is the last condition, so it only runs down while the form lasts and he lives.
    // Sound 30 is followed by 40 frames of silence, sound 31 by 20.
    if (emState2.has(Em00State2::ArmouredForm) && vital > 0 && --armourSeWait <= 0) {
        const bool first = coinFlip();
        Snd.SeCall(eSeBlk::Enemy, first ? 30 : 31, *this);
        armourSeWait = first ? 40 : 20;
    }
    if (emState.has(Em00State::Exposed) && hero) {
        offerExposedPrompt(*hero);
    }
}

// While he is laid open the hero sees a sign over him, when he is near and turned toward him.
void cEm00::offerExposedPrompt(const cGameObj& hero) {
    constexpr eScePriority kPriority = 3;
    constexpr f32 kReach2 = 8 * 8;
    // In radians, about 75 degrees.
    constexpr f32 kFacing = 1.309f;
    const cVec target = *getLockOnPos();
    if (kelVu0LengthSq(target - *hero.pos) < kReach2 && Dest_ck(*hero.pos, hero.rot.y, target, kFacing)) {
        g_ActBtn.set(kPriority, eActType::Exposed, eActBtnType::Stick, nullptr, this);
    }
}

// Fills the angles and the distance that the rest of the frame decides by. The angles use the
// hero's present position, the distance a predicted one.
void cEm00::measureHero(bool fromOwnPoint) {
    const cGameObj* hero = Getplayer();
    if (!hero) {
        // The largest distance makes tests for nearness fail without a hero. The angles keep their
        // last values.
        plDist2 = base::kFloatLimit;
        return;
    }
    // Kind 0x265 looks and measures from a point far ahead of him, kind 0x264 measures from his body.
    cVec from = *pos;
    if (fromOwnPoint && kind == EmId::BossC) {
        from = *pos + cVec{std::sin(rot.y) * kEm265Reach, 0, std::cos(rot.y) * kEm265Reach};
        from.y = hero->pos->y;
    }
    plAngle = Turn_dest(from, rot.y, *hero->pos, kPi);
    plAngleAbs = std::fabs(plAngle);
    plViewAngle = Turn_dest(*hero->pos, hero->rot.y, from, kPi);
    plViewAngleAbs = std::fabs(plViewAngle);
    // Swapped only after the angles are done, so the body part affects the distance alone.
    if (fromOwnPoint && kind == EmId::BossB) {
        if (const cParts* body = getPart(3)) {
            from = *body->pos;
        }
    }
    // Three frames ahead at the hero's last movement: from x = 10 with 0.2 a frame, the target is
    // x = 10.6. Height doesn't count in plDist2.
    plTargetPos = *hero->pos + hero->moveDelta * 3;
    plDist2 = kelVu0MagnitudeSqXZ(from, plTargetPos);
}

// Books a hit that ckDamage reported: the hit mark, the points for game level and stun, the effect
// and the sound. dmgTake may be null, which counts as damage kind 0 and ends before the sounds.
void cEm00::countHit() {
    hitMark = kHitMarkFrames;
    // A hit breaks the order to keep a position, even an endless one, since the timer is
    // overwritten.
    if (gotoType == EM00_GOTO_TYPE::KeepPos) {
        gotoTimer = 0;
    }
    const s32 damageKind = dmgTake ? dmgTake->attackKind : 0;
    const bool counter = inWindow(Em00Window::CounterHit);
    // A counter hit of kind 2 gives 15 + 12 = 27 points.
    if (damageKind != 44) {
        CoreSave.addGameLevelPoint((counter ? 15 : 0) + levelPoints(damageKind));
    }
    // Hits during a stun add nothing, so they can't prepare the next one.
    if (stunTimer <= 0) {
        addDamagePoint(stunPoints(*this, damageKind) * (counter ? 3 : 1));
    }
    updateHitEffect();
    if (!dmgTake) {
        return;
    }
    const s32 block = static_cast<s32>(dmgTake->hitSeBlock);
    // Block 0 lets his own sound replace the attack's, with the attack's number still played from
    // the core block unless it is 10 or 100. If he chose none, block 0 falls through to the last
    // branch and is played as given.
    if (block == 0 && hitSeBlock != -1) {
        Snd.SeCall(static_cast<eSeBlk>(hitSeBlock), hitSeNo, *this);
        if (dmgTake->hitSeNo != 10 && dmgTake->hitSeNo != 100) {
            Snd.SeCall(eSeBlk::Core, dmgTake->hitSeNo, *this);
        }
    } else if (block == -1) {
        Snd.SeCall(eSeBlk::Core, 10, *this);
    } else {
        Snd.SeCall(dmgTake->hitSeBlock, dmgTake->hitSeNo, *this);
    }
}

void cEm00::countDownTimers() {
    const f32 speed = playSpeed;
    // These whole-number counters lose one each frame whatever the play speed; the float timers
    // below run by playSpeed, so slowed motion stretches them.
    for (s32* counter : {&atkWait, &specialWait, &powerUpTimer}) {
        if (*counter > 0) {
            --*counter;
        }
    }
    if (vital <= 0) {
        powerUpTimer = 0;
    }
    if (counterHitWait > 0) {
        --counterHitWait;
    }
    // The stun points start again from zero when the stun ends, not when it begins.
    if (countDown(stunTimer, speed) && stunTimer <= 0) {
        damagePoint = 0;
        emState2.clear(Em00State2::LongStun);
    }
    for (f32* timer : {&specialTimer, &catchWaitA, &catchWaitB, &guardTimer, &guardBrokenTimer, &roomTimer700,
                       &callTimer, &rageWait, &rageTimer, &armorLife, &hurtOffTimer, &shotWait, &childTimer, &armorTime,
                       &armorTimer, &pairTimer, &formTimer, &exposeTimer, &restTimer}) {
        countDown(*timer, speed);
    }
    if (hitMark > 0) {
        --hitMark;
    }
    // Held at 10 while he lies, so it stays above zero for about ten more frames after he is up.
    if (inWindow(Em00Window::Lying)) {
        lyingTimer = 10;
    } else {
        countDown(lyingTimer, speed);
    }
    if (kind == 0x224 && carryObj) {
        setWeaponHold(carryObj, 8);
    }
    if (gotoTimer != kEndlessGoto) {
        countDown(gotoTimer, speed);
    }
    if (kind == EmId::FinalBoss && vital > 0) {
        scrollFinalBossTexture(speed);
    }
}

// Every final boss in the room pulses with one shared phase, 10 degrees a frame.
void cEm00::scrollFinalBossTexture(f32 speed) {
    constexpr f32 kPhaseStep = 10 * kPi / 180;
    finalBossScrollPhase = Adjust_theta(finalBossScrollPhase + kPhaseStep * speed);
    // The sine moves the factor between 1 and 3, so the texture changes pace but never runs
    // backwards. One pulse takes 36 steps at normal speed.
    ScrollTexture((kelVu0Sin(finalBossScrollPhase) * 0.5f + 1) * 2 * speed);
}

void cEm00::runMode() {
    // Idle shares the normal handler. A mode outside this list runs no handler, but the body and
    // level steps of move still follow.
    switch (mode.as<EmMode>()) {
        case EmMode::Normal:
        case EmMode::Idle: modeNormal(); break;
        case EmMode::Damage: modeDamage(); break;
        case EmMode::Death: modeDead(); break;
        case EmMode::Scenario: R0_scenario(); break;
        default: break;  // a room module may write any mode
    }
}

void cEm00::fadeWithDistance() {
    if (emState.has(Em00State::NoFade)) {
        return;
    }
    if (alphaMode && emState.has(Em00State::Dormant) && plDist2 > kFarFade2) {
        // An opacity above 1 is cut to 1 first, so the fade starts to show at once.
        alpha() = std::min(alpha(), 1.0f) - kFadeStep;
        objFlag.set(ObjFlag::Translucent);
        if (alpha() <= kFadedOut) {
            alpha() = 0;
            // Needed on each frame he stays away, because move clears Hidden just before this
            // call.
            objFlag.set(ObjFlag::Hidden);
            objFlag.clear(ObjFlag::Translucent);
        }
        return;
    }
    if (fadeTimer > 0) {
        return;  // the fade-in sets the opacity
    }
    // Reached by a dormant enemy too once he is near again, so he comes back by the same steps,
    // about ten frames from nothing.
    alpha() += kFadeStep;
    if (alpha() >= 1) {
        alpha() = 1;
        objFlag.clear(ObjFlag::Translucent);
    }
}

void cEm00::updateBody() {
    // An enemy still partly faded is treated like a dormant one and gets the short update, without
    // aims, glow or tail.
    const bool dormant = emState.has(Em00State::Dormant) || (alphaMode && alpha() < 1);
    if (dormant) {
        // The pose is skipped only when it isn't needed or he can't be seen at all.
        if (ckNeedUpdate() && alpha() > 0) {
            updateLean();
            calcPose();
            updateCloth();
        }
        updateStunStar();
        updateHandMesh();
        updateHeadGear();
    } else {
        updateStunStar();
        updateDarkAura();
        updatePowerGlow();
        updateHandMesh();
        updateNoseMesh();
        updateNeck();
        updateGunAim();
        updateSwell();
        updateTwist();
        updateHalfLife();
        updateArmorLook();
        updateEyeAim();
        updateSlopeSink();
        updateLean();
        // Without alphaMode the pose is worked out even when no update is asked for.
        if (ckNeedUpdate() || !alphaMode) {
            calcPose();
        }
        updateWobble();
        updateTail();
        updateCloth();
        updateHeadGear();
        updateWaterSplash();
    }
    updateCarryPose();
    // Weapons and riders come after the pose in both branches, as they take their place from his
    // parts.
    for (cOmWeapon* weapon : {heldWeapon.get(), specialWeapon.get(), twinWeapon0.get(), twinWeapon1.get(),
                              weapon3.get(), weapon2.get(), weapon369.get(), weapon36d.get()}) {
        if (weapon) {
            weapon->calcParentPos();
        }
    }
    for (cEmRider* rider : std::initializer_list<cEmRider*>{rider63, rider66, rider6b, rider6c[0], rider6c[1]}) {
        if (rider) {
            rider->followParentPart();
            rider->calcParts();
        }
    }
}

// Pushes him out of other bodies, then walls, then settles him on the ground. The final boss takes
// only the first step and neither falls nor stops at walls here.
void cEm00::moveAgainstLevel() {
    // Taken after the handler has moved him, so moveDelta holds only the corrections and the fall
    // made in this method.
    const cVec before = *pos;
    groundMaterial = 0;
    g_CollSolidManage.ChkHit(this);
    if (kind != EmId::FinalBoss) {
        if (!emState.has(Em00State::NoWalls)) {
            const Flags<SurfaceKind> passes = inWindow(Em00Window::Airborne) ? kEm00FlightPasses : Flags<SurfaceKind>{};
            if (cVec stop; ChkCollScrWall(*this, wallRadius, &stop, passes)) {
                // Height is left to the ground step.
                pos->x = stop.x;
                pos->z = stop.z;
            }
        }
        if (!emState.has(Em00State::NoGround)) {
            cVec ground = *pos;
            cVec normal{0, 1, 0};
            AK_HIT_INFO* face = nullptr;
            if (ChkCollScrGround(*this, kGroundSearch, &ground, &normal, &face)) {
                groundHeight = ground.y;
                groundNormal = normal;
                groundMaterial = face ? static_cast<u16>(face->material) : 0;
            } else {
                // With nothing found he keeps falling: the assumed ground moves down with him and
                // stays out of reach of one frame's fall at normal speed.
                groundHeight = pos->y - kGroundSearch;
            }
            // Gravity acts on a standing enemy too. He sinks a little, is put back on the ground
            // and is marked Landed again, so the flag holds on each such frame and not just on the
            // first. With a gravity of 0.3 a free fall goes -0.3, -0.6, -0.9, then stays at -1.
            fallSpeed = std::max(fallSpeed - gravity * playSpeed, kFallLimit);
            emState.clear(Em00State::Landed);
            pos->y += fallSpeed * playSpeed;
            if (pos->y < groundHeight) {
                pos->y = groundHeight;
                fallSpeed = 0;
                emState.set(Em00State::Landed);
            }
        }
    }
    moveDelta = *pos - before;
    prevPos = *pos;
}

void cEm00::offerFinishPrompt() {
    // A standing stun needs vital left, but the Finishable flag opens the prompt without it.
    const bool stunnedStanding = isStun() && vital > 0 && !inWindow(Em00Window::Airborne | Em00Window::Lying);
    if (!stunnedStanding && !emState.has(Em00State::Finishable)) {
        promptNear = false;
        return;
    }
    if (kSummoned.has(kind)) {
        // A summoned enemy with less than 6 vital gets the other prompt.
        vital < 6 ? SetActionBtn17(this) : SetActionFinish(this);
    } else if (kCommonFinish.has(kind)) {
        SetActionFinish(this);
    } else if (kArmourFinish.has(kind) && !emState.has(Em00State::HitThrough)) {
        SetActionFinish(this);
    }
}

void cEm00::modeNormal() {
    // The rank starts as the number of enemies closer than he is. The first matching case alone
    // changes it, so a kind with a rule of its own doesn't get the dark world's 3 on top.
    u32 rank = static_cast<u32>(g_EmManage.CountCloserEm(this));
    if (kRankSix.has(kind)) {
        // Ranks 0 and 1 stay as they are, and so do those above 5.
        rank = rank >= 2 && rank <= 5 ? 6 : rank;
    } else if (kRankZero.has(kind)) {
        rank = 0;
    } else if (kind == 0x20f) {
        // Moves 0 to 5 up to 6 to 11; a rank of 6 or more is kept.
        rank = rank < 6 ? rank + 6 : rank;
    } else if (kind == EmId::Armoured) {
        rank = 6;
    } else if (g_EmManage.DarkWorldCk()) {
        rank += 3;
    }
    nearRank = restFrontRank(rank);
    findPath();
    // The number indexes the table directly, so one past its end is replaced by the default
    // action.
    if (action.number() >= kEm00NormalActions) {
        action = {};
    }
    kEm00NormalTable[action.number()](*this);
    if (isReleased()) {
        return;
    }
    fadeByCamera();
    // Reached only in this mode, so both counts can grow over a chain of reactions and end when he
    // acts normally again.
    downHitCount = 0;
    juggleCount = 0;
    updateDamagePoint();
}

// Gives a pause to the enemy whose rank equals the game level, at levels 1 and 2 only. The time
// must be unbroken: any other rank sets it back to zero. At normal speed the 151st frame exceeds
// 150, and rank 0 is then returned until restTimer, started at 90, has run out in countDownTimers.
u32 cEm00::restFrontRank(u32 rank) {
    const s32 level = CoreSave.getGameLevel();
    if (level != 1 && level != 2) {
        frontRankTime = 0;
        return rank;
    }
    if (restTimer > 0) {
        return 0;
    }
    if (rank != static_cast<u32>(level)) {
        frontRankTime = 0;
        return rank;
    }
    frontRankTime += playSpeed;
    if (frontRankTime > 150) {
        frontRankTime = 0;
        restTimer = 90;
        return 0;
    }
    return rank;
}

void cEm00::findPath() {
    const cGameObj* hero = Getplayer();
    // A dormant enemy gets the goal itself as his next point, with no search.
    if (emState.has(Em00State::Dormant)) {
        emState.clear(Em00State::MayAttack);
        pathPos = gotoTimer > 0 ? gotoPos : hero ? *hero->pos : *pos;
        return;
    }
    // Spreads the searches over eight frames: thinkSlot 11 has its turn when the frame count ends
    // in 3 modulo 8. In between, pathPos keeps its last value.
    const bool slot = (thinkSlot & 7) == (Sys.frameCount & 7);
    if (!slot && !kAlwaysPath.has(kind) && !emState2.has(Em00State2::TurnRequest)) {
        return;
    }
    emState2.clear(Em00State2::TurnRequest);
    ckLineOfSight();
    cVec goal = gotoTimer > 0 ? gotoPos : hero ? *hero->pos : *pos;
    // Within 3 units on the flat and 1.5 in height he heads for the hero himself; farther off he
    // heads for a place beside the hero, so that a group spreads out.
    if (gotoTimer <= 0 && hero && !(plDist2 < 9 && std::fabs(hero->pos->y - pos->y) <= 1.5f)) {
        const s32 level = CoreSave.getGameLevel();
        const u32 places = level <= 2 ? 3 : level <= 4 ? 5 : 7;
        constexpr cVec kBeside[] = {{0, 0, 0}, {1, 0, 1}, {-1, 0, 1}, {1.5f, 0, 1.5f}};
        // thinkSlot 5 at level 1 gives 5 % 3 = 2, the place at (-1, 0, 1). Places 4 to 6 have no
        // offset and mean the hero's own position.
        const u32 place = thinkSlot % places;
        // The offset is in the hero's own space, so the places turn with the hero.
        goal = (place <= 3 ? kBeside[place] : kBeside[0]) * hero->worldMatrix;
        const cVec from = *hero->pos + cVec{0, 0.5f, 0};
        // A wall between the hero and the place would put the goal behind it. The goal is then set
        // 0.3 from the hit point back toward the hero, and the 0.5 by which the line's start was
        // raised is taken off again.
        if (cVec hit; ChkLine(from, goal, {.hitPos = &hit})) {
            const cVec back = from - hit;
            goal = hit + back * base::divide(0.3f, kelVu0Length(back)) - cVec{0, 0.5f, 0};
        }
    }
    emState2.clear(Em00State2::RouteFound);
    searchPath(goal);
    if (getPathPos(&pathPos)) {
        emState2.set(Em00State2::RouteFound);
    } else {
        // Without a route he makes for the search's target; the cleared RouteFound tells the two
        // cases apart.
        pathPos = pathTarget;
    }
}

void cEm00::fadeByCamera() {
    if (kind == EmId::FinalBoss) {
        emFlag.clear(EmFlag::Clipped);  // only his own fade takes him away, and only for its frame
    }
    if (!emState.has(Em00State::Dormant | Em00State::NoFade)) {
        // While the fade-in runs it owns the opacity, and the camera's fade has to wait.
        if (updateFadeIn()) {
            return;
        }
        kind == EmId::FinalBoss ? updateCameraFade() : calcCamFade();
    } else if (plDist2 < kCameraFadeRange2) {
        // A blink fades him by its own hand: the camera may only make him fainter still.
        const f32 own = alpha();
        calcCamFade();
        if (emState.has(Em00State::NoFade) && own < alpha()) {
            alpha() = own;
            objFlag.set(ObjFlag::Translucent);
        }
    }
}

void cEm00::modeDamage() {
    atkHitFlag = false;
    // Done once, when a reaction starts. The replacements of the action must come before the table
    // call, which runs the chosen one in this same frame.
    if (step == 0) {
        emState.clear(Em00State::Dormant);
        emState.set(Em00State::Active);
        letGoOfHands();
        // Only launches that follow each other keep the juggle count.
        if (!isIn(Em00DamageAction::Launch)) {
            juggleCount = 0;
        }
        // These enemies play the heavy flinch in place of the body flinch.
        if (kGiant.has(kind) || kind == EmId::FinalBoss) {
            if (isIn(Em00DamageAction::FlinchBody)) {
                action = Em00DamageAction::FlinchHeavy;
            }
        }
        // A giant without vital is knocked down instead of launched.
        if (kGiant.has(kind) && isIn(Em00DamageAction::Launch) && vital <= 0) {
            action = Em00DamageAction::KnockDown;
        }
    }
    if (action.number() >= kEm00DamageActions) {
        action = {};
    }
    kEm00DamageTable[action.number()](*this);
    if (!isReleased()) {
        fadeByCamera();
    }
}

void cEm00::modeDead() {
    // Runs on each frame of the death, not just the first, so what it calls must bear being
    // repeated.
    letGoOfHands();
    dropWeapon();
    atkHitFlag = false;
    if (action.number() >= kEm00DeathActions) {
        action = {};
    }
    // Nothing follows the handler, so no release check is needed here.
    kEm00DeathTable[action.number()](*this);
}

// Frees whatever he holds or has called up, for a reaction or death that breaks off an action. The
// held item and the ground rock are told first and forgotten afterwards, so a second call passes
// them by.
void cEm00::letGoOfHands() {
    dropThrowObj(0, false);
    dropThrowObj(1, false);
    if (cOmItem* item = heldItem) {
        item->clearParent();
    }
    heldItem = nullptr;
    if (cOmWeapon* rock = groundRock) {
        rock->setState16();
    }
    groundRock = nullptr;
    breakRocks();
    dropActWeapon();
    // Takes the flag as it tests it, so the effect is ended once.
    if (emState2.take(Em00State2::Armour)) {
        KillEffect(this, 1);
    }
    if (cOmWeapon* special = specialWeapon) {
        special->setState6();
    }
    if (cOmWeapon* second = weapon2) {
        second->setState7();
    }
    // This kind loses its weapon with any reaction; the others keep it here and lose it in
    // modeDead.
    if (kind == 0x279) {
        dropWeapon();
    }
}
