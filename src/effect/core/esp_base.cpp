/*
 * Runs the life of a default particle: one update advances its timers, colour, cell, scale,
 * rotation and position, and one draw shows the result as a quad. timerStep() has to come first,
 * because it fills `now`, from which the later steps take the rate and whether a whole frame has
 * passed. Timers and colour can end the particle, which skips the remaining steps. Most steps are
 * virtual, so their order in update() also binds the derived classes.
 */
#include "effect/core/esp_base.h"

#include "core/sys.h"
#include "effect/core/esp_pool.h"
#include "effect/draw/esp_quad.h"
#include "effect/esp_sys.h"
#include "object/obj.h"

f32 EspTimeRate() {
    return EspSys.speedRate * Sys.gameSpeed;
}

void espBase::espEnd() {
    releaseChildren(getParent());
    PushEsp(this);
}

void espKillByOwner(espBase* esp, const cObj* killOwner, s32 key) {
    if (esp->origin.killOwner == killOwner && esp->origin.key == key) {
        esp->espEnd();
    }
}

dbEffErr espBase::errors() const {
    dbEffErr reporter;
    reporter.dataType = static_cast<s16>(origin.dataType);
    reporter.dataNo = origin.effectId;
    return reporter;
}

// ---- The update

void espBase::move() {
    // Life and vanish timers advance inside update() too, so a frozen particle does not age.
    if (!flags.has(EspFlag::Frozen)) {
        update();
    }
}

void espBase::update() {
    // Only a particle that still has a parent ends with its owner; a detached one lives on.
    if (getParent() && origin.owner.expired()) {
        espEnd();
    }
    if (!timerStep() || !colorStep()) {
        return;
    }
    cellStep();
    scaleStep();
    rotateStep();
    translateStep();
    // Acceleration and drag come after the move and only on whole frames. With velocity 1,
    // acceleration 0.2 and drag 0.5, the particle moves by 1 and keeps 0.6 for the next frame.
    if (now.wholeStep) {
        velocity += accel;
    }
    dragStep();
    detachStep();
    areaStep();
}

bool espBase::timerStep() {
    now.scaled = flags.has(EspFlag::ScaledTime) || Sys.eventFlags.has(EventFlag::EffectTimeScaled);
    now.rate = now.scaled ? EspTimeRate() : 1;
    if (AdvanceLife(lifeLimit, emitterTimer, now.scaled) ||
        (vanishFrames != 0 && EspTimeAdvance(vanishTimer, now.scaled) >= vanishFrames)) {
        espEnd();
        return false;
    }
    const s32 lastAge = age();
    const bool lives = lifeStep();
    // At a rate of 0.5 the whole age changes in every second update, and only those count as whole
    // steps.
    now.wholeStep = !now.scaled || age() != lastAge;
    return lives;
}

bool espBase::lifeStep() {
    if (now.life > 0 && age() >= now.life) {
        if (!record->moveFlags.has(MoveFlag::Loops)) {
            espEnd();
            return false;
        }
        // Without a restart, a looping particle is held at the end of its life and never ends
        // here.
        if (!record->moveFlags.has(MoveFlag::LoopRestarts)) {
            now.ageTimer = now.life;
            return true;
        }
        now.ageTimer = 0;
    }
    EspTimeAdvance(now.ageTimer, now.scaled);
    return true;
}

bool espBase::colorStep() {
    if (record->colorMode == ColorMode::Keys) {
        colorState.followKeys(*record, color, now);
    } else if (record->colorMode != ColorMode::Fade) {
        errors().print("ESP_ID[%d] : m_col_type[%d] invalid.", classId, record->colorMode);
    } else if (!colorState.fade(*record, color, now)) {
        espEnd();
        return false;
    }
    return true;
}

void espBase::cellStep() {
    if (!record->spawnFlags.has(SpawnFlag::CellsAdvance) ||
        static_cast<s8>(EspTimeAdvance(cellTimer, now.scaled)) < record->cellFrames) {
        return;
    }
    cellTimer = 0;
    if (++cell >= cellCount) {
        cell = record->spawnFlags.has(SpawnFlag::CellsLoop) ? 0 : cellCount - 1;
    }
}

void espBase::scaleStep() {
    setLocalScale(scaleState.step(*record, getLocalScale(), now));
}

void espBase::rotateStep() {
    cVec angles = getLocalRotation() + spin * now.rate;
    Adjust_theta_vec(angles);
    setLocalRotation(angles);
}

void espBase::translateStep() {
    cVec place = getLocalTranslation() + velocity * now.rate;
    if (record->moveFlags.has(MoveFlag::Orbit)) {
        place += orbitState.step(*record, now);
    }
    setLocalTranslation(place);
}

void espBase::dragStep() {
    if (now.wholeStep) {
        velocity = VecSaturate(velocity * record->drag);
    }
}

void espBase::detachStep() {
    if (!getParent() || detachFrame < 0 || age() < detachFrame) {
        return;
    }
    // The WorldVelocity flag makes sure that the velocity is turned out of the parent's space only
    // once.
    detachFrame = 0;
    if (!record->spawnFlags.has(SpawnFlag::LocalVelocity) && !flags.has(EspFlag::WorldVelocity)) {
        flags.set(EspFlag::WorldVelocity);
        const cVec turn = getParent()->getWorldRotation();
        VecRotVec(velocity, velocity, turn);
        if (record->velocityMode == VelocityMode::PerAxis) {
            VecRotVec(accel, accel, turn);
        }
    }
    // Read before the parent goes, so that a FaceY particle gets back the angles it had under it.
    const cVec ownAngles = getLocalRotation();
    setParent(nullptr);
    if (flags.has(EspFlag::FaceY)) {
        setLocalRotation(ownAngles);
    }
}

void espBase::areaStep() {
    if (record->moveFlags.has(MoveFlag::OnlyInArea)) {
        flags.set(EspFlag::Hidden, !EspSys.inFlaggedArea);
    } else if (record->moveFlags.has(MoveFlag::NotInArea)) {
        flags.set(EspFlag::Hidden, EspSys.inFlaggedArea);
    }
}

// ---- Drawing

const cObj* espBase::fadingOwner() const {
    return record->moveFlags.has(MoveFlag::IgnoresOwnerFade) ? nullptr : origin.owner.get();
}

bool espBase::isShown() const {
    const cObj* owner = fadingOwner();
    return !isHidden() && !(owner && owner->objFlag.has(ObjFlag::Hidden));
}

f32 espBase::vanishFade() const {
    // With 10 vanish frames and an age of 4 this gives 0.6.
    return vanishFrames != 0 ? static_cast<f32>(vanishFrames - vanishAge()) / vanishFrames : 1;
}

void espBase::draw() {
    if (isShown()) {
        drawSprite();
    }
}

void espBase::drawSprite() {
    if (!isHidden() && color.w >= kFaintestAlpha) {
        DrawEspQuad(*this, SpriteState(*this));
    }
}

void espBase::drawFaded(f32 factor) {
    // The alpha must be put back, since the fade works on the stored colour and would otherwise
    // compound the factor in every frame.
    const f32 alpha = std::exchange(color.w, color.w * factor);
    espBase::draw();
    color.w = alpha;
}

void espBase::drawAt(const cVec& localTranslation) {
    // Put back afterwards, because translateStep() adds to the stored place.
    const cVec kept = getLocalTranslation();
    setLocalTranslation(localTranslation);
    espBase::draw();
    setLocalTranslation(kept);
}
