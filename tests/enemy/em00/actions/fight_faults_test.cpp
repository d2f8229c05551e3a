// The main enemy's fights where they meet the unexpected: a level-5 word that is no sequence, a held object that cannot
// be made or is gone, a hiding cut short by an order; and the catches and the timed hold against the stand-in hero.
#include <vector>

#include "core/objects/object_list.h"
#include "core/package.h"
#include "core/sys.h"
#include "disc/formats/motion_writer.h"
#include "disc/formats/package_writer.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/actions/normal_actions_fixture.h"
#include "enemy/em00/em00.h"
#include "player/caught_steps.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"

namespace {

using FightFaults = NormalActions;

int weaponsInPlay() {
    int count = 0;
    for (cObj* object : objArray) {
        count += dynamic_cast<cOmWeapon*>(object) != nullptr ? 1 : 0;
    }
    return count;
}

std::vector<u32> playedWords;

void notePlayed(const cEm00&, const MotionWords& words) {
    playedWords.push_back(words.motion);
}

bool played(u32 word) {
    return std::ranges::count(playedWords, word) != 0;
}

TEST_F(FightFaults, ALevelFiveMoveWhoseThirdWordIsAMotionPlaysItsOwnSequenceAndHits) {
    CoreSave.setGameLevel(5);
    const disc::Blob move = disc::MotionWriter(40).move(disc::kRootPart, {{0, {}}}).build();
    const disc::Sequence withHit{.windows = {{5, 8, base::toNumber(Em00Window::HitA)}}};
    struct Case {
        u32 word;
        bool thirdIsSequence;  // else the kind's next motion follows the sequence
    };
    for (const Case& c : {Case{1399, false}, Case{423, false}, Case{1802, false}, Case{2244, false}, Case{2399, false},
                          Case{1399, true}, Case{2399, true}}) {
        disc::PackageWriter writer;
        for (u32 word = 1; word <= c.word + 3; ++word) {
            writer.set(word, "NONE", {});
        }
        writer.set(c.word, "MOT", move).set(c.word + 1, "SEQ", disc::writeSequence(withHit));
        if (c.thirdIsSequence) {
            writer.set(c.word + 2, "SEQ", disc::writeSequence(withHit));
        } else {
            writer.set(c.word + 2, "MOT", move).set(c.word + 3, "SEQ", disc::writeSequence());
        }
        const Bytes pack = loadBlob(writer.build());
        cEm00& enemy = enemyAt(0x205, {0, 0, 1});
        enemy.motionPack = pack;
        enemy.playMove(c.word, 0);
        const u32 expected = c.thirdIsSequence ? c.word + 2 : c.word + 1;
        EXPECT_EQ(enemy.motion.sequence.data(), PackageWord(pack, expected).data()) << c.word;
        bool hits = false;
        for (int i = 0; i < 40 && !hits; ++i) {
            enemy.advanceMotionInPlace();
            hits = enemy.inWindow(Em00Window::HitA);
        }
        EXPECT_TRUE(hits) << c.word;
        if (c.word == 1399 && !c.thirdIsSequence) {
            // Kind 0x205's single attack is that move: at level 5 it opens its hit window too.
            enemy.setAction(Em00Action::AttackSingle);
            bool opened = false;
            for (int i = 0; i < 60 && enemy.isIn(Em00Action::AttackSingle); ++i) {
                frame(enemy);
                opened = opened || (enemy.isIn(Em00Action::AttackSingle) && enemy.inWindow(Em00Window::HitA));
            }
            EXPECT_TRUE(opened);
        }
        cHeap::destroy(&enemy);
    }
}

// Until the room objects exist nothing can be made to hold: the throw and the swap play on with empty hands.
TEST_F(FightFaults, AHeldObjectThatCannotBeMadeLeavesTheHandEmpty) {
    struct Case {
        Em00Action action;
        s32 kind;
        u32 motion;
        Em00Window cue;
        eObjId object;
    };
    for (const Case& c : {Case{Em00Action::TwinThrow, 0x21f, 3653, Em00Window::HitA, 0x37e},
                          Case{Em00Action::WeaponSwap, 0x205, 2060, Em00Window::HitB, 0x362}}) {
        const int before = weaponsInPlay();
        cEm00& enemy = enemyAt(c.kind, {0, 0, 2});
        ASSERT_EQ(enemy.createHoldObj(c.object), nullptr);
        enemy.motionPack = package({c.motion}, 30, {.windows = {{6, 10, base::toNumber(c.cue)}}});
        enemy.setAction(c.action);
        int frames = 0;
        for (; frames < 60 && enemy.isIn(c.action); ++frames) {
            frame(enemy);
        }
        EXPECT_GT(frames, 10) << base::toNumber(c.action);  // past its cue
        EXPECT_LT(frames, 60) << base::toNumber(c.action);
        EXPECT_EQ(enemy.heldWeapon.get(), nullptr) << base::toNumber(c.action);
        EXPECT_EQ(weaponsInPlay(), before) << base::toNumber(c.action);
        EXPECT_TRUE(finite(*enemy.pos));
        cHeap::destroy(&enemy);
    }
}

// The thrown weapon of action 14 may be taken before it comes back: then there is nothing to catch.
TEST_F(FightFaults, TheCatchOfAThrownWeaponThatIsGoneIsSkipped) {
    em00WordObserver = &notePlayed;
    struct Case {
        u8 step;
        bool carried;
    };
    for (const Case& c : {Case{4, false}, Case{5, false}, Case{4, true}}) {
        playedWords.clear();
        cEm00& thrower = enemyAt(0x208, {0, 0, 3});
        cEm00* weapon = c.carried ? &enemyAt(0x205, {0, 0, 2.5f}) : nullptr;
        thrower.motionPack = package({1368, 1385}, 12);
        thrower.carryObj = weapon;
        thrower.mutekiTimer = 0;
        thrower.setAction(Em00Action::ThrowAndCatch, c.step);
        int frames = 0;
        for (; frames < 30 && thrower.isIn(Em00Action::ThrowAndCatch); ++frames) {
            frame(thrower);
        }
        EXPECT_LT(frames, 30) << int{c.step};
        EXPECT_EQ(played(1385), c.carried && c.step == 4) << int{c.step};
        EXPECT_EQ(thrower.mutekiTimer > 0, c.carried) << int{c.step};
        cHeap::destroy(&thrower);
        if (weapon) {
            cHeap::destroy(weapon);
        }
    }
    // Gone while he waits for it: the wait ends at once.
    playedWords.clear();
    cEm00& thrower = enemyAt(0x208, {0, 0, 3});
    cEm00* weapon = &enemyAt(0x205, {0, 0, 9});
    thrower.carryObj = weapon;
    thrower.setAction(Em00Action::ThrowAndCatch, 2);
    playFrames(thrower, 3);
    ASSERT_TRUE(thrower.isIn(Em00Action::ThrowAndCatch));
    cHeap::destroy(weapon);
    frame(thrower);
    EXPECT_FALSE(thrower.isIn(Em00Action::ThrowAndCatch));
    EXPECT_FALSE(played(1385));
    em00WordObserver = nullptr;
}

// A goto or a seat ordered while he is under the sand or still unseen brings him back as the hiding's end would.
TEST_F(FightFaults, AnOrderOrGotoThatCutsAHidingShortGivesBackTheLooks) {
    struct Case {
        Em00Action hiding;
        s32 kind;
        bool seat;
        s8 radarAfter;
    };
    for (const Case& c :
         {Case{Em00Action::SandBurrow, 0x20f, true, 3}, Case{Em00Action::SandAmbush, 0x20f, false, 3},
          Case{Em00Action::SandAmbush, 0x20f, true, 3}, Case{Em00Action::HiddenEntrance, 0x220, true, 5}}) {
        const int number = base::toNumber(c.hiding);
        cEm00& enemy = enemyAt(c.kind, {0, 0, 5});
        enemy.motionPack = package({2014}, 60);
        enemy.raderType = 5;
        enemy.setAction(c.hiding);
        playFrames(enemy, c.hiding == Em00Action::SandBurrow ? 1 : 2);
        if (c.hiding == Em00Action::SandBurrow) {
            enemy.setAction(Em00Action::SandBurrow, 2);
            frame(enemy);
        }
        ASSERT_TRUE(enemy.isIn(c.hiding)) << number;
        ASSERT_TRUE(enemy.hideReq || enemy.kageFlag.has(KageFlag::Off)) << number;
        if (c.seat) {
            enemy.setSitChair({0, 0, 6}, 0);
        } else {
            enemy.setGoto({0, 0, 9}, EM00_GOTO_TYPE::Walk, 1, 100);
        }
        frame(enemy);
        EXPECT_FALSE(enemy.isIn(c.hiding)) << number;
        EXPECT_FALSE(enemy.hideReq) << number;
        EXPECT_FALSE(enemy.kageFlag.has(KageFlag::Off)) << number;
        EXPECT_EQ(enemy.raderType, c.radarAfter) << number;
        cHeap::destroy(&enemy);
    }
}

// The catch lunge takes the hero only while its catch window is open and he stands in reach.
TEST_F(FightFaults, TheLungeCatchesOnlyInItsWindow) {
    CoreSave.setGameLevel(1);
    constexpr int kWindowStart = 10, kWindowEnd = 14;
    struct Case {
        int inReachFrom, inReachUntil;  // frames of the lunge; outside them the hero stands well away
        bool caught;
    };
    for (const Case& c : {Case{0, 60, true}, Case{0, kWindowStart - 2, false}, Case{kWindowEnd + 2, 60, false}}) {
        hero->setPos({0, 0, 0});
        hero->catchPartner = nullptr;
        cEm00& enemy = enemyAt(0x20a, {0, 0, 1});
        enemy.rot.y = kPi;
        enemy.motionPack =
            package({791}, 40, {.windows = {{kWindowStart, kWindowEnd, base::toNumber(Em00Window::HitA)}}});
        enemy.setAction(Em00Action::CatchLunge);
        int caughtAt = -1;
        for (int i = 0; i < 60 && caughtAt < 0 && enemy.isIn(Em00Action::CatchLunge); ++i) {
            const bool inReach = i >= c.inReachFrom && i < c.inReachUntil;
            hero->setPos(inReach ? *enemy.pos + cVec{0, 0, -1} : *enemy.pos + cVec{0, 0, -6});
            frame(enemy);
            if (enemy.isIn(Em00Action::Hold76)) {
                caughtAt = i;
            }
        }
        EXPECT_EQ(caughtAt >= 0, c.caught) << c.inReachFrom;
        EXPECT_EQ(hero->catchPartner.get() == &enemy, c.caught) << c.inReachFrom;
        if (c.caught) {
            EXPECT_GE(caughtAt, kWindowStart - 1);
            EXPECT_LT(caughtAt, kWindowEnd);
        } else {
            EXPECT_FALSE(enemy.isIn(Em00Action::CatchLunge)) << "the lunge ends";
        }
        cHeap::destroy(&enemy);
    }
    hero->setPos({0, 0, 0});
}

// The leap grab lands behind the hero and takes him when its last motion ends, if he is still in reach.
TEST_F(FightFaults, TheLeapGrabTakesTheHeroOnlyIfHeStaysInReach) {
    for (bool heroSteps : {false, true}) {
        hero->setPos({0, 0, 0});
        hero->catchPartner = nullptr;
        cEm00& enemy = enemyAt(0x205, {0, 0, 3});
        enemy.rot.y = kPi;
        enemy.motionPack = package({1037, 1039, 1041, 1043}, 12);
        enemy.setAction(Em00Action::LeapGrab);
        for (int i = 0; i < 120 && enemy.isIn(Em00Action::LeapGrab); ++i) {
            if (heroSteps && enemy.step >= CaughtStep::Third) {
                hero->setPos({6, 0, 6});
            }
            frame(enemy);
        }
        EXPECT_EQ(enemy.isIn(Em00Action::Hold100), !heroSteps);
        EXPECT_EQ(hero->catchPartner.get() == &enemy, !heroSteps);
        EXPECT_TRUE(finite(*enemy.pos));
        cHeap::destroy(&enemy);
    }
    hero->setPos({0, 0, 0});
}

// Holds 85 and 86 ask for one of the four face buttons after a delay: that button before the decision frame breaks the
// hold and the enemy takes the counter; anything else lets the hold go on into its second phase.
TEST_F(FightFaults, TheTimedHoldsBreakOnlyOnTheirButtonInTime) {
    CoreSave.setGameLevel(1);  // the prompt comes after 57 frames
    constexpr Key kFaceKeys[] = {Key::Circle, Key::Triangle, Key::Cross, Key::Square};
    const disc::Sequence timing{
        .windows = {{90, 92, base::toNumber(Em00Window::Cancel)}, {100, 102, base::toNumber(Em00Window::HitA)}}};
    struct Hold {
        Em00Action action;
        s32 kind;
        u32 first, second, catchType;
    };
    struct Case {
        int pressAt;  // -1: never
        bool rightButton;
        bool escapes;
    };
    for (const Hold& h :
         {Hold{Em00Action::Hold85, 0x278, 2111, 2113, 13}, Hold{Em00Action::Hold86, 0x279, 2118, 2120, 14}}) {
        for (const Case& c : {Case{-1, true, false}, Case{70, false, false}, Case{30, true, false},
                              Case{95, true, false}, Case{70, true, true}}) {
            cEm00& enemy = enemyAt(h.kind, {0, 0, 1});
            enemy.motionPack = package({h.first, h.second}, 120, timing);
            hero->setCatchAct(&enemy, h.catchType);
            const StateByte heroStep = hero->step;
            enemy.setAction(h.action);
            for (int i = 0; i < 200 && enemy.isIn(h.action); ++i) {
                frame(enemy);
                const s32 asked = enemy.actWorkS2 & 3;
                Sys.pad.key.keysPressed = {};
                if (i == c.pressAt) {
                    Sys.pad.key.keysPressed.set(kFaceKeys[c.rightButton ? asked : (asked + 1) & 3]);
                }
                g_ActBtn.move();
                g_ActBtn.reset();
                if (enemy.step >= CaughtStep::Second) {
                    break;
                }
            }
            Sys.pad.key.keysPressed = {};
            const int row = base::toNumber(h.action) * 1000 + c.pressAt * 2 + (c.rightButton ? 1 : 0);
            EXPECT_EQ(enemy.step >= CaughtStep::Second, !c.escapes) << row;
            EXPECT_EQ(hero->step != heroStep, !c.escapes) << row;
            EXPECT_EQ(enemy.vital < 100, c.escapes) << row;  // the counter
            EXPECT_EQ(enemy.mode == EmMode::Damage, c.escapes) << row;
            if (!c.escapes) {
                for (int i = 0; i < 200 && enemy.isIn(h.action); ++i) {
                    frame(enemy);
                }
                EXPECT_TRUE(enemy.isIn(Em00Action::EndPose)) << row;
            }
            cHeap::destroy(&enemy);
        }
    }
}

}  // namespace
