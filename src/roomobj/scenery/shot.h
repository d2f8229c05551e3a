// `cOmbe`: the projectile of the game: fireballs, thrown knives, energy and ground waves, homing missiles and one-frame
// blast areas. Whoever fires it creates it, places it and calls `SetSpeed` with itself, the velocity and the shot type;
// the type's row decides what it starts, how it flies, how long it lives, what it hurts and how it ends. The model is
// invisible: the player sees its effects. It strikes with a box, on the side of its row, and in flight with a small
// sphere on the hero's side that never hits the shooter.
#pragma once

#include "collision/damage/damage_unit.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/gimmick.h"

namespace OmId {
inline constexpr eObjId Shot = 0x3be;
}  // namespace OmId

// The shot types, 0 to 47; any other number acts as 0.
enum OMBE_TYPE : s32 {
    OMBE_TYPE_FIRST = 0,
    OMBE_TYPE_LAST = 47,
};

enum class ShotFlight : u8 {
    Straight,
    PerUpdate,  // the hero's: not slowed by slow motion
    Falling,
    Wobble,
    Homing,
    Seeker,
    WeavingSeeker,
    GroundWave,
    CreepingWave,
    SilentWave,  // the hero's: moves and pulses per update
    Still,       // a blast area for one move
};

struct ShotEffect {
    eEffDataType type = eEffDataType::Core;
    eEffId id = 0;  // 0: none
};

// What a shot adds to its hit effect when it reaches a target.
enum class ShotHitSound : u8 {
    None,
    OwnerAndCore,  // the shooter's own sound and a core one
    Core,
};

struct ShotRow {
    ShotEffect launch{};
    bool launchSound = false;  // the shooter's own sound instead of an effect
    f32 life = 210;            // frames
    ShotFlight flight = ShotFlight::Straight;
    f32 forwardSpeed = 0;  // steered types: the start speed along the heading, replacing the velocity
    f32 launchSpread = 0;  // the most by which the heading is turned at random at launch
    f32 turn = 0;          // steered types, per frame
    f32 maxSpeed = 0;      // steered types that speed up
    ShotEffect pulse{};    // waves
    s32 pulses = 0;
    f32 gravity = 0;  // per frame squared
    bool wallTest = false;
    ShotEffect hit{};
    bool hitEnds = true;  // else it flies on
    ShotHitSound hitSound = ShotHitSound::None;
    ShotEffect wall{};
    DMG_KIND side = DMG_KIND::Enemy;
    s32 damage = 0;
    s16 attackKind = 0;
    eSeBlk hitSeBlock = kNoHitSe;
    s16 hitSeNo = 0;
    bool spread = false;  // the blow's direction turns by a twelfth of a half-turn either way
    cVec boxOffset{0, -0.5f, 0};
    cVec boxSize{0.5f, 1.0f, 0.5f};
    bool sphere = false;
};

extern const ShotRow kShotRows[48];

class cOmbe : public cOmBase {
public:
    enum class Mode : u8 { Flight, Remove };

    static constexpr f32 kStartLife = 210;
    static constexpr f32 kPulseFrames = 3;
    static constexpr f32 kCreepPulseFrames = 5;
    static constexpr s32 kBoxDamage = 20;
    static constexpr s16 kSphereDamage = 20;
    static constexpr s16 kSphereKind = 46;
    static constexpr f32 kSphereRadius = 0.4f;
    static constexpr s32 kEffectKey = 0;
    static constexpr s8 kRadarFlying = 2;
    static constexpr s8 kRadarGone = -1;
    // The flight timer of the steered types, by game level.
    static constexpr LevelTable<f32> kFlightFrames{{150, 210, 270, 270, 360}};

    cOmbe();
    ~cOmbe() override;

    bool Initialize() override;
    void move() override;

    void SetSpeed(cGameObj* owner, const cVec& velocity, OMBE_TYPE type);

    // Whose voice and bank a blow by `attacker` takes in the enemies' blocks: a shot's shooter's, else its own; null
    // for a shot whose shooter is gone or was none.
    static cGameObj* voiceOf(cGameObj* attacker);

    const ShotRow& row() const;

    cDamageGive* shotBox = nullptr;
    DamageCollId shotBoxColl = kNoDamageColl;
    cDamageGive* shotSphere = nullptr;
    DamageCollId shotSphereColl = kNoDamageColl;
    s32 shotType = 0;
    f32 shotFlight = 0;
    f32 shotPulse = 0;
    s32 shotPulseCount = 0;
    f32 shotPhase = 0;
    f32 shotLife = kStartLife;
    f32 shotGravity = 0;
    ObjRef<cGameObj> shotOwner;

private:
    void modeFlight();
    void modeRemove();

    // True when the shot ends.
    bool targetHit();
    bool wallHit();
    void armAttack();
    void end() { setAction(Mode::Remove, 0); }
    void startEffectHere(const ShotEffect& effect);
    void ownerSe(s16 offset);

    // The flights, one for each kind; a steered or pulsing one may end the shot.
    void flyStraight(f32 rate);
    void flyPerUpdate(f32 rate);
    void flyFalling(f32 rate);
    void flyWobble(f32 rate);
    void flyHoming(f32 rate);
    void flySeeker(f32 rate);
    void flyWeavingSeeker(f32 rate);
    void flyGroundWave(f32 rate);
    void flyCreepingWave(f32 rate);
    void flySilentWave(f32 rate);
    void flyStill(f32) {}
    void forward(f32 rate);

    static constexpr GimmickHandler<cOmbe> kModes[] = {&cOmbe::modeFlight, &cOmbe::modeRemove};
    using Flight = void (cOmbe::*)(f32);
    static constexpr Flight kFlights[] = {
        &cOmbe::flyStraight,     &cOmbe::flyPerUpdate,  &cOmbe::flyFalling,       &cOmbe::flyWobble,
        &cOmbe::flyHoming,       &cOmbe::flySeeker,     &cOmbe::flyWeavingSeeker, &cOmbe::flyGroundWave,
        &cOmbe::flyCreepingWave, &cOmbe::flySilentWave, &cOmbe::flyStill,
    };
};
