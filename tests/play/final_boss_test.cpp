// The final boss in the owners' room on the sample disc: he fights from his ring through every move of it, his rest
// after the lunge lies where the hero met him, and the room, not a death of his own, ends his fight.
#include <set>

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em_rider.h"
#include "object/math/vec.h"
#include "platform/host/settings.h"
#include "player/pl00.h"
#include "roomobj/om_base.h"
#include "roomobj/om_common.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "rooms/roster_cues.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_types.h"
#include "scenario/scenario.h"
#include "support/program.h"
#include "support/whole_game.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/message.h"
#include "ui/text/system_messages.h"

namespace {

constexpr f32 kRingRadius = 26;
constexpr eObjId kClub = 0x375;
constexpr eObjId kLauncher = 0x390;
constexpr eObjId kWholeHeal = 0x3c0;
constexpr s32 kShellBase = 500;  // the shell's own blow, before the hero's attack factor
constexpr u16 kBoardPrompt = system_message::kActionLabels + base::toNumber(eActType::Check);
constexpr s32 kForAsLongAsATestLasts = 1 << 24;  // frames

cEm00* finalBoss() {
    return dynamic_cast<cEm00*>(g_EmManage.GetEm(roster::kFinalBoss));
}

f32 ringDistance(const cEm00& boss) {
    return kelVu0MagnitudeXZ(*boss.pos, {});
}

// The hero stands `reach` from the boss on the line to the ring's centre, facing him, and cannot fall.
void standBefore(pl00& hero, const cEm00& boss, f32 reach) {
    const f32 distance = std::max(ringDistance(boss), 1.0f);
    const f32 share = 1 - reach / distance;
    hero.setPos({boss.pos->x * share, 0, boss.pos->z * share});
    hero.rot.y = VecHeading(*hero.pos, *boss.pos);
    hero.vital = hero.vitalMax;
}

// Into the room by its door, where he floats on his ring, and the hero then stands at `at`.
cEm00* meetTheFinalBoss(WholeGame& game, const cVec& at) {
    game.enterRoom(roster::kOwnersRoom, roster::kOwnersArrival);
    game.run(30);
    if (pl00* hero = Getplayer()) {
        hero->setPos(at);
    }
    return finalBoss();
}

// The same with a hero who takes no harm and foes who stand still, by the door where one comes in.
cEm00* meetTheFinalBossUnhurtAndStill(WholeGame& game) {
    platform::settings().debugBits[0] = base::toNumber(DebugFlag::NoDamage);
    game.boot(sampleFiles());
    cEm00* boss = meetTheFinalBoss(game, roster::kOwnersArrival);
    Sys.eventFlags.set(EventFlag::EnemyAiOff);
    // That flag does not hold him back: he stays on his ring and chooses no move of his own while the enemies' wait
    // runs.
    g_EmManage.SetGroupWait(kForAsLongAsATestLasts);
    return boss;
}

// Every item that lies in the room is taken away, as the hero takes them.
void takeTheItems() {
    std::vector<cObj*> items;
    for (cObj* object : objbaseArray) {
        const auto* roomObject = dynamic_cast<const cOmBase*>(object);
        if (roomObject && roomObject->isItemId()) {
            items.push_back(object);
        }
    }
    for (cObj* item : items) {
        ReleaseObj(item);
    }
}

std::vector<cOmWeapon*> weaponsLying() {
    std::vector<cOmWeapon*> weapons;
    for (cObj* object : objArray) {
        auto* weapon = dynamic_cast<cOmWeapon*>(object);
        if (weapon && !weapon->isReleased() && (weapon->objId == kClub || weapon->objId == kLauncher)) {
            weapons.push_back(weapon);
        }
    }
    return weapons;
}

int healsLeft() {
    int count = 0;
    for (const cObj* object : objbaseArray) {
        const auto* item = dynamic_cast<const cOmItem*>(object);
        count += item && item->objId == kWholeHeal && !item->isReleased() && !item->isGet() ? 1 : 0;
    }
    return count;
}

// Presses L in short taps until the hero holds a weapon.
void takeAWeapon(WholeGame& game, pl00& hero) {
    for (int frame = 0; frame < 120 && !hero.heldWeapon; ++frame) {
        WholeGame::hold({.buttons = frame % 8 < 3 ? Flags<Button>(Button::Circle) : Flags<Button>{}});
        game.run(1);
    }
    WholeGame::hold({});
    game.run(20);
}

int livingRiders() {
    int count = 0;
    for (const cObj* object : objArray) {
        const auto* rider = dynamic_cast<const cEmRider*>(object);
        count += rider && !rider->isReleased() ? 1 : 0;
    }
    return count;
}

TEST(FinalBoss, FightsFromHisRingThroughEveryMove) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        cEm00* boss = meetTheFinalBoss(game, {0, 0, 14});
        ASSERT_NE(boss, nullptr);
        ASSERT_NEAR(ringDistance(*boss), kRingRadius, 0.01f) << "placed on his ring";
        pl00* hero = Getplayer();
        ASSERT_NE(hero, nullptr);

        // Near him for a while, then far: the close moves and the far ones, the warp, and at last, once the hero has
        // taken the room's heals, the summons.
        std::set<s32> moves;
        bool exposedInRest = false;
        cVec lungedFrom{};
        bool lunging = false;
        for (int frame = 0; frame < 7200 && finalBoss(); ++frame) {
            standBefore(*hero, *boss, (frame / 600) % 2 == 0 ? 5.0f : 13.0f);
            if (frame == 3600) {
                takeTheItems();
            }
            game.run(1);
            ASSERT_TRUE(VecIsFinite(*boss->pos)) << frame;
            if (boss->mode != EmMode::Normal) {
                continue;
            }
            moves.insert(boss->action.number());
            // His rest after the lunge is where the hero met him, not across his ring.
            if (boss->isIn(Em00Action::RingLunge) && !lunging) {
                lungedFrom = *boss->pos;
            }
            if (boss->isIn(Em00Action::ExposedRest) && lunging) {
                EXPECT_LT(kelVu0MagnitudeXZ(*boss->pos, lungedFrom), 6.0f) << frame;
            }
            lunging = boss->isIn(Em00Action::RingLunge);
            // Gliding along the ring, and once the warp has set him down on it.
            if ((boss->isIn(Em00Action::RingCircle) || boss->isIn(Em00Action::RingWarp)) && boss->step.number() >= 3) {
                EXPECT_NEAR(ringDistance(*boss), kRingRadius, 0.5f) << frame;
            }
            exposedInRest |= boss->isIn(Em00Action::ExposedRest) && boss->emState.has(Em00State::Exposed);
        }
        for (const Em00Action move :
             {Em00Action::RingIdle, Em00Action::RingCircle, Em00Action::RingBeam, Em00Action::RingLunge,
              Em00Action::ExposedRest, Em00Action::RingWarp, Em00Action::RingSummon}) {
            EXPECT_TRUE(moves.contains(base::toNumber(move))) << static_cast<int>(base::toNumber(move));
        }
        EXPECT_TRUE(exposedInRest) << "the lunge leaves him open";
        ASSERT_NE(finalBoss(), nullptr) << "he has no death of his own to fall into";
        EXPECT_NE(boss->rider6b.get(), nullptr);
        EXPECT_NE(boss->rider6c[0].get(), nullptr);
        EXPECT_NE(boss->rider6c[1].get(), nullptr);
    });
}

// Where blows find him, at his hands and his chest, he is within the hero's reach: closing in and striking, the hero
// wears him down.
TEST(FinalBoss, TheHerosBlowsFindHim) {
    playWholeGame([](WholeGame& game) {
        platform::settings().debugBits[0] = base::toNumber(DebugFlag::NoDamage);
        game.boot(sampleFiles());
        cEm00* boss = meetTheFinalBoss(game, {0, 0, 14});
        ASSERT_NE(boss, nullptr);
        pl00* hero = Getplayer();
        for (int frame = 0; frame < 3000 && boss->vital == boss->vitalMax; ++frame) {
            if (frame % 40 == 0) {
                standBefore(*hero, *boss, 2);
            }
            WholeGame::hold({.buttons = frame % 8 < 2 ? Flags<Button>(Button::Square) : Flags<Button>{}});
            game.run(1);
        }
        WholeGame::hold({});
        EXPECT_LT(boss->vital, boss->vitalMax);
    });
}

// The hero waits by the door, and the final boss comes to him there from the south of his ring: wherever along that
// way the two stand, a club that the hero swings at him facing him finds him, and nothing of the room's stands
// between them to take the blow. The room's board stood on that way, and the blows of a hero behind it went nowhere.
TEST(FinalBoss, AClubSwungByTheDoorFindsHimWhereHeComesToTheHero) {
    playWholeGame([](WholeGame& game) {
        cEm00* boss = meetTheFinalBossUnhurtAndStill(game);
        ASSERT_NE(boss, nullptr);
        pl00* hero = Getplayer();
        constexpr f32 kHeroZ = -30.5f;
        constexpr f32 kBossZ = -27.5f;
        for (const f32 x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) {
            SCOPED_TRACE(x);
            const cVec bossAt{x, 0, kBossZ};
            const cVec heroAt{x, 0, kHeroZ};
            cScenario::moveObjPos(boss, bossAt.x, 0, bossAt.z, kPi);
            cScenario::moveObjPos(hero, heroAt.x, 0, heroAt.z, VecHeading(heroAt, bossAt));
            if (!hero->heldWeapon) {
                cOmWeapon* club = nullptr;
                for (cObj* object : objArray) {
                    auto* weapon = dynamic_cast<cOmWeapon*>(object);
                    club = weapon && weapon->objId == kClub && !weapon->isReleased() ? weapon : club;
                }
                ASSERT_NE(club, nullptr);
                club->setPos(heroAt + cVec{0, cOmWeapon::kRestHeight, 0.4f});
                for (int frame = 0; frame < 120 && !hero->heldWeapon; ++frame) {
                    WholeGame::hold({.buttons = frame % 8 < 3 ? Flags<Button>(Button::Circle) : Flags<Button>{}});
                    game.run(1);
                }
                ASSERT_NE(hero->heldWeapon.get(), nullptr) << "he takes the club at his feet";
                WholeGame::hold({});
                game.run(20);
            }
            cScenario::moveObjPos(hero, heroAt.x, 0, heroAt.z, VecHeading(heroAt, bossAt));
            const s32 before = boss->vital;
            for (int frame = 0; frame < 64; ++frame) {
                cScenario::moveObjPos(boss, bossAt.x, 0, bossAt.z, kPi);
                WholeGame::hold({.buttons = frame % 32 < 4 ? Flags<Button>(Button::Triangle) : Flags<Button>{}});
                game.run(1);
            }
            WholeGame::hold({});
            EXPECT_LT(boss->vital, before) << "the heavy blows find him";
        }
    });
}

// One who comes in finds a launcher at his feet, takes it with L as the board tells, and fires it with K at the final
// boss, who comes to him by the door: every shell that finds him, from a step off or from across the room, takes its
// full blow, many times a club's, and the launcher never runs out of them.
TEST(FinalBoss, TheLauncherAtTheDoorWearsHimDownFromNearAndFar) {
    playWholeGame([](WholeGame& game) {
        cEm00* boss = meetTheFinalBossUnhurtAndStill(game);
        ASSERT_NE(boss, nullptr);
        pl00* hero = Getplayer();
        takeAWeapon(game, *hero);
        ASSERT_NE(hero->heldWeapon.get(), nullptr);
        ASSERT_EQ(hero->heldWeapon->objId, kLauncher) << "the weapon at the feet of one who comes in";
        const s32 shell = base::toInt(HeroAttackFactor() * kShellBase);
        for (const f32 away : {3.0f, 8.0f, 13.0f}) {
            SCOPED_TRACE(away);
            const cVec heroAt = roster::kOwnersArrival;
            const cVec bossAt = heroAt + cVec{0, 0, away};
            constexpr int kShots = 3;
            boss->vital = boss->vitalMax;  // three ranges' shells would wear him out
            const s32 before = boss->vital;
            int hits = 0;
            // The last shell still flies for a while after the last press.
            for (int frame = 0; frame < (kShots + 1) * 45; ++frame) {
                cScenario::moveObjPos(boss, bossAt.x, 0, bossAt.z, kPi);
                if (frame % 45 == 0) {
                    cScenario::moveObjPos(hero, heroAt.x, 0, heroAt.z, 0);
                }
                const bool press = frame < kShots * 45 && frame % 45 < 4;
                WholeGame::hold({.buttons = press ? Flags<Button>(Button::Cross) : Flags<Button>{}});
                const s32 last = boss->vital;
                game.run(1);
                hits += boss->vital <= last - shell ? 1 : 0;
            }
            WholeGame::hold({});
            EXPECT_EQ(hits, kShots) << "each shell finds him with its whole blow";
            EXPECT_LE(boss->vital, before - kShots * shell);
            ASSERT_NE(hero->heldWeapon.get(), nullptr);
            EXPECT_EQ(hero->heldWeapon->objId, kLauncher) << "it is still in his hands, with shells to come";
        }
    });
}

// A whole heal taken at full life gives money and is gone: none lies within reach of where the hero takes up a weapon
// of the room, so that one whose weapon was knocked away, and who presses L by another at full life, loses no heal.
// Nor does the board's area: an L there reads its pages in the middle of the fight.
TEST(FinalBoss, NoHealOrBoardLiesWithinReachOfTheWeaponsInHisRoom) {
    playWholeGame([](WholeGame& game) {
        ASSERT_NE(meetTheFinalBossUnhurtAndStill(game), nullptr);
        pl00* hero = Getplayer();
        const int heals = healsLeft();
        ASSERT_GE(heals, 8);
        const s32 money = CoreSave.getGold();
        constexpr f32 kWeaponReach = 1.9f;
        for (cOmWeapon* weapon : weaponsLying()) {
            const cVec at = *weapon->pos;
            for (int side = 0; side < 4; ++side) {
                const f32 bearing = kHalfPi * static_cast<f32>(side);
                const cVec stand = at + cVec{std::sin(bearing), 0, std::cos(bearing)} * kWeaponReach;
                cScenario::moveObjPos(hero, stand.x, 0, stand.z, VecHeading(stand, at));
                bool boardOffered = false;
                for (int frame = 0; frame < 40; ++frame) {
                    hero->vital = hero->vitalMax;
                    WholeGame::hold({.buttons = frame % 8 < 3 ? Flags<Button>(Button::Circle) : Flags<Button>{}});
                    game.run(1);
                    boardOffered |= Cockpit->actButton.shown && Cockpit->actButton.label == kBoardPrompt;
                }
                WholeGame::hold({});
                EXPECT_EQ(healsLeft(), heals) << "by the weapon at " << at.x << ", " << at.z << ", side " << side;
                EXPECT_FALSE(boardOffered) << "by the weapon at " << at.x << ", " << at.z << ", side " << side;
            }
        }
        EXPECT_EQ(CoreSave.getGold(), money);
    });
}

// Each thing to take in his room lies more than twice the reach of L from every other, so that wherever the hero
// stands, L takes the one that he went to: where heals, a gem and launchers lay a step or two apart, an L meant for a
// launcher took a heal, and a heal taken at full life is lost for money.
TEST(FinalBoss, EachThingToTakeInHisRoomLiesApartFromTheOthers) {
    playWholeGame([](WholeGame& game) {
        ASSERT_NE(meetTheFinalBossUnhurtAndStill(game), nullptr);
        constexpr f32 kReach = 2;  // of L, from the hero's feet, for a weapon and an item alike
        std::vector<cVec> things;
        for (const cOmWeapon* weapon : weaponsLying()) {
            things.push_back(*weapon->pos);
        }
        for (const cObj* object : objbaseArray) {
            const auto* item = dynamic_cast<const cOmItem*>(object);
            if (item && !item->isReleased() && !item->isGet()) {
                things.push_back(*item->pos);
            }
        }
        ASSERT_GE(things.size(), 30u);
        for (size_t i = 0; i < things.size(); ++i) {
            for (size_t j = i + 1; j < things.size(); ++j) {
                EXPECT_GT(kelVu0MagnitudeXZ(things[i], things[j]), 2 * kReach)
                    << things[i].x << ", " << things[i].z << " and " << things[j].x << ", " << things[j].z;
            }
        }
    });
}

// Once he has no hit points left he and his riders fade away, and the room says that he is beaten.
TEST(FinalBoss, HisRoomEndsTheFightOnceHeHasNoHitPointsLeft) {
    playWholeGame([](WholeGame& game) {
        game.boot(sampleFiles());
        cEm00* boss = meetTheFinalBoss(game, roster::kOwnersArrival);
        ASSERT_NE(boss, nullptr);
        const int ridersBefore = livingRiders();
        ASSERT_EQ(ridersBefore, 3) << "his three";
        game.run(60);
        ASSERT_EQ(finalBoss(), boss) << "he fights on while he has hit points";
        EXPECT_TRUE(Cockpit->lastBossBar.isShown()) << "his life shows on the final boss's bar";
        boss->vital = 0;
        ASSERT_TRUE(game.runUntil([] { return finalBoss() == nullptr; }, 300));
        EXPECT_EQ(g_EmManage.GetEmNum(0x26a), 0);
        EXPECT_EQ(livingRiders(), 0) << "his riders go with him";
        EXPECT_TRUE(
            game.runUntil([] { return Message.ckMessage(Message.getRoomMessNo(roster::kOwnersBeatenText)); }, 30))
            << "the room says that he is beaten";
    });
}

}  // namespace
