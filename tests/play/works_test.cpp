// The works' hall and yard, in the whole program on the sample disc: the treasure box's prize, the reward pot's
// close-up and the tutorial marker's page are on screen, and afterwards the hero walks again.
#include "core/objects/object_list.h"
#include "core/random.h"
#include "effect/core/esp_pool.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "render/packet_area.h"
#include "roomobj/scenery/arm_hands.h"
#include "roomobj/scenery/guarded_gate.h"
#include "roomobj/scenery/reward_pot.h"
#include "roomobj/scenery/treasure_box.h"
#include "roomobj/scenery/tutorial_marker.h"
#include "rooms/r200.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/prompt/action_types.h"
#include "scenario/scenario.h"
#include "support/picture.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/system_messages.h"

namespace {

template <class T>
T* find(const char* key) {
    return dynamic_cast<T*>(objbaseArray.SearchOM(PackName(key)));
}

// The pixels of the whole screen that differ between two pictures, every second row and column.
int changedPixels(const Picture& before, const Picture& after) {
    int changed = 0;
    for (int y = 0; y < after.height; y += 2) {
        for (int x = 0; x < after.width; x += 2) {
            changed += (before.at(x, y) & 0xffffff) != (after.at(x, y) & 0xffffff);
        }
    }
    return changed;
}

// He stands still, then walks ahead under the stick.
bool walks(WholeGame& game) {
    const cVec from = *Sys.player->pos;
    game.hold({.leftY = 127});
    game.run(20);
    game.hold({});
    const cVec to = *Sys.player->pos;
    return std::hypot(to.x - from.x, to.z - from.z) > 0.5f;
}

// Presses the circle button every few frames, as a player who wants to go on, until `done`.
bool tapUntil(WholeGame& game, const std::function<bool()>& done) {
    for (int tries = 0; tries < 40; ++tries) {
        game.tap(Button::Circle);
        if (game.runUntil(done, 10)) {
            return true;
        }
    }
    return false;
}

TEST(WorksHall, ThePrizeTheCloseUpAndThePageShowAndTheHeroWalksAfterEach) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles(), true);
        game.enterRoom(works::kHall, {0, 0, -10});
        game.run(10);

        // The treasure box: the module has given him a ticket; he stands at it, facing it.
        cOmea* const box = find<cOmea>(works::kBoxKey);
        ASSERT_NE(box, nullptr);
        cScenario::moveObjPos(Sys.player, box->pos->x + 0.8f, 0, box->pos->z, -kPi / 2);
        game.run(5);
        const Picture atBox = game.photograph();
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([&] { return box->mode == cOmea::Mode::Open; }, 30));
        ASSERT_TRUE(game.runUntil([&] { return box->action == cOmea::OpenAction::Draw; }, 30));
        const u32 skill[16] = {};
        ScriptRandomDraws(skill);
        ASSERT_TRUE(game.runUntil([&] { return box->action == cOmea::OpenAction::Raise; }, 10));
        ScriptRandomDraws({});
        game.run(10);
        const Picture prize = game.photograph();
        savePicture(prize, "works_prize");
        EXPECT_GT(changedPixels(atBox, prize), 200) << "the lid is up and the prize rises";
        ASSERT_TRUE(game.runUntil([&] { return box->mode == cOmea::Mode::Idle; }, 400));
        EXPECT_GE(CoreSave.getSkill(66), 0) << "the prize is his";
        EXPECT_TRUE(walks(game));

        // The reward pot, broken as a blow would leave it.
        cOm51* const pot = find<cOm51>(works::kPotKey);
        ASSERT_NE(pot, nullptr);
        pot->potBroken = 1;
        ASSERT_TRUE(game.runUntil([&] { return pot->potState == base::toNumber(cOm51::PotState::Open); }, 300));
        cScenario::moveObjPos(Sys.player, pot->pos->x, 0, pot->pos->z - 1.8f, 0);
        game.run(5);
        const Picture atPot = game.photograph();
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([&] { return pot->potState == base::toNumber(cOm51::PotState::Reward); }, 10));
        game.run(40);
        const Picture closeUp = game.photograph();
        savePicture(closeUp, "works_pot_close_up");
        EXPECT_GT(changedPixels(atPot, closeUp), 2000) << "the close-up's camera";
        EXPECT_TRUE(tapUntil(game, [&] { return pot->potState == base::toNumber(cOm51::PotState::Open); }));
        EXPECT_EQ(pot->potRewarded, 1);
        game.run(5);
        EXPECT_TRUE(walks(game));

        // The tutorial marker, ahead of him.
        cOmeb* const marker = find<cOmeb>(works::kMarkerKey);
        ASSERT_NE(marker, nullptr);
        cScenario::moveObjPos(Sys.player, marker->pos->x, 0, marker->pos->z - 1.5f, 0);
        game.run(5);
        const Picture atMarker = game.photograph();
        game.tap(Button::Circle);
        ASSERT_TRUE(game.runUntil([] { return Cockpit->tutorial.state == cCockTutorial::State::Shown; }, 120));
        game.run(5);
        const Picture page = game.photograph();
        savePicture(page, "works_tutorial_page");
        EXPECT_GT(changedPixels(atMarker, page), 2000) << "the page covers the screen";
        EXPECT_TRUE(tapUntil(game, [] { return Cockpit->tutorial.state == cCockTutorial::State::Closed; }));
        game.run(15);
        EXPECT_TRUE(walks(game));
    });
}

// A gate beaten open stays open: a hero who comes back from the yard finds the way out of the hall as he left it. One
// still shut stays shut.
TEST(WorksHall, TheGateBeatenOpenStandsOpenWhenTheHeroComesBack) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        const auto gateAfterVisit = [&] {
            game.enterRoom(works::kHall, {0, 0, -10});
            game.run(5);
            return find<cOm5a>(works::kGateKey);
        };
        cOm5a* gate = gateAfterVisit();
        ASSERT_NE(gate, nullptr);
        ASSERT_FALSE(gate->isOpen());
        game.enterRoom(works::kYard, {0, 0, -10});
        gate = gateAfterVisit();
        ASSERT_NE(gate, nullptr);
        EXPECT_FALSE(gate->isOpen()) << "never beaten";
        gate->setOpenFix();  // as its face's last blow leaves it
        game.run(2);
        game.enterRoom(works::kYard, {0, 0, -10});
        gate = gateAfterVisit();
        ASSERT_NE(gate, nullptr);
        EXPECT_TRUE(gate->isOpen()) << "beaten open before";
    });
}

// The gate's boards ask for heavy blows to its face, and the README names two buttons for one: each reaches the face
// from where the hero stands before it and hurts it.
TEST(WorksHall, EitherHeavyBlowHurtsTheGatesFace) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        for (const Button blow : {Button::Triangle, Button::Cross}) {
            SCOPED_TRACE(blow == Button::Triangle ? "triangle" : "cross");
            game.enterRoom(works::kHall, {0, 0, 7.2f});
            cOm5a* const gate = find<cOm5a>(works::kGateKey);
            ASSERT_NE(gate, nullptr);
            ASSERT_TRUE(game.runUntil([&] { return gate->gateFaceOn == 1; }, 60));
            game.tap(blow);
            game.run(40);
            EXPECT_GT(gate->gateDamage, 0);
            EXPECT_LT(gate->vital, gate->vitalMax);
        }
    });
}

// The pot stands in the open: when the camera looks at the hero past it, the camera's hiding takes it out of the
// picture, and shows it again once the hero has it before him.
TEST(WorksHall, ThePotGivesWayToTheCameraAndComesBack) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(works::kHall, {0, 0, -10});
        cOm51* const pot = find<cOm51>(works::kPotKey);
        ASSERT_NE(pot, nullptr);
        const auto standAt = [&](f32 z, f32 yaw) {
            cScenario::moveObjPos(Sys.player, pot->pos->x, 0, pot->pos->z + z, yaw);
            game.run(40);
            return pot->emFlag.has(EmFlag::ClippedThisFrame);
        };
        EXPECT_TRUE(standAt(1.6f, 0)) << "with his back to it, the pot between him and the camera";
        EXPECT_FALSE(standAt(-1.6f, 0)) << "facing it";
    });
}

}  // namespace

namespace {

// The hand's bar shows only while the hero is near it, not from the yard's door.
TEST(WorksYard, TheHandsBarShowsOnlyNearTheHands) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(works::kYard, {0, 0, -10});
        game.run(30);
        EXPECT_FALSE(Cockpit->middleBoss.isShown());
        cScenario::moveObjPos(Sys.player, works::kArmPlace.x, 0, works::kArmPlace.z - 6, 0);
        game.run(5);
        EXPECT_TRUE(Cockpit->middleBoss.isShown());
        cScenario::moveObjPos(Sys.player, 0, 0, -10, 0);
        game.run(5);
        EXPECT_FALSE(Cockpit->middleBoss.isShown());
    });
}

// The yard's only hand, which the module hangs on the arm.
cOm59* yardHand() {
    for (cObj* const object : objbaseArray) {
        if (auto* const hand = dynamic_cast<cOm59*>(object)) {
            return hand;
        }
    }
    return nullptr;
}

// One who waits on the yellow square, as the board says, and strikes the fist each time it lies before him, stays on
// the square: his blows home in on the fist lying before him and no farther, the fist lifted off the ground draws none
// of them, and the next fist comes down short of him again. The prompt shows while the fist lies, not while it is up.
TEST(WorksYard, OneWhoStrikesTheLyingFistFromTheSquareStaysOnIt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        const cVec square{0, 0, works::kCourtSouth - 1};  // as the yard's board and its paint say
        game.enterRoom(works::kYard, square, 0);
        pl00* const hero = Sys.player;
        cOm59* const hand = yardHand();
        ASSERT_NE(hand, nullptr);
        const auto lies = [&] {
            return hand->action == cOm59::Action::Strike && hand->step == cOm59::StrikeStep::Slammed;
        };
        const auto held = [&] {
            return hand->action == cOm59::Action::Strike && hand->step == cOm59::StrikeStep::Wait;
        };
        const auto onSquare = [&] {
            return std::fabs(hero->pos->x - square.x) <= 1 && std::fabs(hero->pos->z - square.z) <= 1;
        };
        for (int landing = 1; landing <= 3; ++landing) {
            SCOPED_TRACE(landing);
            ASSERT_TRUE(game.runUntil(held, 600));
            game.run(10);
            EXPECT_FALSE(g_ActBtn.hasRequest()) << "no prompt while the fist is held up";
            ASSERT_TRUE(game.runUntil(lies, 200));
            const s16 before = hand->vital;
            bool prompted = false;
            while (lies()) {
                game.tap(Button::Square);
                prompted |= g_ActBtn.hasRequest();
                game.run(13);
                ASSERT_TRUE(onSquare()) << "at " << hero->pos->x << ", " << hero->pos->z;
            }
            EXPECT_TRUE(prompted);
            EXPECT_LT(hand->vital, before) << "his blows land";
            EXPECT_EQ(hero->vital, hero->vitalMax);
        }
    });
}

// A newcomer struck every quarter of a second from the square, the fist up or down: each blow steps him on a little,
// and the parapet before the square stops him, unhurt, where the fist comes down short of him.
TEST(WorksYard, OneWhoKeepsStrikingFromTheSquareStaysOnItUnhurt) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        const cVec square{0, 0, works::kCourtSouth - 1};
        game.enterRoom(works::kYard, square, 0);
        pl00* const hero = Sys.player;
        cOm59* const hand = yardHand();
        ASSERT_NE(hand, nullptr);
        for (int blow = 0; blow < 80; ++blow) {
            game.tap(Button::Square);
            game.run(13);
            ASSERT_LE(std::fabs(hero->pos->z - square.z), 1) << "blow " << blow;
            ASSERT_EQ(hero->vital, hero->vitalMax) << "blow " << blow;
        }
        EXPECT_LT(hand->vital, cOm59::kVital);
    });
}

// Each of the yard's red cups, walked up to from any side, offers its own "Pick up", not another thing's prompt.
TEST(WorksYard, EachRedCupOffersItselfFromEverySide) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(works::kYard, {0, 0, -10});
        Sys.eventFlags.set(EventFlag::EnemyAiOff);
        for (const char* key : {"YHEAL1", "YHEAL2", "YHEAL3"}) {
            const auto* const cup = dynamic_cast<cGameObj*>(objbaseArray.SearchOM(PackName(key)));
            ASSERT_NE(cup, nullptr) << key;
            for (const cVec& away : {cVec{0, 0, 1.2f}, cVec{0, 0, -1.2f}, cVec{1.2f, 0, 0}, cVec{-1.2f, 0, 0}}) {
                const cVec at = *cup->pos + away;
                cScenario::moveObjPos(Sys.player, at.x, 0, at.z, std::atan2(-away.x, -away.z));
                game.run(5);
                EXPECT_TRUE(Cockpit->actButton.shown &&
                            Cockpit->actButton.label ==
                                system_message::kActionLabels + base::toNumber(eActType::PickUp))
                    << key << " from " << away.x << ", " << away.z;
            }
        }
    });
}

// The mortar's fuse burns while it waits for a hero in the court. Its puffs come and go: were they to pile up, the
// effects would fill their pool and the frame's packets, and the cockpit, drawn last, would go missing.
TEST(WorksYard, TheMortarsWaitingFuseLeavesRoomForTheCockpit) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        game.enterRoom(works::kYard, {0, 0, -10});
        for (int second = 1; second <= 30; ++second) {
            game.run(30);
            ASSERT_LT(EspPool.liveCount(), kEspCount / 4) << second << " s";
            ASSERT_NE(GpPacketAlloc(sizeof(Quad)), nullptr) << second << " s";
        }
    });
}

}  // namespace
