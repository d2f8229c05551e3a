/*
 * Takes a snapshot of the game for the host: the room, the hero, enemies, kills and heap use, plus
 * one hash over further state. Everything is read at the moment of the call, so it belongs between
 * updates, not in the middle of one.
 */
#include "game/game_report.h"
#include "core/flow/resident_data.h"

#include "base/hash.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"

namespace {

constexpr struct {
    const char* name;
    const cHeap* heap;
} kHeaps[] = {
    {"SystemHeap", &SystemHeap}, {"SoundHeap", &SoundHeap}, {"SubScrHeap", &SubScrHeap}, {"RoomHeap", &RoomHeap},
    {"EffectHeap", &EffectHeap}, {"ObjHeap", &ObjHeap},     {"ScrHeap", &ScrHeap},
};

// The random state goes in as well, so a stray draw shows up even before it has changed an object.
u64 hashState() {
    base::Hash hash;
    hash.add(Sys.currentRoom, RandomStateHash());
    for (const cObj* object : objArray) {
        hash.add(object->objId, object->objFlag, object->mode, object->action, object->step, *object->pos, object->rot);
        // Vital and motion frame are read through `cGameObj`, so other objects add just the common
        // fields.
        if (const auto* fighter = dynamic_cast<const cGameObj*>(object)) {
            hash.add(fighter->vital, fighter->motionFrame);
        }
    }
    if (CoreSave.record) {
        hash.add(*CoreSave.record);
    }
    return hash.value();
}

// The title room's hero is only a stand-in, without an id; he lasts until the next room's set-up.
std::optional<platform::GameReport::Hero> describeHero() {
    const pl00* hero = Sys.player;
    if (!hero || hero->objId != kHeroId) {
        return std::nullopt;
    }
    return {{hero->pos->x, hero->pos->y, hero->pos->z, hero->vital, hero->mode.number(), hero->action.number()}};
}

}  // namespace

platform::GameReport DescribeGame() {
    platform::GameReport report{
        .room = Sys.currentRoom, .objects = objArray.size(), .hero = describeHero(), .stateHash = hashState()};
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        report.enemies.push_back({enemy.objId, static_cast<u32>(enemy.kind), enemy.setNo, enemy.vital,
                                  enemy.mode.number(), enemy.action.number(), enemy.step.number(), enemy.pos->x,
                                  enemy.pos->y, enemy.pos->z});
    }
    // Levels count from 1, up to and including the last. Without a save record the condition fails
    // at once and no kills are added.
    for (s32 level = 1; CoreSave.record && level <= static_cast<s32>(kGameLevelCount); ++level) {
        report.kills += CoreSave.getKillEmNum(level);
    }
    for (const auto& [name, heap] : kHeaps) {
        report.heaps.push_back({name, heap->usedBytes()});
    }
    return report;
}
