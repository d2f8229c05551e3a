// The main enemy's looks that follow the fight: the gun on kind 0x264's back, the flesh of kinds 0x250 and 0x251 and
// the final boss growing faint before the camera.
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "core/sys.h"
#include "enemy/em00/em00.h"
#include "object/math/steering.h"
#include "object/parts.h"
#include "render/camera/camera.h"
#include "scenario/progress/core_save.h"
#include "support/fight_test.h"
#include "support/level.h"
#include "support/test_figure.h"

namespace {

// A body of many parts and no will.
struct Body : cEm00 {
    void move() override { calcPose(); }
    void emptyHook() override {}
};

class EnemyLooks : public FightTest {
protected:
    cEm00* place(eObjId kind, const cVec& at) {
        Body& body = *ObjHeap.create<Body>();
        body.setId(kind);
        body.kind = kind;
        const Bytes package = loadBlob(TestFigure::package());
        body.cModel::setupModel(SearchData(package, "MD"), SearchData(package, "TM3"));
        body.setPos(at);
        body.calcPose();
        return &body;
    }
};

TEST_F(EnemyLooks, TheGunTurnsTowardTheHeroWithinItsLimitsAndRate) {
    // Facing away from the hero, who stands far off to one side behind him: the gun turns to its limit.
    cEm00* enemy = place(0x264, {0, 0, 6});
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->getPart(37), nullptr);
    enemy->rot.y = 0;
    hero->setPos({-30, 0, 5});
    f32 last = enemy->gunTurn;
    for (int frame = 0; frame < 40; ++frame) {
        enemy->updateGunAim();
        EXPECT_LE(std::fabs(enemy->gunTurn - last), base::radians(3) + 1e-5f);
        last = enemy->gunTurn;
    }
    EXPECT_NEAR(std::fabs(enemy->gunTurn), base::radians(45), 1e-4f);
    EXPECT_LE(std::fabs(enemy->gunPitch), base::radians(45) + 1e-5f);
}

TEST_F(EnemyLooks, TheFleshSwingsWithinItsBounds) {
    cEm00* enemy = place(0x250, {0, 0, 4});
    ASSERT_NE(enemy, nullptr);
    enemy->wobbleVel.fill(0.5f);  // a hard shove
    for (int frame = 0; frame < 60; ++frame) {
        enemy->updateWobble();
        enemy->pos->x += frame % 2 == 0 ? 0.3f : -0.3f;
        enemy->calcPose();
    }
    constexpr s32 kParts[] = {30, 31, 32, 33, 34, 35, 40, 41};
    constexpr f32 kMin[] = {-0.2f, -0.25f, -0.3f, 0.1f, 0.15f, 0.2f, -0.2f, 0.05f};
    constexpr f32 kMax[] = {-0.1f, -0.15f, -0.2f, 0.2f, 0.25f, 0.3f, -0.05f, 0.2f};
    for (u32 slot = 0; slot < 6; ++slot) {  // the figure has no parts 40 and 41, which are passed over
        const cParts* flesh = enemy->getPart(kParts[slot]);
        ASSERT_NE(flesh, nullptr);
        EXPECT_GE(flesh->rot.x, kMin[slot]) << slot;
        EXPECT_LE(flesh->rot.x, kMax[slot]) << slot;
    }
}

TEST_F(EnemyLooks, TheFinalBossGrowsFaintNearTheCameraAndGoesOnlyWhileItIsInHim) {
    cEm00* boss = place(0x26a, {0, 0, 6});
    ASSERT_NE(boss, nullptr);
    boss->scale = {20, 20, 20, 1};
    boss->calcPose();
    const cParts* head = boss->getPart(16);
    const cParts* chest = boss->getPart(9);
    const cParts* shin = boss->getPart(20);
    ASSERT_TRUE(head && chest && shin);
    struct Case {
        const char* what;
        cVec eye;
        cVec hero;
        bool exposed;
        Flags<EventFlag> events;
        bool faint;
        bool gone;
    };
    const cVec hips = *boss->pos + cVec{0, 1, 0};
    const cVec aside = hips + cVec{12, 0, 0};  // well clear of him
    const Case cases[] = {
        {"head within 8", *head->pos + cVec{0, 0, -7.9f}, aside, false, {}, true, false},
        {"head beyond 8", *head->pos + cVec{0, 0, -8.1f}, aside, false, {}, false, false},
        {"chest within 6, laid open", *chest->pos + cVec{5.9f, 0, 0}, aside, true, {}, true, false},
        {"chest within 6, covered", *chest->pos + cVec{5.9f, 0, 0}, aside, false, {}, false, false},
        {"in his chest", *chest->pos, aside, false, {}, true, true},
        {"in his head", *head->pos, aside, false, {}, true, true},
        {"in his shin, low by his feet", *shin->pos + cVec{0.5f, -0.5f, 0.3f}, aside, false, {}, true, true},
        {"a step from his side, low", *shin->pos + cVec{3.5f, 0, 0}, aside, false, {}, true, false},
        {"well clear of his side, low", aside, aside + cVec{0, 0, -3}, false, {}, false, false},
        {"his body across the sight to the hero", aside, hips - cVec{12, 0, 0}, false, {}, true, false},
        {"in his chest in a soft event", *chest->pos, aside, false, EventFlag::SoftEvent, false, false},
        {"head within 8 in a scene", *head->pos, aside, false, EventFlag::Scene, false, false},
    };
    ASSERT_GT(kelVu0LengthSq(*head->pos - *chest->pos), 8 * 8) << "the eye by his chest is not by his head";
    const cVec eyeBefore = pCamWork->position;
    const cVec heroBefore = *hero->pos;
    const Flags<EventFlag> eventsBefore = Sys.eventFlags;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boss->alpha() = 1;
        boss->objFlag.clear(ObjFlag::Translucent);
        boss->emFlag.set(EmFlag::Clipped, !c.gone);  // left by the frame before
        boss->emState.set(Em00State::Exposed, c.exposed);
        Sys.eventFlags = c.events;
        pCamWork->position = c.eye;
        hero->setPos({c.hero.x, 0, c.hero.z});
        boss->updateCameraFade();
        EXPECT_FLOAT_EQ(boss->alpha(), c.faint ? 0.3f : 1);
        EXPECT_EQ(boss->objFlag.has(ObjFlag::Translucent), c.faint);
        EXPECT_EQ(boss->emFlag.has(EmFlag::Clipped), c.gone);
    }
    pCamWork->position = eyeBefore;
    hero->setPos(heroBefore);
    Sys.eventFlags = eventsBefore;
}

// Knocked back into a wall he falls against it, but he slides over a low wall, a ledge or a barrier.
TEST_F(EnemyLooks, AKnockBackStopsAtWallsButNotAtLowOnes) {
    for (const Flags<SurfaceKind> kind :
         {Flags<SurfaceKind>{}, Flags<SurfaceKind>{SurfaceKind::Vaultable}, Flags<SurfaceKind>{SurfaceKind::Ledge},
          Flags<SurfaceKind>{SurfaceKind::Barrier}}) {
        SCOPED_TRACE(kind.word());
        disc::LevelCollision level;
        level.addRoom({{-12, 0, -12}, {12, 8, 12}});
        level.addWall({2, 0, 5.8f}, {-2, 0, 5.8f}, 1.2f, {.kind = kind});
        loadLevel(level);
        cEm00* enemy = place(0x200, {0, 0, 5});
        enemy->rot.y = kPi;  // facing away from the wall, sliding back toward it
        enemy->vital = enemy->vitalMax = 50;
        enemy->setPos({0, 0, 5.2f});
        enemy->prevPos = {0, 0, 5};
        const s32 result = enemy->moveKnockBack();
        EXPECT_EQ(result, kind.word() == 0 ? 1 : 0);
        EXPECT_EQ(enemy->isIn(Em00DamageAction::KnockFlat), result == 1);
    }
}

// Room 0x409's wall, once the room's progress flag is up, throws back with a heavy blow a body knocked into it
// between 7.5 and 12 units from its centre; anywhere else it is an ordinary wall.
TEST_F(EnemyLooks, RoomLiveWallThrowsBackOnlyWithinItsRingOnceLive) {
    struct Case {
        const char* what;
        RoomId room;
        bool live;
        f32 fromCentre;
        bool thrown;
    };
    const Case cases[] = {
        {"live, in the ring", 0x409, true, 9, true}, {"live, at the ring's edge", 0x409, true, 11.5f, true},
        {"not yet live", 0x409, false, 9, false},    {"live, too near the centre", 0x409, true, 6, false},
        {"live, too far", 0x409, true, 13, false},   {"another room", 0x408, true, 9, false},
    };
    const RoomId roomBefore = Sys.currentRoom;
    constexpr f32 kFloor = -17;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cVec at{-33 + c.fromCentre, kFloor, -4};
        disc::LevelCollision level;
        level.addRoom({{-60, kFloor, -30}, {0, kFloor + 8, 30}});
        level.addWall({at.x + 2, kFloor, at.z + 0.8f}, {at.x - 2, kFloor, at.z + 0.8f}, 3, {});
        loadLevel(level);
        Sys.currentRoom = c.room;
        CoreSave.setProgressFlag(40, c.live);
        cEm00* enemy = place(0x200, at);
        enemy->rot.y = kPi;  // his back to the wall
        enemy->vital = enemy->vitalMax = 150;
        enemy->mutekiTimer = 0;
        enemy->setPos(at + cVec{0, 0, 0.2f});
        enemy->prevPos = at;
        EXPECT_EQ(enemy->moveKnockBack(), 1);
        if (c.thrown) {
            EXPECT_EQ(enemy->vital, 50);
            EXPECT_TRUE(enemy->isIn(Em00DamageAction::KnockDown));
            EXPECT_EQ(enemy->subStep.number(), 2);
            EXPECT_FLOAT_EQ(enemy->mutekiTimer, 15);
            EXPECT_NEAR(std::fabs(Diff_theta(enemy->rot.y, 0)), 0, 0.01f);  // he faces the wall
        } else {
            EXPECT_EQ(enemy->vital, 140);
            EXPECT_TRUE(enemy->isIn(Em00DamageAction::KnockFlat));
        }
    }
    CoreSave.setProgressFlag(40, false);
    Sys.currentRoom = roomBefore;
}

}  // namespace
