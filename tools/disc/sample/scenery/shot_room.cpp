// Room 0xf09, for tests and `--room f09`: a walled yard with a wall across its north end, where the module fires
// every shot type at the hero and at the wall, then keeps 48 shots in flight. The shots' effect blocks, one for each
// data type that the shot table names, go into the package as "SHT" chunks, which the module registers: the enemies
// that bring them in a full game are not placed here.
#include "disc/formats/effect_writer.h"
#include "disc/formats/image_writer.h"
#include "disc/sample/effects/effect_art.h"
#include "disc/sample/effects/recipe.h"
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/rooms/stage_set.h"
#include "disc/sample/sample_disc.h"
#include "disc/sample/scenery/shot_effects.h"
#include "disc/sample/sound/sample_sound.h"
#include "rooms/rf09.h"

namespace disc {

namespace {

constexpr f32 kHalf = 12;

}  // namespace

void addShotRoom(SampleDisc& disc) {
    SampleRoom& room = disc.room(shotRoom::kRoom);
    room.entries = {{{0, 0, -8}, 0}};
    StageSet set(kAfternoon);
    set.ground(Material::Flagstones, {-kHalf, 0, -kHalf}, {kHalf, 0, kHalf});
    set.piece()
        .solid({-kHalf - 1, 0, -kHalf - 1}, {-kHalf, 4, kHalf + 1})
        .solid({kHalf, 0, -kHalf - 1}, {kHalf + 1, 4, kHalf + 1})
        .solid({-kHalf, 0, -kHalf - 1}, {kHalf, 4, -kHalf})
        .solid({-kHalf, 0, kHalf}, {kHalf, 4, kHalf + 1});
    set.piece()
        .block(Material::Masonry, {-6, 0, shotRoom::kWallZ}, {0, 3, shotRoom::kWallZ + 0.6f})
        .block(Material::Masonry, {0, 0, shotRoom::kWallZ}, {6, 3, shotRoom::kWallZ + 0.6f})
        .solid({-6, 0, shotRoom::kWallZ}, {6, 3, shotRoom::kWallZ + 0.6f});
    set.addTo(room);
    for (const shotRoom::ShotEffects& effects : shotRoom::kShotEffects) {
        room.package.add(shotRoom::kShotEffectTag, shotEffectBlock({&effects.type, 1}));
    }
    // No enemies: the room's bank has their sound memory.
    addRoomSound(disc, shotRoom::kRoom, {.enemyHeapSize = 0x20000});
}

}  // namespace disc
