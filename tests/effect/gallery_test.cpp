/*
 * Plays the whole game up to its effect gallery and judges the effects by what they draw and by
 * what they leave in the pools. Apart from the check of the exhibit table, the test bodies run
 * inside playWholeGame, enter a room and then alternate input or direct calls with game.run, so
 * that frames pass between a cause and its check. Pictures are compared through changedPixels,
 * leftovers through resourcesInUse. The core effects are tried in other rooms, with the hero as
 * their owner or as the one who sets them off.
 */
#include "rooms/r003.h"

#include <set>

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "disc/formats/image_writer.h"
#include "disc/sample/effects/exhibits.h"
#include "disc/sample/effects/motion_effects.h"
#include "disc/sample/figure/human.h"
#include "effect/core/esp_pool.h"
#include "effect/emitter/emitter_pool.h"
#include "effect/esp_sys.h"
#include "enemy/enemy_effects.h"
#include "player/pl00.h"
#include "player/pl_effects.h"
#include "player/player_place.h"
#include "render/light/world_light.h"
#include "rooms/r102.h"
#include "support/game_test.h"
#include "support/stage.h"
#include "support/whole_game.h"
#include "ui/subscreen/sub_scr.h"

namespace {

using namespace effect_gallery;

constexpr RoomId kGallery = 0x003;

void enterGallery(WholeGame& game) {
    game.boot(sampleFiles());
    game.enterRoom(kGallery, kHeroPlace, 0.5f);
    game.run(10);
}

// One tuple holds all the counts, so two moments can be compared as a whole, and its ordering lets
// it go into a std::set.
auto resourcesInUse() {
    return std::tuple(EspPool.liveCount(), EmitterPool.liveCount(), EffectHeap.usedBytes(),
                      World_light_work.getLightCount(), objArray.size());
}

// Between the captions.
int changedPixels(const Picture& a, const Picture& b) {
    int count = 0;
    // Rows 60 to 399 are compared. Both pictures share one index, so they need the same width and
    // at least 400 rows.
    for (int i = 60 * a.width; i < 400 * a.width; ++i) {
        // Only green is looked at. The casts to int let the difference go below zero before
        // std::abs: greens of 100 and 109 count as changed, 100 and 108 do not.
        count += std::abs(static_cast<int>(a.pixels[i] >> 8 & 0xff) - static_cast<int>(b.pixels[i] >> 8 & 0xff)) > 8;
    }
    return count;
}

TEST(EffectGallery, HasEveryClassAndEmitterKind) {
    std::set<eEspId> classes;
    std::set<EmitterKind> kinds;
    // Only the first emitter of an exhibit counts, so a class that appears just in a later record
    // would be missed.
    for (const disc::Exhibit& exhibit : disc::exhibits()) {
        classes.insert(exhibit.emitters[0].espId);
        kinds.insert(exhibit.emitters[0].emitterKind);
    }
    EXPECT_EQ(classes.size(), 29);
    EXPECT_EQ(kinds.size(), 4);
}

TEST(EffectGallery, EachExhibitChangesThePicture) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game);
        // Without his breathing, only the effect changes it.
        Sys.objFlags.set(StopFlag::Hero);
        KillEffectType(eEffDataType::Room, eEspEraseMode::Both);
        game.run(5);
        // This one picture is the reference for every turn, so nothing but the effects may change
        // after it.
        const Picture empty = game.photograph();
        for (u16 turn = 1; turn <= kExhibitCount; ++turn) {
            // The first tap leads from exhibit 0 to exhibit 1. The remainder brings the last turn,
            // kExhibitCount, back to 0, so the first exhibit is photographed last.
            const u16 exhibit = turn % kExhibitCount;
            game.tap(Button::Right);
            game.run(11);
            const Picture picture = game.photograph();
            savePicture(picture, "effect_" + std::to_string(exhibit));
            EXPECT_GT(changedPixels(empty, picture), 50) << disc::exhibits()[exhibit].name;
        }
    });
}

TEST(EffectGallery, ExhibitsTakeTurnsAndLeaveNothingBehind) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game);
        Sys.objFlags2.set(HideFlag::Hero | HideFlag::Scenery);  // their packets would take most of the time
        const auto stageIsEmpty = [] { return EspPool.liveCount() + EmitterPool.liveCount() == 0; };
        std::set<u16> shown;
        std::set<decltype(resourcesInUse())> leftOver;
        for (u16 turn = 0; turn < kExhibitCount; ++turn) {
            // Waiting for the stage to fill comes before waiting for it to empty; otherwise the
            // pause between two turns would pass for the end of a turn.
            ASSERT_TRUE(game.runUntil(std::not_fn(stageIsEmpty), kTurnFrames));
            EmitterPool.forEachLive([&](const espEmitter& emitter) { shown.insert(emitter.origin.effectId); });
            ASSERT_TRUE(game.runUntil(stageIsEmpty, kTurnFrames));
            game.run(3);
            // No baseline is taken: the turns are compared with each other. Equal tuples fall
            // together in the set, while a turn that kept even one light or byte more would add a
            // second entry.
            leftOver.insert(resourcesInUse());
        }
        EXPECT_EQ(shown.size(), kExhibitCount);
        EXPECT_THAT(leftOver, testing::SizeIs(1));
    });
}

TEST(EffectGallery, TheBrazierBurnsWhileTheHeroIsNear) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game);
        const auto flames = [] {
            int count = 0;
            EspPool.forEachActive([&](espBase& esp) { count += esp.origin.dataType == eEffDataType::AreaDriven; });
            return count;
        };
        // Going away and coming back twice shows that the flames stop and that they can start
        // again.
        for (const bool near : {false, true, false, true}) {
            setPlayerPos(near ? kBrazier + V0011 : kHeroPlace, 0);
            game.run(10);
            EXPECT_EQ(flames() != 0, near);
        }
        // The last step of the loop left the hero near, so it is the cleared mask, not distance,
        // that must put the flames out.
        EspSys.sstSetMask = 0;
        game.run(2);
        EXPECT_EQ(flames(), 0);
    });
}

void startEveryExhibit(WholeGame& game, cObj* owner) {
    for (eEffId id = 1; id <= kExhibitCount; ++id) {
        // ASSERT_TRUE leaves this helper only: after a failed start the remaining effects and the
        // 12 frames are skipped, but the calling test goes on.
        ASSERT_TRUE(SetEffect(eEffDataType::Room, id, owner));
    }
    game.run(12);
}

// In these two, the sanitizer is the judge.
TEST(EffectGallery, AnOwnerCanGoInTheMiddleOfEveryEffect) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game);
        const Bytes model =
            loadBlob(disc::writeModel({{"body", {disc::Surface().box({}, V1111)}}}, disc::humanSkeleton()));
        Actor& owner = Actor::create(model, loadBlob(disc::writeTm3({{disc::Image(8, 8)}})), {});
        startEveryExhibit(game, &owner);
        // The owner goes while the effects still run. The frames after it give any of them that
        // kept the pointer the chance to use it; below, only its address is compared.
        ReleaseObj(&owner);
        game.run(10);
        EmitterPool.forEachLive(
            [&](const espEmitter& emitter) { EXPECT_NE(emitter.origin.killOwner, &owner) << emitter.origin.effectId; });
    });
}

TEST(EffectGallery, CanBeLeftInTheMiddleOfEveryEffect) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game);
        startEveryExhibit(game, Getplayer());
        game.enterRoom(0x100);
        EXPECT_EQ(World_light_work.Get_LightData2(0xffff, nullptr), nullptr);
        game.enterRoom(kGallery, kHeroPlace);
        // The effects are started afresh, so that the second way out, by START, also meets them in
        // mid-life.
        startEveryExhibit(game, Getplayer());
        game.tap(Button::Start);
        EXPECT_TRUE(game.runUntilPlaying(kStartRoom));
    });
}

TEST(CoreEffects, EachOneThatTheHeroAsksForStarts) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x100, {0, 0, -6});
        game.run(20);
        using enum PlEffect;
        for (const PlEffect effect :
             {Hurt,         Stars,          DodgeRight,    DodgeLeft, Dash,       DodgeBack,    HeatAura,
              ReadyAura,    Charge,         ChargeRelease, Landing,   NormalAura, ChargeAttack, ChargeAttackRelease,
              Spark,        GreatCharge,    Burn,          PowerUp,   TargetMark, GreatRelease, HeatAuraOdd,
              ReadyAuraOdd, GiantTargetMark}) {
            const eEffId id = base::toNumber(effect);
            // These two are started without an owner, the others on the hero.
            const bool free = effect == Hurt || effect == Spark;
            ASSERT_TRUE(SetEffect(eEffDataType::Core, id, free ? nullptr : Getplayer())) << id;
            game.run(2);
            EXPECT_NE(EspPool.liveCount(), 0) << id;
            // The pool is counted as a whole, so this effect has to be gone before the next one
            // starts, or its particles would answer for the next.
            KillEffectType(eEffDataType::Core, eEspEraseMode::Both);
            game.run(4);
        }
    });
}

bool isRunning(eEffDataType type, eEffId id) {
    bool found = false;
    EspPool.forEachActive([&](espBase& esp) { found |= esp.origin.is(type, id); });
    return found;
}

// Holds the world still, and looks at it with the effect and without.
int pixelsOfEffect(WholeGame& game, eEffDataType type, eEffId id) {
    using enum StopFlag;
    // std::exchange stops the world and keeps the old flags in one step; they are put back before
    // the pictures are compared.
    const auto running =
        std::exchange(Sys.objFlags, Hero | Enemies | Effects | Scenery | Camera | Lights | Cockpit | RoomObjects);
    const Picture with = game.photograph();
    savePicture(with, "fight_effect_" + std::to_string(id));
    // Two pictures in a row must be equal. Only then can a difference after KillEffect be put down
    // to the effect alone.
    EXPECT_EQ(changedPixels(with, game.photograph()), 0);
    KillEffect(type, id, eEspEraseMode::Both);
    const Picture without = game.photograph();
    Sys.objFlags = running;
    return changedPixels(with, without);
}

TEST(CoreEffects, ShowABlowAndTheDustOfItsMotion) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(street::kRoom, {0, 0, -14});
        game.run(30);
        const struct {
            Button button;
            eEffDataType type;
            eEffId id;
        } blows[] = {{Button::Square, eEffDataType::Enemy, EmEffect::BystanderHit},
                     {Button::Triangle, eEffDataType::Core, base::toNumber(disc::MotionEffect::Stamp)}};
        for (const auto& blow : blows) {
            game.tap(blow.button);
            ASSERT_TRUE(game.runUntil([&] { return isRunning(blow.type, blow.id); }, 40)) << blow.id;
            // The effect may start some frames into the motion, so the test waits up to 40 for it,
            // then gives it 3 more to spread.
            game.run(3);
            EXPECT_GT(pixelsOfEffect(game, blow.type, blow.id), 200) << blow.id;
            game.run(40);
        }
    });
}

}  // namespace

// START goes to the title, as the caption says, and not to the pause menu, which a standing hero may open elsewhere.
TEST(EffectGallery, StartLeadsAStandingHeroBackToTheTitle) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game);
        game.run(120);
        game.tap(Button::Start);
        // Checked right after the tap, before the change to the title can hide a menu that opened.
        EXPECT_EQ(SubScr->state, cSubScr::State::Idle) << "the pause menu";
        EXPECT_TRUE(game.runUntilPlaying(kStartRoom));
        EXPECT_FALSE(Sys.eventFlags.has(EventFlag::PauseBlocked));
    });
}
