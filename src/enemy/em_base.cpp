/*
 * Carries the state and rules that enemies share: a spawn order resets it, hits are scaled and
 * taken off the vital, and damage points build up beside it and drain over time. The decay step
 * has to run once a frame, because it counts playSpeed off the timer at each call. The dead flag
 * is kept in g_RoomSave under setNo, which initEm leaves alone, so setNo must be assigned before
 * the flag methods have an effect.
 */
#include "enemy/em_base.h"

#include "collision/body/solid_manage.h"
#include "collision/damage/damage_manage.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/enemy_ids.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/save/room_save.h"
#include "ui/cockpit/radar_format.h"

namespace {

constexpr s32 kMaxDamage = 32000;
constexpr s32 kMaxDamagePoint = 100000;
constexpr f32 kDamagePointFrames = 90;

f32 damageFactorOfStage(u32 stage) {
    constexpr f32 kFactors[] = {1.0f, 1.0f, 1.3f, 1.6f, 2.0f, 2.3f, 2.6f, 3.0f, 3.3f};
    return stage < std::size(kFactors) ? kFactors[stage] : 1.0f;
}

// Clamps in s32 before narrowing, so a big hit can't wrap the s16 vital. `least` is the floor: 0
// lets the victim die, 1 keeps it alive.
void takeVital(cGameObj& victim, s32 amount, s32 least) {
    victim.vital = static_cast<s16>(std::clamp<s32>(victim.vital - amount, least, INT16_MAX));
}

}  // namespace

cEmBase::cEmBase() {
    drawDistance = 600;
    className = "cEmBase";
}

cEmBase::~cEmBase() {
    g_DmgManage.ReleaseDamageByOwner(this);
    g_CollSolidManage.ReleaseUnit(this);
}

void cEmBase::Trans_Extra() {
    KageDraw();
    gauge.draw(*this);
}

bool cEmBase::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    cGameObj::setPos(order.pos);
    rot.y = order.angle;
    parentEm = parent;
    raderType = base::toNumber(RadarKind::Enemy);
    lifeGaugeType = LifeGauge::Type::Plain;
    bossGauge = noLifeGauge = notCombatant = hideReq = false;
    heatDmgType = 0;
    gauge.init(*this);

    objFlag2.set(ObjFlag2::OwnLights);
    lastMotionSpeed = 1;
    motionEffectNo = -1;
    motionEffectErase = eEspEraseMode::Both;
    return true;
}

s32 cEmBase::addDamage(s32 amount, cGameObj* attacker, bool byStage, bool noHeatBonus) {
    f32 factor = byStage ? damageFactorOfStage(StageOf(Sys.currentRoom)) : 1.0f;
    // A null attacker fails the cast and earns no bonus. The factors multiply: 10 points in stage
    // 3 (1.6) from a powered-up hero (1.5) in heat mode (2.0) deal 48.
    if (const auto* hero = dynamic_cast<pl00*>(attacker)) {
        factor *= hero->ckPowerUpTime() ? 1.5f : 1.0f;
        if (g_HeatSys.heatMode && !noHeatBonus) {
            factor *= heatDmgType == 1 ? 1.5f : 2.0f;
        }
    }
    const s32 dealt = std::clamp(base::toInt(static_cast<f32>(amount) * factor + 0.5f), -kMaxDamage, kMaxDamage);
    takeVital(*this, dealt, 0);
    // The source takes half, so 25 becomes 12, and its floor of 1 keeps this shared damage from
    // finishing it.
    if (kind == EmId::Splitter && !bossGauge && g_EmManage.em21fSource) {
        takeVital(*g_EmManage.em21fSource, dealt / 2, 1);
    }
    if (kind == EmId::Indestructible) {
        vital = vitalMax;
    }
    return vital;
}

void cEmBase::setDeadFlag() {
    if (setNo != kNoSetNo) {
        g_RoomSave.setEmDeadFlag(setNo);
    }
}

bool cEmBase::checkDeadFlag() const {
    if (setNo == kNoSetNo) {
        return false;
    }
    const EM_SET_SAVE* entry = g_RoomSave.searchEmSetData(setNo);
    // A placement without a record counts as dead.
    return !entry || entry->dead;
}

void cEmBase::addDamagePoint(s32 points) {
    // The sum is made in s64 so that it can't overflow before the clamp.
    damagePoint = static_cast<s32>(std::clamp<s64>(s64{damagePoint} + points, 0, kMaxDamagePoint));
    if (points > 0) {
        damagePointTimer = kDamagePointFrames;
    }
}

s32 cEmBase::updateDamagePoint() {
    const s32 before = damagePoint;
    // The timer runs only while points remain. At speed 1, 70 points fall to 40, 10 and 0, one
    // step every 90 frames.
    if (damagePoint > 0 && (damagePointTimer -= playSpeed) <= 0) {
        damagePoint = std::max(damagePoint - 30, 0);
        damagePointTimer = kDamagePointFrames;
    }
    return before;
}
