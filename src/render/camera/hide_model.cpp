/*
 * Casts a few segments from the watched point to the camera each frame and hides what they cross.
 * Update() first shows what the last frame hid, then picks the segments by camera class and passes
 * them to hideAlong(). Background models are hidden mesh by mesh and remembered in `hidden_`;
 * objects only get a flag, which is cleared on all of them at the next update. The sound test at
 * the end uses the same walk over surfaces but hides nothing.
 */
#include "render/camera/hide_model.h"

#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "object/model/mesh.h"
#include "object/placed/obj_scroll.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/scroll_array.h"
#include "roomobj/om_base.h"

HideModelMgr HideModelMgr::g_Singleton;

namespace {

// Of one segment; what lies beyond them stays visible.
constexpr u32 kMaxCrossings = 8;

// Heroes, enemies, and room and stage objects; not scenery or the figures of event scenes.
template <typename Visit>
void forEachHideable(Visit visit) {
    for (cObj* const object : objbaseArray) {
        const eObjId id = object->objId;
        if (id < 0x100 || id == 0x1ff || id > 0x5ff) {
            continue;
        }
        // An id in the range does not prove the type, so the cast decides.
        if (auto* const hideable = dynamic_cast<cGameObj*>(object)) {
            visit(*hideable);
        }
    }
}

void hide(cGameObj& object) {
    object.emFlag.set(EmFlag::ClippedThisFrame);
}

void showObjects() {
    forEachHideable([](cGameObj& object) { object.emFlag.clear(EmFlag::ClippedThisFrame); });
}

void setShown(const cModel& model, bool shown) {
    for (MESH_WORK& mesh : model.meshes()) {
        mesh.setDisplay(shown);
    }
}

// Calls `visit` with each surface that the segment crosses.
template <typename Visit>
void forEachSurfaceOn(const cVec& start, const cVec& end, Flags<SurfaceKind> ignore, Visit visit) {
    std::array<AK_HIT_INFO*, kMaxCrossings> surfaces{};
    u32 count = 0;
    // With `nearest` off the query reports the surfaces along the whole segment, not just the
    // first. The span below needs a count of at most kMaxCrossings.
    ChkLine(start, end, {.ignore = ignore, .hits = surfaces, .hitCount = &count, .nearest = false});
    for (const AK_HIT_INFO* const surface : std::span(surfaces).first(count)) {
        visit(*surface);
    }
}

template <typename Visit>
void forEachModelOf(const AK_HIT_INFO& surface, Visit visit) {
    for (u32 i = 0; i < surface.modelLinks; ++i) {
        if (objScroll* const model = g_CollScr.GetLinkedModel(surface.firstLink + i)) {
            visit(*model);
        }
    }
}

void hideObjectsOf(const AK_HIT_INFO& surface) {
    for (u32 i = 0; i < surface.objectLinks; ++i) {
        // A surface's object links follow its model links. With firstLink 10, modelLinks 2 and
        // objectLinks 1, the models are at 10 and 11 and the object group at 12. Every hideable
        // object with the group's key is hidden.
        const u64 key = g_CollScr.GetGroupLink(surface.firstLink + surface.modelLinks + i).key();
        forEachHideable([&](cGameObj& object) {
            if (object.placementKey == key) {
                hide(object);
            }
        });
    }
}

bool isDoor(const cGameObj& object) {
    const ObjKind kind = KindOf(object.objId);
    const auto* const roomObject = dynamic_cast<const cOmBase*>(&object);
    return (kind == ObjKind::RoomObject || kind == ObjKind::StageObject) && roomObject &&
           roomObject->omAttr.has(OmAttr::OM_AT_DOOR);
}

void hideDoorsOn(const cSegment& segment) {
    std::array<cGameObj*, kMaxCrossings> owners{};
    u32 count = 0;
    // This query asks for the owners of what is hit instead of level surfaces. Owners that are not
    // doors are left alone here.
    ChkLine(segment.start, segment.end, {.objects = owners, .objectCount = &count, .nearest = false});
    for (cGameObj* const owner : std::span(owners).first(count)) {
        if (isDoor(*owner)) {
            hide(*owner);
        }
    }
}

// A level vector of length 1 at right angles to `direction`, so callers can scale it in world
// units. A vertical `direction` has no such side.
cVec sidewaysOf(const cVec& direction) {
    return VecUnit(VecCross(direction, V0101));
}

// The line of sight, a shorter one turned to each side, and one past each shoulder.
std::array<cSegment, 5> linesFromHero(const pl00& hero) {
    const cVec chest = *hero.pos + V0101 * 1.2f;
    const cVec eye = CamManager.plCamera.position + V0101 * 0.2f;
    const cVec side = sidewaysOf(eye - chest);
    // The turned lines swing 18 degrees about the vertical through the chest and cover 5/7 of the
    // way: with the eye 3.5 away they end after 2.5.
    const auto turned = [&](f32 angle) {
        cVec reach;
        VecRotY(reach, (eye - chest) * (5.0f / 7), angle);
        return cSegment{chest, chest + reach};
    };
    return {{{chest, eye},
             turned(-kPi / 10),
             turned(kPi / 10),
             {chest + side * 0.35f, eye + side * 0.45f},
             {chest - side * 0.35f, eye - side * 0.45f}}};
}

std::array<cSegment, 3> linesFromTarget(const cCamera& camera) {
    const cVec& from = camera.target;
    const cVec& to = camera.position;
    const cVec side = sidewaysOf(to - from) * 0.5f;
    return {{{from, to}, {from + side, to + side}, {from - side, to - side}}};
}

}  // namespace

void HideModelMgr::Setup() {
    // Turns the names in the collision data into references to background models. Until this has
    // run, forEachModelOf() cannot rely on the links.
    g_CollScr.ResolveLinks([](u64 name) { return ObjRef(scrArray.SearchScroll(name)); });
    ClearHiddenModelList();
}

void HideModelMgr::Update() {
    // Returns before anything is shown again, so what is hidden now stays hidden for as long as
    // the flag is set.
    if (Sys.objFlags.has(StopFlag::ModelHiding)) {
        return;
    }
    // Showing comes before the new search, so a model that no longer stands in the way reappears,
    // and one that still does is hidden again within the same call.
    for (const objScroll* const model : hidden_) {
        if (model) {
            setShown(*model, true);
        }
    }
    showObjects();
    ClearHiddenModelList();

    // Only the player camera is tied to the hero; for the others the line starts at the camera's
    // own target. With the player camera and no hero, nothing is hidden.
    if (!CamManager.isCk_CamClass(CamClass::Player)) {
        hideAlong(linesFromTarget(*pCamWork));
    } else if (const pl00* const hero = Getplayer()) {
        hideAlong(linesFromHero(*hero));
    }
}

void HideModelMgr::hideAlong(std::span<const cSegment> segments) {
    for (const cSegment& segment : segments) {
        forEachSurfaceOn(segment.start, segment.end, {}, [&](const AK_HIT_INFO& surface) {
            forEachModelOf(surface, [&](objScroll& model) { hideModel(model); });
            hideObjectsOf(surface);
        });
        hideDoorsOn(segment);
    }
    // Objects marked HideBeforeCamera are tested by their own box, so they need no link from a
    // level surface. One pass takes all the segments together.
    forEachHideable([&](cGameObj& object) {
        if (object.emFlag.has(EmFlag::HideBeforeCamera) && object.box.hitSegments(object.worldMatrix, segments)) {
            hide(object);
        }
    });
}

// A model that does not fit in the list stays visible, since nothing would show it again.
void HideModelMgr::hideModel(objScroll& model) {
    // Stops at the model's own entry or at the first empty one, so a model crossed by several
    // segments takes one of the 32 places.
    const auto entry = std::ranges::find_if(hidden_, [&](objScroll* listed) { return !listed || listed == &model; });
    if (entry != hidden_.end()) {
        *entry = &model;
        setShown(model, false);
    }
}

// `hidden_` keeps its entries, which the next update that is not stopped shows once more and
// drops.
void HideModelMgr::ResetHiddenModels() {
    for (const cObj* const model : scrArray) {
        setShown(*model, true);
    }
    showObjects();
}

bool ChkScrollOcclusion(std::span<objScroll* const> models, const cVec& start, const cVec& end) {
    constexpr auto kSoundPasses =
        SurfaceKind::Barrier | SurfaceKind::SoundPasses | SurfaceKind::Vaultable | SurfaceKind::Ledge;
    // Without a null entry the whole span counts.
    const std::span listed(models.begin(), std::ranges::find(models, nullptr));
    bool occluded = false;
    forEachSurfaceOn(start, end, kSoundPasses, [&](const AK_HIT_INFO& surface) {
        // A surface without model links always muffles. One with links does so if any linked model
        // is not listed: for models A and B and a list of only A, B makes the result true.
        occluded |= surface.modelLinks == 0;
        forEachModelOf(surface, [&](objScroll& model) { occluded |= std::ranges::count(listed, &model) == 0; });
    });
    return occluded;
}
