// `pl00`, the hero. `Getplayer` answers him; he is created at room entry and goes with the room.
//
// He runs one action at a time: `mode` picks a table in pl00_tables.cpp, `action` a handler in actions/, and the
// handler keeps its progress in `step` and `subStep`. Handlers end by asking `selectAct` whether the player wants
// something else.
#pragma once

#include <array>
#include <optional>

#include "object/human.h"
#include "player/pl_actions.h"
#include "player/pl_base.h"
#include "player/pl_effects.h"
#include "player/pl_motions.h"
#include "player/skill_table.h"
#include "player/spawn_place.h"
#include "render/shadow_packet.h"
#include "sound/se_numbers.h"
#include "sound/sound_ids.h"

class cActionButtonUnit;
class cDamageGive;
class cDamageTake;
class cOmThrow;
class cOmWeapon;
class pl01;

// One of the two attacks that a motion's hit windows select.
struct AtkSet {
    s32 atkPower = 0;
    s32 atkShape = 0;
    s32 atkKind = 0;
    s16 atkSeNo = CoreSe::Hit;
    eSeBlk atkSeBlock = eSeBlk::Core;
};

// Whether `selectAct` may choose freely, or only what the running motion's windows allow.
enum class Cancel : u8 { Free, InWindows };

// The search patterns for a focus target.
enum class LockSearch : u8 { Attack, Dash, Next, Wide, Ranged, Dodge };

enum class Vibration : u8 { Light, Medium, Heavy, Death, Drain };

enum class HeatAura : u16 { None = 0, Ready = 1, Burning = 3 };

// How `setCatchPos` turns the pair: both to face each other, or only the partner to face him.
enum class CatchFacing : u8 { Both, PartnerOnly };

struct MashRule;
struct HoldPlace;
struct HoldHitSpec;
enum class HoldEnd : u8;
class cEm00;

class pl00 : public cPlBase {
public:
    static constexpr eObjId kObjId = 0x100;
    // `steerMode`: he turns to where the stick points in the world, and the camera does not follow his facing.
    static constexpr s32 kSteerToStick = 4;
    // Squared deflections of a stick.
    static constexpr f32 kStickHeld = 100;
    static constexpr f32 kStickFull = 10000;

    pl00() { className = "pl00"; }

    bool Initialize() override;
    void move() override;
    bool isClip() override;
    void Trans_Extra() override;
    void setSuspend(bool suspend) override;
    void setPos(const cVec& position) override;
    const cObj* weaponInHand() const override;

    bool isIn(PlAction wanted) const { return mode == PlMode::Normal && action == wanted; }
    bool isIn(PlDamageAction wanted) const { return mode == PlMode::Damage && action == wanted; }
    // Each starts at step 0 in the next frame.
    void start(PlAction next, StateByte variant = {}) { enterMode(PlMode::Normal, next, variant); }
    void start(PlDamageAction next, StateByte variant = {}) { enterMode(PlMode::Damage, next, variant); }
    void start(PlDeathAction next, StateByte variant = {}) { enterMode(PlMode::Death, next, variant); }
    void enterMode(PlMode next, StateByte nextAction = {}, StateByte variant = {});

    // What others ask and tell him (pl00_services.cpp).
    bool ckDamageMode() const { return mode == PlMode::Damage; }
    bool isNormalAct3() const { return isIn(PlAction::BackWalk); }
    bool isNormalAct6() const { return isIn(PlAction::Dodge); }
    bool isNormalAct17() const { return isIn(PlAction::Pummel); }
    bool ckStandAct() const { return isIn(PlAction::Stand) || isIn(PlAction::Taunt); }
    bool isNormalAct0or10() const { return ckStandAct(); }  // the camera's name
    bool ckProvokeAct() const { return isIn(PlAction::Evade); }
    bool ckBusy() const { return plFlag.has(PlFlag::Busy); }
    bool CkSubScreen() const { return mode == PlMode::Normal && action <= PlAction::BackWalk; }
    bool ckEventStartOk() const { return plFlag.has(PlFlag::InputExamined) || CkSubScreen(); }
    bool ckAtkActBtnEnable() const;
    bool ckDamageDown() const { return isIn(PlDamageAction::BigShock) || isIn(PlDamageAction::Dizzy); }
    bool ckStatusFlag12() const { return plFlag.has(PlFlag::HandOverPose); }
    bool ckStatusFlag24() const { return plFlag.has(PlFlag::CameraCue); }
    bool ckPowerUpTime() const { return powerUpTimer != 0; }
    bool ckThrowing() const { return plFlag.has(PlFlag::Throwing); }
    bool ckLowPose() const;
    // The camera's names of the two.
    bool ckStatusFlag20() const { return ckThrowing(); }
    bool ckStatusFlag21() const { return ckLowPose(); }
    bool ckEventPose() const { return plFlag.has(PlFlag::EventPose); }
    bool ckMotionCam() const { return plFlag.has(PlFlag::MotionCam); }

    void reset();
    // Starts a motion without a blend and computes its first pose now.
    void poseAtOnce(MotionWords words);
    void setEventWait() { start(PlAction::EventPose); }
    void setJump(f32 angle);
    void setIgnition(const cVec& point, f32 angle);
    void lookCliff(const cVec& point, f32 angle);
    void setPyramidIn() { start(PlAction::PyramidIn); }
    void setCarryDelta(const cVec& delta) { carryDelta = delta; }
    void setPowerUp();
    // Where he will be in that many frames if he keeps his speed.
    cVec getPredictPos(f32 frames) const { return *pos + (*pos - prevPos2) * frames; }

    void SubscreenMode(bool on);
    void SubscreenMotSet(PL_SKILL skill);
    // The hit windows (0x1 and 0x2) that a preview's motion has open; the sub-screens read and clear them.
    u8 subscreenHits = 0;
    void CannonGameMode(bool on);
    void SetCannonReflect(u8 variant);
    void SetCannonDamage();

    void setMotionCam();
    // `keep` goes to the hero camera's `setCamUpdate`. With `force` the camera is reset even if this one is not on.
    void clearMotionCam(bool keep = false, bool force = false);
    void setTargetMark();
    void clearTargetMark();
    // Hands control to the second player object, or takes it back.
    void changePl03(bool handOver);

    // Choosing actions and targets (pl00_input.cpp, pl00_select.cpp, pl00_target.cpp).
    bool selectAct(Cancel cancel);
    bool ckComboEnd(u16 list) const;
    void ckJumpPrompt();
    bool searchLockTarget(LockSearch pattern);
    void checkLockTarget(bool mustFace);
    void clearLockTarget();
    void turnToLockTarget(f32 rate);
    static bool ckStampTarget(cGameObj* target);

    // Skills, attacks and damage (pl00_attack.cpp, pl00_damage.cpp).
    PL_SKILL nextComboSkill();
    void setSkillMotion(PL_SKILL skill, bool preview);
    void setAtkSetA(const AtkSet& set) { atkSetA = set; }
    void setAtkSetB(const AtkSet& set) { atkSetB = set; }
    void setAtkCollision();
    void resetAtkCollision();
    // Whether an attack touches something that counts as a target; with `any`, whatever it is.
    bool ckAtkHit(bool any = false) const;
    void receiveDamage();
    // The development switch that spares him every loss of life: blows, the room's hazards and the holds' hits.
    static bool takesNoDamage();
    // Answers the new vital.
    s32 addVitalDamage(s32 damage);
    bool ckAreaDamage();
    void setVibration(Vibration level);

    // Holds, the command reel and what he carries (pl00_partners.cpp).
    bool setCatchAct(cGameObj* partner, u32 type);
    // Faces the pair and puts him at `offset` (x and z, in the partner's scale and heading) from the partner.
    void setCatchPos(cGameObj* partner, const cVec& offset, CatchFacing facing, f32 extraYaw = 0);
    void moveActBtnUnit();
    void clearActBtnUnit();

    // Rows of the reel moves', the caught states' and the finishers' tables (actions/).
    struct ReelMoveRow;
    struct CaughtRow;
    struct CaughtPhase;
    struct CueHit;
    struct FinisherRow;

    // The command reel (reel.cpp).
    cActionButtonUnit* setCommandReel();
    void okActBtnUnit();
    void startReelAura();
    void endReelAura();
    void shootReelShot(s32 type, s32 index = 0);
    void summonReelObject();

    // What he carries (pl00_carry.cpp).
    cOmWeapon* searchWeapon();
    void pickUpWeapon();
    void dropWeapon();
    void DiscardWeapon();
    void throwWeapon();
    void fireWeapon(cOmWeapon* projectile);
    void damageWeapon(s32 amount);
    cOmThrow* searchThrowObj();
    void liftThrowObj();
    void throwThrowObj();
    void dropThrowObj();
    void DiscardThrowObj();
    void setPaper();

    Flags<PlFlag> plFlag;

    // Input, rebuilt every frame. Angles are 0 with the stick up and grow to the left; `Pow` is the squared deflection.
    f32 stickAngle = 0, stickAngleAbs = 0, stickPow = 0;
    f32 rstickAngle = 0, rstickAngleAbs = 0, rstickPow = 0;
    bool stickOn = false, stickFullOn = false, stickHold = false;
    bool rstickOn = false, rstickHold = false;
    s8 bufSquare = 0, bufTriangle = 0, bufCross = 0, bufR1 = 0, bufCircle = 0, bufDecide = 0;  // frames left
    s8 dashTap = 0, dashTapWindow = 0;
    std::array<s32, 5> btnHistory{};  // 1 square, 2 triangle
    s32 btnHistoryTimer = 0;
    f32 camYaw = 0;
    f32 stickYaw = 0;  // where the stick points in the world
    s32 steerMode = 0;
    f32 stickTurnRate = 0;  // the camera's inertia
    s8 waitA = 0;           // the stick was idle,
    s8 waitB = 0;           // half tilted
    s8 waitC = 0;           // or fully tilted a moment ago

    // Movement.
    cVec prevPos2;    // two frames back
    cVec carryDelta;  // by which a moving room object carried him in this frame
    f32 gravity = 0;
    f32 fallSpeed = 0;     // up is positive
    f32 frameScratch = 0;  // how hard the costume is pushed away from him in this frame
    f32 motionRateSave = 0;

    // Targets.
    ObjRef<cGameObj> lockTarget;
    u8 lockTimer = 0;
    ObjRef<cGameObj> markTarget;
    ObjRef<cGameObj> idleVariant;  // an enemy in sight

    // Attacks.
    struct AtkUnit {
        cDamageGive* give = nullptr;
        s32 collision = -1;
    };
    std::array<AtkUnit, 5> atkUnit;
    AtkSet atkSetA, atkSetB;
    bool atkFromHeat = false;
    f32 atkRate = 0;     // by stage
    f32 powerScale = 0;  // 1 at the start of every frame
    u16 comboList = 0;
    u16 comboStep = 0;
    PL_SKILL skillNo = 0;
    PL_SKILL prevSkill = 0;
    u16 hitIndex = 0;  // hits that the motion has delivered
    bool hitActive = false;
    s16 inputWindow = 0;
    HeatAura heatAuraState = HeatAura::None;
    s32 powerUpTimer = 0;

    // Being hit.
    cDamageTake* dmgTake = nullptr;
    std::array<s32, 4> takeColl{-1, -1, -1, -1};
    s8 takeOffTimer = 0;   // frames for which the hurt spheres are off
    s16 hurtOffTimer = 0;  // frames for which a skill keeps them off
    s32 staggerPoint = 0;
    s32 staggerTimer = 0;
    s32 deferredDamage = 0;  // what a knock-down takes unless he recovers
    f32 areaHitWait = 0;
    cVec areaHitPos;
    u8 evadeVariant = 0;
    u8 nearMissCount = 0;
    s16 nearMissWindow = 0;

    // Scratch for the running action.
    s32 actTimer = 0, actTimer2 = 0, actTimer3 = 0, actTimer4 = 0;
    s16 actCount = 0, actCount2 = 0;
    cVec actAimPoint;
    f32 escapeDistance = 0;  // of the pull
    f32 chargeLevel = 0;
    f32 chargeFuel = 0;
    s32 chargeFrames = 0;  // level and fuel are derived from this, since summed floats would drift
    f32 pushDist = 0;      // extra forward speed
    f32 boostPush = 0;     // more of it, in the boost window
    cVec lookTarget;
    f32 scriptParam = 0;
    CueLatch cueLatch;   // armed by `beginAction`
    eSndId loopSe = 0;   // the charge's sound
    eSndId loopSe0 = 0;  // the reel's

    // Paired actions and the command reel.
    ObjRef<cGameObj> catchPartner;
    s16 contestWon = 0;
    s16 escapeWait = 0;
    cActionButtonUnit* actBtnUnit = nullptr;
    s32 reelChoice = 31;  // the roulette's choice until it is carried out; 31 for none
    bool reelPaid = false;

    // What he wears and carries.
    ObjRef<pl01> costumePart;
    ObjRef<cOmWeapon> heldWeapon;
    ObjRef<cOmWeapon> nearWeapon;
    ObjRef<cOmWeapon> paperObj;
    ObjRef<cOmThrow> heldObject;
    ObjRef<cOmThrow> nearThrowObj;
    MESH_WORK* meshQZ = nullptr;
    MESH_WORK* meshQZA = nullptr;
    HandMeshes hands;

private:
    struct ChargeRule;

    // The steps of the set-up and of the frame update (pl00.cpp, pl00_input.cpp, pl00_status.cpp, pl00_tables.cpp).
    void setUpModel();
    void setUpDamage();
    void setUpCostumeMeshes();
    void readSticks();
    void readButtons();
    void countDownTimers();
    void searchEnemyInSight();
    void runMode();
    void moveAgainstLevel();
    void fitToGround();
    void updateHeatAndAura();
    void updateStars();
    void updateMeshes();
    void fadeNearCamera();
    static bool inFirstPerson();
    void startReaction(s32 attackKind);
    void playHurtCues(s32 attackKind, cGameObj* attacker);

    // The stages of `selectAct`. Each answers nothing when the choice goes on to the next.
    using Choice = std::optional<bool>;
    bool choose(PlAction next, StateByte variant = {});
    bool chooseUnlessIn(PlAction next, StateByte variant = {});
    bool ckPullArea();
    Choice selectAttack(Cancel cancel);
    Choice selectOnDownedEnemy();
    Choice selectBlow(Cancel cancel);
    bool selectCombo(u16 list, Cancel cancel);
    Choice selectDodge();
    bool selectMovement(Cancel cancel);
    void offerPickUpPrompts();

    // The handlers' vocabulary (actions/vocabulary.cpp).
    // True in an action's first frame, when it also drops the combo and goes on to the next step.
    bool beginAction();
    bool isPlaying() const { return step == PlStep::Play; }
    // Advances with root motion, and stands at the end.
    bool playThenStand();
    void applyRootMotion(f32 travel = 1);
    void setRate(f32 rate);
    void playCarrying(const PlMotion::Carrying& motions, u32 blend);
    eSndId playSe(s16 sound);
    void stopLoopSe();
    void playEffect(PlEffect effect, PlEffectKey key = PlEffectKey::None);
    void endEffect(PlEffectKey key);
    void playHurtEffect();
    void resetCombo() { comboStep = comboList = 0; }
    void keepAlive() { vital = std::max<s16>(vital, 1); }
    void dropAll();
    void holdLockTarget(u8 frames = 20);
    bool lockedOnEnemy() const;
    // The squared distance to the target, on the ground.
    f32 lockTargetDistSq() const;
    bool stickIsBack() const { return stickHold && stickAngleAbs > 3 * kPi / 4; }
    // Turned by `offset` from facing his attacker, if there is one.
    void faceAttacker(f32 offset);
    static bool facePressed();

    // actions/locomotion.cpp
    void actStand();
    void actWalk();
    void actRun();
    void actBackWalk();
    void actStanceTurn();
    void actFaceTarget();
    void startIdleMotion();
    void steerByStick(f32 offAxis, f32 factor, f32 limit);
    void travelByStick();
    void chooseFreely();

    // actions/evasion.cpp
    void actDodge();
    void actEvade();
    void rewardNearMiss();

    // actions/combo.cpp
    void actCombo();
    void actChargeAttack();
    void beginComboSkill();
    void playComboSkill();
    void countComboHits();
    void beginCharge();
    void runCharge(const ChargeRule* rule);
    static const ChargeRule* chargeRuleOf(PL_SKILL skill);
    void holdCharge(const ChargeRule& rule);
    void playChargeEffect(PlEffect effect);
    void aimPush();

    // actions/strikes.cpp
    void actDashAttack();
    void actEvadeCounter();
    void actChargeFollowUp();
    void actUpwardStrike();
    void actKick();
    void actLeap();
    void actSpecialStrike();
    void setAtk(const AtkSet& set, bool fromHeat = false);
    s32 ratedPower(s32 power) const { return base::toInt(atkRate * static_cast<f32>(power)); }
    void lockOnForStrike(LockSearch pattern);
    void trackTarget(f32 rate);
    void rewardEnemyTarget();
    void breakOffFight();
    bool advanceStrike();
    void pushForward();
    void stopShortOfTarget(f32 distance);
    void playAimedStrike();
    bool playSlowMotionStrike(f32 enemyRate);
    bool finishStrike();

    // actions/weapons.cpp
    void actWeaponAttack();
    void actWeaponThrow();
    void actObjectThrow();
    void actTakeWeapon();
    void actDrawWeapon();
    void releaseWeapon();
    void followWithWeapon(cOmWeapon& weapon);
    void finishDraw();
    void applyRootMotionAfter(bool ended);

    // actions/scenery_moves.cpp
    void actLift();
    void beginLift();
    void actClimbUp();
    void actJumpDown();
    void actJump();
    void fallOrLand();
    void actScriptedPose();
    void actPyramidIn();
    void climbing();
    bool landedFrom(const cVec& from);
    void landThenStand();
    void actPullStruggle();
    void struggle();
    void turnAwayFromPull();
    void pullAlong(f32 forward, bool ended, PullStep next);

    // actions/pummel.cpp
    void actPummel();
    void continuePummel();

    // mash_meter.cpp. `updateMash` tells whether a face button was pressed in this frame.
    void resetMash(const MashRule& rule);
    bool updateMash(const MashRule& rule);

    // actions/reel_moves.cpp
    void actReelMove();
    void holdReelMoveBack(u8 move);
    void beginReelMove(const ReelMoveRow& row);
    void playReelMove(const ReelMoveRow& row);
    void fireReelShots(const ReelMoveRow& row, bool firstHit);
    void stunReelTarget();
    void playSummonParts();
    void actReel();
    void beginReel();
    void spinReel();
    void runReelWindow();

    // The hold routines that the caught states and the finishers share (hold_routines.cpp). Without a partner of the
    // class that they read, `holdWithoutPartner` plays the motion out and lets go.
    cEm00* holdPartner() const;
    void holdCommonFrame();
    void placeForHold(const HoldPlace& place);
    // Follows the partner's last step while `escapeWait` runs, or in every frame with `always`.
    void followPartner(bool always);
    void holdHit(const HoldHitSpec& hit);
    void dieInHold();
    void killInHold();
    void endHold(HoldEnd end);
    bool holdWithoutPartner(bool finisher);
    void phaseMotion(s32 type, u32 blend);

    // actions/caught_states.cpp
    void dmgCaught();
    void beginCaughtPhase(const CaughtRow& row, const CaughtPhase& phase, bool first);
    void placeForRow(const CaughtRow& row);
    void playCaughtPhase(const CaughtRow& row, const CaughtPhase& phase);
    bool cueHolds(const CueHit& hit, u32 index);
    void dmgBystanderHold();
    void dmgChainHold();
    void dmgFistFight();
    void fistCounter();

    // actions/finishers.cpp
    void actFinisher();
    void runFinisher(const FinisherRow& row);
    void placeForFinisher(const FinisherRow& row, const HoldPlace& place);
    void endFinisher(const FinisherRow& row);
    void playHitSpark();
    void strikeInFinisher(const FinisherRow& row);
    void actOwnFinisher();
    void keepDistance(f32 nearest, f32 farthest);

    // actions/heat_actions.cpp
    void actHeatStart();
    void actHeatEnd();
    void actTaunt();

    // actions/scripted.cpp
    void actWalkToPoint();
    void actEventPose();
    void actHandOver();
    void setOutOfPlay(bool out);
    void holdFixedPose();
    void modeSubScreen();
    void modeCannon();

    // actions/reactions.cpp
    void dmgLightFlinch();
    void dmgMediumFlinch();
    void dmgStagger();
    void dmgKnockDown();
    void dmgGetUp();
    void dmgBigShock();
    void dmgDizzy();
    void dmgLastFlinch();
    void dieCollapse();
    void dieKnockedDown();
    void beginReaction(MotionWords words, u32 blend, s16 cry, Vibration vibration);
    void beginMediumFlinch();
    void allowFlinchCancel();
    MotionWords knockDownMotion() const;
    void playDeath();

    // pl00_tables.cpp
    void actNotBuilt() { start(PlAction::Stand); }
    void runNormalAction();
    void runDamageAction();
    void runDeathAction();

    bool fadedByCamera = false;
    GP_KAGE_WORK kageWork;
};
