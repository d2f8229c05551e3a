// Starting and ending the heat mode, each with a burst that throws enemies back, and the taunt that feeds the gauge.
#include "core/random.h"
#include "enemy/em_manage.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

// Turns the heat mode on and off inside strike motions, and raises the gauge with a taunt. Both
// changes of mode share the burst attack and switch the heat and aura flags in window HitA of
// their motion, then flare the costume for as long as finishStrike does not report the end. The
// taunt has no attack and pays only if an enemy is angered.
constexpr AtkSet kBurst{.atkPower = 5, .atkShape = 23, .atkKind = 42};

void flareCostume(pl00& hero) {
    hero.frameScratch = 0.05f;
    hero.motSeqFlag.set(PlWindow::CostumeWind);
}

}  // namespace

void pl00::actHeatStart() {
    mutekiTimer = 15;
    if (beginAction()) {
        clearLockTarget();
        setAtk(kBurst, true);
        playMotion(PlMotion::HeatStart, {.blend = 3});
        dropAll();
    }
    if (isPlaying()) {
        advanceStrike();
        applyRootMotion();
        // The heatMode test lets the switch happen once, however long the window stays open.
        if (inWindow(PlWindow::HitA) && !g_HeatSys.heatMode) {
            g_HeatSys.SetHeatMode(true);
            plFlag.clear(PlFlag::NormalAura);
            plFlag.set(PlFlag::HeatMode);
            dropAll();
        }
    }
    if (!finishStrike()) {
        flareCostume(*this);
    }
}

void pl00::actHeatEnd() {
    mutekiTimer = 15;
    if (beginAction()) {
        clearLockTarget();
        setAtk(kBurst, true);
        playMotion(PlMotion::HeatEnd, {.blend = 3});
        // Opens the hit window by hand, so that the burst's collision is set up on the first frame
        // without waiting for the motion to reach it.
        motSeqFlag.set(PlWindow::HitA);
        setAtkCollision();
    }
    if (isPlaying()) {
        advanceStrike();
        applyRootMotion();
    }
    if (finishStrike()) {
        return;
    }
    if (inWindow(PlWindow::HitA)) {
        plFlag.clear(PlFlag::HeatMode);
        plFlag.set(PlFlag::NormalAura);
    }
    flareCostume(*this);
}

// actCount: whether the insult has yet to land.
void pl00::actTaunt() {
    if (beginAction()) {
        playMotion(pickRandom(PlMotion::Taunts), {.blend = 3});
        actCount = true;
    }
    if (isPlaying()) {
        playThenStand();
        // The order matters: the exchange uses up the one try on the first frame of the window,
        // whether or not an enemy is then angered.
        if (inWindow(PlWindow::HitA) && std::exchange(actCount, false) &&
            g_EmManage.SetEmAnger(*pos, rot.y, 15, base::radians(30))) {
            const bool topLevel = CoreSave.getGameLevel() == 5;
            // At level 5 the taunt gives half the heat and no points.
            g_HeatSys.AddHeatGage(topLevel ? 6 : 12);
            if (!topLevel) {
                CoreSave.addGameLevelPoint(250);
            }
        }
    }
    selectAct(Cancel::InWindows);
}
