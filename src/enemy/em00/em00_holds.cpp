// His half of the finishing holds that the hero performs on him (damage actions 28 to 39), in step with the hero.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00_react.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "sound/snd.h"

namespace {

using namespace Em00React;
using DA = Em00DamageAction;

constexpr s32 kHitDelay = 42;
constexpr s16 kSnapFrames = 30;

// The holds' hits, in the order of their phases.
struct HoldHit {
    s32 amount;
    bool fixed;
    f32 heat;
};

struct HoldRow {
    DA action;
    std::span<const u32> motions;
    bool synchronised;
    std::array<HoldHit, 2> hits;  // at the hit cues, or at the ends of the phases
    bool triedInAdvance;
};

constexpr HoldRow kHolds[] = {
    {DA::HoldSlam, Em00Motion::HoldSlam, false, {{{50, true, 10}}}, true},
    {DA::HoldPin, std::span(&Em00Motion::HoldPin, 1), false, {{{50, true, 10}}}, true},
    {DA::HoldThrow3, Em00Motion::HoldThrow3, true, {{{8, true, 0.5f}, {20, true, 1}}}, false},
    {DA::HoldHeavySlam, std::span(&Em00Motion::HoldHeavySlam, 1), false, {{{100, true, 10}}}, true},
    {DA::HoldThrow3b, std::span(Em00Motion::HoldThrow3b).first(3), true, {{{8, true, 1}}}, false},
    {DA::HoldFuseThrow, Em00Motion::HoldFuseThrow, true, {{{6, true, 0.5f}, {20, true, 1}}}, false},
    {DA::HoldFinisher4, Em00Motion::HoldFinisher4, true, {{{10, false, 0.5f}, {30, false, 1}}}, false},
    {DA::HoldRider, Em00Motion::HoldRider, true, {}, false},
    {DA::HoldRiderThrow, Em00Motion::HoldRiderThrow, true, {}, false},
    {DA::HoldPartner, Em00Motion::HoldPartner, true, {{{0, false, 0.5f}, {0, false, 0.5f}}}, false},
};

const HoldRow& rowOf(const cEm00& enemy) {
    for (const HoldRow& row : kHolds) {
        if (enemy.isIn(row.action)) {
            return row;
        }
    }
    return kHolds[0];
}

void land(cEm00& enemy, const HoldHit& hit) {
    if (hit.amount > 0) {
        enemy.addDamage(hit.amount, Getplayer(), false, hit.fixed);
    }
    if (enemy.actWorkS0 != 0) {
        enemy.vital = 0;
    }
    if (hit.heat > 0) {
        g_HeatSys.AddHeatGage(hit.heat);
    }
}

void endHold(cEm00& enemy) {
    if (enemy.vital <= 0) {
        if (enemy.isIn(DA::HoldPin)) {
            enemy.setAction(Em00DeathAction::PinDeath);
        } else if (enemy.hasSetFlag(Em00SetFlag::SummonOnDeath)) {
            enemy.setAction(Em00DeathAction::SummonDeath);
        } else {
            enemy.entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), false);
            enemy.setAction(Em00DeathAction::Dying);
        }
        return;
    }
    if (enemy.isIn(DA::HoldPin)) {
        enemy.setAction(DA::Pinned, 2);
    } else if (enemy.isIn(DA::HoldFuseThrow)) {
        enemy.setAction(DA::FlingDown);
    } else if (enemy.isIn(DA::HoldRiderThrow)) {
        enemy.setAction(DA::KnockFlat, 0, 2);
    } else if (enemy.isIn(DA::HoldThrow3b) || enemy.isIn(DA::HoldFinisher4) || enemy.isIn(DA::HoldRider) ||
               enemy.isIn(DA::HoldPartner)) {
        enemy.think2();
    } else {
        enemy.setDamageEnd();
    }
}

// The common frame of a hold: invulnerable, glued to the hero, the hit at its cue, the end with the motion.
void hold(cEm00& enemy) {
    const HoldRow& row = rowOf(enemy);
    pl00* hero = Getplayer();
    g_CollSolidManage.SetActive(&enemy, false);
    enemy.mutekiTimer = 3;
    if (row.synchronised && hero) {
        enemy.playSpeed = hero->playSpeed;
        SetMotionStep(&enemy, hero->playSpeed);
    }
    if (enter(enemy, Step::Start)) {
        enemy.dropWeapon();
        enemy.powerUpTimer = 0;
        enemy.actWorkS1 = 0;
        enemy.actWorkS0 = 0;
        if (row.triedInAdvance) {
            const s16 before = enemy.vital;
            land(enemy, {row.hits[0].amount, row.hits[0].fixed, 0});
            enemy.actWorkS0 = enemy.vital <= 0 ? 1 : 0;
            enemy.vital = before;
        }
        const u32 motion = enemy.actWorkS0 != 0 && row.motions.size() > 1 ? row.motions[1] : row.motions[0];
        play(enemy, motion, 3);
        enemy.actWork0 = kHitDelay;
        enemy.actWork1 = 1;
        enemy.actWork2 = 0;  // the phase
        enemy.actWorkS3 = enemy.isIn(DA::HoldPin) ? 15 : kSnapFrames;
    }
    if (hero && enemy.actWorkS3 > 0) {
        --enemy.actWorkS3;
        enemy.pos->setXYZ(*hero->pos);
    }
    if (!enemy.inWindow(Em00Window::Lying) && hero) {
        enemy.emState.set(Em00State::NoGround);
        enemy.pos->y = hero->pos->y - (enemy.scale.y - 1) * 0.1f;
    }
    const bool hitDue = enemy.actWork1 != 0 && !row.synchronised &&
                        (enemy.isIn(DA::HoldPin) ? !countDown(enemy.actWork0) || enemy.actWork0 <= 0
                                                 : enemy.inWindow(Em00Window::HitB));
    if (hitDue) {
        enemy.actWork1 = 0;
        land(enemy, row.hits[0]);
    }
    if ((enemy.isIn(DA::HoldSlam) || enemy.isIn(DA::HoldHeavySlam)) && enemy.inWindow(Em00Window::HitA)) {
        enemy.setKickDamage(0);
    }
    if (!enemy.advanceMotion()) {
        return;
    }
    if (row.synchronised) {
        const u32 phase = static_cast<u32>(++enemy.actWork2);
        if (phase >= 2 && phase - 2 < row.hits.size()) {
            land(enemy, row.hits[phase - 2]);
        }
        if (phase < row.motions.size()) {
            play(enemy, row.motions[phase], 3);
            if (hero) {
                enemy.step = hero->step;
            }
            enemy.actWorkS3 = 15;
            return;
        }
    }
    endHold(enemy);
}

}  // namespace

namespace Em00Damage {

void holdStun(cEm00& enemy) {
    g_CollSolidManage.SetActive(&enemy, false);
    enemy.mutekiTimer = 3;
    if (enter(enemy, Step::Start)) {
        enemy.dropWeapon();
        play(enemy, Em00Motion::HoldStun[enemy.subStep == 1 ? 1 : 0], 3);
        enemy.damagePoint += 50;
        enemy.ckStunStart();
        enemy.actWork1 = 1;
        if (cEm6b* rider = enemy.rider6b) {
            rider->setAct15(enemy.subStep.number());
        }
        for (cEm6c* rider : {enemy.rider6c[0].get(), enemy.rider6c[1].get()}) {
            if (rider) {
                rider->setAct12(enemy.subStep.number());
            }
        }
    }
    if (enemy.isStun()) {
        enemy.stunTimer = 150;
    }
    if (enemy.actWork1 != 0 && enemy.inWindow(Em00Window::HitA)) {
        enemy.actWork1 = 0;
        enemy.addDamage(200, Getplayer(), false, false);
        enemy.vital = std::max<s16>(enemy.vital, 1);
    }
    if (enemy.advanceMotion()) {
        if (enemy.vital < 2 && enemy.isStun()) {
            enemy.vital = 0;
        }
        enemy.setAction(DA::Stun, 4);
    }
}

void holdSlam(cEm00& enemy) {
    hold(enemy);
}
void holdPin(cEm00& enemy) {
    hold(enemy);
}
void holdThrow3(cEm00& enemy) {
    hold(enemy);
}
void holdHeavySlam(cEm00& enemy) {
    hold(enemy);
}
void holdThrow3b(cEm00& enemy) {
    hold(enemy);
}
void holdFuseThrow(cEm00& enemy) {
    if (at(enemy, Step::Start) && enemy.fuseTimer > 0 && enemy.fuseTimer < 10) {
        enemy.fuseTimer = 10;
    }
    hold(enemy);
}
void holdFinisher4(cEm00& enemy) {
    hold(enemy);
}
void holdRider(cEm00& enemy) {
    if (cEm63* rider = enemy.rider63; rider && enemy.step.number() % 2 == 0) {
        rider->setAct08(enemy.actWork2);
    }
    hold(enemy);
}
void holdRiderThrow(cEm00& enemy) {
    if (cEm66* passenger = enemy.rider66; passenger && enemy.step.number() % 2 == 0) {
        passenger->setMotionType(25 + std::min(enemy.actWork2, 2));
    }
    hold(enemy);
}
void holdPartner(cEm00& enemy) {
    hold(enemy);
}

void flingDown(cEm00& enemy) {
    if (enter(enemy, Step::Start)) {
        enemy.pushSpeed = 0.5f;
        launchCues(enemy);
        playVoiced(enemy, Em00Motion::FlingDown, 3, 12);
    }
    enemy.emState.set(Em00State::Reacting);
    enemy.setKickDamage(0);
    const s32 wall = slide(enemy, 0.92f);
    if (wall != 0) {
        return;  // the wall took over
    }
    if (enemy.advanceMotion()) {
        enemy.vital <= 0 ? dieFromReaction(enemy) : recover(enemy);
    }
}

}  // namespace Em00Damage
