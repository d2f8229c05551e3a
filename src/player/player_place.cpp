/*
 * Creates and places the hero, and saves and restores his position, rotation and heat gauge.
 * `CreatePlayer` waits for his data, constructs and initialises him, and ends in `PlacePlayer`,
 * which reads the arrival point and angle from `Sys`. The check-point pair works on the global
 * `PlayerCheckPoint` and, like `setPlayerPos`, copes with there being no hero.
 */
#include "player/player_place.h"

#include "collision/level/level_query.h"
#include "core/disc/file_names.h"
#include "core/flow/resident_data.h"
#include "core/memory/heap.h"
#include "core/objects/object_manager.h"
#include "core/task/task.h"
#include "platform/kernel/log.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "player/pl01.h"
#include "render/camera/cam_manager.h"
#include "scenario/progress/core_save.h"

PLAYER_CHECK_POINT PlayerCheckPoint;

namespace {

constexpr f32 kEntryLift = 0.2f;
constexpr f32 kEntryProbeDepth = 5;
constexpr f32 kGroundProbeLift = 0.5f;
constexpr f32 kGroundProbeDepth = 20;

// Looks straight down from `top` to `bottom`, at floor surfaces only; an empty result means no
// floor, and each caller picks its own fallback height.
std::optional<f32> floorBetween(const cVec& point, f32 top, f32 bottom) {
    cVec hit;
    const LineQuery floors{.hitPos = &hit, .categories = SurfaceCategory::Floor};
    return ChkLine({point.x, top, point.z}, {point.x, bottom, point.z}, floors) ? std::optional(hit.y) : std::nullopt;
}

// A check point may have come from a damaged save.
cVec finiteVector(const f32 (&v)[3]) {
    return {base::saturate(v[0]), base::saturate(v[1]), base::saturate(v[2])};
}

// Tests the causes in the order in which they depend on each other, so the message names the first
// thing that went wrong.
[[noreturn]] void failWithoutHero() {
    const DiscPath roomFile = RoomFileName(Sys.currentRoom, Sys.language);
    const DiscPath heroFile = FileNameFromObjId(HeroFileId(CoreSave.getCostumeNo()));
    if (!Sys.roomPackage) {
        // The fault may as well lie with the door that led here.
        platform::fatal("room %x, entered from %s: %s is missing or too large", Sys.currentRoom,
                        RoomFileName(Sys.prevRoom, Sys.language).c_str(), roomFile.c_str());
    }
    if (!ResidentData[0]) {
        platform::fatal("room %x: the hero's file %s is missing", Sys.currentRoom, heroFile.c_str());
    }
    platform::fatal("room %x: no hero: the \"RHT\" chunk of %s is missing or leaves no room for him, or %s is damaged",
                    Sys.currentRoom, roomFile.c_str(), heroFile.c_str());
}

}  // namespace

void CreatePlayer() {
    // The start room's hero skips the wait for data, `Initialize` and the placing.
    if (Sys.currentRoom == kStartRoom) {
        Sys.player = MemDefalutHeapPtr->create<pl00>();
        return;
    }
    AwaitGameFlag(GameFlag::HeroDataLoaded);
    Sys.player = static_cast<pl00*>(CreateObj(kHeroId));
    if (!Sys.player || !Sys.player->Initialize()) {
        failWithoutHero();
    }
    PlacePlayer();
}

void PlacePlayer() {
    pl00& hero = *Getplayer();
    Sys.eventFlags.clear(EventFlag::ArrivedByDoor);
    Sys.debug.start.clear(StartFlag::SkipMap);

    // The lift lets a floor level with the arrival point, or just above it, still be met. With
    // `nextPos.y` at 10 the probe runs from 10.2 to 5.2; if it finds nothing, he stays at 10.2.
    cVec entry = Sys.nextPos + cVec{0, kEntryLift, 0};
    entry.y = floorBetween(entry, entry.y, entry.y - kEntryProbeDepth).value_or(entry.y);
    hero.pos->setXYZ(entry);
    hero.rot.setXYZ({0, Sys.nextAngle, 0});
    // Without this, the way from his old place would count as movement.
    hero.prevPos = entry;
    MtxSetTransVec(hero.localMatrix, entry);
    // `calcParts` needs the finished world matrix, so translation and rotation go in first.
    MtxInitTransVec(hero.worldMatrix, entry);
    MtxMulRotVec(hero.worldMatrix, hero.worldMatrix, hero.rot, hero.rotOrder);
    hero.calcParts();
    CamManager.plCamera.SetNormalZoomOutMode(nullptr, false);
}

void setPlayerPos(const cVec& position, f32 angle) {
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    hero->setPos(position);
    hero->setRot({0, angle, 0});
    MtxSetTransVec(hero->localMatrix, position);
    if (hero->costumePart) {
        hero->costumePart->swingFlag.set(SwingFlag::Reseat);
    }
}

f32 GetGroundHeight(const cVec& point) {
    return floorBetween(point, point.y + kGroundProbeLift, point.y - kGroundProbeDepth).value_or(point.y);
}

// A check point may be taken or restored at room release, when the hero has already gone.
void SetPlayerCheckPoint(const cVec* position, const cVec* rotation) {
    const pl00* hero = Getplayer();
    // The argument counts first, then the hero's own value, then `V0001`.
    const cVec& place = position ? *position : hero ? *hero->pos : V0001;
    const cVec& angles = rotation ? *rotation : hero ? hero->rot : V0001;
    PlayerCheckPoint = {.position = {place.x, place.y, place.z},
                        .rotation = {angles.x, angles.y, angles.z},
                        .heatGauge = g_HeatSys.heatGage,
                        .heatGaugeMax = g_HeatSys.heatGageMax};
}

void GetPlayerCheckPoint() {
    const PLAYER_CHECK_POINT& saved = PlayerCheckPoint;
    if (pl00* hero = Getplayer()) {
        hero->pos->setXYZ(finiteVector(saved.position));
        hero->prevPos.setXYZ(*hero->pos);
        hero->rot.setXYZ(finiteVector(saved.rotation));
    }
    // The heat gauge is restored even when no hero is there.
    g_HeatSys.SetHeatGageMax(saved.heatGaugeMax);
    g_HeatSys.SetHeatGage(base::saturate(saved.heatGauge));
}
