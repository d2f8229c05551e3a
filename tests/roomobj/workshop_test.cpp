// The building's rooms as a player meets them: every stage class stands in one of them, the hero breaks what stands in
// the hall, and in the workshop the module's doors, gates and platform block and free the way as they should.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "roomobj/om_door2.h"
#include "roomobj/om_scrfix.h"
#include "roomobj/stage/fire.h"
#include "roomobj/stage/gate.h"
#include "roomobj/stage/platform.h"
#include "roomobj/stage/siege.h"
#include "rooms/r105.h"
#include "rooms/r106.h"
#include "sound/snd.h"
#include "support/disc_test.h"
#include "support/picture.h"
#include "support/whole_game.h"

namespace {

using namespace workshop;

// Casts what the key finds to the class asked for. An object of another class gives null just as a
// null search result does, so a null here also means "there, but not of this class".
template <typename Class>
Class* placed(const char* key) {
    return dynamic_cast<Class*>(objbaseArray.SearchOM(PackName(key)));
}

// Writes the previous position along with the new one, so that nothing comparing the two sees a
// stride across the room.
void putHero(const cVec& at) {
    pl00* hero = Getplayer();
    hero->setPos(at);
    hero->prevPos = at;
}

// A walker's line across the way, at hip height. The shells that only the camera's sight meets let him by.
bool blocked(const cVec& from, const cVec& to) {
    return ChkLine(from + cVec{0, 1, 0}, to + cVec{0, 1, 0}, {.ignore = SurfaceKind::HeroPasses});
}

// Visits the three rooms in turn and gathers ids into one set, so a class placed twice, or in two
// rooms, counts once. Ids run from 0x400 to 0x4ff inclusive with 0x42a left out; a new class
// placed in that range changes the expected total.
TEST(Workshop, TheBuildingsRoomsHoldEveryStageClassAndLoadTheirSounds) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        std::set<eObjId> classes;
        for (const RoomId room : {building::kRoom, building::kBackRoom, kRoom}) {
            game.enterRoom(room, {0, 0, 0});
            game.run(30);
            // The room's own sound bank, with what these objects play, fits beside its reverb.
            const cSeData* bank = Snd.GetSeData(eSeBlk::Room);
            // Comparing the bank's id with the room catches a bank left over from the room before,
            // which would still be alive.
            EXPECT_TRUE(bank->IsAlive() && bank->bankId() == room) << std::hex << room;
            for (const cObj* object : objbaseArray) {
                if (object->objId >= 0x400 && object->objId <= 0x4ff && object->objId != 0x42a) {
                    classes.insert(object->objId);
                }
            }
        }
        EXPECT_EQ(classes.size(), 47u);
    });
}

// The share of pixels in which two pictures differ.
f32 changedShare(const Picture& a, const Picture& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // The mask drops the top byte of each pixel, so only the low 24 bits decide. One
            // differing pixel in a 2 by 2 picture gives a share of 0.25. The size is taken from
            // the first picture, so the second must be at least as large.
            changed += (a.at(x, y) & 0xffffff) != (b.at(x, y) & 0xffffff);
        }
    }
    return static_cast<f32>(changed) / static_cast<f32>(a.width * a.height);
}

// With VELNORI_PICTURES set, the pictures before, during and after each break are kept.
TEST(Workshop, TheHeroBreaksThePaneAndThePropsOfTheHallWithHisCombo) {
    struct Breakable {
        const char* key;
        cVec stand;  // where the hero stands to strike it
    };
    const Breakable hall[] = {
        {"SWINDOW", {-5.4f, 0, -6.5f}},
        {"SCRATE", {2.6f, 0, -6.4f}},
        {"SKEG", {4.8f, 0, -0.5f}},
        {"SPOT", {4.7f, 0, -3.5f}},
    };
    playWholeGame([&](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(building::kRoom, {0, 0, -4});
        for (const Breakable& row : hall) {
            SCOPED_TRACE(row.key);
            auto* target = placed<cOmBase>(row.key);
            ASSERT_NE(target, nullptr);
            // Turns false once the object is gone, which is what the wait below looks for. The raw
            // pointer must not be followed after that wait.
            const ObjRef<cOmBase> alive(target);
            // A copy of the position, taken while the target still exists.
            const cVec at = *target->pos;
            putHero(row.stand);
            // Heading 0 looks along +z and pi along -z, hence x comes first in atan2: a target
            // straight ahead at dz = 2 gives atan2(0, 2) = 0.
            Getplayer()->rot.y = std::atan2(at.x - row.stand.x, at.z - row.stand.z);
            // The view has to be at rest before the first picture, or leftover movement would
            // count as a change made by the break.
            game.run(40);
            const Picture before = game.photograph();
            // The status is looked at before each blow, so striking ends with the blow that breaks
            // the target and the next picture catches the pieces early. Twelve blows without a
            // break fail the assertion below, which leaves the whole lambda and with it the
            // remaining rows.
            for (int blow = 0; blow < 12 && !target->omStatus.has(OmStatus::OM_ST_BREAKING); ++blow) {
                game.tap(Button::Square);
                game.run(6);
            }
            ASSERT_TRUE(target->omStatus.has(OmStatus::OM_ST_BREAKING));
            game.run(6);
            const Picture flying = game.photograph();
            ASSERT_TRUE(game.runUntil([&] { return !alive; }, 120));
            const Picture after = game.photograph();
            // More than half a percent of the pixels must differ: in a 200 by 100 picture, more
            // than 100 of 20000.
            EXPECT_GT(changedShare(before, flying), 0.005f);
            EXPECT_GT(changedShare(before, after), 0.005f);
            // Saved after the expectations, which do not stop the test, so the pictures are there
            // to look at when a share is too small.
            savePicture(before, std::string("break_") + row.key + "_before");
            savePicture(flying, std::string("break_") + row.key + "_pieces");
            savePicture(after, std::string("break_") + row.key + "_after");
        }
        // What broke stays broken when the hero comes back.
        game.enterRoom(0x102, {0, 0, 0});
        // The detour through another room makes the hall be set up anew; without it, the lookups
        // would only repeat that the objects are gone.
        game.enterRoom(building::kRoom, {0, 0, -4});
        for (const Breakable& row : hall) {
            EXPECT_EQ(placed<cOmBase>(row.key), nullptr) << row.key;
        }
    });
}

// Takes the ways one after another: the leaf and the sliders answer to the hero's nearness, the
// panel to the siege structure, the bridge to blows. The hero starts far off at z = 18, so that
// all four are first seen shut.
TEST(Workshop, GatesFreeTheWayOnlyWhileTheyAreOpen) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, {0, 0, 18});
        game.run(2);
        // Each gate's way into its alcove, from the yard.
        const cVec beforeLeaf{-5.5f, 0, -16}, intoLeaf{-5.5f, 0, -20};
        const cVec beforePanel{0, 0, -16}, intoPanel{0, 0, -20};
        const cVec beforeSliders{6, 0, -16}, intoSliders{6, 0, -20};
        const cVec beforeBridge{13.5f, 0, -12}, overBridge{13.5f, 0, -19};
        // These four must hold at the start, or a free line later on would prove nothing about the
        // gate.
        EXPECT_TRUE(blocked(beforeLeaf, intoLeaf));
        EXPECT_TRUE(blocked(beforePanel, intoPanel));
        EXPECT_TRUE(blocked(beforeSliders, intoSliders));
        EXPECT_TRUE(blocked(beforeBridge, overBridge));

        auto* leaf = placed<cOl22>(kLeafKey);
        ASSERT_NE(leaf, nullptr);
        // Puts him at z = -14.5, in front of the leaf, and turns him to face it along -z.
        putHero(beforeLeaf + cVec{0, 0, 1.5f});
        Getplayer()->rot.y = kPi;
        ASSERT_TRUE(game.runUntil([&] { return leaf->step == SwingStep::Turn; }, 100));
        // Well into the turn, but short of open: the way has to stay shut until the leaf has
        // finished turning.
        game.run(40);
        EXPECT_TRUE(blocked(beforeLeaf, intoLeaf)) << "half open";
        savePicture(game.photograph(), "gate_half_open");
        ASSERT_TRUE(game.runUntil([&] { return leaf->isOpen(); }, 200));
        // One more frame after the state changes lets the collision follow it before the line is
        // tested. The same is done after each later wait on a gate's state.
        game.run(1);
        EXPECT_FALSE(blocked(beforeLeaf, intoLeaf));
        // Drawing the hero back is what makes the leaf close again.
        putHero({0, 0, -10});
        ASSERT_TRUE(game.runUntil([&] { return !leaf->isOpen(); }, 300));
        game.run(1);
        EXPECT_TRUE(blocked(beforeLeaf, intoLeaf));

        // No state is waited for with the sliders: 20 frames must be enough for them to open, and
        // 20 more to close once he has left.
        putHero(beforeSliders);
        game.run(20);
        EXPECT_FALSE(blocked(beforeSliders, intoSliders));
        putHero({0, 0, -10});
        game.run(20);
        EXPECT_TRUE(blocked(beforeSliders, intoSliders));

        // The panel drops once the siege structure is down, and stays down.
        auto* siege = placed<cOl40>(kSiegeKey);
        ASSERT_NE(siege, nullptr);
        // Only the parts' vital is emptied; the structure must find out by itself, in its own
        // update, that it is dead.
        siege->partVital.fill(0);
        ASSERT_TRUE(game.runUntil([&] { return siege->isDead(); }, 60));
        auto* panel = placed<cOl26>(kPanelKey);
        ASSERT_TRUE(game.runUntil([&] { return panel->isOpen(); }, 200));
        game.run(1);
        EXPECT_FALSE(blocked(beforePanel, intoPanel));

        // The hero batters the raised bridge from the bank until it comes down; it is then the way over the
        // channel, and only there.
        auto* bridge = placed<cOl1b>(kBridgeKey);
        ASSERT_NE(bridge, nullptr);
        putHero({13.5f, 0, -12.5f});
        Getplayer()->rot.y = kPi;
        // Each tap is followed by eight frames so that the blow can play out. The loop ends as
        // soon as the bridge starts to move, and 120 blows is the limit.
        for (int blow = 0; blow < 120 && !bridge->isActive(); ++blow) {
            game.tap(Button::Square);
            game.run(8);
        }
        ASSERT_TRUE(bridge->isActive()) << bridge->vital;
        // Active means on its way down, and it still blocks then. Since the bridge is inactive
        // both before and after the fall, it must first be seen active for the wait below to mean
        // that it has landed.
        EXPECT_TRUE(blocked(beforeBridge, overBridge));
        ASSERT_TRUE(game.runUntil([&] { return !bridge->isActive(); }, 200));
        game.run(1);
        EXPECT_FALSE(blocked(beforeBridge, overBridge));
        // At x = 10, 3.5 to the side of the bridge's line, the channel still stops a walker.
        EXPECT_TRUE(blocked({10, 0, -12}, {10, 0, -19}));
    });
}

TEST(Workshop, TheGreatDoorOpensOnceTheContraptionBurns) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, {0, 0, 0});
        game.run(2);
        auto* door = placed<cOmDoor2>(kGreatDoorKey);
        auto* contraption = placed<cOl2c>(kContraptionKey);
        ASSERT_TRUE(door && contraption);
        // A second's worth of waiting rules out a door that opens by itself with time.
        game.run(60);
        EXPECT_FALSE(door->isOpen());
        // Stands in for the blows: the vital is emptied and the smashed action begun by hand. The
        // fire and then the door have to follow from the objects' own updates.
        contraption->vital = 0;
        contraption->setAction(cOl2c::Mode::Smashed, 0);
        ASSERT_TRUE(game.runUntil([&] { return contraption->isFire(); }, 100));
        EXPECT_TRUE(game.runUntil([&] { return door->isOpen(); }, 100));
    });
}

TEST(Workshop, ThePlatformRunsOverFloorAndHoldsTheHeroInWhileItCarriesHim) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kRoom, {0, 0, 0});
        game.run(2);
        auto* platform = placed<cOl21>(kPlatformKey);
        ASSERT_NE(platform, nullptr);
        // The coin on it rides along.
        auto* coin = placed<cOmBase>(kPlatformCoinKey);
        ASSERT_NE(coin, nullptr);
        const f32 coinStart = coin->pos->x;
        f32 coinTravel = 0;
        for (int frame = 0; frame < 200; ++frame) {
            game.run(1);
            // Distance over the floor only; height is left out.
            EXPECT_LT(std::hypot(coin->pos->x - platform->pos->x, coin->pos->z - platform->pos->z), 0.1f) << frame;
            // Keeps the farthest distance from the start, since the platform may be on its way
            // back when the loop ends. Without the check on it below, a coin and a platform that
            // both stood still would pass.
            coinTravel = std::max(coinTravel, std::fabs(coin->pos->x - coinStart));
        }
        EXPECT_GT(coinTravel, 1.0f);
        // The yard's own floor lies under every part of the track and of the platform on it.
        for (f32 x = kTrackStart.x - 2; x <= kTrackEnd.x + 2; x += 0.5f) {
            for (const f32 z : {kTrackStart.z - 2, kTrackStart.z, kTrackStart.z + 2}) {
                EXPECT_TRUE(ChkLine({x, 0.5f, z}, {x, -0.5f, z}, {.categories = SurfaceCategory::Floor}))
                    << x << ", " << z;
            }
        }
        ASSERT_TRUE(game.runUntil([&] { return platform->action == cOl21::Action::Moving; }, 200));
        // With nobody aboard, the wall is off even though the platform moves.
        EXPECT_FALSE(platform->walls[0]->flags.has(ScrollSolidFlag::Active));
        putHero({platform->pos->x, 0, platform->pos->z});
        const f32 start = platform->pos->x;
        f32 travelled = 0;
        for (int frame = 0; frame < 120; ++frame) {
            game.run(1);
            travelled = std::max(travelled, std::fabs(platform->pos->x - start));
            const f32 off = std::hypot(Getplayer()->pos->x - platform->pos->x, Getplayer()->pos->z - platform->pos->z);
            EXPECT_LT(off, 1.0f) << frame;
            if (platform->action == cOl21::Action::Moving) {
                // The wall is only asked for while the platform moves; at a stop it may let him
                // off.
                EXPECT_TRUE(platform->walls[0]->flags.has(ScrollSolidFlag::Active)) << frame;
            }
        }
        // Together with the limit of 1.0 on his distance from the centre, this shows that he was
        // carried: had he stayed behind, that limit would have been passed.
        EXPECT_GT(travelled, 1.0f);
        EXPECT_GT(Getplayer()->vital, 0);
    });
}

}  // namespace
