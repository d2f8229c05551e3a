// The arena's rings: each runs the battle chosen at the casino's desk. ARENA_ROOM names the module's entries, and
// ARENA_BARRIER turns the ring's barrier on.
//
// A ring's heals are earned: those that the room places are taken away as the fight is set up and come out one at a
// time as its men fall, the one nearest the hero each time. A hero who continues after a lost fight finds none lying
// until he has beaten a man again, so that a heal taken at full life, which pays money instead, pays once for each
// man beaten rather than once for each fight lost.
#include <array>
#include <vector>

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "minigame/arena/coliseum_battle.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "rooms/extra_game_room.h"

#define ARENA_ENTRY2(room, entry) R##room##entry
#define ARENA_ENTRY(room, entry) ARENA_ENTRY2(room, entry)

namespace {

constexpr eObjId kHeals[] = {0x3c0, 0x3c1, 0x3c8, 0x3d1};  // whole, a fifth, three tenths and a half
constexpr std::size_t kMostHeals = 8;

struct HiddenHeal {
    eObjId id = 0;
    cVec at = V0001;
};

ColiseumBattle battle;
std::array<HiddenHeal, kMostHeals> hiddenHeals{};
std::size_t hiddenCount = 0;
s32 healsEarned = 0;

bool isHeal(const cObj* object) {
    return dynamic_cast<const cOmItem*>(object) && std::ranges::count(kHeals, object->objId) != 0;
}

void hidePlacedHeals() {
    hiddenCount = 0;
    healsEarned = 0;
    std::vector<cObj*> placed;
    for (cObj* object : objbaseArray) {
        if (isHeal(object) && hiddenCount < kMostHeals) {
            hiddenHeals[hiddenCount++] = {object->objId, *object->pos};
            placed.push_back(object);
        }
    }
    for (cObj* heal : placed) {
        ReleaseObj(heal);
    }
}

// Like a placed one, it is remembered nowhere: a heal left lying is gone with the fight.
void bringOutHealNearest(const cVec& point) {
    std::size_t nearest = hiddenCount;
    for (std::size_t i = 0; i < hiddenCount; ++i) {
        if (nearest == hiddenCount ||
            kelVu0LengthAB(hiddenHeals[i].at, point) < kelVu0LengthAB(hiddenHeals[nearest].at, point)) {
            nearest = i;
        }
    }
    if (nearest == hiddenCount) {
        return;
    }
    const HiddenHeal heal = hiddenHeals[nearest];
    hiddenHeals[nearest] = hiddenHeals[--hiddenCount];
    auto* item = dynamic_cast<cOmItem*>(CreateObj(heal.id));
    if (!item) {
        return;
    }
    item->omStatus.set(OmStatus::OM_ST_SET_ITEM);
    if (!item->Initialize()) {
        ReleaseObj(item);
        return;
    }
    item->setFixPos(heal.at);
}

void earnHeals() {
    const pl00* hero = Getplayer();
    for (; healsEarned < battle.defeated && hero; ++healsEarned) {
        bringOutHealNearest(*hero->pos);
    }
}

}  // namespace

extern "C" void ARENA_ENTRY(ARENA_ROOM, Init)() {
    if (IsExtraGameRoom()) {
        ExtraGameRoomInit();
        return;
    }
    if (ARENA_BARRIER) {
        battle.flags.set(ColiseumBattle::Flag::Barrier);
    }
    battle.Initialize();
    hidePlacedHeals();
}

extern "C" void ARENA_ENTRY(ARENA_ROOM, Move)() {
    if (IsExtraGameRoom()) {
        return;
    }
    battle.Main();
    earnHeals();
}
