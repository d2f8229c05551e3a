/*
 * Keeps heatGage between 0 and heatGageMax and derives the level from it. Gains raise the floor
 * along with the gauge, and SetHeatMode lowers the floor again so that SubHeatGage can drain;
 * Initialize resets the values and then takes the capacity from the progress record.
 */
#include "player/heat.h"

#include "core/sys.h"
#include "effect/effect.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "ui/cockpit/cockpit.h"

cHeatSys g_HeatSys;

namespace {

constexpr f32 kBaseCapacity = 120;
constexpr f32 kCapacityPerItem = 30;
constexpr f32 kGainBonus = 1.25f;
constexpr RoomId kBonusRoom = 0x801;

}  // namespace

void cHeatSys::Initialize() {
    heatGage = heatGageFloor = 0;
    heatLvBorder = kBaseCapacity;
    SetHeatGageMax();
}

s32 cHeatSys::AddHeatGage(f32 amount, bool force) {
    if (!force && heatMode && amount > 0) {
        return heatLv;
    }
    if (!CoreSave.ckArenaBattle() && CoreSave.getGameDifficulty() == eDifficulty::Easy) {
        amount *= kGainBonus;
    }
    if (amount >= kBaseCapacity && Cockpit) {
        Cockpit->plBar.allowRiseSound();
    }
    if (Sys.currentRoom == kBonusRoom) {
        // Both bonuses multiply: 40 on Easy, outside an arena battle, becomes 40 * 1.25 * 1.25 =
        // 62.5 in this room.
        amount *= kGainBonus;
    }
    const f32 before = heatGage;
    heatGage = base::clamp(heatGage + amount, 0, heatGageMax);
    if (amount > 0) {
        heatGageFloor = std::min(heatGageFloor + heatGage - before, heatGageMax);
    }
    updateLevel();
    return heatLv;
}

bool cHeatSys::SubHeatGage(f32 amount, bool report) {
    heatGage = std::max(heatGage - amount, heatGageFloor);
    updateLevel();
    return report && heatGage <= heatGageFloor;
}

s32 cHeatSys::GetHeatLv() {
    return heatLv = heatGage >= heatLvBorder ? 1 : 0;
}

f32 cHeatSys::GetHeatGageRate() const {
    return heatGageMax == 0 ? 0 : heatGage / heatGageMax;
}

void cHeatSys::SetHeatGageMax(f32) {
    heatGageMax = kBaseCapacity + kCapacityPerItem * CoreSave.getTensionItem();
    SetHeatGage(heatGage);
}

void cHeatSys::SetHeatGage(f32 value) {
    heatGage = base::clamp(value, 0, heatGageMax);
    updateLevel();
}

void cHeatSys::SetHeatMode(bool on) {
    heatMode = on;
    // Frees one border's worth for draining: at 150 with a border of 120 the floor becomes 30.
    heatGageFloor = std::max(heatGage - heatLvBorder, 0.0f);
    if (on) {
        KillEffect(Sys.player.get(), base::toNumber(PlEffectKey::Aura));
    }
}

void cHeatSys::updateLevel() {
    const f32 rate = GetHeatGageRate();
    // With a capacity of 120, level 0 ends below 60, level 1 runs through 90 and level 2 starts
    // above it.
    heatLv = rate < 0.5f ? 0 : rate <= 0.75f ? 1 : 2;
}
