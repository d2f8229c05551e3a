// `cOm5c`, a turning arm that carries up to two hands, and `cOm59`, such a hand: a large animated fist that strikes at
// the hero, can be hurt and broken, and blocks the way with level-collision boxes while it lies slammed down. The room
// module creates them and joins them with `cOm5c::setArm`. The arm chooses, each update, which hand strikes; the
// hands' timing follows the game level.
#pragma once

#include <array>

#include "collision/damage/damage_unit.h"
#include "object/obj_ref.h"
#include "roomobj/move_work.h"
#include "roomobj/scenery/gimmick.h"
#include "sound/sound_ids.h"

class cCollisionScrollBox;
class cDamageGive;
class cDamageTake;

namespace OmId {
inline constexpr eObjId Hand = 0x359;
inline constexpr eObjId Arm = 0x35c;
}  // namespace OmId

// cOm59::handFlags
enum class HandFlag : u32 {
    FollowUp = 0x20000000,  // a second strike runs
    Busy = 0x40000000,      // striking or slammed
    Broken = 0x80000000,
};

// The hand's strike, by game level.
struct HandLevelRow {
    s32 hold;     // updates the strike holds its blow
    s32 wait;     // before the strike is released
    u32 divisor;  // a follow-up comes one time in this many; 0: always
};

class cOm59 : public cOmBase {
public:
    enum class Mode : u8 { Alive, Break, Remove };
    enum class Action : u8 { Idle, Strike, Recoil, Slam, Settle };
    enum class StrikeStep : u8 { Start, Blow, Hold, Wait, Slammed };
    enum class SlamStep : u8 { Start, Down, Back };

    // Package words of the motions; each sequence is the word after.
    struct Motions {
        u32 idle, rest;
        std::array<u32, 3> strike;
        u32 hold;
        std::array<u32, 3> release;
        std::array<u32, 3> recoil;
        u32 slam, slamReturn, settle;
    };
    static constexpr Motions kMotions{.idle = 3,
                                      .rest = 5,
                                      .strike = {7, 9, 11},
                                      .hold = 13,
                                      .release = {15, 17, 19},
                                      .recoil = {21, 23, 25},
                                      .slam = 27,
                                      .slamReturn = 29,
                                      .settle = 31};

    static constexpr s32 kBoxPart = 4;
    static constexpr s32 kSoundPart = 6;
    static constexpr s32 kSpherePart = 10;
    static constexpr u32 kFlashLayer = 1;
    static constexpr s32 kFirstPiece = 1;
    static constexpr s32 kPieceEnd = 10;  // parts 1 to 9 fly
    static constexpr f32 kBoardLengths[] = {10, 15, 20};
    static constexpr s16 kVital = 200;
    static constexpr s32 kBlowDamage = 40;
    static constexpr s32 kSlamDamage = 60;
    static constexpr s32 kCool = 60;
    static constexpr s32 kSlamCool = 30;
    static constexpr s32 kSlamUpdates = 60;
    static constexpr s32 kFlashUpdates = 8;
    static constexpr u32 kBlend = 10;
    static constexpr s32 kSeqEffectNo = 10;
    static constexpr SeqBits kAttackKey{0x1};
    static constexpr LevelTable<HandLevelRow> kLevels{{
        {.hold = 0, .wait = 70, .divisor = 0},
        {.hold = 3, .wait = 70, .divisor = 0},
        {.hold = 7, .wait = 40, .divisor = 6},
        {.hold = 7, .wait = 40, .divisor = 6},
        {.hold = 15, .wait = 10, .divisor = 3},
    }};

    cOm59();
    ~cOm59() override;

    bool Initialize() override;
    void move() override;
    const cVec* getLockOnPos() override;
    void setBreak() override;

    void setParent(cGameObj* parent, int part, cVec const& offset, cVec const& rotation);

    bool idle() const { return mode == Mode::Alive && action == Action::Idle && handCool == 0; }
    bool busy() const { return handFlags.has(HandFlag::Busy); }
    bool broken() const { return handFlags.has(HandFlag::Broken); }
    // Told by its arm: the strike of variant 0 (near) to 2 (far).
    void strike(u8 variant);

    cDamageTake* handTake = nullptr;
    cDamageGive* handGive = nullptr;
    std::array<cCollisionScrollBox*, 3> handBoard{};
    DamageCollId handTakeColl = kNoDamageColl;
    DamageCollId handSphereColl = kNoDamageColl;
    DamageCollId handBoxColl = kNoDamageColl;
    std::array<MoveWork, kPieceEnd> handPiece{};  // by part; record 0 stays unused
    ObjRef<cGameObj> handParent;
    s32 handParentPart = -1;
    cVec handOfs{0, 0, 0, 0};
    cVec handRot{0, 0, 0, 0};
    Flags<HandFlag> handFlags;
    s32 handCool = 0;
    s32 handWait = 0;
    s32 handHold = 0;
    s32 handSlamCount = 0;
    s32 handFlash = 0;
    s32 handIdleCount = 0;

private:
    void modeAlive();
    void modeBreak();
    void modeRemove() { dieCommon(); }
    void actIdle();
    void actStrike();
    void actRecoil();
    void actSlam();
    void actSettle();
    void disarm();
    void land();
    void liftUp();
    void endAction();
    void flash();
    void followParent();
    void fitBoxToFist();
    void setBoard(u8 variant, bool solid);
    bool chance(u32 divisor) const;
    void play(u32 word, bool loop = false);

    cVec lockOnPos_ = V0001;
    s16 breakTimer_ = 0;

    static constexpr GimmickHandler<cOm59> kModes[] = {&cOm59::modeAlive, &cOm59::modeBreak, &cOm59::modeRemove};
    static constexpr GimmickHandler<cOm59> kActions[] = {&cOm59::actIdle, &cOm59::actStrike, &cOm59::actRecoil,
                                                         &cOm59::actSlam, &cOm59::actSettle};
};

class cOm5c : public cOmBase {
public:
    enum class Mode : u8 { Work, Remove };
    enum class Step : u8 { Rest, Aim, Turn };

    static constexpr u32 kHands = 2;
    static constexpr f32 kReach2 = 500;  // squared, in x and z
    static constexpr f32 kFar2 = 320;
    static constexpr f32 kMiddle2 = 200;
    static constexpr f32 kMissingHand2 = 5000;
    static constexpr f32 kAimed = kPi / 36;
    static constexpr s16 kTurnSe = 125;  // room
    // Radians per frame step; level 0 does not turn.
    static constexpr LevelTable<f32> kTurnSpeed{{kPi / 360, kPi / 360, kPi / 240, kPi / 240, kPi / 180}};

    cOm5c();
    ~cOm5c() override;

    bool Initialize() override;
    void move() override;

    void setArm(unsigned int slot, cOm59* hand, cVec offset, cVec rotation);

    u32 armFlags = 0;
    std::array<ObjRef<cOm59>, kHands> armHand{};
    s32 armHandNo = 0;
    f32 armPlDist = 0;
    std::array<f32, kHands> armHandDist{};
    eSndId armTurnSe{};

private:
    void modeWork();
    void modeRemove() { dieCommon(); }
    bool anyHandBusy() const;
    bool mayStrike() const;
    void measure(const cVec& hero);
    void strikeIfIdle();
    void stopTurnSe();
    u8 variant() const;

    static constexpr GimmickHandler<cOm5c> kModes[] = {&cOm5c::modeWork, &cOm5c::modeRemove};
};
