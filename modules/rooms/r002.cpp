// The rendering gallery: a walk past every way of drawing a mesh, under three lightings and each screen filter.
#include "rooms/r002.h"

#include "core/objects/object_manager.h"
#include "menu.h"
#include "object/placed/obj_simple.h"
#include "player/pl00.h"
#include "render/filter/filter.h"
#include "render/light/world_light.h"
#include "render/scroll_array.h"
#include "room_script.h"
#include "rooms/gallery_frame.h"

using namespace gallery;

namespace {

constexpr u32 kFilterCount = std::size(kFilters);
constexpr u32 kFramesPerFilter = 120;
constexpr s32 kLightFadeFrames = 20;

std::array<ObjRef<cObjSimple>, kModelCount> models;
u32 lighting = kDay;
u32 filter = 0;
u32 filterFrames = 0;
bool filtersTakeTurns = true;  // until the player picks one

void placeModels() {
    for (u16 exhibit = 0; exhibit < kModelCount; ++exhibit) {
        auto* model = dynamic_cast<cObjSimple*>(CreateEventObj(kModelsId));
        if (!model) {
            return;
        }
        model->SetPackIndex(exhibit);
        if (!model->Initialize()) {
            // A model that fails to initialise is given back and only its own place stays empty,
            // whereas a failed creation above ends the whole placing.
            ReleaseObj(model);
            continue;
        }
        model->pos->setXYZ(placeOf(exhibit));
        if (exhibit == kTranslucentModel) {
            model->objFlag.set(ObjFlag::Translucent);
            model->alpha() = 0.5f;
        }
        models[exhibit] = model;
    }
}

void chooseFilter() {
    const bool back = menu::pressed(Key::Left);
    filtersTakeTurns &= !back && !menu::pressed(Key::Right);
    // The frame counter advances only while the filters take turns, as the && stops short of it
    // otherwise; the filter then changes on every 120th frame.
    if (menu::pressed(Key::Left | Key::Right) || (filtersTakeTurns && ++filterFrames % kFramesPerFilter == 0)) {
        // Adding the count less one steps back without the unsigned value going below 0: from 0,
        // (0 + 9) % 10 gives 9.
        filter = (filter + (back ? kFilterCount - 1 : 1)) % kFilterCount;
    }
    cFilter_tag.params.effects = kFilters[filter].effects;
}

void chooseLighting() {
    if (!menu::pressed(Key::Up | Key::Down) || World_light_work.isFading()) {
        return;
    }
    const bool wasNight = lighting == kNight;
    lighting = (lighting + (menu::pressed(Key::Up) ? 1 : kLightingCount - 1)) % kLightingCount;
    World_light_work.startLightFade(lighting, kLightFadeFrames);
    // Only a change into or out of night touches the scroll array's darkening; going between day
    // and sunset leaves it alone. The counter starts at 0 on the way into night and at 20 on the
    // way out.
    if (wasNight || lighting == kNight) {
        scrArray.darkened = !wasNight;
        scrArray.fadeLength = kLightFadeFrames;
        scrArray.fadeCounter = wasNight ? kLightFadeFrames : 0;
    }
}

// Names the pair that is next in the hero's way.
void drawExhibitNames() {
    constexpr f32 kY = 390;
    const pl00& hero = *Getplayer();
    const f32 northward = kelVu0Cos(hero.rot.y);
    // Measured from a point up to one unit ahead of the hero, so turning round can change the
    // pair. The clamp keeps it within 0 to 9, and so the text numbers below among the 20 captions.
    const s32 pair = std::clamp(base::toInt((hero.pos->z + northward) / kPairPitch + 0.5f), 0, kExhibitCount / 2 - 1);
    menu::drawBand(kY, 30, 600, menu::kShade, kFlatPriority);
    for (const s32 side : {0, 1}) {
        // The even exhibit stands at positive x, on the left of a hero who faces positive z; when
        // he faces the other way, the two names change sides.
        const bool onLeft = (side == 0) == (northward > 0);
        menu::drawText(Message.getRoomMessNo(static_cast<u16>(2 * pair + side)), onLeft ? 120 : 392, kY,
                       menu::Anchor::Centre, 0.7f, 1);
    }
}

}  // namespace

extern "C" void R002Init() {
    script::start(placeModels);
}

extern "C" void R002Move() {
    for (cObjSimple* model : models) {
        if (model) {
            model->rot.y = Adjust_theta(model->rot.y + 0.03f);
        }
    }
    chooseFilter();
    chooseLighting();
    drawExhibitNames();
    runGalleryFrame(static_cast<u16>(kFilterNames + filter), kKeysHint);
}
