// `cOmb5`: a breakable statue that spits fireballs from two nozzles while its room module has switched it on. It makes
// its nozzles itself (`cOmb6`, id 0x3b6), places them in front of its head and switches them with its own switch.
// Each nozzle shoots a fireball straight ahead every 40 updates; it flies for up to 90 updates and ends at the first
// wall or target. Ten points of damage break the statue and stop its nozzles. A nozzle may also stand alone.
#pragma once

#include <array>

#include "collision/damage/damage_unit.h"
#include "object/obj_ref.h"
#include "roomobj/move_work.h"
#include "roomobj/scenery/gimmick.h"

class cDamageGive;
class cDamageTake;

namespace OmId {
inline constexpr eObjId FireSpitter = 0x3b5;
inline constexpr eObjId Nozzle = 0x3b6;
}  // namespace OmId

// cOmb6::nozzleOwned
enum class NozzleOwner : u32 {
    Alone = 0x80000000,  // not made by a statue, or the statue broke
};

class cOmb6 : public cOmBase {
public:
    enum class Mode : u8 { Work, Remove };
    enum class WorkAction : u8 { Home, Ready, Fly, End, Rest };

    static constexpr s16 kShotInterval = 40;  // updates
    static constexpr s16 kFlightUpdates = 90;
    static constexpr f32 kSpeed = 1;  // per frame
    static constexpr f32 kRadius = 0.25f;
    static constexpr f32 kSphereZ[] = {0.5f, 0, -0.5f};
    static constexpr s16 kAttackKind = 65;
    static constexpr s32 kDamage = 20;
    static constexpr eEffId kMuzzleEffect = 1;  // room effects
    static constexpr eEffId kFireballEffect = 2;
    static constexpr eEffId kWallEffect = 3;
    static constexpr s32 kFireballKey = 0;
    static constexpr s16 kShotSe = 70;  // room

    cOmb6();
    ~cOmb6() override;

    bool Initialize() override;
    void move() override;

    bool switchedOn() const { return omAttr.has(OmAttr::On); }
    void switchOn(bool on) { omAttr.set(OmAttr::On, on); }

    cVec nozzleHome{0, 0, 0, 0};
    cVec nozzleVel{0, 0, 0, 0};
    cDamageGive* nozzleGive = nullptr;
    cDamageGive* nozzleGive2 = nullptr;
    s16 nozzleTimer = 0;
    Flags<NozzleOwner> nozzleOwned = NozzleOwner::Alone;

private:
    void modeWork();
    void modeRemove() { dieCommon(); }
    void fly();
    void disarm();
    void killFireball();

    static constexpr GimmickHandler<cOmb6> kModes[] = {&cOmb6::modeWork, &cOmb6::modeRemove};
};

class cOmb5 : public cOmBase {
public:
    enum class Mode : u8 { Work, Break, Remove };
    enum class WorkAction : u8 { Off, SwitchOn, On };

    static constexpr s16 kVital = 10;
    static constexpr cVec kHurtBox{1, 2, 1, 0};
    static constexpr cVec kNozzleOffsets[] = {{-0.17f, 1.48261f, 0.5f, 0}, {0.17f, 1.48261f, 0.5f, 0}};
    static constexpr s32 kFirstPiece = 1;
    static constexpr s32 kPieceEnd = 6;  // parts 1 to 5 fly
    static constexpr s16 kHitSe = 140;   // room sounds
    static constexpr s16 kBreakSe = 135;
    static constexpr eEffId kBreakEffect = 17;  // core

    cOmb5();
    ~cOmb5() override;

    bool Initialize() override;
    void move() override;

    void setActive(bool on);

    cDamageTake* spitTake = nullptr;
    std::array<ObjRef<cOmb6>, 2> spitNozzle{};
    std::array<MoveWork, kPieceEnd> spitPiece{};  // by part; record 0 stays unused

private:
    void modeWork();
    void modeBreak();
    void modeRemove() { dieCommon(); }
    void switchNozzles(bool on);

    s16 breakTimer_ = 0;

    static constexpr GimmickHandler<cOmb5> kModes[] = {&cOmb5::modeWork, &cOmb5::modeBreak, &cOmb5::modeRemove};
};
