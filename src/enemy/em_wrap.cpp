/*
 * Forwards calls on a handle to the enemy whose `setNo` it carries. The enemy is looked up anew
 * through `g_EmManage` on each call, so a handle may outlive its enemy or exist before him.
 * Commands mostly go through `with`, which casts to the class that owns the method and does
 * nothing if the enemy is absent or of another class. Questions have a fixed answer for an absent
 * enemy instead. The methods are const because they change the enemy, not the handle.
 */
#include "enemy/em_wrap.h"

#include "enemy/bystander/ema2.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"

namespace {

// Calls `command` on the enemy if he is there and of that class.
template <typename Enemy = cEmBase, typename Command>
void with(const cEmWrap& handle, Command command) {
    // A cast of null gives null, so this one test covers both a missing enemy and one of the wrong
    // class.
    if (auto* enemy = dynamic_cast<Enemy*>(handle.resolve())) {
        command(*enemy);
    }
}

}  // namespace

cEmBase* cEmWrap::resolve() const {
    return g_EmManage.GetEm(setNo);
}

void cEmWrap::setPos(const cVec& position) const {
    with(*this, [&](cEmBase& enemy) {
        // The position has to be set before `calcParts`, which would otherwise work from the old
        // place.
        enemy.setPos(position);
        enemy.calcParts();
    });
}

void cEmWrap::setPos(const cVec& position, f32 angle) const {
    // The rotation comes first because `setPos` ends with `calcParts`, which then takes in both
    // changes. Rotation about the other two axes is reset to 0.
    with(*this, [&](cEmBase& enemy) { enemy.setRot({0, angle, 0}); });
    setPos(position);
}

bool cEmWrap::release() const {
    // An absent enemy arrives as null, which `ReleaseEm` answers with false.
    return g_EmManage.ReleaseEm(resolve());
}

void cEmWrap::setGoto(const cVec& point, EM00_GOTO_TYPE type, bool startNow, f32 frames) const {
    // `GetVital` is 0 for an absent enemy, so this refuses both the missing and the dead.
    if (GetVital() > 0) {
        with<cEm00>(*this, [&](cEm00& enemy) { enemy.setGoto(point, type, startNow, frames); });
    }
}

void cEmWrap::setAlphaMode(bool on) const {
    with<cEm00>(*this, [&](cEm00& enemy) {
        enemy.setAlphaMode(on);
        // Both settings overwrite the draw distance, so a value set elsewhere does not survive
        // switching this on and off.
        enemy.drawDistance = on ? 600 : 6000;
    });
}

cVec cEmWrap::getPos() const {
    cEmBase* enemy = resolve();
    return enemy ? *enemy->getPos() : V0001;
}

cVec cEmWrap::getRot() const {
    cEmBase* enemy = resolve();
    return enemy ? *enemy->getRot() : V0001;
}

// An enemy who is no longer registered counts as dead, so waiting for a death also ends once he
// has been released.
bool cEmWrap::isDead() const {
    cEmBase* enemy = resolve();
    return !enemy || enemy->checkDeadFlag();
}

s32 cEmWrap::GetVital() const {
    cEmBase* enemy = resolve();
    return enemy ? enemy->vital : 0;
}

s32 cEmWrap::GetVitalMax() const {
    cEmBase* enemy = resolve();
    return enemy ? enemy->vitalMax : 0;
}

bool cEmWrap::CkActive() const {
    const auto* enemy = dynamic_cast<cEm00*>(resolve());
    return enemy && enemy->CkActive();
}

bool cEmWrap::ckGoto() const {
    const auto* enemy = dynamic_cast<cEm00*>(resolve());
    return enemy && enemy->ckGoto();
}

void cEmWrap::setDead() const {
    with(*this, [](cEmBase& enemy) { enemy.setDeadFlag(); });
}

void cEmWrap::StartAction() const {
    with(*this, [](cEmBase& enemy) { enemy.startAction(); });
}

void cEmWrap::setSuspend(bool suspend) const {
    with(*this, [&](cEmBase& enemy) { enemy.setSuspend(suspend); });
}

void cEmWrap::setMutekiTimer(f32 frames) const {
    with(*this, [&](cEmBase& enemy) { enemy.mutekiTimer = frames; });
}

void cEmWrap::SetVital(s32 vital) const {
    // Capped at the maximum but not from below: with a maximum of 100, 150 becomes 100. The
    // smaller value is chosen before narrowing, so a huge request cannot wrap. To go above the
    // present maximum, call `SetVitalMax` first.
    with(*this, [&](cEmBase& enemy) { enemy.vital = static_cast<s16>(std::min<s32>(vital, enemy.vitalMax)); });
}

void cEmWrap::SetVitalMax(s32 vital) const {
    // Leaves the present `vital` alone, even when it is above the new maximum.
    with(*this, [&](cEmBase& enemy) { enemy.vitalMax = static_cast<s16>(vital); });
}

void cEmWrap::setDropItem(eObjId item) const {
    with(*this, [&](cEmBase& enemy) { enemy.dropItem = item; });
}

void cEmWrap::setScrCollEnable(bool on) const {
    // The flag means the opposite of the argument, hence the negation.
    with(*this, [&](cEmBase& enemy) { enemy.emFlag.set(EmFlag::NoLevelCollision, !on); });
}

void cEmWrap::SetRaderType(s8 type) const {
    with(*this, [&](cEmBase& enemy) { enemy.raderType = type; });
}

void cEmWrap::SetKeepPos(const cVec& point) const {
    with<cEm00>(*this, [&](cEm00& enemy) { enemy.SetKeepPos(point); });
}

void cEmWrap::SetKeepLength(f32 length) const {
    with<cEm00>(*this, [&](cEm00& enemy) { enemy.SetKeepLength(length); });
}

void cEmWrap::clearNoMove() const {
    with<cEm00>(*this, [](cEm00& enemy) { enemy.clearNoMove(); });
}

void cEmWrap::setLockOff(bool off) const {
    with<cEm00>(*this, [&](cEm00& enemy) { enemy.setLockOff(off); });
}

void cEmWrap::StartEscape() const {
    // Only a `cEma2` obeys this and `SetEscPos`; for other enemies both do nothing.
    with<cEma2>(*this, [](cEma2& enemy) { enemy.startEscape(); });
}

void cEmWrap::SetEscPos(const cVec& point) const {
    with<cEma2>(*this, [&](cEma2& enemy) { enemy.SetEscPos(point); });
}
