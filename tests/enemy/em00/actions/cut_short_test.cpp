// The main enemy's actions cut short: the room lets every enemy go in the middle of an action, or a partner, leader,
// base or carried object goes while the survivor is still at work. Nothing may be left behind or point at the gone.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "enemy/roster_body.h"
#include "player/caught_steps.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fire_source.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/program.h"

namespace {

class CutShort : public FightTest {
protected:
    // The room objects too: the items and the riders.
    CutShort() {
        disc::FileSet files = sampleFiles();
        std::erase_if(files, [](const auto& file) {
            return !file.first.starts_with("pl/pl0") && !file.first.starts_with("em/") &&
                   !file.first.starts_with("om/om");
        });
        mountDisc(files);
    }

    cEm00* place(eObjId objId, eObjId kind, const cVec& at = {0, 0, 4}) {
        return dynamic_cast<cEm00*>(
            spawn({.kind = objId, .pos = at, .angle = kPi, .variant = kind, .setNo = kNoSetNo}));
    }

    static std::set<cObj*> living() {
        std::set<cObj*> all;
        for (cObj* object : objArray) {
            if (!object->isReleased()) {
                all.insert(object);
            }
        }
        return all;
    }

    static bool finite(const cVec& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

struct Entry {
    Em00Action action;
    u8 step = 0;
    u8 subStep = 0;
};

// Every built action at the entry steps and sub-steps that its starters use.
std::vector<Entry> entries() {
    std::vector<Entry> all;
    for (u32 number = 0; number < kEm00NormalActions; ++number) {
        if (kEm00NormalTable[number] == &Em00Normal::playKindIdle) {
            continue;
        }
        const auto action = static_cast<Em00Action>(number);
        all.push_back({action});
        all.push_back({action, 0, 1});
    }
    for (u8 step : {2, 4, 6}) {
        all.push_back({Em00Action::ScenePose, step});
        all.push_back({Em00Action::PairedSequence, step});
    }
    all.push_back({Em00Action::SideStep, 0, 2});
    all.push_back({Em00Action::ThrowAndCatch, 4});
    all.push_back({Em00Action::DashCharge, 4});
    all.push_back({Em00Action::BlinkStep, 0, 1});
    all.push_back({Em00Action::LieStill, 4});
    all.push_back({Em00Action::TauntPose, 2});
    all.push_back({Em00Action::Hold82, static_cast<u8>(CaughtStep::Second)});
    all.push_back({Em00Action::Hold93, static_cast<u8>(CaughtStep::Second)});
    return all;
}

// The room lets every enemy go a few frames into each action: no enemy stays listed, no object that the action made
// stays alive but the weapons that drop, and the manager keeps no partner, chief or source.
TEST_F(CutShort, ReleasingEveryoneInMidActionLeavesNothingBehind) {
    const std::vector<Entry> cases = entries();
    ASSERT_GT(cases.size(), 300u);
    // A common kind, and kinds whose actions bring in partners, copies, allies or riders: the package and the kind.
    const std::pair<eObjId, eObjId> kinds[] = {{0x201, 0x200}, {0x204, 0x214}, {0x204, 0x215}, {0x220, 0x220},
                                               {0x270, 0x270}, {0x270, 0x274}, {0x26a, 0x26a}, {0x278, 0x278},
                                               {0x211, 0x211}, {0x264, 0x264}};
    for (const s32 level : {1, 5}) {
        CoreSave.setGameLevel(level);
        for (const auto& [objId, kind] : kinds) {
            for (const Entry& entry : cases) {
                SCOPED_TRACE(testing::Message()
                             << "level " << level << ", kind 0x" << std::hex << kind << std::dec << ", action "
                             << int(entry.action) << " at " << int(entry.step) << "/" << int(entry.subStep));
                const std::set<cObj*> before = living();
                const ObjRef<cEm00> enemy = place(objId, kind);
                ASSERT_TRUE(enemy);
                enemy->setAction(entry.action, entry.step, entry.subStep);
                play(3);
                g_EmManage.ReleaseEmAll();
                play(4);
                EXPECT_FALSE(enemy);
                EXPECT_EQ(g_EmManage.GetTopSlot(), nullptr);
                for (const ObjRef<cEm00>* ref :
                     {&g_EmManage.pairA, &g_EmManage.pairB, &g_EmManage.em208, &g_EmManage.em20b, &g_EmManage.em21c,
                      &g_EmManage.em278, &g_EmManage.em275, &g_EmManage.em264, &g_EmManage.em21fSource}) {
                    EXPECT_EQ(ref->get(), nullptr);
                }
                std::vector<u32> left;
                for (cObj* object : living()) {
                    // A weapon he carried drops to the floor, as it does when he dies, and lies there held by nobody.
                    const auto* weapon = dynamic_cast<const cOmWeapon*>(object);
                    if (weapon && !weapon->holder) {
                        continue;
                    }
                    if (!before.contains(object) && object != hero) {
                        left.push_back(static_cast<u32>(object->objId));
                    }
                }
                EXPECT_TRUE(left.empty()) << testing::PrintToString(left);
            }
        }
    }
}

// A partner, leader, base or chief goes, or is knocked out of his part, while the survivor is in the part of his action
// that reads him: the survivor gives up or finishes alone, stays where numbers are, and keeps no reference to him.
TEST_F(CutShort, ASurvivorRunsOnWhenHisPartnerGoesInMidAction) {
    enum class Loss { Released, Killed, KnockedDown };
    struct Case {
        const char* name;
        eObjId objId, kind;
        Em00Action action;
        u8 step, subStep;
        eObjId partnerObjId, partnerKind;
        Em00Action partnerAction;
        u8 partnerStep;
        // Ties the two together, as the starters of the joint action do.
        void (*link)(cEm00& survivor, cEm00& partner);
        // The step at which the action waits by design once the partner has gone; 0 when it must be left.
        u8 restingStep = 0;
        // Whether he waits on by design for a partner who is only down.
        bool waitsForTheDowned = false;
    };
    const auto swing = [](cEm00& survivor, cEm00& partner) {
        const bool base = survivor.kind == 0x214;
        g_EmManage.pairA = base ? &survivor : &partner;
        g_EmManage.pairB = base ? &partner : &survivor;
    };
    const auto mates = [](cEm00& survivor, cEm00& partner) {
        survivor.linkEm = &partner;
        partner.linkEm = &survivor;
    };
    const auto onTop = [](cEm00& survivor, cEm00& partner) { survivor.linkEm = &partner; };
    const auto paired = [](cEm00& survivor, cEm00& partner) {
        survivor.partnerEm = &partner;
        partner.partnerEm = &survivor;
    };
    const auto guards208 = [](cEm00&, cEm00& partner) { g_EmManage.em20b = &partner; };
    const auto guards21c = [](cEm00&, cEm00& partner) { g_EmManage.em208 = &partner; };
    const auto bothGuards = [](cEm00&, cEm00& partner) { g_EmManage.em208 = g_EmManage.em20b = &partner; };
    // Far enough that the bearer still has his way to go.
    const auto chief = [](cEm00&, cEm00& partner) {
        g_EmManage.em278 = &partner;
        *partner.pos = {0, 0, -8};
    };
    constexpr auto kStand = Em00Action::Stand;
    const Case cases[] = {
        {"the base goes in mid-swing", 0x204, 0x215, Em00Action::PairSwingFlyer, 10, 0, 0x204, 0x214,
         Em00Action::PairSwingBase, 10, swing},
        {"the flyer goes in mid-swing", 0x204, 0x214, Em00Action::PairSwingBase, 10, 0, 0x204, 0x215,
         Em00Action::PairSwingFlyer, 10, swing},
        {"the base goes in the lift", 0x204, 0x215, Em00Action::PairSwingFlyer, 8, 0, 0x204, 0x214,
         Em00Action::PairSwingBase, 8, swing},
        {"the flyer goes while they meet", 0x204, 0x214, Em00Action::PairSwingBase, 2, 0, 0x204, 0x215,
         Em00Action::PairSwingFlyer, 2, swing},
        {"the base goes while they meet", 0x204, 0x215, Em00Action::PairSwingFlyer, 4, 0, 0x204, 0x214,
         Em00Action::PairSwingBase, 4, swing},
        {"the rider goes from the two-man charge", 0x270, 0x270, Em00Action::TwoManBase, 6, 0, 0x270, 0x274,
         Em00Action::TwoManRider, 6, mates},
        {"the base goes from under the rider", 0x270, 0x274, Em00Action::TwoManRider, 6, 0, 0x270, 0x270,
         Em00Action::TwoManBase, 6, mates},
        {"the base goes as the rider climbs on", 0x270, 0x274, Em00Action::TwoManRider, 4, 0, 0x270, 0x270,
         Em00Action::TwoManBase, 4, mates},
        {"the tower's leader goes under his men", 0x270, 0x274, Em00Action::TowerCharge, 6, 1, 0x270, 0x270,
         Em00Action::TowerCharge, 6, onTop},
        {"a mate goes in the formation's leap", 0x270, 0x270, Em00Action::FormationLeap, 0, 0, 0x270, 0x274,
         Em00Action::FormationLeap, 0, mates},
        {"a mate goes in the column's leap", 0x270, 0x274, Em00Action::ColumnLeap, 0, 0, 0x270, 0x270,
         Em00Action::ColumnLeap, 0, mates},
        {"the mate goes in the joint attack", 0x278, 0x278, Em00Action::PairAttack, 0, 0, 0x279, 0x279,
         Em00Action::PairAttack, 0, paired},
        {"the mate goes in a common joint attack", 0x201, 0x200, Em00Action::PairAttack, 0, 0, 0x201, 0x200,
         Em00Action::PairAttack, 0, paired},
        {"the perch's guard goes while the first waits", 0x206, 0x208, Em00Action::PerchWait, 0, 0, 0x206, 0x20b,
         kStand, 0, guards208, 0, true},
        {"the perch's guard goes while the second waits", 0x206, 0x21c, Em00Action::PerchWait, 0, 0, 0x206, 0x208,
         kStand, 0, guards21c, 0, true},
        {"the guards go while the leader watches", 0x206, 0x21c, Em00Action::PerchWatch, 0, 0, 0x206, 0x208, kStand, 0,
         bothGuards, 0, true},
        {"the chief goes as the item is brought", 0x201, 0x200, Em00Action::BringItem, 6, 0, 0x278, 0x278, kStand, 0,
         chief, 9},
    };
    for (const Case& c : cases) {
        for (const Loss loss : {Loss::Released, Loss::Killed, Loss::KnockedDown}) {
            if (loss == Loss::KnockedDown && c.waitsForTheDowned) {
                continue;
            }
            constexpr const char* kLosses[] = {"released", "killed", "knocked down"};
            SCOPED_TRACE(testing::Message() << c.name << ", " << kLosses[static_cast<int>(loss)]);
            g_EmManage.ReleaseEmAll();
            play(2);
            const ObjRef<cEm00> survivor = place(c.objId, c.kind, {0, 0, 4});
            const ObjRef<cEm00> partner = place(c.partnerObjId, c.partnerKind, {1.5f, 0, 4});
            ASSERT_TRUE(survivor && partner);
            c.link(*survivor, *partner);
            survivor->setAction(c.action, c.step, c.subStep);
            partner->setAction(c.partnerAction, c.partnerStep);
            play(2);
            ASSERT_TRUE(survivor->isIn(c.action)) << int(survivor->action.number());
            cEm00* const gone = partner.get();
            if (loss == Loss::Released) {
                g_EmManage.ReleaseEm(gone);
            } else if (loss == Loss::Killed) {
                gone->vital = 0;
                gone->emState2.set(Em00State2::DropDone);  // no drop to load in mid-frame
                gone->setAction(Em00DeathAction::Collapse);
            } else {
                gone->setAction(Em00DamageAction::KnockDown, 0, 1);
            }
            const auto done = [&] {
                return !survivor || !survivor->isIn(c.action) ||
                       (c.restingStep != 0 && survivor->step >= c.restingStep);
            };
            EXPECT_TRUE(playUntil(done, 900));
            ASSERT_TRUE(survivor);
            EXPECT_TRUE(finite(*survivor->pos));
            EXPECT_TRUE(std::isfinite(survivor->rot.y));
            if (loss == Loss::Released) {
                play(2);
                EXPECT_FALSE(partner);
                for (const ObjRef<cEm00>* ref :
                     {&survivor->linkEm, &survivor->partnerEm, &g_EmManage.pairA, &g_EmManage.pairB, &g_EmManage.em208,
                      &g_EmManage.em20b, &g_EmManage.em278}) {
                    EXPECT_NE(ref->get(), gone);
                }
            }
        }
    }
}

// The motions that the enemies start.
std::vector<u32> startedAfter;

// What he holds or carries goes while he is at work with it: a food item he runs to or reaches for, the item he
// brings, the riders of the summoner's ring and the giant's passenger, the fire he lights, the weapon he catches. He
// gives up or finishes, in place, and holds nothing gone.
TEST_F(CutShort, WhatHeHoldsGoesInMidActionAndHeRunsOn) {
    struct Case {
        const char* name;
        eObjId objId, kind;
        Em00Action action;
        // How far ahead of him a food item lies; 0 for none.
        f32 food;
        // When the thing is in his hands or his sight, and which it is.
        bool (*ready)(const cEm00& enemy, int frames);
        cObj* (*thing)(const cEm00& enemy, cObj* food);
        u8 restingStep = 0;
        // He starts with the food in his hand, at this step.
        bool inHand = false;
        u8 step = 0;
        // A fire out, ahead of him, that the manager keeps for him to light.
        bool fire = false;
        // A thrown weapon of his, coming back to him.
        eObjId thrown = 0;
        // A motion that the gone thing would have started and that must not start without it.
        u32 without = 0;
    };
    const auto afterFive = [](const cEm00&, int frames) { return frames >= 5; };
    const auto reaching = [](const cEm00& enemy, int) { return enemy.step >= 6; };  // at the grab
    const auto theFood = [](const cEm00&, cObj* food) { return food; };
    const auto theFire = [](const cEm00&, cObj*) -> cObj* { return g_EmManage.GetFireObj(0); };
    const auto held = [](const cEm00& enemy, cObj*) -> cObj* { return enemy.heldItem.get(); };
    const auto shooter = [](const cEm00& enemy, cObj*) -> cObj* { return enemy.rider6b.get(); };
    const auto twin = [](const cEm00& enemy, cObj*) -> cObj* { return enemy.rider6c[0].get(); };
    const auto passenger = [](const cEm00& enemy, cObj*) -> cObj* { return enemy.rider66.get(); };
    const auto atOnce = [](const cEm00&, int) { return true; };
    const auto reachingHand = [](const cEm00& enemy, int) { return enemy.step >= 4; };  // at his hand
    const auto catching = [](const cEm00& enemy, int) { return enemy.step >= 5; };      // in his hand
    const auto carried = [](const cEm00& enemy, cObj*) -> cObj* { return enemy.carryObj.get(); };
    const Case cases[] = {
        {"the food he runs to", 0x278, 0x278, Em00Action::EatItem, 6, afterFive, theFood},
        {"the food as he reaches it", 0x278, 0x278, Em00Action::EatItem, 1, reaching, theFood},
        {"the item he brings", 0x201, 0x200, Em00Action::BringItem, 1, afterFive, held, 9, true, 6},
        {"the ring's shooter", 0x26a, 0x26a, Em00Action::RingBeam, 0, afterFive, shooter},
        {"a twin of the ring", 0x26a, 0x26a, Em00Action::RingSweep, 0, afterFive, twin},
        {"the giant's passenger in a leap", 0x265, 0x265, Em00Action::LeapOverHero, 0, afterFive, passenger},
        {"the giant's passenger as he gets down", 0x265, 0x265, Em00Action::SetPassengerDown, 0, atOnce, passenger},
        {"the fire he lights", 0x201, 0x200, Em00Action::LightFire, 0, afterFive, theFire, 0, false, 0, true},
        {"the weapon as it comes back to him", 0x20b, 0x21e, Em00Action::ThrowAndCatch, 0, reachingHand, carried, 0,
         false, 2, false, 0x361, 1353},
        {"the weapon he catches", 0x20b, 0x21e, Em00Action::ThrowAndCatch, 0, catching, carried, 0, false, 4, false,
         0x361},
    };
    // The ring's beam shoots: its shot's data are in, as the room has them.
    runInTask([] { ReleaseObj(CreateShot()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_EmManage.ReleaseEmAll();
        play(2);
        const ObjRef<cEm00> enemy = place(c.objId, c.kind, {0, 0, 2});
        ASSERT_TRUE(enemy);
        play(1);
        const s16 vital = enemy->vital = static_cast<s16>(enemy->vitalMax / 2);
        cObj* food = nullptr;
        if (c.food != 0) {
            runInTask([&] {
                food = g_EmManage.CreateItem(*enemy->pos + cVec{0, 0, c.food}, 0x3d1, DropSource::Object);
            });
            ASSERT_NE(food, nullptr);
        }
        if (c.fire) {
            cOmbb* fire = nullptr;
            runInTask([&] { fire = SpawnProp<cOmbb>(OmId::FireSource, *enemy->pos + cVec{0, 0, -3}); });
            ASSERT_NE(fire, nullptr);
            g_EmManage.EntryFireObj(fire);
            enemy->fireIndex = 0;
        }
        if (c.thrown != 0) {
            cOmWeapon* weapon = nullptr;
            runInTask([&] { weapon = SpawnProp<cOmWeapon>(c.thrown, *enemy->pos + cVec{0, 0, -1}); });
            ASSERT_NE(weapon, nullptr);
            enemy->carryObj = weapon;
        }
        if (c.inHand) {
            auto* item = dynamic_cast<cOmItem*>(food);
            ASSERT_NE(item, nullptr);
            enemy->heldItem = item;
            item->setHold(enemy.get(), 10, {}, {});
            item->setStep6();
        }
        enemy->setAction(c.action, c.step);
        int frames = 0;
        EXPECT_TRUE(playUntil([&] { return c.ready(*enemy, ++frames) || !enemy->isIn(c.action); }, 300));
        cObj* const thing = c.thing(*enemy, food);
        ASSERT_NE(thing, nullptr);
        ASSERT_TRUE(enemy->isIn(c.action)) << int(enemy->action.number());
        ReleaseObj(thing);
        startedAfter.clear();
        em00WordObserver = [](const cEm00&, const MotionWords& words) { startedAfter.push_back(words.motion); };
        const auto done = [&] {
            return !enemy->isIn(c.action) || (c.restingStep != 0 && enemy->step >= c.restingStep);
        };
        EXPECT_TRUE(playUntil(done, 900));
        em00WordObserver = nullptr;
        if (c.without != 0) {
            EXPECT_EQ(std::ranges::count(startedAfter, c.without), 0);
        }
        play(2);
        ASSERT_TRUE(enemy);
        EXPECT_TRUE(finite(*enemy->pos));
        EXPECT_EQ(enemy->heldItem.get(), nullptr);
        EXPECT_EQ(enemy->carryObj.get(), nullptr);
        EXPECT_NE(enemy->rider6b.get(), thing);
        EXPECT_NE(enemy->rider6c[0].get(), thing);
        EXPECT_NE(enemy->rider66.get(), thing);
        EXPECT_LE(enemy->vital, vital) << "no meal from a gone item";
        EXPECT_EQ(g_EmManage.GetFireObj(0), nullptr);
    }
}

}  // namespace
