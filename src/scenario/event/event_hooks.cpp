/*
 * Adjusts models, scenery layers and room objects while particular scenes play. Each function in
 * event_hook hands Event callbacks without captures, so these decide afresh on each call from the
 * cut, the frame, the object id and the saved costume numbers. Some callbacks are given a single
 * actor, others only the time, and two scenes undo their change when they quit. The one piece of
 * shared state is captiveAlive: SetEv61HumanAlive fills it, and both the music loader and event97
 * read it, so it has to be set before that scene starts to load.
 */
#include "scenario/event/event_hooks.h"

#include "core/disc/file_names.h"
#include "core/objects/object_list.h"
#include "core/objects/scroll_layer.h"
#include "object/game_obj.h"
#include "object/model/model_format.h"
#include "scenario/event/event.h"
#include "scenario/event/event_config.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"

namespace {

using Names = std::initializer_list<std::string_view>;

// The cast
constexpr eObjId kHero = 0x600;
constexpr eObjId kHeroDouble = 0x602;
constexpr eObjId kHeroCoat = 0x603;
constexpr eObjId kSecondHero = 0x605;
constexpr eObjId kSecondHeroDouble = 0x607;
constexpr eObjId kHeroine = 0x625;
constexpr eObjId kHeroineProps = 0x626;
constexpr eObjId kHeroineDouble = 0x627;
constexpr eObjId kDefaultCostumeProp = 0x667;

// Event 97: its three characters, and the chest that each has.
constexpr std::array<eObjId, 3> kCaptives{0x2a2, 0x2a3, 0x2a6};
constexpr eObjId kCaptiveChest = 0x3da;
// Indexed like kCaptives. Nothing here resets it after the scene, so it keeps the values of the
// last SetEv61HumanAlive call.
std::array<bool, kCaptives.size()> captiveAlive{true, true, true};

bool isHeroine(const cObj* actor) {
    return actor->objId == kHeroine || actor->objId == kHeroineDouble;
}

bool isHero(const cObj* actor) {
    return actor->objId == kHero || actor->objId == kHeroDouble;
}

void showMeshes(cObj* actor, Names meshes, bool show) {
    for (const std::string_view mesh : meshes) {
        actor->setMeshDisplay(mesh, show);
    }
}

// Shows one of several meshes, or none for an empty name.
void chooseMesh(cObj* actor, std::string_view chosen, Names among) {
    // Every mesh in the list is written on each call, so the result doesn't depend on what was
    // shown before.
    for (const std::string_view mesh : among) {
        actor->setMeshDisplay(mesh, mesh == chosen);
    }
}

// The hero holds something in his closed right hand; his double's is empty.
void closeRightHand(cObj* actor, bool closed) {
    chooseMesh(actor, closed ? "RH_00" : "RH_01", {"RH_00", "RH_01"});
    // Switched together with RH_00, so the held thing never stays behind on an open hand.
    if (actor->objId == kHero) {
        actor->setMeshDisplay("z_QZ_00", closed);
    }
}

void hideHeroineProps(cObj* actor) {
    if (actor->objId == kHeroineProps) {
        showMeshes(actor, {"z_10", "z_05"}, false);
    }
}

// Two layers of scenery show the heroine, one for her first costume and one for the others.
void showHeroineLayers(bool firstCostume, bool otherCostumes) {
    displayScrollLayer(30, firstCostume);
    displayScrollLayer(31, otherCostumes);
}

void hideRoomObjects(Names names, bool hide) {
    for (const std::string_view name : names) {
        // A name that isn't found is skipped, so the list may name objects that are absent from
        // the room.
        if (cGameObj* object = objbaseArray.SearchOM(PackName(name))) {
            object->objFlag.set(ObjFlag::Hidden, hide);
        }
    }
}

// The cut is a template argument so that each instance keeps the callback's four parameters and
// can be registered as it stands. With openRightHand<16>, cut 15 changes nothing and cut 16
// onwards opens the hand.
template <s32 FirstCut>
void openRightHand(cObj* actor, u8, s32 cut, f32) {
    if (cut >= FirstCut && actor->objId == kSecondHero) {
        closeRightHand(actor, false);
    } else if (cut >= FirstCut && actor->objId == kSecondHeroDouble) {
        // For the double only RH_00 is hidden; no open hand is switched on in its place.
        actor->setMeshDisplay("RH_00", false);
    }
}

void loadCaptivesMusic() {
    const auto alive = static_cast<u16>(std::ranges::count(captiveAlive, true));
    // One to three survivors give the codes 0x1001 to 0x1003 and the files ev61_01 to ev61_03.
    // With none alive, no music is requested at all.
    if (alive != 0) {
        Event.setBgmCode(0x1000 + alive);
        Snd.GetBgmData(eBgmPt::Event)->LoadEvName(eBgmPt::Event, DiscPath("ev61_%02d", alive).c_str());
    }
}

}  // namespace

// The arguments follow the order of kCaptives. The loader registered here runs once, in
// cEvent::readModule, where it replaces the usual start of the scene's music, so this call must
// come before that step.
void SetEv61HumanAlive(bool first, bool second, bool third) {
    captiveAlive = {first, second, third};
    Event.setPreLoadFunc(loadCaptivesMusic);
}

namespace event_hook {

void event1() {
    Event.setExtraPlayMoveObj([](cObj* actor, u8, s32, f32) {
        if (actor->objId == kDefaultCostumeProp && CoreSave.getCostumeNo() != 0) {
            actor->objFlag.set(ObjFlag::Hidden);
        }
    });
}

void event2() {
    Event.setExtraPlayMoveObj(openRightHand<16>);
}

void event3() {
    Event.setExtraPlayMoveObj(openRightHand<18>);
}

void event33() {
    Event.setExtraPlayMoveObj([](cObj* actor, u8, s32, f32) {
        if (actor->objId == kHeroCoat && (CoreSave.getCostumeNo() == 4 || CoreSave.getCostumeNo() == 5)) {
            actor->objFlag.set(ObjFlag::Hidden);
        }
    });
}

void event50() {
    // The layers are written only at the start of cuts 0 and 4 and keep their state in between.
    Event.setExtraPlayMove([](s32 cut, f32 frame) {
        if (frame == 0 && (cut == 0 || cut == 4)) {
            showHeroineLayers(false, false);
        }
    });
}

void event51() {
    Event.setExtraPlayMove([](s32 cut, f32 frame) {
        if ((cut == 0 && frame == 0) || (cut == 13 && frame == 101)) {
            showHeroineLayers(false, false);
        }
    });
    Event.setExtraPlayMoveObj([](cObj* actor, u8, s32 cut, f32) {
        if (isHero(actor)) {
            closeRightHand(actor, cut <= 10);
            // Up to cut 10 neither left-hand mesh is written here, so the left hand stays as it
            // was.
            if (cut > 10) {
                chooseMesh(actor, "LH_01", {"LH_00", "LH_01"});
            }
        } else if (isHeroine(actor)) {
            // Cuts 0 and 1 show LH_01 and cuts 2 to 7 show LH_00. From cut 8 the empty name hides
            // both, and on kHeroine herself LH_02 takes their place.
            chooseMesh(actor, cut <= 1 ? "LH_01" : cut <= 7 ? "LH_00" : "", {"LH_00", "LH_01"});
            if (actor->objId == kHeroine) {
                actor->setMeshDisplay("LH_02", cut >= 8);
            }
        }
        // Stands outside the chain above because the props are an object with an id of their own,
        // which neither test matches.
        hideHeroineProps(actor);
    });
}

void event52() {
    Event.setExtraPlayMove([](s32 cut, f32 frame) {
        // Both layers go off at the start of cuts 14 and 23, right after the cuts that switch one
        // on, so the heroine's layer is visible for cuts 13 and 22 alone.
        if (frame == 0 && (cut == 0 || cut == 14 || cut == 23)) {
            showHeroineLayers(false, false);
        } else if (frame == 0 && (cut == 13 || cut == 22)) {
            const bool firstCostume = CoreSave.GetMeraneCostumeNo() == 0;
            showHeroineLayers(firstCostume, !firstCostume);
        }
    });
    Event.setExtraPlayMoveObj([](cObj* actor, u8, s32 cut, f32) {
        if (isHero(actor)) {
            closeRightHand(actor, cut >= 13);
            chooseMesh(actor, cut >= 13 ? "LH_02" : "LH_01", {"LH_00", "LH_01", "LH_02"});
        }
        hideHeroineProps(actor);
    });
}

void event76() {
    Event.setExtraPlayMoveObj([](cObj* actor, u8, s32 cut, f32 frame) {
        if (isHeroine(actor)) {
            // The span runs from the start of cut 6 into cut 8: frame 16 of cut 8 still counts,
            // frame 17 doesn't.
            const bool open = cut == 6 || cut == 7 || (cut == 8 && frame < 17);
            chooseMesh(actor, open ? "LH_01" : "LH_00", {"LH_00", "LH_01"});
        }
    });
}

void event94() {
    Event.setExtraPlayMove([](s32 cut, f32) { displayScrollLayer(22, cut != 3); });
}

void event96() {
    // Done at once and not in a per-frame callback, as the object only has to be hidden once; the
    // quit callback must list the same names to bring it back.
    hideRoomObjects({"Handcart"}, true);
    Event.setExtraPlayQuit([](s32) { hideRoomObjects({"Handcart"}, false); });
}

void event97() {
    Event.setExtraPlayMoveObj([](cObj* actor, u8 instance, s32, f32) {
        // A chest is matched to its character by its instance number, a character by its place in
        // kCaptives. For any other object find returns the end, which makes the index 3, and the
        // size test below rejects it. That test must therefore come before captiveAlive is read.
        const std::size_t captive =
            actor->objId == kCaptiveChest ? instance : std::ranges::find(kCaptives, actor->objId) - kCaptives.begin();
        if (captive < captiveAlive.size() && !captiveAlive[captive]) {
            actor->objFlag.set(ObjFlag::Hidden | ObjFlag::Suspended);
        }
    });
}

void event123() {
    hideRoomObjects({"k03", "tu06"}, true);
    Event.setExtraPlayQuit([](s32) { hideRoomObjects({"k03", "tu06"}, false); });
}

void event138() {
    Event.setExtraPlayMoveObj([](cObj* actor, u8, s32 cut, f32 frame) {
        if (isHeroine(actor)) {
            actor->setMeshDisplay("LH_02", false);
            // Before cut 3 neither of these two meshes is touched. LH_00 then shows for the first
            // ten frames of cut 3, and LH_01 from there to the end.
            if (cut >= 3) {
                chooseMesh(actor, cut == 3 && frame < 10 ? "LH_00" : "LH_01", {"LH_00", "LH_01"});
            }
        } else if (actor->objId == kHeroineProps && cut >= 2) {
            chooseMesh(actor, "z_10", {"z_10", "z_05"});
        }
    });
}

}  // namespace event_hook
