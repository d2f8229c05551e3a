/*
 * Makes the costume swing on whoever wears it. Initialize sets up the chains for the chosen
 * costume and SetParent ties them to a part of the wearer; after that each move follows the
 * wearer, sets the wind and swings the chains, in that order. The same class also serves objects
 * with another id, which get no wind.
 */
#include "player/pl01.h"

#include "core/sys.h"
#include "player/costume_chains.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

// The tails stay out of the thighs and shins.
constexpr PEN_COLL kLegColliders[] = {
    {.shape = PEN_COLL::Shape::Capsule, .partA = 18, .partB = 19, .radius = 0.12f},
    {.shape = PEN_COLL::Shape::Capsule, .partA = 19, .partB = 20, .radius = 0.09f},
    {.shape = PEN_COLL::Shape::Capsule, .partA = 22, .partB = 23, .radius = 0.12f},
    {.shape = PEN_COLL::Shape::Capsule, .partA = 23, .partB = 24, .radius = 0.09f},
};

f32 gustPhase = 0;

}  // namespace

bool pl01::Initialize() {
    // Costumes share an entry in pairs: numbers 4 and 5 both give 2, before the remainder keeps it
    // within the table.
    const CostumeChains& costume = kCostumeChains[CoreSave.getCostumeNo() / 2 % std::size(kCostumeChains)];
    CLOTH_INFO chains = costume.lists.describe(true);
    chains.damping = costume.damping;
    chains.stiffness = costume.stiffness;
    if (!swing.setUp(*this, chains)) {
        return false;
    }
    Sys.jacket = this;
    objFlag2.set(ObjFlag2::OwnLights);
    swingFlag.set(SwingFlag::Costume | SwingFlag::Reseat);
    return true;
}

void pl01::SetParent(cGameObj* parent, s32 part) {
    swing.attach(*this, parent, part, kLegColliders);
}

bool pl01::isClip() {
    return Sys.objFlags2.has(HideFlag::Costume) || cModel::isClip();
}

bool pl01::isStopped() const {
    // Objects with another id stop together with the enemies, not with the hero.
    if (objId != kObjId) {
        return Sys.objFlags.has(StopFlag::Enemies);
    }
    return Sys.objFlags.has(StopFlag::Hero) && !Sys.eventFlags.has(EventFlag::Scene);
}

void pl01::move() {
    if (isStopped()) {
        return;
    }
    if (mode == PlMode::Scenario) {
        R0_scenario();
    }
    swing.follow(*this, false);
    if (objId == kObjId) {
        raiseWind();
    }
    swing.swing(*this);
    if (objId == kObjId && Sys.player) {
        Sys.player->carryDelta = {};
    }
}

void pl01::raiseWind() {
    const auto* hero = dynamic_cast<const pl00*>(parentObj());
    if (!hero || !hero->inWindow(PlWindow::CostumeWind)) {
        swing.setWind(nullptr);
        return;
    }
    // At 0.8 radians a call, a gust takes about eight calls.
    gustPhase = Adjust_theta(gustPhase + 0.8f);
    cVec wind;
    VecRotY(wind, VecUnit({0.5f, 0, -1}), hero->rot.y);
    // The sine is raised to run from 0 to 2, so the strength swings between 0 and 0.1 and the wind
    // never reverses.
    wind *= (kelVu0Sin(gustPhase) + 1) * 0.05f;
    swing.setWind(&wind);
}
