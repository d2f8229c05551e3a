/*
 * Builds an event of three camera cuts, on the hostess, the fire pit and the shrine, and returns
 * it as a blob. The actors are registered first, as the motions refer to them by the numbers this
 * yields. Motions and cues name no cut, so each call follows the cut it belongs to.
 */
#include "core/flow/resident_data.h"
#include "disc/formats/event_writer.h"
#include "disc/sample/rooms/places.h"
#include "enemy/bystander/bystander_motions.h"
#include "player/pl_motions.h"
#include "render/filter/filter_format.h"
#include "rooms/r102.h"
#include "sound/music/room_music_table.h"

namespace disc {

Blob welcomeScene() {
    using namespace street;
    // Each cut and its camera shot share this length, so that the move ends with the cut; the
    // three make 330 frames.
    constexpr u16 kFrames = 110;
    constexpr cVec kHeroPlace{-0.3f, 0, 8.4f};
    constexpr cVec kEyeLevel{0, 1.4f, 0};

    EventWriter scene;
    const u8 hero = scene.actor({.id = kHeroId});
    const u8 hostess = scene.actor({.id = kHostessId});
    const auto loop = [&](u8 actor, MotionWords words, const Stance& at) {
        scene.play({.actor = actor,
                    .flags = ActorCutFlag::Loop,
                    .motionWord = static_cast<u16>(words.motion),
                    .pos = FileVec::from(at.pos),
                    .yaw = at.heading});
    };

    // Both ends aim at one point, 1.4 above the hostess's place, so only the eye moves: 0.7 along
    // z and 0.1 down.
    scene.cut({.frames = kFrames, .message = kGreeting},
              writeCameraShot(kFrames, {{0.45f, 1.75f, 6}, kHostess.pos + kEyeLevel, 32},
                              {{0.45f, 1.65f, 6.7f}, kHostess.pos + kEyeLevel, 32}));
    scene.cue(0, BgmCue{.request = Bgm::Scene});
    loop(hero, PlMotion::Stand, {kHeroPlace, 0.3f});
    loop(hostess, Ema2Motion::Thank, kHostess);

    scene.cut({.frames = kFrames, .message = kAboutCoals},
              writeCameraShot(kFrames, {kFirePit + cVec{-2.6f, 1.2f, -4.2f}, kFirePit + V0101 * 0.6f},
                              {kFirePit + cVec{-0.5f, 1.4f, -4.6f}, kFirePit + V0101 * 0.6f}));
    loop(hostess, Ema2Motion::Stand, kHostess);

    scene.cut({.frames = kFrames, .message = kAboutShrine},
              writeCameraShot(kFrames, {kShrinePlace + cVec{3.5f, 2, -4}, kShrinePlace + V0101},
                              {kShrinePlace + cVec{2, 1.5f, -2.6f}, kShrinePlace + V0101}));
    scene.cue(0, FilterCue{.effects = base::toNumber(FilterEffect::EventBlur), .blurStart = 700, .blurEnd = 3000});
    return scene.build();
}

}  // namespace disc
