#include "rooms/r003.h"

#include <set>

#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "disc/sample/effects/exhibits.h"
#include "effect/core/esp_pool.h"
#include "effect/emitter/emitter_pool.h"
#include "effect/esp_sys.h"
#include "player/pl00.h"
#include "player/pl_effects.h"
#include "render/light/world_light.h"
#include "support/picture.h"
#include "support/whole_game.h"

namespace {

using namespace effect_gallery;

constexpr RoomId kGallery = 0x003;

void enterGallery(WholeGame& game, bool draw) {
    game.boot(sampleFiles(), draw);
    game.enterRoom(kGallery, kHeroPlace, 0.5f);
    game.run(10);
}

auto resourcesInUse() {
    return std::tuple(EspPool.liveCount(), EmitterPool.liveCount(), EffectHeap.usedBytes(),
                      World_light_work.getLightCount(), objArray.size());
}

// Between the captions.
int changedPixels(const Picture& a, const Picture& b) {
    int count = 0;
    for (int i = 60 * a.width; i < 400 * a.width; ++i) {
        count += std::abs(static_cast<int>(a.pixels[i] >> 8 & 0xff) - static_cast<int>(b.pixels[i] >> 8 & 0xff)) > 8;
    }
    return count;
}

TEST(EffectGallery, HasEveryClassAndEmitterKind) {
    std::set<eEspId> classes;
    std::set<EmitterKind> kinds;
    for (const disc::Exhibit& exhibit : disc::exhibits()) {
        classes.insert(exhibit.emitters[0].espId);
        kinds.insert(exhibit.emitters[0].emitterKind);
    }
    EXPECT_EQ(classes.size(), 29);
    EXPECT_EQ(kinds.size(), 4);
}

TEST(EffectGallery, EachExhibitChangesThePicture) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game, true);
        // Without his breathing, only the effect changes it.
        Sys.objFlags.set(StopFlag::Hero);
        KillEffectType(eEffDataType::Room, eEspEraseMode::Both);
        game.run(8);
        const Picture empty = shownPicture();
        for (u16 turn = 1; turn <= kExhibitCount; ++turn) {
            const u16 exhibit = turn % kExhibitCount;
            game.tap(Button::Right);
            game.run(14);
            savePicture(shownPicture(), "effect_" + std::to_string(exhibit));
            EXPECT_GT(changedPixels(empty, shownPicture()), 50) << disc::exhibits()[exhibit].name;
        }
    });
}

TEST(EffectGallery, ExhibitsTakeTurnsAndLeaveNothingBehind) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game, false);
        const auto stageIsEmpty = [] { return EspPool.liveCount() + EmitterPool.liveCount() == 0; };
        std::set<u16> shown;
        std::set<decltype(resourcesInUse())> leftOver;
        for (u16 turn = 0; turn < kExhibitCount; ++turn) {
            ASSERT_TRUE(game.runUntil(std::not_fn(stageIsEmpty), kTurnFrames));
            EmitterPool.forEachLive([&](const espEmitter& emitter) { shown.insert(emitter.origin.effectId); });
            ASSERT_TRUE(game.runUntil(stageIsEmpty, kTurnFrames));
            game.run(3);
            leftOver.insert(resourcesInUse());
        }
        EXPECT_EQ(shown.size(), kExhibitCount);
        EXPECT_THAT(leftOver, testing::SizeIs(1));
    });
}

TEST(EffectGallery, TheBrazierBurnsWhileTheHeroIsNear) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game, false);
        const auto flames = [] {
            int count = 0;
            EspPool.forEachActive([&](espBase& esp) { count += esp.origin.dataType == eEffDataType::AreaDriven; });
            return count;
        };
        for (const bool near : {false, true, false, true}) {
            setPlayerPos(near ? kBrazier + V0011 : kHeroPlace, 0);
            game.run(10);
            EXPECT_EQ(flames() != 0, near);
        }
        EspSys.sstSetMask = 0;
        game.run(2);
        EXPECT_EQ(flames(), 0);
    });
}

// The sanitizer is the judge.
TEST(EffectGallery, CanBeLeftInTheMiddleOfEveryEffect) {
    playWholeGame([](WholeGame& game) {
        enterGallery(game, false);
        const auto startAll = [&](cObj* owner) {
            for (eEffId id = 1; id <= kExhibitCount; ++id) {
                ASSERT_TRUE(SetEffect(eEffDataType::Room, id, owner));
            }
            game.run(12);
        };
        startAll(Getplayer());
        game.enterRoom(0x100);
        EXPECT_EQ(World_light_work.Get_LightData2(0xffff, nullptr), nullptr);
        game.enterRoom(kGallery, kHeroPlace);
        startAll(Getplayer());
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
            const bool free = effect == Hurt || effect == Spark;
            ASSERT_TRUE(SetEffect(eEffDataType::Core, id, free ? nullptr : Getplayer())) << id;
            game.run(2);
            EXPECT_NE(EspPool.liveCount(), 0) << id;
            KillEffectType(eEffDataType::Core, eEspEraseMode::Both);
            game.run(4);
        }
    });
}

}  // namespace
