// The weapon itself and the hero's side of it: lying about, being held, let go, thrown by the hero, broken.
#include "roomobj/om_weapon.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/package.h"
#include "core/random.h"
#include "effect/effect.h"
#include "effect/esp_sys.h"
#include "enemy/em_manage.h"
#include "object/math/matrix.h"
#include "player/pl00.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

// Effects started under this key are the ones that `endOwnEffects` and the destructor stop.
constexpr s32 kEffectKey = 8;
constexpr f32 kDropSpin = 0.523599f;   // 30 degrees a frame
constexpr f32 kThrowSpin = 0.872665f;  // 50 degrees a frame
constexpr f32 kPutAwaySpin = 0.174533f;
constexpr f32 kBreakHop = 0.091f;
constexpr f32 kFadeStep = 0.02f;
constexpr s16 kGlintFrames = 60;
constexpr eEffId kGlintEffect = 27;
constexpr eEffId kDustEffect = 45;
constexpr eEffId kBlastEffect = 18;
constexpr eEffId kSmokeEffect = 104;
constexpr s16 kBlastSe = 2;
constexpr s16 kGlanceSe = 311;
constexpr f32 kWallBackOff = 0.8f;
constexpr f32 kThrowRadius = 0.8f;
constexpr f32 kBlastRadius = 8;
constexpr s32 kBlastBase = 80;
constexpr s16 kBlastHitSe = 291;
constexpr s32 kThrowKind = 51;
constexpr f32 kPointedBoost = 1.5f;
constexpr f32 kFlightFrames = 90;
constexpr f32 kStraightFrames = 10;
// Used as the delay before gravity: it outlasts the 90 frames of a flight, so pointed weapons and
// shells fly straight to the end.
constexpr f32 kLongFlight = 999;
// Calls to wait between two sounds of flight. A tumbling weapon sounds again on every fifth call;
// the value for the others outlasts a flight at normal speed, so they sound once.
constexpr s16 kReloadTumbling = 4;
constexpr s16 kReloadPointed = 9999;

constexpr eObjId kShellId = 0x37c;
constexpr eObjId kFuseWeapon = 0x3af;
constexpr eObjId kHeroSideWeapon = 0x376;
constexpr eObjId kEverlasting = 0x390;
constexpr eObjId kGlowingCharm = 0x3ae;
constexpr eObjId kBurningWeapon = 0x3b7;
constexpr eEffDataType kCharmEffects = static_cast<eEffDataType>(0x206);
constexpr u32 kCharmEffectWord = 3;
constexpr u32 kShellPart = 2;

eEffDataType effectType(s32 type) {
    return static_cast<eEffDataType>(type);
}

bool isLauncherWithShell(eObjId id) {
    return id == 0x37b || id == kEverlasting;
}

// Their shrinking part goes as they are held.
bool shrinksInHand(eObjId id) {
    return id == 0x3aa || id == 0x3ab;
}

// The pitch is negative for upward motion: (0, 1, 1) gives -45 degrees about x and no yaw, and (1,
// 0, 0) gives a yaw of 90 degrees. The result is in radians and has no roll.
cVec pointAlong(const cVec& v) {
    return {-kelVu0Atan2(v.y, base::sqrt(v.x * v.x + v.z * v.z)), kelVu0Atan2(v.x, v.z), 0};
}

}  // namespace

// An action's number is its place here, as with `actHeroThrow` at 5, `actBroken` at 11 and
// `actPutAway` at 19, so the order has to follow the `Action` enum. Some actions share a handler.
const std::array<cOmWeapon::Handler, cOmWeapon::kActionCount> cOmWeapon::kActions = {
    &cOmWeapon::actFree,      &cOmWeapon::actHeld,      &cOmWeapon::actHeldMotion, &cOmWeapon::actThrown,
    &cOmWeapon::actReturning, &cOmWeapon::actHeroThrow, &cOmWeapon::actMotionSetA, &cOmWeapon::actMotionSetB,
    &cOmWeapon::actOneMotion, &cOmWeapon::actOneMotion, &cOmWeapon::actOneMotion,  &cOmWeapon::actBroken,
    &cOmWeapon::actCircling,  &cOmWeapon::actShot,      &cOmWeapon::actShot,       &cOmWeapon::actHanging,
    &cOmWeapon::actDropped,   &cOmWeapon::actMissile,   &cOmWeapon::actMissile,    &cOmWeapon::actPutAway,
    &cOmWeapon::actTossed,    &cOmWeapon::actSinking,   &cOmWeapon::actSlide,      &cOmWeapon::actWaitForHero,
};

cOmWeapon::cOmWeapon() {
    className = "cOmWeapon";
}

cOmWeapon::~cOmWeapon() {
    g_DmgManage.ReleaseDamageGive(atkGive);
    atkGive = nullptr;
    atkColl = kNoDamageColl;
    KillEffect(this, kEffectKey, eEspEraseMode::Both);
    if (objId == kGlowingCharm) {
        // Gives back the effect data that `Initialize` registered for this id, after the weapon's
        // keyed effects have been stopped.
        EspSys.effDataRelease(kCharmEffects);
    }
    // The shell in a launcher is an object of its own, so it has to be ended along with the weapon
    // that carries it.
    if (cOmWeapon* carried = shell) {
        carried->dieCommon();
    }
}

const WeaponRow& cOmWeapon::row() const {
    return WeaponRowOf(objId);
}

bool cOmWeapon::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    holder = nullptr;
    holderPart = 0;
    vSpeed = 0;
    durability = row().durability;
    const cMatrix& rootMatrix = partOrSelf(kRootPart).worldMatrix;
    // Both damage units are made only if they do not exist yet, so a repeated call keeps them.
    // They start inactive; an action has to arm one in the frame in which it should hit.
    if (!atkGive) {
        atkGive = g_DmgManage.CreateDamageGive(DMG_KIND::Enemy, this);
        atkColl = atkGive->AddDamageCollSphere(rootMatrix, {}, 0.3f);
        atkGive->SetDamageCollActive(false);
    }
    if (!atkGive2) {
        atkGive2 = g_DmgManage.CreateDamageGive(DMG_KIND::Player, this);
        atkColl2 = atkGive2->AddDamageCollSphere(rootMatrix, {}, 0.4f);
        atkGive2->SetDamageCollActive(false);
        atkGive2->attackKind = 47;
        atkGive2->damage = 50;
        atkGive2->SetDmgGiveHitVec({});
        atkGive2->hitSeBlock = kNoHitSe;
        atkGive2->hitSeNo = 0;
    }
    switch (objId) {
        case kBurningWeapon:
            SetEffect(effectType(0x58), 141, this, nullptr, kEffectKey);
            SetEffect(effectType(0x58), 141, this, nullptr, kEffectKey);
            break;
        case 0x3b8:
        case 0x3b9:
        case 0x3ba: {
            // The three ids take consecutive effects: 0x3b9 gives an offset of 1 and so the
            // effects 5 and 10.
            const s32 offset = objId - 0x3b8;
            SetEffect(effectType(0x69), 4 + offset, this, nullptr, kEffectKey);
            SetEffect(effectType(0x69), 9 + offset, this);
            break;
        }
        case kGlowingCharm:
            EspSys.effDataRegist(kCharmEffects, PackageWord(motionPack, kCharmEffectWord));
            SetEffect(kCharmEffects, 1, this, nullptr, kEffectKey);
            break;
        default: break;
    }
    setMeshDispFromLayer(64, false);
    switch (row().start) {
        case WeaponStart::Fixed: setAction(Mode::Live, Action::Free, FreeStep::Fixed); break;
        case WeaponStart::Wait: setAction(Mode::Live, Action::WaitForHero); break;
        case WeaponStart::Slide: setAction(Mode::Live, Action::Slide); break;
        case WeaponStart::Dropping: scale = {1.3f, 1.3f, 1.3f, 1}; break;
        case WeaponStart::Floor: setAction(Mode::Live, Action::Free, FreeStep::Lie); break;
    }
    omAttr.set(OmAttr::OM_AT_KEEP_MOVING, row().start == WeaponStart::Slide);
    splashed = 0;
    shell = nullptr;
    // The shell is made by the same class and initialised in the same way; its own id is no
    // launcher, so this goes only one level deep. If the object is not a weapon or fails to
    // initialise, it is released and the launcher goes without a shell.
    if (isLauncherWithShell(objId)) {
        cObj* created = CreateObj(kShellId);
        auto* newShell = dynamic_cast<cOmWeapon*>(created);
        if (newShell && newShell->Initialize()) {
            newShell->pos->setXYZ(*pos);
            newShell->prevPos.setXYZ(*pos);
            newShell->rot.setXYZ({});
            newShell->setParent(this, kShellPart, {}, {});
            shell = newShell;
        } else {
            ReleaseObj(created);
        }
    }
    if (objId == kHeroSideWeapon) {
        category.clear(ObjCategory::RoomObject);
        category.set(ObjCategory::Player);
    }
    return true;
}

void cOmWeapon::move() {
    if (!moveCheck()) {
        return;
    }
    if (holder.expired()) {
        // Its holder went without letting go: it falls from where it was.
        holder = nullptr;
        // The root still hangs under a part of the holder that is gone, so it is hung under the
        // weapon again before anything works with the parts.
        if (cParts* rootPart = root()) {
            rootPart->parentParts = this;
            rootPart->rot.setXYZ({});
        }
        setAction(Mode::Live, Action::Free, FreeStep::Drop);
    }
    // Both units are switched off before the action runs, so an attack lasts only as long as the
    // action arms it again each frame.
    DisarmGive(atkGive);
    DisarmGive(atkGive2);
    const f32 rate = g_EmManage.GetSpeedRate();
    playSpeed = rate;
    if (reserveTime > 0) {
        reserveTime -= rate;
    }
    // These hold for one frame: `actFree` sets them again for as long as the weapon lies or is
    // fixed.
    pickable = 0;
    raised = 0;
    // An action that wants the weapon gone sets the mode to `Release`; the object then dies on the
    // next call, not in the middle of the action.
    if (mode == Mode::Live) {
        runAction(std::span<const Handler>(kActions));
    } else {
        raderType = -1;
        dieCommon();
    }
    ScrollTexture(rate);
    calcParentPos();
    calcParts();
    prevPos.setXYZ(*pos);
    oldRot.setXYZ(rot);
    if (!holder && pos->y < kFallOutHeight) {
        dieCommon();
    }
    if (objId == kEverlasting) {
        durability = 999;
    }
}

// ---- Holding

void cOmWeapon::setParent(cGameObj* newHolder, u32 part, const cVec& offset, const cVec& angles) {
    cParts* hand = newHolder ? newHolder->getPart(static_cast<s32>(part)) : nullptr;
    cParts* rootPart = root();
    // Both parts are found before anything changes, so a failed call leaves the earlier holder and
    // action in force.
    if (!hand || !rootPart) {
        return;
    }
    rootPart->parentParts = hand;
    rootPart->localPos->setXYZ(offset);
    rootPart->rot.setXYZ(angles);
    holder = newHolder;
    holderPart = part;
    holdPos.setXYZ(offset);
    holdRot.setXYZ(angles);
    setAction(Mode::Live, Action::Held);
    pickable = 0;
    // Places the weapon at once, so it does not stand at its old place until the next `move`.
    calcParentPos();
    calcParts();
    setScrSollEnable(false);
    if (objId == 0x369) {
        if (newHolder->kind == 0x252) {
            SetEffect(effectType(0xaa), 12, this, nullptr, kEffectKey);
        } else if (newHolder->kind == 0x263) {
            SetEffect(effectType(0xbc), 29, this, nullptr, kEffectKey);
        }
    }
}

void cOmWeapon::calcParentPos() {
    cGameObj* carrier = holder;
    const cParts* hand = carrier ? carrier->getPart(static_cast<s32>(holderPart)) : nullptr;
    if (!hand) {
        return;
    }
    // The hold offset is carried through the hand's world matrix. The rotation is the holder's
    // own, while the grip angles stay on the root part.
    pos->setXYZ(holdPos * hand->worldMatrix);
    rot.setXYZ(carrier->rot);
    alpha() = carrier->alpha();
    objFlag.set(ObjFlag::Translucent, carrier->objFlag.has(ObjFlag::Translucent));
}

// Undoes the fading that `calcParentPos` copied from the holder. `prevPos` is set to the holder's
// position, so the next test along the path starts there rather than where the weapon was held.
void cOmWeapon::leaveHolder(f32 verticalSpeed) {
    if (const cGameObj* carrier = holder) {
        prevPos.setXYZ(*const_cast<cGameObj*>(carrier)->getPos());
    }
    objFlag.clear(ObjFlag::Translucent);
    alpha() = 1;
    holder = nullptr;
    vSpeed = verticalSpeed;
}

// Hangs the root under the weapon again with no turn. It answers false when there is no root, but
// by then the holder has already been dropped; the callers then start no new action.
bool cOmWeapon::letGo(f32 verticalSpeed) {
    leaveHolder(verticalSpeed);
    cParts* rootPart = root();
    if (!rootPart) {
        return false;
    }
    rootPart->rot.setXYZ({});
    rootPart->parentParts = this;
    calcParts();
    return true;
}

void cOmWeapon::startAction(Action newAction, u8 newStep, u8 newSubStep) {
    setAction(Mode::Live, newAction, newStep, newSubStep);
}

void cOmWeapon::setFall() {
    // The holder is read first, as `letGo` clears it. The weapon falls from the holder's own x and
    // z, a little above the height of its root. Without a holder, as when a throw hits a wall, it
    // falls from where it is.
    if (cGameObj* carrier = holder) {
        const cParts* rootPart = root();
        cVec drop{carrier->pos->x, (rootPart ? rootPart->worldMatrix[3].y : pos->y) + 0.1f, carrier->pos->z};
        cVec floor;
        // Looks for a surface in the half unit above the drop point: with the drop at 1.0 and a
        // surface at 1.2, the weapon starts at 1.3 and so does not begin below that surface.
        if (FlightHit(drop + cVec{0, 0.5f, 0}, drop, &floor) && drop.y < floor.y + 0.1f) {
            drop.y = floor.y + 0.1f;
        }
        pos->setXYZ(drop);
        prevPos.setXYZ(drop);
    }
    if (letGo(kHop)) {
        startAction(Action::Free, base::toNumber(FreeStep::Drop));
    }
}

void cOmWeapon::setDiscard() {
    if (cGameObj* carrier = holder) {
        const cParts* rootPart = root();
        const cVec drop{carrier->pos->x, rootPart ? rootPart->worldMatrix[3].y : pos->y, carrier->pos->z};
        pos->setXYZ(drop);
        prevPos.setXYZ(drop);
    }
    if (letGo(kHop)) {
        // Unlike `setFall` this looks for no floor, since the discard steps do not stop at one and
        // release the weapon after 15 frames.
        startAction(Action::Free, base::toNumber(FreeStep::Discard));
    }
}

void cOmWeapon::setPutPL() {
    if (cGameObj* carrier = holder) {
        const cParts* rootPart = root();
        const cVec drop{carrier->pos->x, rootPart ? rootPart->worldMatrix[3].y : pos->y, carrier->pos->z};
        pos->setXYZ(drop);
        prevPos.setXYZ(drop);
    }
    if (!letGo(kHop)) {
        return;
    }
    cMatrix turn;
    const cGameObj* hero = Getplayer();
    MtxInitRotY(turn, hero ? hero->rot.y : 0);
    // The drift is given for a hero with a yaw of 0 and is turned by his real yaw; without a hero
    // it is used as it stands.
    moveVec = cVec{0.1f, 0.05f, -0.1f, 0} * turn;
    startAction(Action::PutAway);
}

void cOmWeapon::setThrowPL(const cVec& velocity) {
    if (!letGo(0)) {
        return;
    }
    // `letGo` answered true, so the root exists. The roll is random between 0 and 60 degrees.
    root()->rot.setXYZ({0, 0, kDropSpin + kDropSpin * fRand1_1()});
    moveVec.setXYZ(velocity);
    startAction(Action::HeroThrow);
}

void cOmWeapon::setState2() {
    startAction(Action::HeldMotion);
}

// ---- Durability and breaking

bool cOmWeapon::SetDamage(s32 amount) {
    durability -= amount;
    // With 3 points left, a hit of 5 leaves 0, not -2, and answers true. Nothing breaks here: the
    // caller has to act on the answer.
    if (durability <= 0) {
        durability = 0;
        return true;
    }
    return false;
}

void cOmWeapon::SetBreak() {
    leaveHolder(kBreakHop);
    cParts* rootPart = root();
    if (!rootPart) {
        return;
    }
    rootPart->rot.setXYZ({});
    rootPart->parentParts = this;
    calcParts();
    startAction(Action::Broken);
    // Swaps layer 0 for layer 64, which `Initialize` had hidden.
    setMeshDispFromLayer(0, false);
    setMeshDispFromLayer(64, true);
    playSound(row().breaking);
    if (row().breaking2) {
        playSound(*row().breaking2);
    }
    // Part 1 uses entry 0. The loop stops at the first missing part or at the end of the array;
    // `actBroken` uses these speeds for the `Rocks` style.
    for (u32 part = 1; part <= pieceMotion.size() && getPart(static_cast<s32>(part)); ++part) {
        PieceMotion& piece = pieceMotion[part - 1];
        piece.speed = {0.3f * fRand1_1(), 0.6f * fRand0_1(), 0.3f * fRand1_1()};
        piece.rotSpeed = cVec{fRand1_1(), fRand1_1(), fRand1_1()} * kDropSpin;
    }
}

// ---- Helpers

void cOmWeapon::playSound(const WeaponSound& sound) {
    Snd.SeCall(sound.block, sound.number, *this);
}

void cOmWeapon::endOwnEffects() {
    KillEffect(this, kEffectKey, eEspEraseMode::Both);
}

void cOmWeapon::spinRootX(f32 rate) {
    if (cParts* rootPart = root()) {
        rootPart->rot.x = Adjust_theta(rootPart->rot.x + kDropSpin * rate);
    }
}

bool cOmWeapon::floorProbe(f32& floorY) const {
    cVec floor;
    // Searches from 0.5 above to 1 below, but counts the floor as reached only when the weapon is
    // lower than the rest height over it. A weapon that has sunk a little below the floor in one
    // frame is thus still caught.
    if (!FloorHit(*pos + cVec{0, 0.5f, 0}, *pos - cVec{0, 1, 0}, &floor) || pos->y >= floor.y + kRestHeight) {
        return false;
    }
    floorY = floor.y;
    return true;
}

bool cOmWeapon::wallTest(const cVec& from, cVec* hit) const {
    return FlightHit(from, *pos, hit);
}

void cOmWeapon::splashTest() {
    if (!splashed && SplashTest(prevPos, *pos, *this)) {
        splashed = 1;
    }
}

void cOmWeapon::surroundReport() {
    g_EmManage.SetPlSurroundSide(*pos);
}

// ---- Action 0: free

void cOmWeapon::actFree() {
    if (holder) {
        return;
    }
    const f32 rate = g_EmManage.GetSpeedRate();
    const auto fall = [&] {
        pos->y += vSpeed * rate;
        vSpeed -= kGravity * rate;
        // A weapon that finds no floor is released once it falls faster than the limit.
        if (vSpeed < kFallLimit) {
            mode = Mode::Release;
        }
    };
    switch (step.as<FreeStep>()) {
        case FreeStep::Drop:
            raderType = 2;
            stepTimer = kReserveFrames;
            // Zero makes the first frame in `Lie` show the glint, which then comes back every 60
            // frames.
            actWorkS1 = 0;
            step = FreeStep::Fall;
            [[fallthrough]];
        case FreeStep::Fall: {
            spinRootX(rate);
            fall();
            f32 floorY = 0;
            if (floorProbe(floorY)) {
                pos->y = floorY + kRestHeight;
                vSpeed = 0;
                playSound(row().landing);
                SetEffectPos(eEffDataType::Core, kDustEffect, nullptr, *pos);
                step = FreeStep::Lie;
                if (cParts* rootPart = root()) {
                    rootPart->rot.setXYZ({});
                }
            }
            splashTest();
            break;
        }
        case FreeStep::Lie: {
            if (--actWorkS1 <= 0) {
                actWorkS1 = kGlintFrames;
                SetEffectPos(eEffDataType::Core, kGlintEffect, nullptr, *pos);
            }
            pickable = 1;
            // A lying weapon goes on falling and is set back on the floor, so it follows a floor
            // that sinks and drops when the floor is gone.
            fall();
            f32 floorY = 0;
            if (floorProbe(floorY)) {
                pos->y = floorY + kRestHeight;
                vSpeed = 0;
            }
            if (objId == kFuseWeapon) {
                // After a drop, the time left is what `Drop` put in `stepTimer`; the fall itself
                // does not use it up.
                stepTimer -= rate;
                if (stepTimer <= 0) {
                    mode = Mode::Release;
                }
            }
            break;
        }
        case FreeStep::Fixed:
            pickable = 1;
            raised = 1;
            break;
        case FreeStep::Discard:
            raderType = -1;
            stepTimer = 15;
            actWorkS1 = 0;
            step = FreeStep::DiscardFall;
            [[fallthrough]];
        case FreeStep::DiscardFall:
            spinRootX(rate);
            fall();
            stepTimer -= rate;
            if (stepTimer <= 0) {
                mode = Mode::Release;
            }
            break;
    }
}

// ---- Actions 1 and 2: held

void cOmWeapon::actHeld() {
    const f32 rate = g_EmManage.GetSpeedRate();
    if (shrinksInHand(objId) && partsCount > 5) {
        cParts* shrinking = getPart(5);
        // From a size of 1 the part takes about 19 frames to reach 0.05, where it stays.
        shrinking->scale.x = std::max(shrinking->scale.x - 0.05f, 0.05f);
        shrinking->scale.y = shrinking->scale.z = shrinking->scale.x;
    }
    if (step == 0) {
        raderType = -1;
        if (objId != kGlowingCharm && objId != kBurningWeapon) {
            endOwnEffects();
        }
        step = 1;
    }
    if (spinTimer <= 0) {
        return;
    }
    spinTimer -= rate;
    cParts* rootPart = root();
    if (!rootPart) {
        return;
    }
    if (spinTimer > 0) {
        rootPart->rot.y = Adjust_theta(rootPart->rot.y + kDropSpin * rate);
    } else {
        // The spin ends on the angles given to `setParent`, whatever turn it had reached.
        rootPart->rot.setXYZ(holdRot);
    }
}

void cOmWeapon::actHeldMotion() {
    if (step == 0) {
        step = 1;
    }
    SetMotionStep(this, playSpeed);
    moveMotion(this);
}

// ---- Action 5: the hero's throw

void cOmWeapon::explodeShell() {
    Snd.SeCall(eSeBlk::Core, kBlastSe, *this);
    // The sound and the effect come at once, but the damage starts only on the next frame, when
    // `actHeroThrow` finds this step.
    step = 2;
    SetEffectPos(eEffDataType::Core, kBlastEffect, nullptr, *pos);
}

void cOmWeapon::actHeroThrow() {
    const WeaponRow& kind = row();
    if (step == 0) {
        stepTimer = objId == kFuseWeapon ? 0 : kStraightFrames;
        const cVec v = moveVec;
        // A tumbling weapon gets only a yaw and starts to fall after 10 frames, or at once for
        // `kFuseWeapon`. A pointed one is aimed along its path and flies 1.5 times as fast, so a
        // speed of 0.6 becomes 0.9; a shell is aimed too, but keeps its speed and gets an effect.
        if (kind.flight == WeaponFlight::Tumbling) {
            rot.setXYZ({0, kelVu0Atan2(v.x, v.z), 0});
            subStep = 0;
        } else {
            rot.setXYZ(pointAlong(v));
            if (kind.flight == WeaponFlight::Pointed) {
                moveVec = v * kPointedBoost;
            } else {
                SetEffect(eEffDataType::Core, kSmokeEffect, this, nullptr, kEffectKey);
            }
            subStep = 1;
            stepTimer = kLongFlight;
        }
        actWorkS0 = 1;
        flightTime = kFlightFrames;
        raderType = 2;
        step = 1;
    }
    if (step == 1) {
        heroThrowFlight();
        return;
    }
    const f32 rate = g_EmManage.GetSpeedRate();
    // Reached through `explodeShell`: the blast is armed in each frame until its time runs out, 2
    // frames at rate 1, and then the weapon is released.
    if (step == 2) {
        flightTime = 2;
        step = 3;
    }
    ArmGive(atkGive, atkColl,
            {.side = DMG_KIND::Player,
             .attackKind = kThrowKind,
             .amount = base::toInt(HeroAttackFactor() * kBlastBase),
             .radius = kBlastRadius,
             .hitSeBlock = eSeBlk::Core,
             .hitSeNo = kBlastHitSe,
             .hitVec = moveVec});
    flightTime -= rate;
    if (flightTime <= 0) {
        mode = Mode::Release;
    }
}

void cOmWeapon::heroThrowFlight() {
    const WeaponRow& kind = row();
    const f32 rate = g_EmManage.GetSpeedRate();
    if (actWorkS0 > 0) {
        --actWorkS0;
    } else {
        actWorkS0 = subStep == 1 ? kReloadPointed : kReloadTumbling;
        playSound(kind.whoosh);
        if (kind.whoosh2) {
            playSound(*kind.whoosh2);
        }
    }
    if (cParts* rootPart = root()) {
        if (subStep == 0) {
            rootPart->rot.x = Adjust_theta(rootPart->rot.x + kThrowSpin * rate);
        } else if (kind.flight == WeaponFlight::Pointed) {
            rootPart->rot.z = Adjust_theta(rootPart->rot.z + kThrowSpin * rate);
        }
    }
    const cVec start = *pos;
    *pos += moveVec * rate;
    cVec hit;
    if (wallTest(start, &hit)) {
        // Steps back 0.8 along the path, then keeps at least 0.5 below a ceiling and 0.3 above a
        // floor. The floor is tested last and wins where both are too near.
        pos->setXYZ(hit - VecUnit(*pos - start) * kWallBackOff);
        cVec probe;
        const bool ceiling = ChkLine(*pos - cVec{0, 0.5f, 0}, *pos + cVec{0, 0.5f, 0},
                                     {.hitPos = &probe, .categories = SurfaceCategory::Ceiling});
        if (ceiling) {
            pos->y = probe.y - 0.5f;
        }
        if (FloorHit(*pos + cVec{0, 0.5f, 0}, *pos - cVec{0, 0.5f, 0}, &probe) && pos->y < probe.y + 0.3f) {
            pos->y = probe.y + 0.3f;
        }
        if (kind.flight == WeaponFlight::Shell) {
            explodeShell();
            return;
        }
        playSound(kind.landing);
        setFall();
        if (ceiling) {
            // `setFall` gave the weapon its usual hop speed; under a ceiling that is replaced by a
            // slow descent, so this has to come after the call.
            vSpeed = -kGravity;
        }
        return;
    }
    splashTest();
    if (stepTimer > 0) {
        stepTimer -= rate;
    } else {
        moveVec.y -= kGravity * rate;
    }
    // Read before the unit is armed again, so a partner found here comes from an earlier frame.
    // Two ids only sound on a hit; otherwise shells explode and the rest break.
    if (GiveInUse(atkGive) && atkGive->partner) {
        if (objId == 0x363 || objId == kBurningWeapon) {
            Snd.SeCall(eSeBlk::Core, kGlanceSe, *this);
        } else if (kind.flight == WeaponFlight::Shell) {
            explodeShell();
        } else {
            SetBreak();
        }
        return;
    }
    // For this id the base amount stands alone, without the hero's attack factor.
    const bool fixedAmount = objId == kFuseWeapon;
    ArmGive(
        atkGive, atkColl,
        {.side = DMG_KIND::Player,
         .attackKind = kind.throwKind,
         .amount = fixedAmount ? kind.throwBase : base::toInt(HeroAttackFactor() * static_cast<f32>(kind.throwBase)),
         .radius = kThrowRadius,
         .hitSeBlock = eSeBlk::Core,
         .hitSeNo = kind.throwHitSe,
         .hitVec = moveVec});
    flightTime -= rate;
    if (flightTime <= 0) {
        mode = Mode::Release;
    }
}

// ---- Action 11: broken

void cOmWeapon::actBroken() {
    const f32 rate = g_EmManage.GetSpeedRate();
    if (step == 0) {
        endOwnEffects();
        step = 1;
    }
    const auto hopWhole = [&] {
        pos->y += vSpeed;
        vSpeed -= kGravity;
    };
    switch (row().breakStyle) {
        case WeaponBreak::TwoHalves:
            if (cParts* first = getPart(1)) {
                first->rot.x = Adjust_theta(first->rot.x + kThrowSpin * rate);
                *first->localPos += cVec{0.02f, 0, 0.05f} * rate;
            }
            if (cParts* second = getPart(2)) {
                second->rot.x = Adjust_theta(second->rot.x - kThrowSpin * rate);
                *second->localPos += cVec{0.02f, 0, -0.05f} * rate;
            }
            hopWhole();
            break;
        case WeaponBreak::Rocks:
            for (u32 index = 1; index <= pieceMotion.size(); ++index) {
                cParts* piece = getPart(static_cast<s32>(index));
                if (!piece) {
                    break;
                }
                PieceMotion& motion = pieceMotion[index - 1];
                piece->rot += motion.rotSpeed * rate;
                Adjust_theta_vec(piece->rot);
                *piece->localPos += motion.speed * rate;
                motion.speed.y -= kGravity * rate;
            }
            break;
        case WeaponBreak::Tumble:
            if (cParts* rootPart = root()) {
                rootPart->rot.x = Adjust_theta(rootPart->rot.x + kThrowSpin * rate);
            }
            hopWhole();
            break;
    }
    objFlag.set(ObjFlag::Translucent);
    // From full opacity the fade takes about 50 calls, whatever the rate.
    alpha() -= kFadeStep;
    if (alpha() <= 0) {
        alpha() = 0;
        mode = Mode::Release;
    }
}

// ---- Action 19: put away by the hero

void cOmWeapon::actPutAway() {
    const f32 rate = g_EmManage.GetSpeedRate();
    if (step == 0) {
        flightTime = 30;
        step = 1;
    }
    rot.x = Adjust_theta(rot.x + kPutAwaySpin * rate);
    // The downward step of 0.1 is turned by the weapon's own rotation, so the path curves as that
    // turns 10 degrees a frame. `moveVec` adds the steady drift from `setPutPL`.
    cMatrix turn;
    MtxInitRotVec(turn, rot);
    *pos += cVec{0, -0.1f, 0, 0} * turn * rate + moveVec * rate;
    flightTime -= rate;
    if (flightTime > 0) {
        return;
    }
    // Fading starts after 30 frames at rate 1 and takes about 10, during which the weapon goes on
    // moving and turning.
    objFlag.set(ObjFlag::Translucent);
    alpha() -= 0.1f * rate;
    if (alpha() <= 0) {
        alpha() = 0;
        mode = Mode::Release;
    }
}
