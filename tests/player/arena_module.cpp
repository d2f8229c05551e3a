// The module of the room in arena_test.cpp.
#include "arena.h"
#include "collision/damage/damage_manage.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "room_script.h"

namespace {

using namespace arena;

constexpr s16 kKnockDownKind = 62;

cMatrix trapPlace;

// Only the ground distance counts, so his height is ignored, and standing exactly 1 away is
// already outside.
bool heroIsAt(const cVec& place) {
    return kelVu0MagnitudeXZ(*Getplayer()->pos, place) < 1;
}

// Runs as a script beside the room. The placement is held back, so setEm must bring the bystander
// in before the wrap's orders have anyone to reach.
void callLatecomer() {
    script::waitUntil([] { return heroIsAt(kBell); });
    g_EmSet.setEm(kLatecomer);
    const cEmWrap latecomer(kLatecomer);
    latecomer.SetEscPos(kShelter);
    latecomer.StartEscape();
}

}  // namespace

extern "C" void R102Init() {
    MtxInitTransVec(trapPlace, kTrap);
    cDamageGive* trap = g_DmgManage.CreateDamageGive(DMG_KIND::Object, nullptr);
    trap->AddDamageCollSphere(trapPlace, {0, 0.5f, 0}, 1.5f);
    trap->attackKind = kKnockDownKind;
    trap->damage = 100;
    script::start(callLatecomer);
}

// The gauge keeps filling for as long as he stays at the shrine.
extern "C" void R102Move() {
    if (heroIsAt(kShrine)) {
        g_HeatSys.AddHeatGage(10);
    }
}
