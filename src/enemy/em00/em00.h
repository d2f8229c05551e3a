// `cEm00`: the main enemy, one class for every street fighter, boss and special fighter. The placement gives each its
// kind, and the kind picks its numbers (em00_kinds.h), its motions and its choices. The enemy manager creates and
// releases it; room modules drive it through the calls of its room interface.
//
// It runs a mode, an action, a step and a sub-step. The mode picks one of the three tables of em00_actions.h (mode 3
// is mode 0; mode 4 is the scenario's), the action a handler there.
#pragma once

#include <array>
#include <optional>

#include "collision/damage/damage_unit.h"
#include "collision/level/hit_info.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00_actions.h"
#include "enemy/em00/em00_kinds.h"
#include "enemy/em00/em00_motions.h"
#include "enemy/em_base.h"
#include "enemy/enemy_ids.h"
#include "object/physics/pendulum.h"
#include "render/shadow_packet.h"

class cEm63;
class cEm66;
class cEm6b;
class cEm6c;
class cOm60;
class cOmItem;
class cOmWeapon;
class cOmbe;
struct ShotAimRow;
struct MESH_WORK;

// Why he walks to a point. Room modules have further values.
enum class EM00_GOTO_TYPE : s32 {
    // The orders that room modules give.
    Walk = 1,
    RunAndWatch = 2,  // given up once the hero is seen near
    WalkAndWatch = 3,
    RunAndWait = 4,  // then waits at the point
    WalkAndWait = 5,
    Provoke = 9,
    Seat = 10,
    Guard = 11,
    Straight = 12,  // ignores the route, then waits
    // The orders of the enemy's own decisions.
    KeepPos = 6,
    AwayFromAlert = 7,
    Weapon = 8,
    Fire = 13,
    BesideHero = 14,
    Exit = 15,
    Bystander = 16,
};

// The windows that his motion's sequence opens (`motSeqFlag`).
enum class Em00Window : u16 {
    HitA = 0x1,  // attack set A
    HitB = 0x2,  // attack set B; also a sound or throw cue
    Airborne = 0x4,
    Lying = 0x8,
    Cancel = 0x10,
    NoInterrupt = 0x20,
    RightHandA = 0x40,  // the hand shapes; mirrored, the hands swap
    LeftHandA = 0x80,
    CounterHit = 0x100,  // a hit now counts thrice; on a reaction, the blow was blocked
    FaceUp = 0x200,
    NoLegIk = 0x400,
    TakenSide = 0x800,  // he takes a side of the hero
    RightHandB = 0x4000,
    LeftHandB = 0x8000,
};

// In any of these he cannot join a joint attack.
inline constexpr Flags<Em00Window> kEm00OccupiedWindows =
    Em00Window::Airborne | Em00Window::Lying | Em00Window::CounterHit | Em00Window::TakenSide;

// The walls that a body in flight or knocked back passes: it goes over the low ones, ledges and barriers.
inline constexpr Flags<SurfaceKind> kEm00FlightPasses =
    SurfaceKind::Barrier | SurfaceKind::Vaultable | SurfaceKind::Ledge;

// `emState`. The update clears kEm00FrameState after the damage intake, so a handler raises those in every frame.
enum class Em00State : u32 {
    FrameBit0 = 0x1,
    Active = 0x2,  // engaged
    FrameBit2 = 0x4,
    FrameBit3 = 0x8,
    FrameBit4 = 0x10,
    AirborneByAction = 0x20,
    FrameBit6 = 0x40,
    StunStars = 0x80,
    DarkAura = 0x100,
    MaySummon = 0x200,
    NormalRan = 0x400,  // a normal handler ran in this frame
    PowerGlow = 0x800,
    Reacting = 0x1000,
    Guarding = 0x2000,
    HoldVital = 0x4000,
    Dormant = 0x8000,  // not yet engaged
    NoGround = 0x10000,
    NoWalls = 0x20000,
    Finishable = 0x40000,
    FledOnce = 0x80000,
    AttackArmed = 0x100000,
    MayAttack = 0x200000,  // the hero is in sight
    NoseShown = 0x400000,
    HitThrough = 0x800000,  // hits only twist him
    Exposed = 0x1000000,    // offers the finishing prompt; kind 0x26A: its partner is gone
    SecondLimbExposed = 0x2000000,
    Landed = 0x4000000,
    NoFade = 0x8000000,
    BlinkMirror = 0x10000000,  // kind 0x221 reappears mirrored
    StartOrder = 0x20000000,   // the room module lets a waiting one go
    HeadGearOff = 0x40000000,
    CarryRaised = 0x80000000,
};
inline constexpr Flags<Em00State> kEm00FrameState = Flags<Em00State>::fromWord(0x88d7747d);

// `emState2`. The update clears kEm00FrameState2 with the others.
enum class Em00State2 : u32 {
    TurnRequest = 0x1,  // also asks for a new path
    DropDone = 0x2,
    CatchAllowed = 0x4,
    ShotFired = 0x8,
    HalfLife = 0x10,  // kind 0x251's wounded look; hits of 0x250 and 0x251 hurt more
    Armour = 0x20,    // kind 0x211
    AgainstWall = 0x40,
    Stance1 = 0x80,  // kinds 0x275 and 0x276
    Stance2 = 0x100,
    Stance3 = 0x200,
    Attacking = 0x400,
    LongRangePrimed = 0x800,
    NoLost = 0x1000,  // the body stays
    BlockAll = 0x2000,
    Blocked = 0x4000,  // in this frame
    CounterForced = 0x8000,
    EmptyHanded = 0x10000,
    EyeAim = 0x20000,
    NoGuardBreak = 0x40000,
    RollEscape = 0x80000,
    Special = 0x100000,  // a copy of kind 0x21F, a helper's entrance, a fuse death
    LockOff = 0x200000,
    RageLook = 0x400000,
    RageEffect = 0x800000,
    SummonUnlimited = 0x1000000,
    BananaDance = 0x2000000,
    Rage = 0x4000000,
    RouteFound = 0x8000000,  // and so he may dodge
    LongStun = 0x10000000,
    ArmouredForm = 0x20000000,  // kind 0x265
    SorryDone = 0x40000000,     // has reacted to the hero's weapon 0x380
    NeckOff = 0x80000000,
};
inline constexpr Flags<Em00State2> kEm00FrameState2 = Flags<Em00State2>::fromWord(0x4e2444);

// The bits of his placement's flag word.
enum class Em00SetFlag : u32 {
    AltLookA = 0x1,
    AltLookB = 0x2,
    AltLookC = 0x4,
    StartWithWeapon = 0x80,  // 0x380
    Sleeps = 0x8000,
    SeeksBystander = 0x10000,
    StayStill = 0x100000,
    AltIdle = 0x200000,
    HelperBehind = 0x400000,
    SummonOnDeath = 0x800000,
    FirstActionB = 0x1000000,
    FirstActionC = 0x2000000,
    NoSummon = 0x4000000,
    MaySummon = 0x8000000,
    NoMove = 0x10000000,
    NoReturn = 0x40000000,  // to the keep position
};

// One attack of his: what a hit window does.
struct EM_ATK_PARAM {
    s32 type = 0;  // 0 to 59, the shape of the hit (setAtkCollision)
    s32 power = 0;
    s32 damageKind = 0;
    s32 seBlock = -1;  // -1: the victim's own
    s16 seNo = 0;
};

// One attack unit and the collision id of its shape.
struct Em00Give {
    cDamageGive* give = nullptr;
    DamageCollId coll = kNoDamageColl;
};

class cEm00 : public cEmBase {
public:
    static constexpr u32 kHurtSpheres = 5;
    static constexpr u32 kRocks = 8;
    static constexpr u32 kAttachments = 5;
    // The death action in which he fades and goes.
    static constexpr Em00DeathAction kVanishDeathAction = Em00DeathAction::Dying;
    // Kind 0x265 measures from a point this far ahead.
    static constexpr f32 kEm265Reach = 14;
    // The points of kind 0x211's room, and the empty reference.
    static const std::array<cVec, 8> kFixedPoints;
    // His hair, or the head gear of most kinds.
    static constexpr s32 kHairPart = 29;

    cEm00();
    ~cEm00() override;

    // ---- The object's operations
    bool isClip() override;
    void Release() override;
    void move() override;
    void setSuspend(bool suspend) override;
    const cVec* getLockOnPos() override;
    void setPos(const cVec& position) override;
    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    void emptyHook() override {}
    cDamageTake* getDamageInfo() override { return dmgTake; }
    bool setAnger() override;
    bool isReacting() override;
    bool ckEmFlag() override { return emState.has(Em00State::AttackArmed); }
    void startAction() override { emState.set(Em00State::StartOrder); }
    bool ckTargetable() override { return inWindow(Em00Window::Airborne); }
    const cObj* weaponInHand() const override;

    // Motions play mirrored while `mirror` is set.
    Flags<MotionFlag> getMotFlag() const;
    void setAction(Em00Action next, StateByte newStep = {}, StateByte newSubStep = {}) {
        cObj::setAction(EmMode::Normal, next, newStep, newSubStep);
    }
    // A hit or a death that cuts a hiding action short first gives back what the hiding took.
    void setAction(Em00DamageAction next, StateByte newStep = {}, StateByte newSubStep = {}) {
        leaveHiding();
        cObj::setAction(EmMode::Damage, next, newStep, newSubStep);
    }
    void setAction(Em00DeathAction next, StateByte newStep = {}, StateByte newSubStep = {}) {
        leaveHiding();
        cObj::setAction(EmMode::Death, next, newStep, newSubStep);
    }
    using cObj::setAction;
    bool isIn(Em00Action which) const { return (mode == EmMode::Normal || mode == EmMode::Idle) && action == which; }
    bool isIn(Em00DamageAction which) const { return inAction(EmMode::Damage, which); }
    bool isIn(Em00DeathAction which) const { return inAction(EmMode::Death, which); }
    const Em00KindRow& kindRow() const { return em00Kind(kind); }
    bool isKind(const KindSet& kinds) const { return kinds.has(kind); }
    bool hasSetFlag(Em00SetFlag bit) const { return (setData.flags.word() & base::toNumber(bit)) != 0; }
    Flags<EmSetFlag>& setFlag() { return setData.flags; }
    u8& setType() { return setData.pattern; }

    // ---- Set-up (em00_setup.cpp)
    bool setupModel();
    void registData();
    // Lets go of the effect blocks that the set-up registered.
    void releaseData();
    void initCloth();
    void freePenInfo();
    void setEm65Collision();

    // ---- Decisions (em00_think.cpp, em00_think2.cpp)
    bool think();
    void think2();
    void setDamageEnd();
    void ckTurnToPlayer();
    void ckRiderPrompt();
    void setPartnerAct();
    bool ckGuardMove(bool force);
    bool ckKeepDist();
    bool ckSameFloor() const;
    bool ckAlertFlee();
    bool ckFireLight();
    bool ckReturnKeepPos();
    bool ckGotoEma2();
    bool setGotoEm11Escape();
    bool ckGotoWeapon();
    bool ckBackSpace();
    cOmItem* searchPickItem() const;
    // Room 0x700's sinking spot under him, if any: its centre and radius. `ckSceneSpot` then starts the sinking.
    bool onSceneSpot(cVec* centre = nullptr, f32* radius = nullptr) const;
    bool ckSceneSpot();
    bool ckEm1cPairAct();
    bool setGotoSide(f32 distance);

    // ---- Attacks (em00_attack.cpp)
    void setAtkParam(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo);
    void setAtkParamA(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo);
    void setAtkParamB(s32 power, s32 type, s32 damageKind, s32 seBlock, s16 seNo);
    void setAtkCollision();
    void clearAtkCollision();
    // In his yaw frame, relative to him; (0, 0, 0) for a part that he lacks.
    void getPartLocalPos(s32 part, cVec* out) const;
    bool ckAtkHit();
    void setKickDamage(s32 variant);
    void setBodyDamage();

    // ---- Weapons, held objects and projectiles (em00_weapons.cpp)
    void createThrowObj(s32 slot);
    void throwThrowObj(s32 slot);
    void dropThrowObj(s32 slot, bool noFuse);
    cGameObj* createHoldObj(eObjId id);
    void setWeaponHand(cOmWeapon* weapon, eObjId id);
    void setTwinWeapon(cOmWeapon* weapon, s32 side);
    void setWeaponHold(cGameObj* object, s32 pose);
    void dropWeapon();
    void throwWeapon(cOmWeapon* weapon, s32 unused, s32 part);
    void throwWeapon2();
    void createRocks();
    void createGroundRock();
    void dropRocks(u32 count, s32 target);
    void breakRocks();
    void setHoldObjR(cGameObj* object);
    void setHoldObjL(cGameObj* object);
    void fireShot(s32 type, s32 variant);
    void fireShot2(s32 type, s32 variant);
    // The weapon that action 144 took out drops where it is.
    void dropActWeapon();

    // ---- Helpers (em00_helpers.cpp)
    bool entryHelperEm(u32 flags, bool force);
    void entryEm6aChild();
    void entryEm78Child();
    void entryEm11Child(eObjId kindOfChild);
    void entryEm1fCopy(s32 n);
    s32 countSetEm() const;
    bool ckCallFriend(s32 unused = 0);

    // ---- Status (em00_status.cpp)
    bool ckLineOfSight();
    bool ckStunStart();
    bool isStun() const { return stunTimer > 0; }
    void setStun();
    void ckBreakGuard(bool force);
    void setAngerPoint(s32 own, s32 group);
    void setGuard(u8 newSubStep);
    bool setPlayerCatchPos();
    bool ckCatchOk() const { return emState2.has(Em00State2::CatchAllowed); }
    bool ckCatchWaitA() const { return catchWaitA <= 0; }
    bool ckCatchWaitB() const { return catchWaitB <= 0; }
    bool ckEmptyHand() const;
    void dropDeathItem();
    bool checkWallLine(f32 distance);
    void voiceCall(s32 unused = 0);
    void deadHook() {}

    // ---- For room modules (em00_room.cpp)
    void setGoto(const cVec& point, EM00_GOTO_TYPE type, u32 startNow, f32 frames);
    void setSitChair(const cVec& point, f32 angle);
    void setAlphaMode(bool on) { alphaMode = on; }
    void setNoLost() { emState2.set(Em00State2::NoLost); }
    void setR302Switch();
    void setDevilFlag();
    void setDevilEventFlag();
    bool CkDevilEvent() const;
    bool ckBananaDance() const { return emState2.has(Em00State2::BananaDance); }
    bool ckDown() const { return inWindow(Em00Window::Lying) && !isIn(kVanishDeathAction); }
    void offSunglass(bool unused);
    void setR608EventEnd();
    void setEm65Separate();
    void endFinalFight();
    void setNeckMoveOff() { emState2.set(Em00State2::NeckOff); }
    void setNeckMoveOn() { emState2.clear(Em00State2::NeckOff); }
    void SetKeepLength(f32 length) { keepLength = length; }
    void SetKeepPos(const cVec& point) { keepPos = point; }
    bool ckGoto() const { return gotoTimer <= 0; }
    bool CkActive() const { return emState.has(Em00State::Active); }
    void clearNoMove();
    void setLockOff(bool off) { emState2.set(Em00State2::LockOff, off); }
    bool isEm11Armor() const { return kind == EmId::Armoured && emState2.has(Em00State2::Armour); }
    // Whether this is kind 0x264 and its rider is in the state that needs the wider camera.
    bool ckEm64State() const { return false; }

    // ---- Holds of the hero: starts the hero's motion of `type` from this package.
    void GetPlMotion(EM00_PLMOT_TYPE type, f32 blend, f32 startFrame);

    // ---- Body and looks (em00_body.cpp, em00_looks.cpp)
    void updateStunStar();
    void updateDarkAura();
    void updatePowerGlow();
    void updateHandMesh();
    void updateNoseMesh();
    void updateNeck();
    void updateGunAim();
    void updateSwell();
    void setFlinchTwist();
    void updateTwist();
    void updateHalfLife();
    void setHalfLifeLook();
    void updateLean();
    bool ckNeedUpdate() const;
    void updateWobble();
    void swingFlesh(u32 slot, f32 push1, f32 push2);
    void updateTail();
    void updateCloth();
    void getHitPos(cVec* out) const;
    void setHitSpark();
    void updateHitEffect();
    s32 moveKnockBack();
    bool againstLiveWall() const;  // room 0x409's wall, once the room has made it live
    bool ckHeadGear() const;
    void dropHeadGear();
    void updateHeadGear();
    void updateCarryPose();
    void updateArmorLook();
    void updateEyeAim();
    void updateSlopeSink();
    void updateCameraFade();
    void startFadeIn();
    bool updateFadeIn();
    void updateWaterSplash();

    // ---- The frame (em00_move.cpp) and the damage intake (em00_intake.cpp)
    void modeNormal();
    void modeDamage();
    void modeDead();
    bool ckDamage();
    bool ckCounterAct(bool force);
    bool ckDodgeAct();
    bool ckSwayAct();
    bool ckBlockAct();
    bool ckAirRecover();
    bool ckDamageHook() { return false; }
    bool ckDamageEm75();
    bool ckDamageEm23();
    bool ckDamageEm6a();
    bool ckBackWall();

    // ---- The normal actions (actions/)
#include "enemy/em00/actions/normal_members.inc"

    // ---- The riders of kind 0x26A, for those who mark its limbs; null where none is.
    std::array<cGameObj*, 3> limbs() const;

    // ---- Fields
    Em00Give dmgGiveHand;   // sphere 0.5 at (0, 1.3, 0.75)
    Em00Give dmgGiveSweep;  // cylinder of length 2 and radius 0.5 lying along x
    Em00Give dmgGiveBody;   // sphere 1.2 at the origin
    Em00Give dmgGiveBox;    // box at (0, 1.3, 0)
    Em00Give dmgGivePl;     // box; it hits enemies and room objects
    cDamageTake* dmgTake = nullptr;
    std::array<DamageCollId, kHurtSpheres> takeColl{kNoDamageColl, kNoDamageColl, kNoDamageColl, kNoDamageColl,
                                                    kNoDamageColl};
    ObjRef<cEm00> linkEm;  // his mate in a joint attack; null for the leader of a formation
    cVec callPos;
    cVec wallHitPos;  // 0.5 off the wall behind him
    f32 wallHitAngle = 0;

    std::array<ObjRef<cOm60>, 2> throwObj;  // on parts 10 and 16
    ObjRef<cOmWeapon> heldWeapon;
    ObjRef<cOmWeapon> specialWeapon;  // 0x366
    ObjRef<cOmWeapon> weapon36d;
    ObjRef<cOmWeapon> twinWeapon0;  // on part 10
    ObjRef<cOmWeapon> twinWeapon1;  // on part 16
    ObjRef<cGameObj> carryObj;
    ObjRef<cOmWeapon> weapon3;  // 0x375, 0x377 or 0x378
    ObjRef<cOmWeapon> weapon2;  // 0x36f or 0x37a, in carry pose 5
    ObjRef<cOmItem> heldItem;
    std::array<ObjRef<cOmWeapon>, kRocks> rockObj;
    ObjRef<cOmWeapon> groundRock;
    ObjRef<cOmWeapon> weapon369;
    ObjRef<cOmWeapon> actWeapon;  // 0x3b1
    ObjRef<cObj> extraObj;        // kind 0x252: 0x103
    ObjRef<cEm63> rider63;
    ObjRef<cEm66> rider66;
    ObjRef<cEm6b> rider6b;
    std::array<ObjRef<cEm6c>, 2> rider6c;  // the second mirrored
    std::array<ObjRef<cObj>, 2> spareObj;  // released with the riders
    std::array<ObjRef<cObj>, kAttachments> attachObj;

    // Angles to and from the hero, -pi..pi.
    f32 plAngle = 0;
    f32 plAngleAbs = 0;
    f32 plViewAngle = 0;
    f32 plViewAngleAbs = 0;
    f32 atkRate = 1;
    f32 fuseTimer = 0;  // frames to a forced death
    cVec keepPos;
    f32 startAngle = 0;
    cVec lockOnPos;
    cVec plTargetPos;  // the hero 3 frames ahead
    cVec pathPos;
    cVec gotoPos;
    f32 gotoTimer = 0;
    EM00_GOTO_TYPE gotoType{};
    f32 keepLength = 0;
    f32 wallRadius = 0.4f;
    Flags<Em00State> emState;
    Flags<Em00State2> emState2;
    u32 nearRank = 0;
    s32 atkWait = 0;
    s32 specialWait = 0;
    f32 specialTimer = 0;
    s32 guardCount = 0;
    s32 powerUpTimer = 0;
    f32 tintFade = 1;  // 1: plain colour
    f32 neckAngle = 0;
    s32 busyFrames = 0;
    f32 twistAngle = 0;
    u8 twistCount = 0;
    f32 fadeTimer = 0;
    f32 leanAngle = 0;
    f32 gravity = 0;
    f32 fallSpeed = 0;  // up is positive
    f32 pushSpeed = 0;  // along the facing; negative backwards
    f32 shotWait = 0;
    f32 fuseBeepTimer = 0;
    f32 unseenTimer = 0;
    f32 catchWaitA = 0;
    f32 catchWaitB = 0;
    f32 childTimer = 0;
    f32 armorTime = 0;
    f32 armorTimer = 0;
    f32 armorLife = 0;  // kind 0x265's armour
    f32 hoverHeight = 0;
    f32 callTimer = 0;
    f32 guardTimer = 0;
    f32 guardBrokenTimer = 0;
    f32 roomTimer700 = 0;
    f32 pairTimer = 0;
    f32 rageWait = 0;
    f32 rageTimer = 0;
    f32 lyingTimer = 0;
    f32 slopeSink = 0;
    f32 formTimer = 0;
    f32 exposeTimer = 0;
    f32 hurtOffTimer = 0;
    f32 frontRankTime = 0;
    f32 restTimer = 0;
    s32 fireIndex = -1;  // of the fire that he walks to
    s32 rearmCount = 0;
    bool quickRecovery = false;
    cVec turnTarget;  // taken at the hit: the attacker link does not last
    bool hasTurnTarget = false;
    cVec hitDir;  // the last blow's direction, kept from the hit (zero: it had none)

    std::array<MESH_WORK*, 6> handMesh{};  // RH_00-02, LH_00-02
    MESH_WORK* headMesh = nullptr;
    MESH_WORK* headMipMesh = nullptr;
    MESH_WORK* bareHeadMesh = nullptr;
    MESH_WORK* bodyMesh = nullptr;
    MESH_WORK* noseMesh = nullptr;
    ObjRef<cEm00> partnerEm;
    s32 dmgSumA = 0;
    s32 dmgSumB = 0;
    s32 vitalBefore = 0;
    u8 hitMark = 0;
    s32 lastDamage = 0;
    u8 airRecoverType = 0;
    u8 swayType = 0;
    u8 dodgeType = 0;
    u8 blockType = 0;
    u8 counterType = 0;
    u8 powerUpType = 0;
    u8 hitStreak = 0;
    u8 flinchStreak = 0;
    bool tough = false;
    bool splashDone = false;
    bool mirror = false;
    s32 hitSeBlock = -1;
    s16 hitSeNo = 0;
    s16 counterHitWait = 0;
    f32 stunTimer = 0;
    u32 thinkSlot = 0;
    f32 swellScale = 1;
    CLOTH_INFO clothInfo;
    PEN_INFO* penInfo = nullptr;
    bool atkHitFlag = false;
    u8 swellFrames = 0;
    u8 downHitCount = 0;
    u8 juggleCount = 0;
    bool alphaMode = false;
    s8 ammoCount = 0;
    u8 stanceCycle = 0;  // kinds 0x275 and 0x276: 1, 2, 0 at each heavy stagger
    u8 atkLookTimer = 0;
    u8 appearVariant = 1;
    s8 armourSeWait = 0;
    EM_ATK_PARAM atkParamA;
    EM_ATK_PARAM atkParamB;
    std::array<cVec, 8> wobblePrev;
    std::array<f32, 8> wobbleVel{};
    f32 gunPitch = 0;  // kind 0x264: the aim of the gun on his back
    f32 gunTurn = 0;
    f32 hitBlendRate = 0;
    cVec tailVec;
    f32 tailVel = 0;
    // The knocked-off head gear, which flies on its own.
    cVec gearPos;
    cVec gearRot;
    cVec gearVelocity;
    cVec gearSpin;
    bool killCounted = false;        // an enemy of no placement has no dead flag to say so
    std::array<s32, 2> effectIds{};  // the types registered at the set-up, 0 for none
    GP_KAGE_WORK kageWork;

private:
    // The parts of a shot and of a launch from the body.
    cVec shotOrigin(const ShotAimRow& row, s32 variant) const;
    cVec shotVelocity(const ShotAimRow& row, s32 variant, const cVec& origin, f32 speed) const;
    void launchFromBody(cOmWeapon& object, const cVec& at, void (cOmWeapon::*launch)(const cVec&, cGameObj*));

    // The steps of the set-up.
    void chooseFirstAction();
    MotionWords firstMotion() const;
    void recordInManager();
    void createBody();
    void findMeshes();
    void takeWeapons();
    template <typename T>
    T* spawnAttached(eObjId id);
    void attachProps();
    void enterGauges(bool copy);
    bool createDamageUnits();
    void addHurtSpheres();

    // The steps of the frame.
    // The angles from his position; once the frame's hit is taken, the bosses measure from their own points.
    void measureHero(bool fromOwnPoint);
    void countHit();
    void countDownTimers();
    void scrollFinalBossTexture(f32 speed);
    void runMode();
    void fadeWithDistance();
    void updateBody();
    void moveAgainstLevel();
    void offerFinishPrompt();
    void offerExposedPrompt(const cGameObj& hero);
    u32 restFrontRank(u32 rank);
    void findPath();
    void fadeByCamera();
    void letGoOfHands();

    // The steps of the damage intake.
    void explodeByFuse(bool markFuse);
    std::optional<bool> blockFromFront();
    void takeShakeOff();
    void takeCrushingGrip(Em00DamageAction keptAlive, u8 keptSubStep);
    void feedPowerUp(s32 amount);
    void restoreVital();
    void react(Em00DamageAction next, u8 newSubStep = 0);
    bool fuseDead() const;
    bool chooseReaction(s32 attack, bool counter);
    bool spinWhileSpinning(Em00DamageAction next) const;
    std::optional<bool> takeOnGuard(s32 attack);
    std::optional<bool> takeOnGuard(s32 attack, const KindSet& breakers, bool flatOnThirteen);
    void breakGuardByHit();
    std::optional<bool> takeLying(s32 attack);
    bool takeStanding(s32 attack, bool counter);
    bool takeKillingBlow(s32 attack);
    bool commonChooserOk() const;
    void chooserTook();

    // The steps of the brain.
    void startWithWaits(Em00Action next, u8 newSubStep = 0);
    bool tryGrab(bool draw);
    bool ckRage();
    bool ckTurnBehind(f32 facing);
    std::optional<bool> chooseClose();
    std::optional<bool> chooseCommonClose();
    bool chooseGunnerClose();
    std::optional<bool> chooseRingClose();
    std::optional<bool> choosePartnerClose();
    std::optional<bool> chooseLauncherClose();
    bool chooseFar();
    bool chooseStalkerFar();
    bool choosePotFar(bool viewedFront, bool carryReady);
    bool chooseFuseFar();
    bool chooseArmourFar();
    bool chooseArmouredFar();
    void setShotPatternOfArmour();
    // The hero is down, or provokes and a draw of 1 in 2 says yes; the draw is made only when he provokes.
    bool heroOpen() const;
    bool tryPairAttack();
    bool tryThrowSand();
    bool primed(bool draw);
    bool genericMove();
    void turnOrStand();
};

// How many enemies of these kinds are alive in the room.
s32 CountLiveKinds(const KindSet& kinds);

// Room 0x45 played as a demonstration: its boss takes the hit points of the demonstration's setting and is easier to
// juggle.
bool Em00DemoRoom();
