/*
 * Drives the solid body manager with two overlapping spheres and reads back how far each was
 * pushed. A body takes part through its unit, which has a priority, and the solids added for the
 * same owner; ChkHit then tests one body against the others and moves them apart.
 */
#include "collision/body/solid_manage.h"
#include "support/game_test.h"
#include "support/level.h"

namespace {

using enum cCollisionSolidManageUnit::ePRIORITY;

// Two bodies of radius 1 that overlap by 1.
class Bodies : public GameTest {
protected:
    Bodies() {
        for (Dummy* body : {&left, &right}) {
            g_CollSolidManage.CreateUnit(body, Fixed, 0.2f);
            g_CollSolidManage.CreateSphere(body, body->worldMatrix, {0, 0.5f, 0}, 1);
            g_CollSolidManage.ChkHit(body);
        }
    }

    Dummy left{{10, 0, 0}};
    Dummy right{{11, 0, 0}};
};

TEST_F(Bodies, GiveWayByPriority) {
    // The overlap is 1 along x. Equal fighters part by 0.2 each, the figure given to CreateUnit
    // (10 - 0.2 = 9.8), unequal ones leave the whole 1 to the body that gives way (10 - 1 = 9),
    // and two Fixed bodies stay.
    const struct {
        cCollisionSolidManageUnit::ePRIORITY leftPriority, rightPriority;
        f32 leftX, rightX;
    } cases[] = {
        {Fighter, Fighter, 9.8f, 11.2f}, {Fighter, Heavy, 9, 11}, {Fighter, Light, 10, 12}, {Fixed, Fixed, 10, 11}};
    for (const auto& row : cases) {
        left.setPos({10, 0, 0});
        right.setPos({11, 0, 0});
        g_CollSolidManage.SetPriority(&left, row.leftPriority);
        g_CollSolidManage.SetPriority(&right, row.rightPriority);
        EXPECT_TRUE(g_CollSolidManage.ChkHit(&left));
        EXPECT_TRUE(g_CollSolidManage.ChkHit(&right));
        EXPECT_THAT(*left.pos, IsAt({row.leftX, 0, 0}));
        EXPECT_THAT(*right.pos, IsAt({row.rightX, 0, 0}));
    }
    // The list is that of the latest ChkHit, which was for right, so it holds left alone.
    EXPECT_THAT(g_CollSolidManage.lastHits(), testing::ElementsAre(&left));
}

TEST_F(Bodies, DoNotMeetWhenSuspendedSwitchedOffOrReleased) {
    right.setSuspend(true);
    EXPECT_FALSE(g_CollSolidManage.ChkHit(&left));
    EXPECT_FALSE(g_CollSolidManage.ChkHit(&right));
    right.setSuspend(false);

    g_CollSolidManage.SetActive(&right, false);
    EXPECT_FALSE(g_CollSolidManage.ChkHit(&left));
    EXPECT_FALSE(g_CollSolidManage.ChkHit(&right));
    g_CollSolidManage.SetActive(&right, true);
    EXPECT_TRUE(g_CollSolidManage.ChkHit(&right));

    // A second CreateUnit for an owner that has one, then a double release, must leave just the
    // unit and the solid of right.
    g_CollSolidManage.CreateUnit(&left, Light, 1);
    g_CollSolidManage.ReleaseUnit(&left);
    g_CollSolidManage.ReleaseUnit(&left);
    EXPECT_FALSE(g_CollSolidManage.ChkHit(&right));
    EXPECT_EQ(g_CollSolidManage.unitCount(), 1u);
    EXPECT_EQ(g_CollSolidManage.solidCount(), 1u);
}

}  // namespace
