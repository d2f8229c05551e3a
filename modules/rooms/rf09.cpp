// The shot test room. The module registers the shots' effect blocks from its package and keeps 48 shots flying round
// the yard; among them it fires each type from 0 to 47 at the hero, who stands through it, and then at the wall, one
// every few frames.
#include "rooms/rf09.h"

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "effect/esp_sys.h"
#include "player/pl00.h"
#include "room_script.h"
#include "roomobj/scenery/shot.h"

using namespace shotRoom;

namespace {

constexpr u32 kTypes = 48;
constexpr u32 kFireEvery = 6;  // frames
constexpr f32 kRange = 6;
constexpr f32 kSpeed = 0.25f;
// Types that fly on after a hit or live long, for the shots that are kept in flight.
constexpr s32 kFlyingTypes[] = {4, 16, 24, 29, 31, 41, 42, 43, 44, 45, 46, 47};

u32 frame = 0;
u32 fired = 0;
u32 ring = 0;

cOmbe* fire(s32 type, const cVec& from, const cVec& velocity) {
    auto* shot = dynamic_cast<cOmbe*>(CreateObj(OmId::Shot));
    if (!shot || !shot->Initialize()) {
        return nullptr;
    }
    shot->setPos(from);
    shot->SetSpeed(nullptr, velocity, static_cast<OMBE_TYPE>(type));
    return shot;
}

u32 shotsInFlight() {
    u32 count = 0;
    for (cObj* object : objArray) {
        count += object->objId == OmId::Shot && !object->isReleased() ? 1 : 0;
    }
    return count;
}

// Round the yard, away from the walls, so that they live out their lives: as many as it takes to make `total`.
void keepFlying(u32 total) {
    for (u32 count = shotsInFlight(); count < total; ++count, ++ring) {
        const f32 angle = static_cast<f32>(ring % 16) * kPi / 8;
        const cVec from{std::sin(angle) * 3, 1, std::cos(angle) * 3 - 2, 1};
        const cVec velocity{std::cos(angle) * 0.05f, 0, -std::sin(angle) * 0.05f, 0};
        fire(kFlyingTypes[ring % std::size(kFlyingTypes)], from, velocity);
    }
}

}  // namespace

extern "C" void Rf09Init() {
    for (u32 occurrence = 0;; ++occurrence) {
        const Bytes block = SearchData(Sys.roomPackage, kShotEffectTag, occurrence);
        if (!block) {
            break;
        }
        if (occurrence < std::size(kShotEffects)) {
            EspSys.effDataRegist(kShotEffects[occurrence].type, block);
        }
    }
    frame = 0;
    fired = 0;
    ring = 0;
    script::addContributedCues();
}

extern "C" void Rf09Move() {
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    // The hero stands through all of it, and the test shots are among the 48, so that the room's use of memory stays
    // as it was once the first frame has filled it.
    hero->vital = hero->vitalMax;
    keepFlying(fired >= 2 * kTypes ? kInFlight : kInFlight - 1);
    if (fired >= 2 * kTypes || ++frame % kFireEvery != 0) {
        return;
    }
    const s32 type = static_cast<s32>(fired % kTypes);
    const bool atHero = fired < kTypes;
    const cVec target = atHero ? *hero->pos + cVec{0, 1, 0} : cVec{0, 1, kWallZ};
    const cVec from = atHero ? target + cVec{kRange, 0, 0} : cVec{0, 1, kWallZ - kRange};
    const cVec along = VecUnit(target - from) * kSpeed;
    fire(type, {from.x, from.y, from.z, 1}, along);
    ++fired;
}
