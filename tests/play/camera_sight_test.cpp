// What stands between the camera and the hero in the sample rooms: the camera's hiding takes it out of the picture
// while it is in the way, and the posed figures keep the hero out of their bodies.
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/system/screen.h"
#include "enemy/creature/em3f.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "object/game_obj.h"
#include "object/model/mesh.h"
#include "object/model/model_format.h"
#include "object/placed/obj_scroll.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "render/scroll_array.h"
#include "roomobj/om_base.h"
#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/swing_door.h"
#include "rooms/r200.h"
#include "rooms/roster_cues.h"
#include "scenario/scenario.h"
#include "support/whole_game.h"

namespace {

constexpr RoomId kBackRoom = 0x101;
constexpr RoomId kBuildingHall = 0x105;
constexpr RoomId kFirstRing = 0x40;
constexpr RoomId kWorksHall = 0x200;
constexpr RoomId kFigureHall = 0x107;
constexpr eObjId kFigureId = 0x2a6;

// Stands the hero `away` in front of the object, looking along `yaw`, and answers whether the camera's hiding took
// the object out of the picture.
bool hiddenWithHeroAt(WholeGame& game, const cGameObj& object, const cVec& away, f32 yaw) {
    const cVec at = *object.pos + away;
    cScenario::moveObjPos(Sys.player, at.x, 0, at.z, yaw);
    game.run(40);
    return object.emFlag.has(EmFlag::ClippedThisFrame);
}

// The room's scenery pieces that the camera's hiding has taken out of the picture.
int hiddenScenery() {
    int hidden = 0;
    for (cObj* const object : scrArray) {
        bool shown = true;
        for (const MESH_WORK& mesh : static_cast<const objScroll&>(*object).meshes()) {
            shown &= !mesh.isHidden();
        }
        hidden += shown ? 0 : 1;
    }
    return hidden;
}

// The scenery piece whose collision the segment meets first.
objScroll* sceneryMetBy(const cVec& from, const cVec& to) {
    std::array<AK_HIT_INFO*, 1> hits{};
    u32 count = 0;
    if (!ChkLine(from, to, {.hits = hits, .hitCount = &count}) || count == 0 || hits[0]->modelLinks == 0) {
        return nullptr;
    }
    return g_CollScr.GetLinkedModel(hits[0]->firstLink);
}

bool isHidden(const objScroll& piece) {
    for (const MESH_WORK& mesh : piece.meshes()) {
        if (!mesh.isHidden()) {
            return false;
        }
    }
    return true;
}

cGameObj* placedObject(const char* key) {
    return dynamic_cast<cGameObj*>(objbaseArray.SearchOM(PackName(key)));
}

// The hero `away` from the placed object: with his back to it the camera's hiding takes it away, facing it not.
void expectGivesWayBehind(WholeGame& game, const char* key, const cVec& away) {
    SCOPED_TRACE(key);
    const cGameObj* const object = placedObject(key);
    ASSERT_NE(object, nullptr);
    const f32 awayYaw = std::atan2(away.x, away.z);
    EXPECT_TRUE(hiddenWithHeroAt(game, *object, away, awayYaw)) << "with his back to it";
    EXPECT_FALSE(hiddenWithHeroAt(game, *object, away, awayYaw + kPi)) << "facing it";
}

// The first of the works yard's fists to lie slammed down on the ground, within 600 frames; null if none does.
cOm59* aFistLyingDown(WholeGame& game) {
    cOm59* lying = nullptr;
    game.runUntil(
        [&] {
            for (cObj* const object : objbaseArray) {
                auto* const hand = dynamic_cast<cOm59*>(object);
                if (hand && hand->action == cOm59::Action::Strike && hand->step == cOm59::StrikeStep::Slammed) {
                    lying = hand;
                }
            }
            return lying != nullptr;
        },
        600);
    return lying;
}

}  // namespace

TEST(CameraSight, TheBuildingsHallThingsGiveWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kBuildingHall, {0, 0, -5.5f});
        // The platform is low until the module raises it; a camera behind a hero beyond it still looks across it. The
        // hangings and the window are on the walls, which the camera goes behind.
        for (const auto& [key, away] : {std::pair{"LIFT", cVec{0, 0, 2.6f}},
                                        {"RIDER", cVec{0, 0, 2.6f}},
                                        {"POST", cVec{-1.4f, 0, 0}},
                                        {"SHANG1", cVec{0, 0, -2.4f}},
                                        {"SWINDOW", cVec{2.4f, 0, 0}},
                                        {"URN", cVec{1.8f, 0, 1.8f}}}) {
            expectGivesWayBehind(game, key, away);
        }
    });
}

// He walks straight at each from a little way off and stops before it: the plain props and the back room's big crate.
TEST(CameraSight, ThePlainPropsKeepTheHeroOut) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const auto& [room, key, halfDepth] : {std::tuple{kBackRoom, "BACKBOX", 0.6f},
                                                   {kBackRoom, "CRATE2", 0.8f},
                                                   {kBuildingHall, "CRATE", 0.6f},
                                                   {kBuildingHall, "POST", 0.4f}}) {
            SCOPED_TRACE(key);
            game.enterRoom(room, {0, 0, room == kBackRoom ? 10.4f : -5.5f});
            const cGameObj* const object = placedObject(key);
            ASSERT_NE(object, nullptr);
            cScenario::moveObjPos(Sys.player, object->pos->x, 0, object->pos->z - 1.8f, 0);
            game.run(20);
            game.hold({.leftY = platform::kFullTilt});
            game.run(60);
            game.hold({});
            EXPECT_LT(Sys.player->pos->z, object->pos->z - halfDepth);
        }
    });
}

// A camera behind a hero who walks past a street stall may stand among the stall's posts, which reach out past its
// counter, under its awning: the stall gives way. Facing the other way, the stall is ahead of him and stays.
TEST(CameraSight, AStreetStallGivesWayToACameraAmongItsPosts) {
    struct Case {
        const char* what;
        cVec stall;  // its counter's middle, a little off it to the front
        cVec hero;   // with his back to the stall
        cVec post;
    };
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x102, {0, 0, -12});
        for (const Case& each :
             {Case{"a back post, between the stall and the houses",
                   {3, 0.5f, -6},
                   {4.5f, 0, -12.5f},
                   {4.66f, 0, -7.38f}},
              Case{"a front post, on the street", {-3, 0.5f, 1}, {-3.2f, 0, -5.9f}, {-3.11f, 0, -0.34f}}}) {
            SCOPED_TRACE(each.what);
            objScroll* const stall = sceneryMetBy(each.stall, each.stall + cVec{each.stall.x < 0 ? -1.0f : 1.0f, 0, 0});
            ASSERT_NE(stall, nullptr);
            cScenario::moveObjPos(Sys.player, each.hero.x, 0, each.hero.z, kPi);
            game.run(40);
            ASSERT_LT(kelVu0MagnitudeXZ(pCamWork->position, each.post), 0.3f);
            EXPECT_TRUE(isHidden(*stall)) << "with his back to it";
            cScenario::moveObjPos(Sys.player, each.hero.x, 0, each.hero.z, 0);
            game.run(40);
            EXPECT_FALSE(isHidden(*stall)) << "facing it";
        }
    });
}

// A camera behind a hero who stands with his back to a roofed sign board, a few steps before its face, is close behind
// it and looks at him over its lower half, through its roof and face: the board gives way. Facing it, he reads it, and
// it stays.
TEST(CameraSight, ASignBoardGivesWayBehindTheHero) {
    struct Case {
        RoomId room;
        cVec board;  // the foot of its face's middle
        f32 facing;  // of its face
    };
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const Case& each :
             {Case{0x102, {4.4f, 0, -17.6f}, -kHalfPi - 0.4f}, Case{0x104, {-8.3f, 0, -8}, kHalfPi}}) {
            SCOPED_TRACE(each.room);
            const cVec out{std::sin(each.facing), 0, std::cos(each.facing)};
            const cVec hero = each.board + out * 4;
            game.enterRoom(each.room, hero);
            objScroll* const board = sceneryMetBy(each.board + out + V0101 * 1.2f, each.board - out + V0101 * 1.2f);
            ASSERT_NE(board, nullptr);
            cScenario::moveObjPos(Sys.player, hero.x, 0, hero.z, each.facing);
            game.run(40);
            EXPECT_TRUE(isHidden(*board)) << "with his back to it";
            cScenario::moveObjPos(Sys.player, hero.x, 0, hero.z, each.facing + kPi);
            game.run(40);
            EXPECT_FALSE(isHidden(*board)) << "facing it";
        }
    });
}

// A camera behind a hero who stands south of the square's fountain, his back to it, stands in its column.
TEST(CameraSight, TheFountainsColumnGivesWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x102, {0, 0, 16});
        objScroll* const fountain = sceneryMetBy({0, 1.5f, 18}, {0, 1.5f, 21});
        ASSERT_NE(fountain, nullptr);
        cScenario::moveObjPos(Sys.player, 0, 0, 16, kPi);
        game.run(40);
        EXPECT_TRUE(isHidden(*fountain)) << "with his back to it";
        cScenario::moveObjPos(Sys.player, 0, 0, 16, 0);
        game.run(40);
        EXPECT_FALSE(isHidden(*fountain)) << "facing it";
    });
}

// He walks at the workshop's big box from the hall of pillars and stops at its side; once it is broken, he walks on
// where it stood.
TEST(CameraSight, TheWorkshopsBigBoxKeepsTheHeroOutUntilItBreaks) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x106, {0, 0, 0});
        cGameObj* const box = placedObject("WBIGBOX");
        ASSERT_NE(box, nullptr);
        constexpr f32 kHalfWidth = 2.4f;
        const cVec at = *box->pos;
        const auto walkAtIt = [&] {
            cScenario::moveObjPos(Sys.player, at.x - kHalfWidth - 1.5f, 0, at.z, kHalfPi);
            game.run(20);
            game.hold({.leftY = platform::kFullTilt});
            game.run(60);
            game.hold({});
            return Sys.player->pos->x;
        };
        EXPECT_LT(walkAtIt(), at.x - kHalfWidth);
        // Struck down as a player would, with strikes and heavy blows, it takes its box with it.
        auto* const prop = static_cast<cOmBase*>(box);
        cScenario::moveObjPos(Sys.player, at.x - kHalfWidth - 0.6f, 0, at.z, kHalfPi);
        for (int blow = 0; blow < 400 && !cScenario::isOmBreak(prop); ++blow) {
            game.tap(blow % 2 ? platform::Button::Triangle : platform::Button::Square);
            game.run(3);
        }
        ASSERT_TRUE(cScenario::isOmBreak(prop)) << "struck down";
        game.run(60);
        EXPECT_GT(walkAtIt(), at.x) << "broken";
    });
}

// A step before a door, gate or pane in one of the workshop's walls of doors, with his back to it: the camera behind
// him stands past the wall.
TEST(CameraSight, TheWorkshopsDoorsGiveWayWithTheirWalls) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(0x106, {0, 0, 0});
        for (const auto& [key, away] :
             {std::pair{"WGREAT", cVec{0, 0, -1.05f}}, {"WDOOR1", cVec{0, 0, -1.05f}}, {"WPANEL", cVec{0, 0, 0.9f}}}) {
            expectGivesWayBehind(game, key, away);
        }
    });
}

// A hero before the cross wall, turned so that the camera behind him has gone round the wall's end.
TEST(CameraSight, TheBeamsBehindTheWorksHallsGateGiveWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kWorksHall, {0, 0, -3});
        const cGameObj* const beams = placedObject("WBEAMS");
        ASSERT_NE(beams, nullptr);
        constexpr cVec kAway{-0.85f, 0, -3.15f};
        EXPECT_TRUE(hiddenWithHeroAt(game, *beams, kAway, kPi * 3 / 4)) << "with the camera behind them";
        EXPECT_FALSE(hiddenWithHeroAt(game, *beams, kAway, -kPi / 4)) << "with the camera before the wall";
    });
}

// A step past the shut leaf, with his back to it.
TEST(CameraSight, TheWorksHallsSwingingDoorGivesWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kWorksHall, {0, 0, -3});
        const cGameObj* const door = placedObject("WDOOR");
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(hiddenWithHeroAt(game, *door, {0, 0, 1}, 0)) << "with his back to it";
        EXPECT_FALSE(hiddenWithHeroAt(game, *door, {0, 0, 1}, kPi)) << "facing it";
    });
}

// Opened, the swinging door's own camera looks at its foot while the leaf swings up: the leaf stays in the picture.
TEST(CameraSight, TheWorksHallsSwingingDoorStaysInSightAsItOpens) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kWorksHall, {0, 0, -3});
        auto* const door = dynamic_cast<cOm4f*>(placedObject("WDOOR"));
        ASSERT_NE(door, nullptr);
        const cVec front = *door->pos + cVec{0, 0, 1};
        cScenario::moveObjPos(Sys.player, front.x, 0, front.z, kPi);
        game.run(10);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([&] { return door->isActive(); }, 20));
        int hiddenFrames = 0;
        while (door->isActive()) {
            game.run(1);
            hiddenFrames += door->emFlag.has(EmFlag::ClippedThisFrame) ? 1 : 0;
        }
        EXPECT_TRUE(door->isOpen());
        EXPECT_EQ(hiddenFrames, 0);
    });
}

// The locked door stands in the open, and a hero may pass it on either side; the plain prop by the east wall is as high
// as his chest. With his back to one, a step from it, the camera's hiding takes it away; facing it, not.
TEST(CameraSight, TheWorksHallsLockedDoorAndPropGiveWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kWorksHall, {0, 0, -3});
        for (const auto& [key, away] : {std::pair{"WLOCK", cVec{0, 0, 1}},
                                        {"WLOCK", cVec{0, 0, -1.5f}},
                                        {"WPROP", cVec{1, 0, 0}},
                                        {"WPROP", cVec{0, 0, 1.2f}}}) {
            expectGivesWayBehind(game, key, away);
        }
    });
}

// A camera behind a hero with his back to the ring's wall stands outside it: the wall gives way there, and beside the
// gap its outer face is seen.
TEST(CameraSight, TheFirstRingsWallGivesWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kFirstRing, {0, 0, 15}, kPi);
        game.run(40);
        EXPECT_GT(hiddenScenery(), 0) << "with his back to it";
        cScenario::moveObjPos(Sys.player, 0, 0, 15, 0);
        game.run(40);
        EXPECT_EQ(hiddenScenery(), 0) << "facing it";
    });
}

TEST(CameraSight, TheBackRoomsTallThingsGiveWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kBackRoom, {0, 0, 10.4f});
        // The chests and panes stand by the far wall, facing the door; the box, a door and the shelf stand free, and
        // the big crate in the corner, whose box keeps the hero out.
        for (const char* const key :
             {"CHESTB0", "CHESTB1", "CHESTB2", "CHESTB3", "PANE1", "BACKBOX", "BDOOR", "SHELF", "CRATE2"}) {
            SCOPED_TRACE(key);
            const cGameObj* const object = placedObject(key);
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(hiddenWithHeroAt(game, *object, {0, 0, -1.6f}, kPi)) << "with his back to it";
            EXPECT_FALSE(hiddenWithHeroAt(game, *object, {0, 0, -1.6f}, 0)) << "facing it";
        }
    });
}

// A fist of the works yard's arm that lies slammed down on the ground, with the hero's back to it: the court's camera
// behind him looks through it.
TEST(CameraSight, TheArmsFistLyingOnTheGroundGivesWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(works::kYard, {0, 0, -10});
        cScenario::moveObjPos(Sys.player, 0, 0, 23, 0);
        cOm59* const lying = aFistLyingDown(game);
        ASSERT_NE(lying, nullptr);
        game.run(10);
        const cVec fist = lying->partPos(cOm59::kBoxPart);
        const cVec away{0, 0, -2.5f};
        cScenario::moveObjPos(Sys.player, fist.x + away.x, 0, fist.z + away.z, kPi);
        game.run(20);
        ASSERT_EQ(lying->step, cOm59::StrikeStep::Slammed);
        EXPECT_TRUE(lying->emFlag.has(EmFlag::ClippedThisFrame)) << "with his back to it";
        cScenario::moveObjPos(Sys.player, fist.x + away.x, 0, fist.z + away.z, 0);
        game.run(10);
        EXPECT_FALSE(lying->emFlag.has(EmFlag::ClippedThisFrame)) << "facing it";
    });
}

namespace {

// The owners' room entered at its middle, with the final boss settled on his ring and kept still from then on: a shot
// that threw the hero would leave the camera wherever the throw put it.
cEm00* stillFinalBoss(WholeGame& game) {
    game.boot(sampleFiles());
    game.enterRoom(roster::kOwnersRoom, {0, 0, 0});
    auto* const boss = dynamic_cast<cEm00*>(g_EmManage.GetEm(roster::kFinalBoss));
    if (boss) {
        game.run(30);
        Sys.objFlags.set(StopFlag::Enemies);
    }
    return boss;
}

}  // namespace

// With his back to the final boss a few steps off, as by a wall with the boss before him, the hero has him across
// the camera's sight: he is drawn faint, not taken away. Facing him, he is whole.
TEST(CameraSight, TheFinalBossGrowsFaintByTheWall) {
    playWholeGame([](WholeGame& game) {
        cEm00* const boss = stillFinalBoss(game);
        ASSERT_NE(boss, nullptr);
        const cVec away{0, 0, -3.2f};
        for (const auto& [yaw, faint] : {std::pair{kPi, true}, {0.0f, false}}) {
            SCOPED_TRACE(faint ? "with his back to him" : "facing him");
            EXPECT_FALSE(hiddenWithHeroAt(game, *boss, away, yaw));
            boss->updateCameraFade();
            EXPECT_FALSE(boss->emFlag.has(EmFlag::Clipped));
            EXPECT_EQ(boss->objFlag.has(ObjFlag::Translucent), faint);
        }
    });
}

// The arm's column, with the hero's back to it a step before it, stands between him and the court's camera, and gives
// way; facing it, it stays.
TEST(CameraSight, TheArmsColumnGivesWay) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(works::kYard, {0, 0, -10});
        Sys.eventFlags.set(EventFlag::EnemyAiOff);  // the arm does not strike
        cGameObj* arm = nullptr;
        for (cObj* const object : objbaseArray) {
            arm = arm ? arm : dynamic_cast<cOm5c*>(object);
        }
        ASSERT_NE(arm, nullptr);
        const cVec away{0, 0, -2.5f};
        EXPECT_TRUE(hiddenWithHeroAt(game, *arm, away, kPi)) << "with his back to it";
        EXPECT_FALSE(hiddenWithHeroAt(game, *arm, away, 0)) << "facing it";
    });
}

// The arm's strikes carry a fist near, middle and far out from where the hand hangs. Wherever it lies, a hero beside it
// with his back to it has the court's camera looking at him through it, and it gives way; facing it, it stays.
TEST(CameraSight, TheArmsFistGivesWayWhereverItLies) {
    for (const f32 fromArm : {12.0f, 16.0f, 18.5f}) {
        SCOPED_TRACE(fromArm);
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(works::kYard, {0, 0, -10});
            cScenario::moveObjPos(Sys.player, works::kArmPlace.x, 0, works::kArmPlace.z - fromArm, 0);
            cOm59* const lying = aFistLyingDown(game);
            ASSERT_NE(lying, nullptr);
            Sys.eventFlags.set(EventFlag::EnemyAiOff);  // no other strike comes while he stands there
            game.run(12);
            const cVec back = lying->partPos(cOm59::kBoxPart);
            const cVec front = lying->partPos(cOm59::kSpherePart);
            const cVec along = VecUnit(cVec{front.x - back.x, 0, front.z - back.z});
            const cVec side{along.z, 0, -along.x};
            const cVec at = (back + front) * 0.5f + side * 3.5f;
            cScenario::moveObjPos(Sys.player, at.x, 0, at.z, VecHeading(at, at + side));
            game.run(20);
            ASSERT_EQ(lying->step, cOm59::StrikeStep::Slammed);
            EXPECT_TRUE(lying->emFlag.has(EmFlag::ClippedThisFrame)) << "with his back to it";
            cScenario::moveObjPos(Sys.player, at.x, 0, at.z, VecHeading(at, at - side));
            game.run(10);
            EXPECT_FALSE(lying->emFlag.has(EmFlag::ClippedThisFrame)) << "facing it";
        });
    }
}

// The four bodies of the final boss and his riders, in the picture or taken out of it.
std::array<const cGameObj*, 4> bossBodies(const cEm00& boss) {
    return {&boss, boss.rider6b.get(), boss.rider6c[0].get(), boss.rider6c[1].get()};
}

int takenAway(const std::array<const cGameObj*, 4>& bodies) {
    int count = 0;
    for (const cGameObj* const body : bodies) {
        count += body && body->emFlag.has(EmFlag::Clipped | EmFlag::ClippedThisFrame) ? 1 : 0;
    }
    return count;
}

// The riders take their bearer's clipping, as their own update does.
void followHim(cEm00& boss) {
    for (cEmRider* const rider :
         std::initializer_list<cEmRider*>{boss.rider6b.get(), boss.rider6c[0].get(), boss.rider6c[1].get()}) {
        rider->followParentPart();
    }
}

// Whether the point lies within the picture.
bool inPicture(const cVec& point) {
    const cVec screen = pCamWork->getScreenPos(point);
    return screen.z > 0 && screen.x >= 0 && screen.x < static_cast<f32>(DISPLAY_W) && screen.y >= 0 &&
           screen.y < static_cast<f32>(DISPLAY_H);
}

// From the yellow square, where the yard's board sends one who fights the arm, the court's camera has him from the
// knees up, the arm's raised fist and the arm's pivot in the picture together.
TEST(CameraSight, TheCourtCameraFramesTheSquareAndTheRaisedFist) {
    playWholeGame([](WholeGame& game) {
        const cVec square{0, 0, works::kCourtSouth - 1};
        game.boot(sampleFiles());
        game.enterRoom(works::kYard, square, 0);
        Sys.eventFlags.set(EventFlag::EnemyAiOff);  // the arm holds its fist up
        game.run(90);
        std::vector<const cOm59*> fists;
        for (cObj* const object : objbaseArray) {
            if (const auto* const fist = dynamic_cast<const cOm59*>(object)) {
                fists.push_back(fist);
            }
        }
        ASSERT_FALSE(fists.empty());
        EXPECT_TRUE(inPicture(*Sys.player->pos + cVec{0, 0.5f, 0})) << "his legs";
        EXPECT_TRUE(inPicture(works::kArmPlace + cVec{0, 1, 0})) << "the arm";
        for (const cOm59* const fist : fists) {
            EXPECT_TRUE(inPicture(fist->partPos(cOm59::kSpherePart))) << "a fist";
        }
    });
}

// A camera behind a hero with his back to the final boss, as far from him as the camera stands behind the hero,
// stands within the boss's body: the four are taken away together, and come back once the hero faces him.
TEST(CameraSight, TheFinalBossAndHisRidersGoWhileTheCameraIsInThem) {
    playWholeGame([](WholeGame& game) {
        cEm00* const boss = stillFinalBoss(game);
        ASSERT_NE(boss, nullptr);
        const std::array<const cGameObj*, 4> bodies = bossBodies(*boss);
        ASSERT_EQ(std::ranges::count(bodies, nullptr), 0);
        hiddenWithHeroAt(game, *boss, {0, 0, -14}, kPi);
        const cVec off = *boss->pos - pCamWork->position;
        hiddenWithHeroAt(game, *boss, cVec{off.x, 0, off.z - 14}, kPi);  // the eye brought onto him
        boss->updateCameraFade();
        ASSERT_LT(kelVu0MagnitudeXZ(pCamWork->position, *boss->pos), 1) << "the camera within him";
        followHim(*boss);
        EXPECT_EQ(takenAway(bodies), 4) << "with his back to him";
        hiddenWithHeroAt(game, *boss, {0, 0, -3}, 0);
        boss->updateCameraFade();
        followHim(*boss);
        EXPECT_EQ(takenAway(bodies), 0) << "facing him";
    });
}

// A hero who fights the final boss close has him in the picture: facing him a few steps off, his feet and his head
// are in it; standing beside him, his hips. Where the eye comes within a few steps of him, as beside him with the
// fight's framing, he is drawn faint, never taken away.
TEST(CameraSight, TheFinalBossStaysInThePictureWhileHeIsFought) {
    playWholeGame([](WholeGame& game) {
        cEm00* const boss = stillFinalBoss(game);
        ASSERT_NE(boss, nullptr);
        const std::array<const cGameObj*, 4> bodies = bossBodies(*boss);
        struct Case {
            const char* what;
            cVec away;  // the hero's place, from him; he faces the hero
            f32 yaw;    // the hero's
            bool lockedOn;
            bool whole;  // his feet and head in the picture, else his hips
            bool eyeClose;
        };
        const Case cases[] = {
            {"facing him 2.5 off", {0, 0, -2.5f}, 0, false, true, false},
            {"facing him 3 off", {0, 0, -3}, 0, false, true, false},
            {"he stands at the hero's right", {2.5f, 0, 0}, 0, false, false, false},
            {"he stands at the hero's left", {-2.5f, 0, 0}, 0, false, false, false},
            {"locked on, he stands behind the hero's back", {2.5f, 0, 0}, kHalfPi, true, false, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const cVec at = *boss->pos + c.away;
            cScenario::moveObjPos(Sys.player, at.x, 0, at.z, c.yaw);
            for (int frame = 0; frame < 60; ++frame) {
                if (c.lockedOn) {
                    Sys.player->lockTarget = boss;
                    Sys.player->lockTimer = 30;
                }
                game.run(1);
            }
            boss->updateCameraFade();
            followHim(*boss);
            EXPECT_EQ(takenAway(bodies), 0);
            if (c.eyeClose) {
                EXPECT_LT(kelVu0MagnitudeXZ(pCamWork->position, *boss->pos), 5) << "the eye close to him";
                EXPECT_TRUE(boss->objFlag.has(ObjFlag::Translucent));
                continue;
            }
            EXPECT_FALSE(boss->objFlag.has(ObjFlag::Translucent));
            if (c.whole) {
                EXPECT_TRUE(inPicture(*boss->pos)) << "his feet";
                EXPECT_TRUE(inPicture(*boss->getPart(16)->pos)) << "his head";
            } else {
                EXPECT_TRUE(inPicture(*boss->getPart(0)->pos)) << "his hips";
            }
            EXPECT_TRUE(inPicture(*Sys.player->pos)) << "the hero's feet";
        }
    });
}

// From the door the hero sees the final boss whole across the room, and wherever on his ring he meets him, facing him
// a few steps off, he has him whole in the picture.
TEST(CameraSight, TheFinalBossIsInViewFromTheDoorAndRoundHisRing) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        auto* const boss = dynamic_cast<cEm00*>(g_EmManage.GetEm(roster::kFinalBoss));
        ASSERT_NE(boss, nullptr);
        g_EmManage.SetGroupWait(1 << 24);  // he chooses no move of his own while the test lasts
        game.run(40);
        EXPECT_TRUE(inPicture(*boss->pos)) << "his feet, from the door";
        EXPECT_TRUE(inPicture(*boss->getPart(16)->pos)) << "his head, from the door";
        for (const f32 bearing : {0.0f, kHalfPi, kPi, -kHalfPi, kPi / 4, -3 * kPi / 4}) {
            SCOPED_TRACE(bearing);
            const cVec point{roster::kRingRadius * std::sin(bearing), 0, roster::kRingRadius * std::cos(bearing)};
            const cVec inward = VecUnit(cVec{0, 0, 0} - point);
            cScenario::moveObjPos(boss, point.x, 0, point.z, VecHeading(point, {0, 0, 0}));
            const cVec hero = point + inward * 3;
            cScenario::moveObjPos(Sys.player, hero.x, 0, hero.z, VecHeading(hero, point));
            game.run(60);
            ASSERT_LT(kelVu0MagnitudeXZ(*boss->pos, point), 3) << "he stays by the point";
            EXPECT_EQ(takenAway(bossBodies(*boss)), 0);
            EXPECT_TRUE(inPicture(*boss->pos)) << "his feet";
            EXPECT_TRUE(inPicture(*boss->getPart(16)->pos)) << "his head";
            EXPECT_TRUE(inPicture(*Sys.player->pos)) << "the hero's feet";
        }
    });
}

TEST(CameraSight, APosedFigureGivesWayAndKeepsTheHeroOut) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(kFigureHall, {0, 0, -9});
        std::vector<const cGameObj*> figures;
        for (cObj* const object : objbaseArray) {
            if (object->objId == kFigureId) {
                figures.push_back(dynamic_cast<cGameObj*>(object));
            }
        }
        ASSERT_FALSE(figures.empty());
        const cGameObj& figure = *figures.front();
        EXPECT_TRUE(hiddenWithHeroAt(game, figure, {-1.2f, 0, 0}, -kHalfPi)) << "with his back to it";
        // The lantern that the hall hung on the first figure's hand as the hero came in goes with him.
        cGameObj* lantern = nullptr;
        for (cObj* const object : objbaseArray) {
            lantern = object->objId == cEm3f::kKind ? dynamic_cast<cGameObj*>(object) : lantern;
        }
        ASSERT_NE(lantern, nullptr);
        EXPECT_TRUE(lantern->isClip());
        EXPECT_FALSE(hiddenWithHeroAt(game, figure, {-1.2f, 0, 0}, kHalfPi)) << "facing it";
        EXPECT_FALSE(lantern->isClip());

        // Walking straight at it, he stops at its side.
        game.hold({.leftY = platform::kFullTilt});
        game.run(60);
        game.hold({});
        EXPECT_GT(kelVu0MagnitudeXZ(*Sys.player->pos, *figure.pos), 0.4f);
    });
}

// A camera far behind a hero by the owners' room's south wall stands outside it, and sees the wall some steps to
// either side of him at the picture's edges: those lengths give way with the one behind him, where they stood there as
// tall bare slabs. Facing the wall, he has it all before him.
TEST(CameraSight, TheOwnersSouthWallGivesWayWhole) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        Sys.objFlags.set(StopFlag::Enemies);
        for (const f32 x : {0.0f, -9.0f, 14.0f}) {
            for (const f32 side : {-8.0f, 8.0f}) {
                const objScroll* const length = sceneryMetBy({x + side, 2, -32}, {x + side, 2, -35});
                ASSERT_NE(length, nullptr);
                SCOPED_TRACE(testing::Message() << x << " along, the length " << side << " beside him");
                cScenario::moveObjPos(Sys.player, x, 0, -31.5f, 0);
                game.run(40);
                EXPECT_TRUE(isHidden(*length)) << "with his back to it";
                cScenario::moveObjPos(Sys.player, x, 0, -31.5f, kPi);
                game.run(40);
                EXPECT_FALSE(isHidden(*length)) << "facing it";
            }
        }
    });
}

// A camera far behind a hero by the owners' room's south wall stands outside it. Wherever he stands along it and
// whichever way he faces the room, the lantern over the door gives way together with the wall about the door, and
// never hangs alone in the sky.
TEST(CameraSight, TheOwnersLanternGoesWithTheWallAboutTheDoor) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
        Sys.objFlags.set(StopFlag::Enemies);
        constexpr f32 kLanternHeight = 2.75f;
        const objScroll* const lantern = sceneryMetBy({0, kLanternHeight, -32}, {0, kLanternHeight, -35});
        const objScroll* const wall = sceneryMetBy({0, 4.5f, -32}, {0, 4.5f, -35});
        ASSERT_TRUE(lantern && wall);
        ASSERT_NE(lantern, wall);
        int together = 0;
        for (const f32 x : {-9.0f, -6.0f, -4.0f, -2.0f, 0.0f, 3.0f, 5.0f, 8.0f}) {
            for (const f32 yaw : {-1.2f, -0.6f, 0.0f, 0.6f, 1.2f}) {
                SCOPED_TRACE(testing::Message() << x << " along, facing " << yaw);
                cScenario::moveObjPos(Sys.player, x, 0, -31.5f, yaw);
                game.run(40);
                EXPECT_EQ(isHidden(*lantern), isHidden(*wall));
                together += isHidden(*wall) ? 1 : 0;
            }
        }
        EXPECT_GT(together, 0) << "the camera went behind the wall about the door";
    });
}
