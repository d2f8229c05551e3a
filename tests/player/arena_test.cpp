// The hero and the bystanders in the whole running game, worked through the controller, in a room with a module.
#include "arena.h"

#include "core/disc/file_names.h"
#include "core/objects/player_place.h"
#include "disc/formats/collision_writer.h"
#include "disc/formats/host_files.h"
#include "disc/formats/placement_writer.h"
#include "disc/sample/sample_disc.h"
#include "enemy/bystander/ema2.h"
#include "enemy/em_manage.h"
#include "enemy/em_wrap.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "support/whole_game.h"

namespace {

using namespace arena;
using platform::kFullTilt;

constexpr RoomId kArena = 0x102;
constexpr RoomId kNextDoor = 0x103;
constexpr u8 kVictim = 0;
constexpr cVec kVictimPlace{5, 0, 10};

// Builds both rooms on top of the sample disc, boots it, and lets the arena run 30 frames before
// handing over the hero. The files must be complete before boot takes them.
pl00& enterArena(WholeGame& game) {
    disc::LevelCollision level;
    level.addRoom({{-15, 0, -15}, {15, 8, 15}});
    disc::ByteWriter heaps;
    heaps.put(disc::SampleRoom().heaps);
    // The victim is there from the start; the latecomer stays out until the module calls his set
    // number.
    const disc::Blob placements = disc::writePlacements({
        {.objId = EmId::StandingBystander, .position = kVictimPlace, .setNo = kVictim},
        {.objId = EmId::Bystander, .position = {-6, 0, 4}, .setNo = kLatecomer, .flags = EmSetFlag::HeldBack},
    });

    disc::FileSet files = sampleFiles();
    files[RoomFileName(kArena, Language::UsEnglish).c_str()] = disc::PackageWriter()
                                                                   .add("RHT", heaps.take())
                                                                   .add("AKT", disc::writeLevelCollision(level))
                                                                   .add("EMS", placements)
                                                                   .build();
    addBareRoom(files, kNextDoor);
    files["dll/Release/r102.rel"] = files["dll/Release/r103.rel"] = disc::readHostFile(ARENA_MODULE);
    game.boot(files);
    game.enterRoom(kArena);
    game.run(30);
    return *Getplayer();
}

TEST(Arena, TheHeroRunsDodgesBurnsHeatAndDies) {
    playWholeGame([](WholeGame& game) {
        pl00& hero = enterArena(game);
        // Takes either kind of action. Chained with &&, the second wait starts only once the first
        // has succeeded, so the order of the actions is tested too.
        const auto reaches = [&](auto action) { return game.runUntil([&] { return hero.isIn(action); }, 400); };

        game.hold({.leftY = kFullTilt});
        game.run(150);
        // The room ends at z = 15, so he is stopped about 0.4 short of the wall.
        EXPECT_NEAR(hero.pos->z, 14.6f, 0.05f);
        game.hold({.rightY = -kFullTilt});
        EXPECT_TRUE(reaches(PlAction::Dodge) && reaches(PlAction::Stand));
        EXPECT_LT(hero.pos->z, 13);

        hero.setPos(kShrine);
        game.run(15);
        game.tap(Button::R2);
        EXPECT_TRUE(game.runUntil([] { return g_HeatSys.heatMode; }, 100));
        // In heat mode the trap's blow costs him the heat and none of his vitality. He is still on
        // the trap afterwards, so the next blow is the one that knocks him down.
        hero.setPos(kTrap);
        EXPECT_TRUE(reaches(PlAction::HeatEnd));
        EXPECT_EQ(hero.vital, hero.vitalMax);

        EXPECT_TRUE(reaches(PlDamageAction::KnockDown) && reaches(PlDamageAction::GetUp));
        EXPECT_TRUE(game.runUntil([&] {
            // Putting him back at every check keeps the trap hitting him, wherever the last fall
            // left him, until his vitality is gone.
            hero.setPos(kTrap);
            return Sys.gameFlags.has(GameFlag::GameOver);
        }));
    });
}

TEST(Arena, BystandersObeyTheModuleAndTheRoomRemembersThem) {
    playWholeGame([](WholeGame& game) {
        pl00& hero = enterArena(game);
        const cEmWrap victim(kVictim), latecomer(kLatecomer);
        const auto punch = [&](const cEmWrap& target) {
            // The target's place is read afresh for each punch, so the hero follows one who has
            // moved.
            hero.setPos(target.getPos() - cVec{0, 0, 1});
            game.tap(Button::Square);
            game.run(8);
        };
        // The victim stops resolving once he is dead. The cap of 100 keeps a failing run from
        // looping forever, and the check below tells the two endings apart.
        for (int presses = 0; victim.resolve() && presses < 100; ++presses) {
            punch(victim);
        }
        EXPECT_FALSE(victim.resolve());

        EXPECT_FALSE(latecomer.resolve());
        hero.setPos(kBell);
        // He is placed at z = 4 and the shelter is at z = 12, so he must run about 7 to come
        // within 1 of it.
        ASSERT_TRUE(game.runUntil([&] { return kelVu0LengthAB(latecomer.getPos(), kShelter) < 1; }));
        punch(latecomer);
        const s32 wounded = latecomer.GetVital();
        EXPECT_LT(wounded, latecomer.GetVitalMax());

        game.enterRoom(kNextDoor);
        EXPECT_EQ(g_EmManage.activeCount, 0);
        game.enterRoom(kArena);
        // The wraps go by set number, so they serve again after the return. The dead victim is not
        // placed a second time, and the latecomer is back with his wound, not at full vitality.
        EXPECT_FALSE(victim.resolve());
        EXPECT_EQ(latecomer.GetVital(), wounded);
    });
}

}  // namespace
