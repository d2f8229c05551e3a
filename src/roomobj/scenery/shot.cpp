/*
 * Flies, arms and ends projectiles whose behaviour comes from a table of 48 rows. Initialize hides
 * the model and creates two inactive damage units, then SetSpeed picks the row and loads its
 * timers, so it has to follow Initialize and precede the first move. Each move switches both units
 * off and runs the current mode. In flight that means reacting to a struck target, moving by the
 * row's flight function, testing for walls, arming the units again and counting down the life.
 * Whatever ends the shot only changes the mode; the removal itself runs from the mode handler.
 */
#include "roomobj/scenery/shot.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "effect/effect.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "object/motion/motion.h"
#include "player/pl00.h"
#include "player/player_place.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

constexpr ShotEffect core(eEffId id) {
    return {eEffDataType::Core, id};
}
constexpr ShotEffect em(u8 enemy, eEffId id) {
    return {EnemyEffectType(enemy), id};
}

constexpr DMG_KIND kEnemySide = DMG_KIND::Enemy;  // hurts the hero's side
constexpr DMG_KIND kHeroSide = DMG_KIND::Player;  // hurts enemies and objects
constexpr cVec kSmallOffset{0, -0.3f, 0};
constexpr cVec kSmallBox{0.3f, 0.6f, 0.3f};
constexpr cVec kDefaultOffset{0, -0.5f, 0};
constexpr cVec kHeroShotOffset{0, -2, 0};
constexpr cVec kHeroShotBox{2, 4, 2};

// A shot with one end effect for both targets and walls. It keeps the row defaults: straight
// flight, 210 frames of life, and an end at the first target.
constexpr ShotRow straight(ShotEffect launch, ShotEffect end, s32 damage, s16 kind, cVec offset, cVec size,
                           bool sphere) {
    return {.launch = launch,
            .wallTest = true,
            .hit = end,
            .wall = end,
            .damage = damage,
            .attackKind = kind,
            .boxOffset = offset,
            .boxSize = size,
            .sphere = sphere};
}

// Types 5 to 10 differ only in their launch effect.
constexpr ShotRow fireball(eEffId launch) {
    return straight(em(0x70, launch), em(0x70, 3), 40, 65, kSmallOffset, kSmallBox, false);
}

// A life of 0 still gives one armed move, because modeFlight arms the box before it checks the
// life. The next move switches the box off again.
constexpr ShotRow still(s32 damage, cVec offset, cVec size) {
    return {.life = 0,
            .flight = ShotFlight::Still,
            .hitEnds = false,
            .damage = damage,
            .attackKind = 62,
            .boxOffset = offset,
            .boxSize = size};
}

// Without a wall test these fly through walls. The life of 150 is also the cap on the flight time,
// since the shortest level timer is 150 as well. Speed grows from 0.3 by 0.005 a frame, so it
// reaches 0.5 after 40 frames at rate 1.
constexpr ShotRow homing(ShotEffect launch, f32 turn, s32 damage, f32 offsetX) {
    return {.launch = launch,
            .life = 150,
            .flight = ShotFlight::Homing,
            .forwardSpeed = 0.3f,
            .turn = turn,
            .maxSpeed = 0.5f,
            .hit = em(0x56, 8),
            .damage = damage,
            .attackKind = 65,
            .boxOffset = {offsetX, -1, 0},
            .boxSize = {2.1f, 2, 0.5f},
            .sphere = true};
}

// Shots on the hero's side pass through targets and stop at walls. Only the silent wave needs
// pulses, which serve it as a second clock beside the life.
constexpr ShotRow heroShot(ShotEffect launch, ShotFlight flight, ShotEffect wall, s32 damage, s16 kind, bool spread,
                           cVec offset, cVec size) {
    return {.launch = launch,
            .life = 150,
            .flight = flight,
            .pulses = flight == ShotFlight::SilentWave ? 20 : 0,
            .wallTest = true,
            .hitEnds = false,
            .wall = wall,
            .side = kHeroSide,
            .damage = damage,
            .attackKind = kind,
            .spread = spread,
            .boxOffset = offset,
            .boxSize = size};
}

// Neither a hit nor a wall has an effect here, so such a wave ends without one.
constexpr ShotRow groundWave(ShotEffect pulse, s32 damage) {
    return {.launchSound = true,
            .flight = ShotFlight::GroundWave,
            .pulse = pulse,
            .pulses = 10,
            .wallTest = true,
            .hitEnds = false,
            .damage = damage,
            .attackKind = 65,
            .sphere = true};
}

}  // namespace

// clang-format off
const ShotRow kShotRows[48] = {
    /* 0 */ straight(em(0x50, 15), em(0x50, 16), 60, 65, {0, -1, 0}, {1, 2, 1}, true),
    /* 1 */ {.launch = em(0x50, 21), .flight = ShotFlight::Seeker, .forwardSpeed = 0.05f, .launchSpread = kPi / 6,
             .turn = kPi / 40, .maxSpeed = 0.2f, .wallTest = true, .hit = em(0x50, 16), .wall = em(0x50, 16),
             .damage = 60, .attackKind = 65, .boxOffset = {0, -1, 0}, .boxSize = {1, 2, 1}, .sphere = true},
    /* 2 */ straight(em(0x60, 4), em(0x60, 5), 100, 65, {0, -3, 0}, {2, 6, 1}, true),
    /* 3 */ straight(em(0x00, 64), em(0x00, 65), 30, 65, kSmallOffset, kSmallBox, true),
    /* 4 */ groundWave(core(54), 40),
    /* 5 */ fireball(1), fireball(5), fireball(6), fireball(8), fireball(7), fireball(2),
    /* 11 */ {.launch = em(0x52, 1), .life = 300, .flight = ShotFlight::WeavingSeeker, .forwardSpeed = 0.2f,
              .turn = kPi / 20, .wallTest = true, .hit = em(0x52, 2), .hitSound = ShotHitSound::OwnerAndCore,
              .wall = em(0x52, 2), .damage = 0, .attackKind = 80, .boxOffset = {0, -1, 0}, .boxSize = {0.5f, 2, 2},
              .sphere = true},
    /* 12 */ {.launch = em(0x52, 9), .flight = ShotFlight::Wobble, .wallTest = true, .hit = em(0x52, 2),
              .hitSound = ShotHitSound::OwnerAndCore, .wall = em(0x52, 2), .damage = 40, .attackKind = 81,
              .sphere = true},
    /* 13 */ {.launch = em(0x52, 9), .wallTest = true, .hit = em(0x52, 2), .hitSound = ShotHitSound::OwnerAndCore,
              .wall = em(0x52, 2), .damage = 60, .attackKind = 62, .sphere = true},
    /* 14 */ {.launch = em(0x64, 22), .flight = ShotFlight::Wobble, .wallTest = true, .hit = em(0x64, 23),
              .wall = em(0x64, 23), .damage = 40, .attackKind = 81},
    /* 15 */ straight(em(0x64, 24), em(0x64, 25), 60, 62, kDefaultOffset, {0.5f, 1, 0.5f}, false),
    /* 16 */ groundWave(em(0x64, 26), 80),
    /* 17 */ {.launch = em(0x65, 2), .life = 60, .flight = ShotFlight::Falling, .gravity = 0.013f, .wallTest = true,
              .hit = em(0x65, 3), .hitEnds = false, .wall = em(0x65, 3), .damage = 0, .attackKind = 77,
              .boxSize = {1, 0.5f, 1}},
    /* 18 */ {.launch = em(0x00, 142), .wallTest = true, .hit = em(0x00, 65), .wall = em(0x00, 65), .damage = 40,
              .attackKind = 65, .hitSeBlock = eSeBlk::Core, .hitSeNo = 240, .boxOffset = kSmallOffset,
              .boxSize = kSmallBox, .sphere = true},
    /* 19 */ straight(em(0x00, 64), em(0x00, 65), 50, 65, kDefaultOffset, {0.5f, 1, 0.5f}, true),
    /* 20 */ straight(em(0x17, 1), em(0x17, 2), 50, 65, kDefaultOffset, {0.5f, 1, 0.5f}, true),
    /* 21 */ straight(em(0x17, 1), em(0x17, 2), 50, 65, kDefaultOffset, {0.5f, 1, 0.5f}, true),
    /* 22 */ straight(em(0x17, 13), em(0x17, 2), 50, 65, kDefaultOffset, {0.5f, 1, 0.5f}, true),
    /* 23 */ {.launch = em(0x17, 3), .flight = ShotFlight::CreepingWave, .pulse = core(96), .wallTest = true,
              .hit = em(0x17, 2), .wall = em(0x17, 2), .damage = 50, .attackKind = 65, .sphere = true},
    /* 24 */ {.flight = ShotFlight::GroundWave, .pulse = em(0x56, 7), .pulses = 10, .wallTest = true,
              .hit = em(0x56, 8), .hitEnds = false, .damage = 60, .attackKind = 65, .boxOffset = {0, -1, 0},
              .boxSize = {0.5f, 3, 1}, .sphere = true},
    /* 25 */ straight(em(0x56, 6), em(0x56, 8), 60, 65, kSmallOffset, {5, 0.6f, 1}, false),
    /* 26 */ homing(core(60), kPi / 32, 120, -0.3f),
    /* 27 */ homing(core(60), kPi / 128, 180, -0.3f),
    /* 28 */ homing(core(55), kPi / 128, 180, 0.3f),
    /* 29 */ {.life = 15, .wallTest = true, .hitEnds = false, .damage = 40, .attackKind = 55,
              .boxSize = {1, 0.5f, 0.5f}, .sphere = true},
    /* 30 */ {.launch = em(0x6a, 3), .life = 90, .hit = em(0x6a, 4), .hitSound = ShotHitSound::Core, .damage = 70,
              .attackKind = 65, .boxOffset = {0, -0.3f, 0.2f}, .boxSize = {0.6f, 0.6f, 0.6f}},
    /* 31 */ {.launch = em(0x6a, 13), .life = 150, .hit = em(0x6a, 14), .hitEnds = false,
              .hitSound = ShotHitSound::Core, .damage = 100, .attackKind = 55, .boxOffset = {0, -1, 0},
              .boxSize = {0.5f, 3, 1}, .sphere = true},
    /* 32 */ {.launch = em(0x56, 6), .life = 150, .hit = em(0x56, 8), .damage = 100, .attackKind = 55,
              .boxOffset = kSmallOffset, .boxSize = {5, 0.6f, 1}},
    /* 33 */ still(200, {0, 0, 0}, {7, 2, 25}),
    /* 34 */ still(200, {0, 0, 0}, {7, 2, 55}),
    /* 35 */ still(120, {0, 0, 0}, {5, 2, 5}),
    /* 36 */ still(120, {4, 0, 0}, {6, 2, 8}),
    /* 37 */ still(80, {0, 0, 0}, {3, 2, 3}),
    /* 38 */ still(80, {1, 1, 0}, {4, 2, 4}),
    /* 39 */ still(100, {0, 0, 0}, {8, 2, 10}),
    /* 40 */ still(100, {0, 0, 0}, {8, 2, 10}),
    /* 41 */ heroShot(core(55), ShotFlight::PerUpdate, core(61), 1500, 28, true, kHeroShotOffset, kHeroShotBox),
    /* 42 */ heroShot(core(60), ShotFlight::PerUpdate, core(61), 2000, 28, true, kHeroShotOffset, kHeroShotBox),
    /* 43 */ heroShot(core(55), ShotFlight::PerUpdate, core(61), 2000, 28, true, kHeroShotOffset, kHeroShotBox),
    /* 44 */ heroShot({}, ShotFlight::SilentWave, {}, 80, 39, true, {0, -1.5f, 0}, {0.7f, 3, 2}),
    /* 45 */ heroShot({}, ShotFlight::SilentWave, {}, 200, 39, true, {0, -1.5f, 0}, {1.5f, 3, 2}),
    /* 46 */ heroShot({}, ShotFlight::PerUpdate, {}, 140, 39, false, {0, -0.5f, 0}, {6, 1, 2}),
    /* 47 */ heroShot({}, ShotFlight::PerUpdate, core(61), 280, 39, true, kHeroShotOffset, kHeroShotBox),
};
// clang-format on

namespace {

constexpr s16 kOwnerLaunchSe = 35;  // after the shooter's own sound base, in the enemy block
constexpr s16 kOwnerHitSe = 42;
constexpr s16 kHitCoreSe = 307;
constexpr s16 kBlastCoreSe = 2;
// Distances to the hero are compared as squares on the ground plane, so 4 is tested as 16 and
// height does not count.
constexpr f32 kNearHero = 4;
constexpr f32 kWeaveNearHero = 3;
constexpr f32 kHomingEndFrames = 30;
constexpr f32 kWeaveEndLife = 60;
constexpr f32 kAcceleration = 0.005f;
// A full wobble takes 12 frames at rate 1, and a weave, with half the step, 24.
constexpr f32 kWobbleStep = kPi / 6;
constexpr f32 kWobbleHeight = 0.02f;
constexpr f32 kWeaveStep = kPi / 12;
constexpr f32 kWeaveHeight = 0.1f;
constexpr f32 kCreepHeight = 0.1f;  // above the floor
constexpr f32 kCreepReach = 2;
constexpr f32 kSpreadTurn = kPi / 12;
// Low walls, barriers, see-through surfaces, ledges and what lets sound pass do not stop a shot.
constexpr Flags<SurfaceKind> kShotPasses = SurfaceKind::Barrier | SurfaceKind::SoundPasses | SurfaceKind::SeeThrough |
                                           SurfaceKind::Vaultable | SurfaceKind::Ledge;

// Leaves a unit inactive with neutral values. Both units get the box's damage, so the sphere's own
// has to be written after this call.
void setUpUnit(cDamageGive* unit, s16 attackKind) {
    unit->SetDamageCollActive(false);
    unit->attackKind = attackKind;
    unit->damage = cOmbe::kBoxDamage;
    unit->SetDmgGiveHitVec({0, 0, 0});
    unit->hitSeBlock = kNoHitSe;
    unit->hitSeNo = 0;
}

}  // namespace

cOmbe::cOmbe() {
    className = "cOmbe";
}

// Each pointer is cleared as its unit is released, so the object never holds a released unit. The
// effect is killed here too, for a shot destroyed before modeRemove has run.
cOmbe::~cOmbe() {
    g_DmgManage.ReleaseDamageGive(std::exchange(shotBox, nullptr));
    g_DmgManage.ReleaseDamageGive(std::exchange(shotSphere, nullptr));
    KillEffect(this, kEffectKey, eEspEraseMode::Both);
}

// If the base fails, nothing has been created and both unit pointers are still null, which is why
// later methods test them.
bool cOmbe::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    for (s32 index = 0; index < getMeshNum(); ++index) {
        getMeshPtr(index)->setDisplay(false);
    }
    speedVec = {0, 0, 0};
    // A random start phase keeps shots fired together from bobbing in step.
    shotPhase = fRand1_1() * kPi;
    shotBox = g_DmgManage.CreateDamageGive(DMG_KIND::Enemy, this);
    shotBoxColl = shotBox->AddDamageCollRectbox(worldMatrix, kDefaultOffset, {0, 0, 0}, {0.5f, 1.0f, 0.5f});
    shotSphere = g_DmgManage.CreateDamageGive(DMG_KIND::Player, this);
    // A model without parts has no part 0, so the sphere then follows the object's own matrix.
    const cMatrix& centre = partsCount > 0 ? getPart(0)->worldMatrix : worldMatrix;
    shotSphereColl = shotSphere->AddDamageCollSphere(centre, {0, 0, 0}, kSphereRadius);
    setUpUnit(shotBox, 65);
    setUpUnit(shotSphere, kSphereKind);
    shotSphere->damage = kSphereDamage;
    shotOwner = nullptr;
    // A shot that never gets SetSpeed still expires: it stands still as type 0 for 210 frames.
    shotLife = kStartLife;
    return true;
}

// Keeps the table index in bounds: -1 and 48 both give row 0.
const ShotRow& cOmbe::row() const {
    return kShotRows[shotType >= OMBE_TYPE_FIRST && shotType <= OMBE_TYPE_LAST ? shotType : 0];
}

// Turns a created shot into one of a given type. The type has to be stored before row() is called,
// or the effects and timers of the previous type would be used.
void cOmbe::SetSpeed(cGameObj* owner, const cVec& velocity, OMBE_TYPE type) {
    speedVec.setXYZ(velocity);
    if (shotBox) {
        shotBox->SetDmgGiveHitVec(velocity);
    }
    if (shotSphere) {
        shotSphere->SetDmgGiveHitVec(velocity);
    }
    // Heading 0 points along +z: a velocity of (1, 0, 0) gives a quarter turn.
    rot.y = kelVu0Atan2(velocity.x, velocity.z);
    shotOwner = owner;
    calcParts();
    shotType = type;

    const ShotRow& shot = row();
    if (shot.launch.id != 0) {
        SetEffect(shot.launch.type, shot.launch.id, this, nullptr, kEffectKey, this);
    }
    if (shot.launchSound) {
        ownerSe(kOwnerLaunchSe);
    }
    // Comes after the heading is taken from the velocity, which would otherwise overwrite the
    // random turn.
    if (shot.launchSpread != 0) {
        rot.y = Adjust_theta(rot.y + fRand1_1() * shot.launchSpread);
    }
    // From here on speedVec is no longer a world velocity: z is the speed along the heading, which
    // forward() turns into a step. Any vertical part of the given velocity is lost.
    if (shot.forwardSpeed != 0) {
        speedVec = {0, 0, shot.forwardSpeed};
    }
    // The creeping wave is named because its row has no pulse count, yet it needs the timer.
    if (shot.pulses != 0 || shot.flight == ShotFlight::CreepingWave) {
        shotPulse = kPulseFrames;
        shotPulseCount = shot.pulses;
    }
    shotGravity = shot.gravity;
    shotLife = shot.life;
    // Set for every type, but read only by the homing and the two seeking flights.
    shotFlight = kFlightFrames(CoreSave.getGameLevel());
    if (shotSphere) {
        shotSphere->excluded = owner;
    }
}

// Units go off first and only armAttack turns them on, so a shot that ends by hit, wall or flight
// leaves none active. If moveCheck fails, they keep their state.
void cOmbe::move() {
    if (!moveCheck()) {
        return;
    }
    if (shotBox) {
        shotBox->SetDamageCollActive(false);
    }
    if (shotSphere) {
        shotSphere->SetDamageCollActive(false);
    }
    SetMotionStep(this, GimmickRate());
    runGimmickHandler<cOmbe>(*this, mode, kModes);
    moveCommon();
}

void cOmbe::modeFlight() {
    const f32 rate = GimmickRate();
    raderType = kRadarFlying;
    // Looks at what the box struck since it was armed on an earlier move, so it has to come before
    // this move's armAttack.
    if (targetHit()) {
        end();
        return;
    }
    // The flight value is the index into kFlights, so that array has to keep the order of
    // ShotFlight.
    const ShotRow& shot = row();
    (this->*kFlights[static_cast<u8>(shot.flight)])(rate);
    // A flight may have ended the shot; going on would arm a box for a shot that is already over.
    if (mode != Mode::Flight) {
        return;
    }
    // Needs the new position, as it tests the path covered by this move.
    if (shot.wallTest && wallHit()) {
        end();
        return;
    }
    armAttack();
    shotLife -= rate;
    if (shotLife <= 0) {
        end();
    }
}

// Runs on the move after end(), when move() has already switched the units off.
void cOmbe::modeRemove() {
    raderType = kRadarGone;
    KillEffect(this, kEffectKey, eEspEraseMode::Both);
    dieCommon();
}

// A shot that flies on starts its hit effect and sounds again on each move that finds a partner.
bool cOmbe::targetHit() {
    if (!shotBox || !shotBox->partner) {
        return false;
    }
    const ShotRow& shot = row();
    startEffectHere(shot.hit);
    // The core sound depends on the shooter too: once the shooter is gone, both stay silent.
    if (shot.hitSound == ShotHitSound::OwnerAndCore && shotOwner) {
        ownerSe(kOwnerHitSe);
        Snd.SeCall(eSeBlk::Core, kHitCoreSe, *this);
    }
    if (shot.hitSound == ShotHitSound::Core) {
        Snd.SeCall(eSeBlk::Core, kBlastCoreSe, *this);
    }
    return shot.hitEnds;
}

bool cOmbe::wallHit() {
    cVec hit;
    // Testing the whole line from the previous position keeps a fast shot from skipping a thin
    // wall, and gives the contact point for the effect.
    if (!ChkLine(prevPos, *pos, {.hitPos = &hit, .ignore = kShotPasses})) {
        return false;
    }
    const ShotEffect& wall = row().wall;
    if (wall.id != 0) {
        SetEffectPos(wall.type, wall.id, nullptr, hit, 1);
    }
    return true;
}

// Writes the row's values on every flight move, replacing those from Initialize. The direction
// comes from the current rotation, so a steered shot strikes along its present heading.
void cOmbe::armAttack() {
    if (!shotBox) {
        return;
    }
    const ShotRow& shot = row();
    shotBox->SetDamageCollActive(true);
    shotBox->SetDamageKind(shot.side);
    shotBox->damage = shot.damage;
    shotBox->attackKind = shot.attackKind;
    shotBox->hitSeBlock = shot.hitSeBlock;
    shotBox->hitSeNo = shot.hitSeNo;
    cVec direction = rot;
    // The side is drawn anew each move: 15 degrees left or right, never straight ahead.
    if (shot.spread) {
        direction.y = Adjust_theta(direction.y + ((irand() & 1) ? kSpreadTurn : -kSpreadTurn));
    }
    shotBox->SetDmgGiveHitVecDir(direction);
    if (shot.sphere && shotSphere) {
        shotSphere->SetDamageCollActive(true);
    }
    shotBox->SetDamageCollOffset(shot.boxOffset);
    shotBox->SetDamageCollShapeParam(shot.boxSize);
}

void cOmbe::startEffectHere(const ShotEffect& effect) {
    if (effect.id != 0) {
        SetEffectPos(effect.type, effect.id, nullptr, *pos, 1);
    }
}

// A null attacker fails the cast and is returned as null.
cGameObj* cOmbe::voiceOf(cGameObj* attacker) {
    const auto* shot = dynamic_cast<const cOmbe*>(attacker);
    return shot ? shot->shotOwner.get() : attacker;
}

// A shooter that is gone has no sounds of its own.
void cOmbe::ownerSe(s16 offset) {
    cGameObj* const owner = shotOwner;
    if (!owner) {
        return;
    }
    Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(GetSeqSEBase(owner) + offset), *this, owner);
}

// ---- The flights

void cOmbe::flyStraight(f32 rate) {
    *pos += speedVec * rate;
}

// The step ignores the rate but the life does not: at rate 0.5 a life of 150 lasts 300 updates of
// full steps, twice the usual distance.
void cOmbe::flyPerUpdate(f32) {
    *pos += speedVec;
}

// Speed changes before the step, so the shot drops from its first frame. With a gravity of 0.013,
// 60 frames at rate 1 take 0.78 off the vertical speed.
void cOmbe::flyFalling(f32 rate) {
    speedVec.y -= shotGravity * rate;
    flyStraight(rate);
}

void cOmbe::flyWobble(f32 rate) {
    flyStraight(rate);
    shotPhase = Adjust_theta(shotPhase + kWobbleStep * rate);
    // The sine is added to the height each frame, so the swing builds up over half a cycle to
    // about 0.075, not 0.02.
    pos->y += kelVu0Sin(shotPhase) * kWobbleHeight * rate;
}

// Rotates the forward speed by the heading and leaves the height alone, so steered shots fly level
// unless their flight changes y itself.
void cOmbe::forward(f32 rate) {
    cVec step;
    VecRotY(step, {0, 0, speedVec.z}, rot.y);
    *pos += step * rate;
}

// Steers only while more than 30 frames remain, and ends without an effect. With no hero it flies
// straight on.
void cOmbe::flyHoming(f32 rate) {
    if (shotFlight <= 0) {
        end();
        return;
    }
    shotFlight -= rate;
    speedVec.z = std::min(speedVec.z + kAcceleration * rate, row().maxSpeed);
    if (const pl00* hero = Getplayer()) {
        if (kelVu0MagnitudeSqXZ(*pos, *hero->pos) > kNearHero * kNearHero) {
            if (shotFlight > kHomingEndFrames) {
                rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *hero->pos, row().turn * rate));
            }
        } else {
            // Coming near cuts the timer to 30, which also stops the steering for good, so the
            // hero can sidestep the last stretch.
            shotFlight = std::min(shotFlight, kHomingEndFrames);
        }
    }
    forward(rate);
}

// Unlike homing, it only pauses its steering near the hero and turns again once it is more than 4
// away. The effect shows when this timer runs out before the life: for type 1, with a life of 210,
// that is the 150-frame level.
void cOmbe::flySeeker(f32 rate) {
    if (shotFlight <= 0) {
        startEffectHere(row().hit);
        end();
        return;
    }
    shotFlight -= rate;
    speedVec.z = std::min(speedVec.z + kAcceleration * rate, row().maxSpeed);
    const pl00* hero = Getplayer();
    if (hero && kelVu0MagnitudeSqXZ(*pos, *hero->pos) > kNearHero * kNearHero) {
        rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *hero->pos, row().turn * rate));
    }
    forward(rate);
}

void cOmbe::flyWeavingSeeker(f32 rate) {
    if (shotFlight <= 0) {
        startEffectHere(row().hit);
        end();
        return;
    }
    shotFlight -= rate;
    if (const pl00* hero = Getplayer()) {
        if (kelVu0MagnitudeSqXZ(*pos, *hero->pos) > kWeaveNearHero * kWeaveNearHero) {
            rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, *hero->pos, row().turn * rate));
        } else {
            // The cut to 60 frames is permanent, though steering resumes if the hero moves away
            // again.
            shotLife = std::min(shotLife, kWeaveEndLife);
        }
    }
    forward(rate);
    shotPhase = Adjust_theta(shotPhase + kWeaveStep * rate);
    pos->y += kelVu0Sin(shotPhase) * kWeaveHeight * rate;
}

void cOmbe::flyGroundWave(f32 rate) {
    flyStraight(rate);
    shotPulse -= rate;
    if (shotPulse > 0) {
        return;
    }
    // The count is tested before a pulse, so 10 pulses at rate 1 come on frames 3 to 30 and the
    // wave ends on frame 33.
    if (shotPulseCount == 0) {
        end();
        return;
    }
    const ShotEffect& pulse = row().pulse;
    SetEffectPos(pulse.type, pulse.id, nullptr, {pos->x, GetGroundHeight(*pos), pos->z}, 1);
    shotPulse = kPulseFrames;
    --shotPulseCount;
}

void cOmbe::flyCreepingWave(f32 rate) {
    flyStraight(rate);
    const f32 floor = GetGroundHeight(*pos) + kCreepHeight;
    // Snaps to the floor when less than 2 above it, or below it. Over ground at 5 the floor is
    // 5.1: a shot at 6 drops to 5.1, while one at 7.5 keeps its height, as past a deep ledge.
    if (pos->y - floor < kCreepReach) {
        pos->y = floor;
    }
    shotPulse -= rate;
    if (shotPulse > 0) {
        return;
    }
    const ShotEffect& pulse = row().pulse;
    SetEffectPos(pulse.type, pulse.id, nullptr, {pos->x, floor - kCreepHeight, pos->z}, 1);
    // The first pulse comes after 3 frames and later ones every 5. No count ends this wave; a hit,
    // a wall or its life does.
    shotPulse = kCreepPulseFrames;
}

// Pulses only measure time here and start no effect. With 20 of them the wave ends on update 63,
// whatever the rate, unless a wall or its life ends it sooner.
void cOmbe::flySilentWave(f32) {
    *pos += speedVec;
    shotPulse -= 1;
    if (shotPulse > 0) {
        return;
    }
    if (shotPulseCount == 0) {
        end();
        return;
    }
    shotPulse = kPulseFrames;
    --shotPulseCount;
}
