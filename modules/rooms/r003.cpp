// The effect gallery: one effect of each particle class and each emitter kind in turn.
#include "rooms/r003.h"

#include "effect/effect.h"
#include "menu.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "room_script.h"
#include "rooms/gallery_frame.h"

using namespace effect_gallery;

namespace {

constexpr cVec kEye{0, 2.2f, 8};
constexpr cVec kLookAt{0, 1.2f, 0};

u16 exhibit = 0;
u32 frame = 0;
bool exhibitsTakeTurns = true;  // until the player picks one

void clearStage() {
    KillEffectType(eEffDataType::Room, eEspEraseMode::Both);
}

// A turn ends when the player picks or when the frame count reaches kTurnFrames. Once he has
// picked, running out of frames no longer moves on: the same exhibit starts afresh.
void chooseExhibit() {
    const bool back = menu::pressed(Key::Left);
    const bool picked = back || menu::pressed(Key::Right);
    exhibitsTakeTurns &= !picked;
    if (!picked && frame < kTurnFrames) {
        return;
    }
    clearStage();
    // Zero makes R003Move start the effect in this same call.
    frame = 0;
    if (picked || exhibitsTakeTurns) {
        exhibit = (exhibit + (back ? kExhibitCount - 1 : 1)) % kExhibitCount;
    }
}

}  // namespace

extern "C" void R003Init() {
    CamManager.setSubScrCamera();
    pCamWork->position = kEye;
    pCamWork->target = kLookAt;
    pCamWork->rotation = pCamWork->calcRotation(kEye, kLookAt);
}

extern "C" void R003Move() {
    chooseExhibit();
    if (frame == 0) {
        // Exhibits count from 0 and serve as caption numbers too, while the effects are numbered
        // from 1.
        SetEffect(eEffDataType::Room, exhibit + 1, Getplayer());
    } else if (frame == kShownFrames) {
        clearStage();
    }
    ++frame;
    runGalleryFrame(exhibit, kKeysHint);
}
