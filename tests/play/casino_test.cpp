// The casino hall in the whole game: the arena desk's list, a battle chosen there, and the way back.
#include "casino_doors.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "disc/sample/rooms/places.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "game/game.h"
#include "minigame/arena/coliseum_record.h"
#include "minigame/casino_work.h"
#include "newcomer_fighter.h"
#include "object/math/steering.h"
#include "object/model/mesh.h"
#include "player/pl00.h"
#include "render/scroll_array.h"
#include "roomobj/om_item.h"
#include "rooms/r000.h"
#include "rooms/r005.h"
#include "rooms/r006.h"
#include "rooms/r102.h"
#include "scenario/door/door.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_types.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/layout/id_manager.h"

namespace {

bool listShows() {
    return IDSys->getLayoutAddr(eIdData::Arena, 1).size() > 0;
}

// Where the map's casino choices, or a game saved in the hall, lead: each casino point stands on a lobby's floor, and
// the lobby's door leads into the hall by the street's.
TEST(CasinoHall, ItsCasinoPointsStandInLobbiesWhoseDoorsLeadIntoTheHall) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (std::size_t lobby = 0; lobby < std::size(kCasinoPoints); ++lobby) {
            SCOPED_TRACE(lobby);
            const CasinoPoint& point = kCasinoPoints[lobby];
            game.enterRoom(casino_hall::kRoom, point.pos, point.yaw);
            game.run(60);
            EXPECT_NEAR(Getplayer()->pos->y, 0, 0.01f) << "on the floor";
            EXPECT_NEAR(Getplayer()->pos->z, point.pos.z, 0.01f);
            savePicture(game.photograph(), "casino_lobby_" + std::to_string(lobby));

            const disc::Stance door = disc::casinoLobbyDoor(lobby);
            cScenario::moveObjPos(Sys.player, door.pos.x, door.pos.y, door.pos.z, door.heading);
            game.run(10);
            savePicture(game.photograph(), "casino_lobby_door_" + std::to_string(lobby));
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil([] { return Getplayer()->pos->z > 0; }, 150)) << "through the door";
            EXPECT_EQ(Sys.currentRoom, casino_hall::kRoom);
            EXPECT_LT(kelVu0LengthAB(*Getplayer()->pos, {0, 0, 8.2f}), 1) << "by the street's door";
        }
    });
}

TEST(ArenaDesk, ListsTheBattlesAndJumpsToTheChosenOne) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
        game.run(10);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil(listShows, 60));
        game.run(20);
        EXPECT_TRUE(CoreSave.ckClearStage(1)) << "a newcomer finds the first battles open";
        savePicture(game.photograph(), "arena_desk");

        // Up from the first row wraps to the last, which is locked: deciding there does nothing.
        game.tap(Button::Up);
        game.run(3);
        game.tap(Button::Circle);
        game.run(30);
        EXPECT_EQ(Sys.currentRoom, casino_hall::kRoom);
        savePicture(game.photograph(), "arena_desk_last");

        // Cancelling (triangle outside Japanese and Korean) forgets the place in the list.
        game.tap(Button::Triangle);
        ASSERT_TRUE(game.runUntil([] { return !listShows(); }, 90));
        game.run(30);
        EXPECT_EQ(g_CasinoWork.menuCursor, 0);
        EXPECT_FALSE(CoreSave.ckArenaBattle());

        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil(listShows, 60));
        game.run(20);
        game.tap(Button::Down);
        game.run(3);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntilPlaying(0x4f));
        EXPECT_EQ(g_CasinoWork.battle.number, 2);
        EXPECT_EQ(g_CasinoWork.menuCursor, 1) << "a start keeps the place";
        EXPECT_TRUE(CoreSave.ckArenaBattle());
        EXPECT_TRUE(g_CasinoWork.flags.has(CasinoFlag::StatusSaved));
        game.run(100);
        savePicture(game.photograph(), "arena_ring");
    });
}

// Chooses the row at the desk and waits until the ring plays.
void chooseBattle(WholeGame& game, int row, RoomId ring) {
    game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
    game.run(10);
    game.tap(Button::Circle);
    ASSERT_TRUE(game.runUntil(listShows, 60));
    game.run(20);
    for (int down = 0; down < row; ++down) {
        game.tap(Button::Down);
        game.run(3);
    }
    game.tap(Button::Circle);
    ASSERT_TRUE(game.runUntilPlaying(ring));
}

std::vector<cEmBase*> foes() {
    std::vector<cEmBase*> living;
    for (cEmBase& enemy : g_EmManage.enemies()) {
        if (enemy.objId >= 0x200 && enemy.objId <= 0x29f && enemy.vital > 0) {
            living.push_back(&enemy);
        }
    }
    return living;
}

// The first battle's three rest by the ring's wall and each gets up only when the hero comes near him, so that a
// newcomer meets them one at a time; when they are down the prize is paid, the record keeps the win, and the jump
// leads back to the desk.
TEST(ArenaBattle, ItsFoesComeOneByOneAndAWinPaysAndLeadsBackToTheHall) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        chooseBattle(game, 0, 0x40);
        ASSERT_EQ(foes().size(), 3u);
        const auto places = [] {
            std::vector<cVec> each;
            for (const cEmBase* foe : foes()) {
                each.push_back(*foe->pos);
            }
            return each;
        };
        const std::vector<cVec> seats = places();
        game.run(300);
        for (std::size_t foe = 0; foe < seats.size(); ++foe) {
            EXPECT_GT(kelVu0LengthAB(seats[foe], *Getplayer()->pos), 8) << foe;
            EXPECT_LT(kelVu0LengthAB(places()[foe], seats[foe]), 0.5f) << foe << " waits while the hero keeps away";
        }
        savePicture(game.photograph(), "arena_foes");

        // Six strides from the first: he comes, the others wait on.
        const cVec first = seats[0];
        const cVec toward = VecUnit(cVec{-first.x, 0, -first.z});
        cScenario::moveObjPos(Sys.player, first.x + toward.x * 6, 0, first.z + toward.z * 6, 0);
        game.run(150);
        EXPECT_LT(kelVu0LengthAB(*foes()[0]->pos, *Getplayer()->pos), 4) << "the first comes at him";
        for (std::size_t foe = 1; foe < seats.size(); ++foe) {
            EXPECT_LT(kelVu0LengthAB(places()[foe], seats[foe]), 0.5f) << foe << " waits for his turn";
        }

        // A resting man heals; up, he falls with his life.
        const s32 gold = CoreSave.getGold();
        for (cEmBase* foe : foes()) {
            static_cast<cEm00*>(foe)->setAction(Em00Action::Stand);
            foe->vital = 0;
        }
        ASSERT_TRUE(game.runUntilPlaying(casino_hall::kRoom));
        EXPECT_TRUE(CoreSave.GetFightingRingClearFlag(1));
        EXPECT_EQ(CoreSave.getGold(), gold + ColiseumBattleTable()[0].prize);
        EXPECT_FALSE(CoreSave.ckArenaBattle());
        EXPECT_LT(kelVu0LengthAB(*Getplayer()->pos, casino_hall::kDeskFront), 1) << "back at the desk";
    });
}

// A man of the first battle finished with the prompt dies there and then, and nobody comes in his place, however the
// draws fall that let some men bring in a helper as they die: each finish takes one off the count, and the third wins.
TEST(ArenaBattle, EachFoeFinishedInTheFirstBattleTakesOneOffTheCount) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (int wait = 0; wait < 8; ++wait) {
            SCOPED_TRACE(wait);
            game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
            game.run(wait);  // each entry meets other draws
            chooseBattle(game, 0, 0x40);
            ASSERT_EQ(foes().size(), 3u);
            for (std::size_t left = 3; left > 0; --left) {
                auto* foe = static_cast<cEm00*>(foes().front());
                const u8 seat = foe->setNo;
                const cVec toward = VecUnit(cVec{-foe->pos->x, 0, -foe->pos->z});
                cScenario::moveObjPos(Sys.player, foe->pos->x + toward.x * 6, 0, foe->pos->z + toward.z * 6, 0);
                ASSERT_TRUE(game.runUntil([&] { return kelVu0LengthAB(*foe->pos, *Getplayer()->pos) < 3; }, 300))
                    << left << " comes";
                // Right before him.
                const cVec before = *foe->pos + VecUnit(*Getplayer()->pos - *foe->pos) * 1.2f;
                cScenario::moveObjPos(Sys.player, before.x, 0, before.z, 0);
                // Dizzy and nearly beaten, as the blows before a finish leave him.
                foe->vital = 10;
                foe->stunTimer = 150;
                foe->setAction(Em00DamageAction::Stun);
                pl00& hero = *Getplayer();
                hero.rot.y += Turn_dest(*hero.pos, hero.rot.y, *foe->pos, kPi);
                game.run(5);
                game.tap(Button::Circle);
                ASSERT_TRUE(game.runUntil([&] { return !g_EmManage.GetEm(seat); }, 300)) << left;
                game.run(30);
                ASSERT_EQ(Sys.currentRoom, 0x40);
                EXPECT_EQ(foes().size(), left - 1);
                EXPECT_EQ(g_EmManage.activeCount, static_cast<s32>(left - 1)) << "nobody came in his place";
            }
            ASSERT_TRUE(game.runUntilPlaying(casino_hall::kRoom));
            EXPECT_TRUE(CoreSave.GetFightingRingClearFlag(1));
        }
    });
}

// Fallen in the ring, the hero meets the game over, and the battle stays unwon.
TEST(ArenaBattle, AHeroWhoFallsLosesTheBattle) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        chooseBattle(game, 1, 0x4f);
        ASSERT_EQ(foes().size(), 4u) << "the second battle's four";
        game.run(150);
        Getplayer()->vital = 0;
        ASSERT_TRUE(game.runUntil([] { return Sys.gameFlags.has(GameFlag::GameOver); }, 600));
        EXPECT_FALSE(CoreSave.GetFightingRingClearFlag(2));
    });
}

std::size_t healsLying() {
    std::size_t count = 0;
    for (cObj* object : objbaseArray) {
        const auto* item = dynamic_cast<const cOmItem*>(object);
        count += item && item->objId == 0x3c0 && item->ckGetEnable();
    }
    return count;
}

// The first ring's heals come out one for each man beaten, and a continue after a lost fight starts with none lying:
// a heal taken at full life, which pays money instead, pays once for each man beaten, not once for each fight lost.
TEST(ArenaBattle, TheFirstRingsHealsComeOutOneForEachManBeatenAndNotAgainForAContinue) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        chooseBattle(game, 0, 0x40);
        game.run(120);
        EXPECT_EQ(healsLying(), 0u) << "before any man is beaten";
        for (std::size_t beaten = 1; beaten <= 2; ++beaten) {
            auto* foe = static_cast<cEm00*>(foes().front());
            foe->setAction(Em00Action::Stand);
            foe->vital = 0;
            ASSERT_TRUE(game.runUntil([&] { return foes().size() == 3 - beaten; }, 300));
            game.run(60);
            EXPECT_EQ(healsLying(), beaten);
        }

        const s32 gold = CoreSave.getGold();
        Getplayer()->vital = 0;
        ASSERT_TRUE(game.runUntil([] { return Sys.gameFlags.has(GameFlag::GameOver); }, 600));
        game.run(200);
        game.tap(Button::Circle);  // continue
        ASSERT_TRUE(game.runUntil([] { return Game.state != cGame::State::GameLoop; }, 600));
        ASSERT_TRUE(game.runUntilPlaying(0x40));
        game.run(120);
        EXPECT_EQ(foes().size(), 3u) << "the battle again";
        EXPECT_EQ(Getplayer()->vital, Getplayer()->vitalMax);
        EXPECT_EQ(healsLying(), 0u) << "none lies for the taking at full life";
        EXPECT_EQ(CoreSave.getGold(), gold);
    });
}

// A battle lost and given up gives the hero back the life he came to the desk with; the list keeps its place, and
// the battle chosen again starts with its own life.
TEST(ArenaBattle, AQuitAfterALostBattleGivesBackTheLifeHeCameWith) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
        game.run(5);
        Getplayer()->vital = 80;
        CoreSave.setVital(80);
        chooseBattle(game, 1, 0x4f);
        EXPECT_EQ(Getplayer()->vital, Getplayer()->vitalMax) << "the second battle's own life";
        game.run(150);
        Getplayer()->vital = 0;
        ASSERT_TRUE(game.runUntil([] { return Sys.gameFlags.has(GameFlag::GameOver); }, 600));
        game.run(200);
        game.tap(Button::Right);  // to "quit"
        game.run(10);
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntilPlaying(casino_hall::kRoom));
        game.run(30);
        EXPECT_FALSE(CoreSave.ckArenaBattle());
        EXPECT_EQ(Getplayer()->vital, 80);
        EXPECT_EQ(CoreSave.getVital(), 80);

        Getplayer()->vital = 40;
        CoreSave.setVital(40);
        chooseBattle(game, 0, 0x4f);
        EXPECT_EQ(g_CasinoWork.battle.number, 2);
        EXPECT_EQ(Getplayer()->vital, Getplayer()->vitalMax);
    });
}

// Walking up to each door of the east wall, the hero sees it drawn and gets its prompt, and it leads to its room.
TEST(CasinoHall, TheCardAndSlotRoomsDoorsShowWhereTheyLeadFrom) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles(), true);
        for (const auto& [door, room] :
             {std::pair{disc::kHallToCardRoom, card_room::kRoom}, std::pair{disc::kHallToSlotRoom, slot_room::kRoom}}) {
            SCOPED_TRACE(room);
            game.enterRoom(casino_hall::kRoom, {door.pos.x - 5, 0, door.pos.z}, door.heading);
            game.run(30);
            WholeGame::hold({.leftY = platform::kFullTilt});
            const bool prompted = game.runUntil(doorPromptShown, 90);
            WholeGame::hold({});
            ASSERT_TRUE(prompted);
            EXPECT_LT(Getplayer()->pos->x, door.pos.x + 0.2f) << "before he reaches the wall";
            game.run(30);
            EXPECT_TRUE(doorPromptShown()) << "while he stands there";
            const Picture picture = game.photograph();
            savePicture(picture, "casino_east_door_" + std::to_string(room));
            EXPECT_GT(woodAboveHim(picture), 0.5f) << "the door is drawn before him";
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntilPlaying(room));
        }
    });
}

// Gold or white pixels within 10 of (x, y) on the 512 by 448 screen.
int goldAround(const Picture& picture, f32 x, f32 y) {
    int bright = 0;
    for (int dy = -10; dy <= 10; dy += 2) {
        for (int dx = -10; dx <= 10; dx += 2) {
            const u32 pixel =
                picture.at(base::toInt((x + dx) * picture.width / 512), base::toInt((y + dy) * picture.height / 448));
            bright += (pixel & 0xff) > 180 && (pixel >> 8 & 0xff) > 140;
        }
    }
    return bright;
}

bool jukeboxShows() {
    return IDSys->getLayoutAddr(eIdData::Jukebox, 1).size() > 0;
}

TEST(Jukebox, PlaysTheChosenTrackAndGivesTheRoomBack) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
        game.run(10);
        // After a look at the arena's list.
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil(listShows, 60));
        game.run(20);
        game.tap(Button::Triangle);
        ASSERT_TRUE(game.runUntil([] { return !listShows(); }, 90));
        game.run(30);
        cScenario::moveObjPos(Getplayer(), 7, 0, -10.2f, 3.1415927f);
        game.run(10);
        const u32 background = Sys.bgColor;
        const auto stops = Sys.objFlags;
        const auto hides = Sys.objFlags2;
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil(jukeboxShows, 60));
        EXPECT_TRUE(Sys.objFlags.has(StopFlag::Lights));
        game.run(20);

        // The street's album comes first; down twice and the third track.
        game.tap(Button::Down);
        game.tap(Button::Down);
        game.tap(Button::Circle);
        game.run(15);
        EXPECT_TRUE(Snd.IsBgmReqPlay(0x04));
        savePicture(game.photograph(), "jukebox");
        // With the cursor gone on, a mark beside the third title still says what plays.
        game.tap(Button::Down);
        game.run(3);
        const Picture marked = game.photograph();
        savePicture(marked, "jukebox_playing");
        EXPECT_GT(goldAround(marked, 236, 153 + 2 * 40.2f), 8) << "at the playing track";
        EXPECT_LT(goldAround(marked, 236, 153 + 4 * 40.2f), 3) << "at another";

        // R1 goes to the night's album, which the hall has unlocked too; cancel goes to the exit row, and cancel there
        // leaves as decide does (the walkthrough leaves with decide).
        game.tap(Button::R1);
        game.run(3);
        game.tap(Button::Triangle);
        game.run(3);
        EXPECT_TRUE(jukeboxShows());
        game.tap(Button::Triangle);
        ASSERT_TRUE(game.runUntil([] { return !jukeboxShows(); }, 60));
        game.run(40);
        EXPECT_EQ(Sys.bgColor, background);
        EXPECT_EQ(Sys.objFlags.word(), stops.word());
        EXPECT_EQ(Sys.objFlags2.word(), hides.word());
    });
}

// The hall keeps no record of its own, so the stake must outlast a visit elsewhere.
// How many of the room's background models the camera's hiding has taken out of the picture.
int hiddenScenery() {
    int hidden = 0;
    for (const cObj* model : scrArray) {
        bool anyHidden = false;
        for (const MESH_WORK& mesh : model->meshes()) {
            anyHidden |= mesh.flags.has(MeshFlag::Hidden);
        }
        hidden += anyHidden;
    }
    return hidden;
}

// In the hall's south corners, with his back to the desk or to the jukebox, the camera looks at the hero over it: it
// gives way, and comes back once he faces it.
TEST(CasinoHall, TheDeskAndTheJukeboxGiveWayToTheCamera) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        struct Corner {
            const char* name;
            cVec at;
            f32 backToIt;
        };
        for (const Corner& corner :
             {Corner{"the desk", {-9.5f, 0, -11}, -kHalfPi}, Corner{"the jukebox", {9.3f, 0, -11.2f}, kHalfPi}}) {
            game.enterRoom(casino_hall::kRoom, corner.at, corner.backToIt);
            game.run(40);
            EXPECT_GT(hiddenScenery(), 0) << corner.name << " between him and the camera";
            cScenario::moveObjPos(Sys.player, corner.at.x, 0, corner.at.z, corner.backToIt + kPi);
            game.run(40);
            EXPECT_EQ(hiddenScenery(), 0) << "facing " << corner.name;
        }
    });
}

TEST(CasinoHall, StakesANewcomerOnce) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        EXPECT_EQ(CoreSave.getGold(), 0);
        for (const RoomId room :
             {casino_hall::kRoom, slot_room::kRoom, casino_hall::kRoom, street::kRoom, casino_hall::kRoom}) {
            game.enterRoom(room);
            game.run(5);
            EXPECT_EQ(CoreSave.getGold(), casino_hall::kNewcomerStake) << "in room " << std::hex << room;
        }
    });
}

TEST(CasinoHall, TenVisitsOfEachGameLeaveNothingBehind) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
        game.run(30);
        const auto measure = [] {
            return std::tuple(IDSys->workNum, IDSys->blockNum, RoomHeap.usedBytes(), objArray.size());
        };
        const auto before = measure();
        for (int visit = 0; visit < 10; ++visit) {
            cScenario::moveObjPos(Getplayer(), casino_hall::kDeskFront.x, 0, casino_hall::kDeskFront.z,
                                  casino_hall::kDeskFacing);
            game.run(5);
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil(listShows, 60));
            game.run(20);
            game.tap(Button::Triangle);
            ASSERT_TRUE(game.runUntil([] { return !listShows(); }, 90));
            game.run(30);

            cScenario::moveObjPos(Getplayer(), 7, 0, -10.2f, 3.1415927f);
            game.run(5);
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil(jukeboxShows, 60));
            game.run(20);
            game.tap(Button::Circle);
            game.run(5);
            game.tap(Button::Triangle);
            game.run(3);
            game.tap(Button::Circle);
            ASSERT_TRUE(game.runUntil([] { return !jukeboxShows(); }, 60));
            game.run(40);
        }
        EXPECT_EQ(measure(), before);
    });
}

}  // namespace

namespace {

// Fights as a newcomer does (strikes every 5 frames, every sixth a heavy blow) until the battle ends, he falls, or
// `maxFrames` have passed.
void fightAsANewcomer(WholeGame& game, RoomId ring, int maxFrames, NewcomerStyle style = {}) {
    const pl00& hero = *Getplayer();
    NewcomerFighter newcomer(std::move(style));
    for (int frame = 0; frame < maxFrames && hero.vital > 0 && Sys.currentRoom == ring && !foes().empty(); ++frame) {
        const std::vector<cEmBase*> up = foes();
        WholeGame::hold(newcomer.next(hero, {up.begin(), up.end()}, frame));
        game.run(1);
    }
    WholeGame::hold({});
}

// The same newcomer as one who sits at the keys: after each burst of blows he strikes nothing for half a second, he
// dodges only every other blow that he sees coming and a third of a second late, and once a man is beaten he takes a
// heal when he is below three fifths of his life. He wins the first battle on each of these visits.
TEST(ArenaBattle, ANewcomerWhoPausesBetweenBurstsAndTakesTheHealsWinsTheFirstBattle) {
    constexpr RoomId kFirstRing = 0x40;
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE(visit);
        playWholeGame([&](WholeGame& game) {
            game.boot(sampleFiles());
            game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
            game.run(visit * 7);  // each visit meets other draws
            chooseBattle(game, 0, kFirstRing);
            fightAsANewcomer(game, kFirstRing, 12000,
                             {.reactFrames = 10, .restFrames = 30, .dodgeEvery = 2, .healsBelow = 0.6f});
            EXPECT_TRUE(foes().empty()) << foes().size() << " still up";
            EXPECT_GT(Getplayer()->vital, 0);
        });
    }
}

// The first battle is a newcomer's: fighting as the README tells, he beats its three one by one and comes back to the
// hall, with the prize the first time, whatever the draws of each visit.
TEST(ArenaBattle, ANewcomerWhoCombosAndDodgesWinsTheFirstBattle) {
    constexpr RoomId kFirstRing = 0x40;
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (int visit = 0; visit < 4; ++visit) {
            SCOPED_TRACE(visit);
            game.enterRoom(casino_hall::kRoom, casino_hall::kDeskFront, casino_hall::kDeskFacing);
            game.run(visit * 7);  // each visit meets other draws
            const s32 gold = CoreSave.getGold();
            chooseBattle(game, 0, kFirstRing);
            fightAsANewcomer(game, kFirstRing, 9000);
            EXPECT_TRUE(foes().empty()) << foes().size() << " still up";
            EXPECT_GT(Getplayer()->vital, 0);
            ASSERT_TRUE(game.runUntilPlaying(casino_hall::kRoom));
            EXPECT_GE(CoreSave.getGold(), gold + (visit == 0 ? ColiseumBattleTable()[0].prize : 0))
                << "its first win pays";
            EXPECT_TRUE(CoreSave.GetFightingRingClearFlag(1));
        }
    });
}

}  // namespace
