/*
 * Shoots fireballs from nozzle objects, which work alone or under a spitter that owns them. A
 * nozzle is itself the projectile: it waits at `nozzleHome`, flies with its damage shapes switched
 * on, and starts over after a hit or when its flight time runs out. The spitter creates its
 * nozzles, aims them on its first working update and passes its on/off attribute on to them. When
 * it is broken it hands them back as `Alone` and switched off, so that a shot under way can
 * finish.
 */
#include "roomobj/scenery/fire_spitter.h"

#include "collision/damage/damage_manage.h"
#include "collision/level/level_query.h"
#include "core/objects/object_manager.h"
#include "effect/effect.h"
#include "roomobj/om_common.h"
#include "sound/snd.h"

namespace {

constexpr s16 kFireballSeNo = 240;  // core
constexpr u32 kBrokenLayer = 64;

}  // namespace

// ---- cOmb6

cOmb6::cOmb6() {
    className = "cOmb6";
}

cOmb6::~cOmb6() {
    killFireball();
    for (cDamageGive** give : {&nozzleGive, &nozzleGive2}) {
        if (*give) {
            g_DmgManage.ReleaseDamageGive(std::exchange(*give, nullptr));
        }
    }
}

bool cOmb6::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    nozzleGive = g_DmgManage.CreateDamageGive(DMG_KIND::Object, this);
    // The spheres lie in a row along the nozzle's own z axis and follow its matrix, so they travel
    // and turn with the fireball.
    for (const f32 z : kSphereZ) {
        nozzleGive->AddDamageCollSphere(worldMatrix, {0, 0, z}, kRadius);
    }
    nozzleGive->SetDamageCollActive(false);
    nozzleGive->flags.set(DamageFlag::ThroughWalls);
    nozzleGive->attackKind = kAttackKind;
    nozzleGive->damage = kDamage;
    nozzleGive->hitSeBlock = eSeBlk::Core;
    nozzleGive->hitSeNo = kFireballSeNo;
    nozzleGive->SetDmgGiveHitVec({0, 0, 1});
    switchOn(false);
    // Alone, it shoots from where it was placed; a statue moves it to its head.
    nozzleHome = *pos;
    return true;
}

void cOmb6::move() {
    if (!moveCheck()) {
        return;
    }
    // Done before the handler, so the Rest action can hide an owned nozzle again within the same
    // update.
    if (!nozzleOwned.has(NozzleOwner::Alone)) {
        objFlag.clear(ObjFlag::Hidden);
    }
    runGimmickHandler<cOmb6>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

void cOmb6::disarm() {
    nozzleGive->SetDamageCollActive(false);
    if (nozzleGive2) {
        nozzleGive2->SetDamageCollActive(false);
    }
}

void cOmb6::killFireball() {
    KillEffect(this, kFireballKey, eEspEraseMode::Both);
}

void cOmb6::modeWork() {
    switch (action.as<WorkAction>()) {
        case WorkAction::Home:
            setPos(nozzleHome);
            nozzleTimer = kShotInterval;
            action = WorkAction::Ready;
            break;
        case WorkAction::Ready:
            if (!switchedOn()) {
                if (nozzleOwned.has(NozzleOwner::Alone)) {
                    objFlag.set(ObjFlag::Hidden);
                }
                break;
            }
            // The interval runs only while the nozzle is switched on. A timer of 3 waits at 2 and
            // 1 and fires when it reaches 0; one already at 0 fires at once.
            if (nozzleTimer > 0 && --nozzleTimer > 0) {
                break;
            }
            SetEffectPos(eEffDataType::Room, kMuzzleEffect, nullptr, nozzleHome);
            SetEffect(eEffDataType::Room, kFireballEffect, this, nullptr, kFireballKey, this);
            // Velocity and hit direction are both taken from `rot` at the moment of firing, so
            // turning the nozzle later does not bend the shot.
            VecRotVec(nozzleVel, {0, 0, kSpeed}, rot);
            nozzleGive->SetDmgGiveHitVecDir(rot);
            nozzleGive->SetDamageCollActive(true);
            Snd.SeCall(eSeBlk::Room, kShotSe, *this);
            nozzleTimer = kFlightUpdates;
            action = WorkAction::Fly;
            break;
        case WorkAction::Fly: fly(); break;
        case WorkAction::End:
            killFireball();
            disarm();
            setAction(Mode::Work, 0);
            break;
        // fly() leaves the timer as it was, so the rest uses up what remained of the flight. With
        // a flight of 60, a hit on the 20th update leaves 40 and hides the nozzle for about that
        // long, which keeps the pace of the shots nearly the same for near and far walls.
        case WorkAction::Rest:
            objFlag.set(ObjFlag::Hidden);
            if (--nozzleTimer < 0) {
                objFlag.clear(ObjFlag::Hidden);
                setAction(Mode::Work, 0);
            }
            break;
    }
}

void cOmb6::fly() {
    // Taken before the move, so the line test covers the whole step; testing the new position
    // alone could let a fast shot pass through a thin wall.
    const cVec last = *pos;
    cVec at = *pos + nozzleVel * GimmickRate();
    at.w = 1;
    setPos(at);
    if (--nozzleTimer < 0) {
        action = WorkAction::End;
        return;
    }
    cVec wall;
    const bool hitWall = ChkLine(last, at, {.hitPos = &wall});
    // A `partner` on the damage ends the flight just as a wall does, but only a wall has a point
    // at which to place the wall effect.
    if (!hitWall && !nozzleGive->partner) {
        return;
    }
    killFireball();
    if (hitWall) {
        SetEffectPos(eEffDataType::Room, kWallEffect, nullptr, wall);
    }
    disarm();
    action = WorkAction::Rest;
}

// ---- cOmb5

cOmb5::cOmb5() {
    className = "cOmb5";
}

cOmb5::~cOmb5() {
    if (spitTake) {
        g_DmgManage.ReleaseDamageTake(std::exchange(spitTake, nullptr));
    }
    // Nozzles are objects of their own, so they are told to remove themselves and not deleted
    // here. An empty reference is skipped.
    for (const ObjRef<cOmb6>& nozzle : spitNozzle) {
        if (cOmb6* const made = nozzle) {
            made->setAction(cOmb6::Mode::Remove, 0);
        }
    }
}

bool cOmb5::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    for (ObjRef<cOmb6>& slot : spitNozzle) {
        auto* const nozzle = dynamic_cast<cOmb6*>(CreateObj(OmId::Nozzle));
        // A nozzle that fails to initialize leaves its slot empty, so the other loops over
        // `spitNozzle` test each entry.
        if (nozzle && nozzle->Initialize()) {
            nozzle->nozzleOwned.clear(NozzleOwner::Alone);
            slot = nozzle;
        }
    }
    spitTake = g_DmgManage.CreateDamageTake(this, DMG_KIND::Object);
    spitTake->AddDamageCollRectbox(worldMatrix, {}, {}, kHurtBox);
    vital = kVital;
    vitalMax = kVital;
    setMeshDispFromLayer(0, true);
    setMeshDispFromLayer(kBrokenLayer, false);
    HoldPieceParts(*this, kFirstPiece, kPieceEnd, true);
    omAttr.clear(OmAttr::On);
    omAttr.set(OmAttr::AlwaysVisible);
    return true;
}

void cOmb5::setActive(bool on) {
    // Only the attribute changes here; modeWork() sees it on a later update and switches the
    // nozzles.
    omAttr.set(OmAttr::On, on);
}

void cOmb5::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmb5>(*this, mode, kModes);
    calcCamFade();
    calcParts();
    moveCommon();
}

void cOmb5::switchNozzles(bool on) {
    for (const ObjRef<cOmb6>& nozzle : spitNozzle) {
        if (cOmb6* const made = nozzle) {
            made->switchOn(on);
        }
    }
}

void cOmb5::modeWork() {
    // Damage is handled first, and a fatal hit returns at once, so a broken spitter cannot switch
    // its nozzles on in the same update.
    if (checkDamage(spitTake)) {
        if (vital <= 0) {
            omStatus.set(OmStatus::OM_ST_BREAKING);
            setAction(Mode::Break, 0);
            return;
        }
        Snd.SeCall(eSeBlk::Room, kHitSe, *this);
    }
    switch (action.as<WorkAction>()) {
        case WorkAction::Off:
            // Done once, on the first working update, from the position and rotation the spitter
            // has by then. Moving it afterwards does not move the nozzles' homes.
            if (subStep == 0) {
                for (std::size_t index = 0; index < spitNozzle.size(); ++index) {
                    if (cOmb6* const nozzle = spitNozzle[index]) {
                        nozzle->nozzleHome = *pos + kNozzleOffsets[index];
                        nozzle->nozzleHome.w = 1;
                        nozzle->setRot(rot);
                    }
                }
                subStep = 1;
            }
            if (omAttr.has(OmAttr::On)) {
                action = WorkAction::SwitchOn;
            }
            break;
        case WorkAction::SwitchOn:
            switchNozzles(true);
            action = WorkAction::On;
            break;
        case WorkAction::On:
            if (!omAttr.has(OmAttr::On)) {
                switchNozzles(false);
                action = WorkAction::Off;
            }
            break;
    }
}

void cOmb5::modeBreak() {
    if (action == BreakTail::Start) {
        for (const ObjRef<cOmb6>& nozzle : spitNozzle) {
            if (cOmb6* const made = nozzle) {
                // As `Alone` the nozzle is no longer shown again by its own move(), so once its
                // last shot is over and it is back in Ready, switched off, it stays hidden.
                made->nozzleOwned.set(NozzleOwner::Alone);
                made->switchOn(false);
            }
        }
        SetEffectPos(eEffDataType::Core, kBreakEffect, nullptr, *pos, 1.0f);
        Snd.SeCall(eSeBlk::Room, kBreakSe, *this);
        setMeshDispFromLayer(0, false);
        setMeshDispFromLayer(kBrokenLayer, true);
        const PieceLaunch launch{.speed = {0, 0.1f, 0}, .spin = {}, .speedSpread = {0.2f, 0.1f, 0.2f}};
        for (s32 part = kFirstPiece; part < kPieceEnd; ++part) {
            // `spitPiece` is indexed by part number, the same numbering MovePieces() is given
            // below.
            LaunchPiece(*this, part, spitPiece[static_cast<std::size_t>(part)], launch);
        }
        releaseCollision();
        StartBreakTail(*this, breakTimer_);
    } else if (MoveBreakTail(*this, breakTimer_)) {
        setAction(Mode::Remove, 0);
    }
    // Runs on the launching update as well, so the pieces start moving without a pause.
    MovePieces(*this, spitPiece, kFirstPiece, kPieceEnd, GimmickRate());
}
