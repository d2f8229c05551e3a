// The riders' owners on the sample disc: in their room the final boss fights alone from his ring; the bearers and the
// falconer are the sparring hall's masters. Each rider hangs on its owner's part, and the
// effects that the riders start are in the blocks that their owners register.
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "effect/core/esp_pool.h"
#include "effect/effect.h"
#include "effect/emitter/emitter_pool.h"
#include "effect/esp_sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "game/game.h"
#include "object/math/steering.h"
#include "object/parts.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/shot.h"
#include "rooms/r103.h"
#include "rooms/r200.h"
#include "rooms/roster_cues.h"
#include "scenario/prompt/action_types.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/system_messages.h"

namespace {

cEm00* ownerOfKind(s32 kind) {
    for (cEmBase& enemy : g_EmManage.enemies()) {
        if (auto* owner = dynamic_cast<cEm00*>(&enemy); owner && owner->kind == kind) {
            return owner;
        }
    }
    return nullptr;
}

// A blow that takes the rest of his life, as the hero's last blow does.
void beat(cEm00& enemy) {
    ASSERT_NE(enemy.dmgTake, nullptr);
    enemy.swayType = enemy.dodgeType = enemy.blockType = enemy.counterType = enemy.airRecoverType = 0;
    enemy.mutekiTimer = 0;
    enemy.dmgTake->result.set(DamageResult::Hit);
    enemy.dmgTake->attackKind = 7;
    enemy.dmgTake->damage = enemy.vital;
    enemy.dmgTake->partner = nullptr;
    enemy.ckDamage();
}

// He alone, on his ring across the room from the door; before long he comes round to a hero who waits by it.
TEST(OwnersRoom, TheFinalBossFightsAloneAndComesRoundToTheHero) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        game.run(30);
        const cEmBase* boss = g_EmManage.GetEm(roster::kFinalBoss);
        ASSERT_NE(boss, nullptr);
        EXPECT_NEAR(kelVu0MagnitudeXZ(*boss->pos, {}), roster::kRingRadius, 0.01f) << "on his ring";
        EXPECT_EQ(g_EmManage.GetEmNum(0x264) + g_EmManage.GetEmNum(0x265) + g_EmManage.GetEmNum(0x275), 0)
            << "the other owners are not placed";
        EXPECT_TRUE(Cockpit->lastBossBar.isShown());
        EXPECT_TRUE(game.runUntil(
            [&] {
                Getplayer()->vital = Getplayer()->vitalMax;
                return kelVu0MagnitudeXZ(*boss->pos, *Getplayer()->pos) < 10;
            },
            1200))
            << "within some forty seconds, six of which he leaves the one who came in to look round";
    });
}

// One who has just come in, or just continued after a game over, has some seconds to look round before the final boss
// moves against him, where from across the room a volley of his, or his rider's pair of shots, found an idle hero
// within three seconds; after that the fight goes on as ever. A continue brings the hero back with his whole life.
TEST(OwnersRoom, OneWhoComesInOrContinuesHasSomeSecondsBeforeTheFirstShot) {
    constexpr int kFirstLook = 180;  // six seconds
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        for (const char* how : {"come in", "continued", "continued again"}) {
            SCOPED_TRACE(how);
            pl00* hero = Getplayer();
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->vital, hero->vitalMax);
            const s16 whole = hero->vital;
            game.run(kFirstLook);
            EXPECT_EQ(hero->vital, whole) << "unhurt while he looks round";
            EXPECT_TRUE(game.runUntil([&] { return hero->vital < whole; }, 900)) << "then the fight begins";
            hero->vital = 0;
            hero->start(PlDeathAction::Collapse);
            for (int press = 0; press < 200 && Game.state == cGame::State::GameLoop; ++press) {
                game.tap(Button::Circle);  // CONTINUE, the first choice
                game.runUntil([] { return Game.state != cGame::State::GameLoop; }, 4);
            }
            ASSERT_TRUE(game.runUntilPlaying(roster::kOwnersRoom));
        }
    });
}

// His aura gives out a glow every few frames for as long as he stands, and each glow goes again: however long the
// fight, his particles stay few, where glows that never went filled the particles' pool and then the frame's packets,
// so that the cockpit was no longer drawn.
TEST(OwnersRoom, TheFinalBossesAuraStaysFewHoweverLongTheFight) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        const auto fight = [&](int frames) {
            game.runUntil(
                [&] {
                    Getplayer()->vital = Getplayer()->vitalMax;
                    return false;
                },
                frames);
            return EspPool.liveCount();
        };
        const u32 early = fight(600);
        const u32 late = fight(2400);
        EXPECT_LT(late, early + 100) << early << " particles after 20 s, " << late << " after 100 s";
    });
}

// A gem by the door, taken: its rings lie at the hero's feet, and they are the power-up's, so that they go when it
// does, twenty seconds on, where those that the gem started by itself went on for the rest of the room, through his
// death too.
TEST(OwnersRoom, APowerGemsRingsLieAtTheHerosFeetAndLastAsLongAsItsPowerUp) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, {-12.4f, 0, -32.2f}, kPi);
        pl00* hero = Getplayer();
        const auto rings = [&] {
            int count = 0;
            EmitterPool.forEachActive([&](const espEmitter& emitter) {
                count += emitter.origin.owner.get() == hero && emitter.origin.is(eEffDataType::Core, 78);
            });
            return count;
        };
        game.run(30);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([&] { return hero->powerUpTimer != 0; }, 10)) << "the gem at his feet is taken";
        game.run(2);
        EXPECT_EQ(rings(), 1);
        // They spread over the ground from his feet: rings that rose about him read, from the room's far camera, as
        // rings lying a step or two beyond him.
        f32 highest = -1;
        for (int frame = 0; frame < 60; ++frame) {
            game.run(1);
            EspPool.forEachActive([&](espBase& ring) {
                if (ring.origin.is(eEffDataType::Core, 78)) {
                    highest = std::max(highest, ring.getWorldTranslation().y - hero->pos->y);
                }
            });
        }
        EXPECT_GE(highest, 0);
        EXPECT_LT(highest, 0.3f);
        EXPECT_TRUE(game.runUntil(
            [&] {
                hero->vital = hero->vitalMax;
                return hero->powerUpTimer == 0;
            },
            610));
        game.run(2);
        EXPECT_EQ(rings(), 0);
    });
}

// The falconer's heavy stagger ends at a drawn time: one whose last blow lands when it would end before its motion does
// still falls, rather than fighting on at no hit points.
TEST(OwnersRoom, TheFalconerFallsWheneverHisLastBlowLands) {
    using namespace sparringHall;
    for (const int frames : {0, 90, 180, 315}) {
        SCOPED_TRACE(frames);
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(kRoom, kStations[kRearmStation]);
            ASSERT_TRUE(game.runUntil([] { return ownerOfKind(0x275) != nullptr; }, 600));
            game.run(frames);
            cEm00* falconer = ownerOfKind(0x275);
            beat(*falconer);
            EXPECT_TRUE(game.runUntil([&] { return falconer->mode == EmMode::Death; }, 300));
        });
    }
}

struct Ride {
    cEm00* owner;
    cEmRider* rider;
    s32 part;
};

void expectRides(std::initializer_list<Ride> rides) {
    for (const Ride& ride : rides) {
        SCOPED_TRACE(ride.part);
        ASSERT_TRUE(ride.owner && ride.rider);
        EXPECT_EQ(ride.rider->parent.get(), ride.owner);
        const cParts* seat = ride.owner->getPart(ride.part);
        ASSERT_TRUE(seat);
        EXPECT_NEAR(ride.rider->pos->x, seat->pos->x, 0.01f);
        EXPECT_NEAR(ride.rider->pos->y, seat->pos->y, 0.01f);
        EXPECT_NEAR(ride.rider->pos->z, seat->pos->z, 0.01f);
        EXPECT_GT(seat->pos->y, ride.owner->pos->y + 0.5f) << "up on him, not at his feet";
    }
}

// Drawn at its owner's size, a rider is smaller than he: none of its parts lies farther from its seat than he stands
// tall.
void expectSmallerThanTheirOwner(std::initializer_list<Ride> rides) {
    for (const Ride& ride : rides) {
        SCOPED_TRACE(ride.part);
        f32 ownerHeight = 0;
        for (u32 part = 0; part < ride.owner->partsCount; ++part) {
            ownerHeight = std::max(ownerHeight, ride.owner->getPart(part)->pos->y - ride.owner->pos->y);
        }
        const cVec& seat = *ride.owner->getPart(ride.part)->pos;
        for (u32 part = 0; part < ride.rider->partsCount; ++part) {
            EXPECT_LT(VecLength(*ride.rider->getPart(part)->pos - seat), ownerHeight) << "part " << part;
        }
    }
}

struct Effect {
    s32 type;
    eEffId id;
    bool exists;
};

void expectEffects(std::initializer_list<Effect> effects, cEm00* owner) {
    for (const Effect& effect : effects) {
        EXPECT_EQ(SetEffect(eEffDataType{effect.type}, effect.id, owner), effect.exists)
            << effect.type << " " << effect.id;
    }
}

// The launch and hit effects of the shots that the riders fire.
void expectShotEffects(std::initializer_list<s32> types) {
    for (const s32 type : types) {
        const ShotRow& row = kShotRows[type];
        for (const ShotEffect& effect : {row.launch, row.hit}) {
            EXPECT_TRUE(EspSys.getEstData(effect.type, effect.id))
                << type << ": " << base::toNumber(effect.type) << " " << effect.id;
        }
    }
}

TEST(OwnersRoom, TheFinalBossesRidersHangOnHisPartsAndFindTheirEffects) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        game.run(5);
        cEm00* boss = ownerOfKind(0x26a);
        ASSERT_NE(boss, nullptr);
        const std::initializer_list<Ride> rides{
            {boss, boss->rider6b.get(), 16}, {boss, boss->rider6c[0].get(), 9}, {boss, boss->rider6c[1].get(), 14}};
        expectRides(rides);
        expectSmallerThanTheirOwner(rides);
        EXPECT_EQ(boss->effectIds[0], 194);
        // The shooting rider's effects beside his own ring aura, in one block.
        expectEffects({{194, 1, true}, {194, 12, true}, {194, 2, false}}, boss);
        expectShotEffects({30});
    });
}

// The bearers are the sparring hall's masters, each called by his station.
TEST(OwnersRoom, TheBearersRidersHangOnTheirPartsAndFindTheirEffects) {
    using namespace sparringHall;
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, kStations[kGunnerStation]);
        ASSERT_TRUE(game.runUntil([] { return ownerOfKind(0x264) != nullptr; }, 600));
        Getplayer()->setPos(kStations[kRiderStation]);
        ASSERT_TRUE(game.runUntil([] { return ownerOfKind(0x265) != nullptr; }, 600));
        game.run(5);
        cEm00* gunnerBearer = ownerOfKind(0x264);
        cEm00* passengerBearer = ownerOfKind(0x265);
        expectRides(
            {{gunnerBearer, gunnerBearer->rider63.get(), 38}, {passengerBearer, passengerBearer->rider66.get(), 32}});
        EXPECT_EQ(gunnerBearer->effectIds[0], 188);
        expectEffects({{188, 28, true}, {188, 30, true}, {188, 31, true}, {188, 29, false}}, gunnerBearer);
        expectShotEffects({14, 15});
    });
}

}  // namespace

// The owners' door answers only one who stands in its doorway and faces it squarely. The final boss throws the hero
// against it, where he gets up turned aside or a step off its middle: there no "Enter" shows, and L, pressed for a
// club, does not walk him out.
TEST(OwnersRoom, TheDoorAnswersOnlyInItsDoorwayFacingIt) {
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        Sys.objFlags.set(StopFlag::Enemies);
        const auto doorOffered = [] {
            return Cockpit->actButton.shown &&
                   Cockpit->actButton.label == system_message::kActionLabels + base::toNumber(eActType::Door);
        };
        const auto standAt = [&](const cVec& at, f32 yaw) {
            cScenario::moveObjPos(Sys.player, at.x, 0, at.z, yaw);
            game.run(20);
        };
        struct Case {
            const char* where;
            cVec at;
            f32 yaw;
            bool offered;
        };
        const Case cases[] = {
            {"in the doorway, facing it", {0, 0, -32.8f}, kPi, true},
            {"in the doorway off its middle, facing it", {-0.6f, 0, -32.9f}, kPi, true},
            {"off the doorway's side, facing the wall", {1.3f, 0, -32.8f}, kPi, false},
            {"in the doorway, turned half aside", {0.5f, 0, -32.8f}, 3 * kPi / 4, false},
            {"in the doorway, turned half aside the other way", {-0.5f, 0, -32.8f}, -3 * kPi / 4, false},
            {"in the doorway, facing the room", {0, 0, -32.8f}, 0, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            standAt(c.at, c.yaw);
            EXPECT_EQ(doorOffered(), c.offered);
        }

        // L where a thrown hero gets up turned half aside, with the club out of his reach, leaves him in the room; in
        // the doorway, facing it, it takes him out to the works yard.
        standAt(cases[3].at, cases[3].yaw);
        game.tap(Button::Circle);
        game.run(120);
        EXPECT_EQ(Sys.currentRoom, roster::kOwnersRoom) << "turned half aside";
        standAt(cases[0].at, cases[0].yaw);
        game.tap(Button::Circle);
        EXPECT_TRUE(game.runUntil([] { return Sys.currentRoom == works::kYard; }, 600)) << "in the doorway";
    });
}
