/*
 * Walks an object through small levels, and sends lines through them, to check walls, ground,
 * switches and moving solids. A level description is completed before loadLevel, since the queries
 * run on the loaded block and not on the description. Solids are added after loading and take
 * their place at the next g_CollScr.Move. Later tests compare the grid with a search of every
 * polygon and feed the loader damaged data.
 */
#include "support/level.h"

#include "collision/level/collision_scroll.h"
#include "collision/level/level_query.h"
#include "support/game_test.h"

namespace {

constexpr f32 kRadius = 0.5f;

class Level : public GameTest {
protected:
    // The room is 20 by 20 and 4 high, so its walls stop a radius of 0.5 at 9.5.
    Level() { level.addRoom({{-10, 0, -10}, {10, 4, 10}}, {.material = GroundMaterial::Wood}); }

    // One frame of a walking object: walls first, then the ground.
    void walk(const cVec& step) {
        // Kept before the step so that the wall test can know the whole way travelled; the end
        // point alone would put a step of 15 behind the wall.
        walker.prevPos = *walker.pos;
        *walker.pos += step;
        cVec point;
        if (ChkCollScrWall(walker, kRadius, &point)) {
            walker.pos->setXYZ({point.x, walker.pos->y, point.z});
        }
        if (ChkCollScrGround(walker, 20, &point, nullptr, &floor)) {
            walker.pos->y = point.y;
        }
    }

    cVec walkFrom(const cVec& start, const cVec& step, int frames) {
        walker.setPos(start);
        while (frames-- > 0) {
            walk(step);
        }
        return *walker.pos;
    }

    disc::LevelCollision level;
    Dummy walker;
    AK_HIT_INFO* floor = nullptr;
};

TEST_F(Level, WallsAndCornersStopAnObjectAtAnySpeed) {
    loadLevel(level);
    // x stops at 10 - 0.5 while z keeps sliding, 10 × 0.1 = 1.
    EXPECT_THAT(walkFrom({9, 0, 0}, {0.2f, 0, 0.1f}, 10), IsAt({9.5f, 0, 1}));
    EXPECT_THAT(walkFrom({8, 0, 8}, {0.2f, 0, 0.2f}, 20), IsAt({9.5f, 0, 9.5f}));
    EXPECT_THAT(walkFrom({-9.9f, 0, -9.8f}, {}, 1), IsAt({-9.5f, 0, -9.5f}));
    EXPECT_THAT(walkFrom({0, 0, 0}, {0, 0, -15}, 1), IsAt({0, 0, -9.5f}));
    EXPECT_EQ(floor->material, GroundMaterial::Wood);

    walker.emFlag.set(EmFlag::NoLevelCollision);
    EXPECT_THAT(walkFrom({9, 0, 0}, {2, 0, 0}, 1), IsAt({11, 0, 0}));
}

TEST_F(Level, AnObjectClimbsStepsAndDropsFromLedges) {
    level.addBox({{2, 0, -1}, {4, 0.25f, 1}});
    level.addFloor({-4, 1.1f, -1}, {-2, 1.1f, 1});
    level.addFloor({-1, 0.5f, 2}, {1, 0.5f, 4}, {.kind = SurfaceKind::Water});
    // Four stairs rise 0.7 each, the last at 4 × 0.7 = 2.8 around z = -6, so one step of 6 passes
    // over them all and must still end on top. The ledge at 1.1 is out of reach from the ground.
    for (f32 stair = 1; stair <= 4; ++stair) {
        level.addFloor({-1, stair * 0.7f, -1.5f * stair - 0.75f}, {1, stair * 0.7f, -1.5f * stair + 0.75f});
    }
    loadLevel(level);
    EXPECT_THAT(walkFrom({}, {0.25f, 0, 0}, 12), IsAt({3, 0.25f, 0}));
    EXPECT_THAT(walkFrom({-3, 1.1f, 0}, {-0.25f, 0, 0}, 8), IsAt({-5, 0, 0}));
    EXPECT_THAT(walkFrom({}, {-0.25f, 0, 0}, 12), IsAt({-3, 0, 0})) << "too high to climb";
    EXPECT_THAT(walkFrom({}, {0, 0, 0.25f}, 12), IsAt({0, 0, 3})) << "water carries nobody";
    EXPECT_THAT(walkFrom({}, {0, 0, -6}, 1), IsAt({0, 2.8f, -6})) << "a flight of stairs in one frame";
}

TEST_F(Level, GroupsAndLayersSwitchTheirPolygons) {
    level.addWall({-1, 0, -2}, {1, 0, -2}, 3, {.group = "longname"});
    level.addWall({-1, 0, -4}, {1, 0, -4}, 3, {.layer = 7});
    level.addWall({-1, 0, -6}, {1, 0, -6}, 3, {.group = "gate", .disabled = true});
    loadLevel(level);
    // Walks up to 15 units, enough to reach the room's own wall at z = -10, and gives the z of the
    // wall that stopped the object.
    const auto reach = [&] { return walkFrom({}, {0, 0, -0.25f}, 60).z - kRadius; };
    EXPECT_FLOAT_EQ(reach(), -2);
    // Names count for eight characters, so the ninth is ignored and this switches the group
    // longname.
    g_CollScr.SetCollEnable("longname9", false);
    EXPECT_FLOAT_EQ(reach(), -4);
    g_CollScr.SetLayerCollEnable(7, false);
    EXPECT_FLOAT_EQ(reach(), -10);
    g_CollScr.SetCollEnableId(PackCollName("gate"), true);
    EXPECT_FLOAT_EQ(reach(), -6);
}

TEST_F(Level, ListsTakeEveryCrossingOrOnlyTheNearest) {
    level.addWall({-1, 0, -2}, {1, 0, -2}, 3, {.material = GroundMaterial::Iron, .kind = SurfaceKind::SeeThrough});
    level.addWall({1, 0, -1}, {-1, 0, -1}, 3);  // faces away
    loadLevel(level);
    const cVec start{0, 1, 5}, end{0, 1, -12};
    std::array<AK_HIT_INFO*, 4> hits{};
    u32 count = 0;
    cVec position, normal;
    LineQuery query{.hitPos = &position, .hitNormal = &normal, .hits = hits, .hitCount = &count, .nearest = false};

    // The line passes the back of the wall at z = -1 and meets the fronts at -2 and -10: two
    // entries in the list, with the position still that of the nearer one.
    ASSERT_TRUE(ChkLine(start, end, query));
    EXPECT_EQ(count, 2u);
    EXPECT_THAT(position, IsAt({0, 1, -2}));
    EXPECT_THAT(normal, IsAt({0, 0, 1}));

    ASSERT_TRUE(ChkLine(start, end, nullptr, nullptr, SurfaceCategory::Wall, {}, hits.data(), 0, &count, nullptr, 0,
                        nullptr, true));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(hits[0]->material, GroundMaterial::Iron);

    query.ignore = SurfaceKind::SeeThrough;
    ASSERT_TRUE(ChkLine(start, end, query));
    query.categories = SurfaceCategory::Floor;
    EXPECT_FALSE(ChkLine(start, end, query));
    EXPECT_THAT(position, IsAt({0, 1, -10})) << "a miss writes nothing";
}

TEST_F(Level, ASphereStraightAboveAFaceIsNotPushed) {
    loadLevel(level);
    cVec result;
    EXPECT_FALSE(ChkSphereScroll(&walker, {1, 0.25f, 3}, &result, SurfaceCategory::All, {}, nullptr, 0, 1, nullptr));
}

TEST_F(Level, AMovingBoxBlocksPushesAndRemembers) {
    loadLevel(level);
    Dummy crate({3, 0, 0});
    // The negative height counts by its size: the box is 2 on each side around (3, 1, 0), so its
    // near face at x = 2 stops the walker at 1.5.
    auto* box =
        g_CollScr.AddBox(&crate, &crate.worldMatrix, {0, 1, 0}, {}, {2, -2, 2}, BoxFacesOf(GroundMaterial::Iron));
    EXPECT_THAT(walkFrom({1, 0, 0}, {0.25f, 0, 0}, 8), IsAt({3, 0, 0})) << "not placed yet";

    g_CollScr.Move();
    EXPECT_THAT(walkFrom({1, 0, 0}, {0.25f, 0, 0}, 8), IsAt({1.5f, 0, 0}));
    // The box comes 0.25 closer, so the walker is pushed to 1.25 without a step of its own.
    crate.pos->x -= 0.25f;
    g_CollScr.Move();
    walk({});
    EXPECT_THAT(*walker.pos, IsAt({1.25f, 0, 0}));
    EXPECT_EQ(box->touchedCount, 1u);
    EXPECT_EQ(box->touched[0], &walker);

    EXPECT_THAT(walkFrom({3, 3, 0}, {}, 1), IsAt({3, 2, 0}));
    EXPECT_EQ(floor->material, GroundMaterial::Iron);
    for (const cVec& side : {V1001, V0101, V0011, -V1001, -V0101, -V0011}) {
        const cVec centre{2.75f, 1, 0};
        cVec position, normal;
        ASSERT_TRUE(ChkLine(centre + side * 2, centre + side, {.hitPos = &position, .hitNormal = &normal}));
        EXPECT_THAT(position, IsAt(centre + side)) << "a hit at the very end";
        EXPECT_THAT(normal, IsAt(side));
    }

    box->setActive(false);
    EXPECT_THAT(walkFrom({1, 0, 0}, {0.25f, 0, 0}, 8), IsAt({3, 0, 0}));
}

TEST_F(Level, BoardsAreOneSidedListTheirOwnerAndGoWithTheRoom) {
    loadLevel(level);
    // Taken after the load, so Release must give back just what the boards took.
    const u32 heapBefore = MemDefalutHeapPtr->usedBytes();
    Dummy door({0, 1, 0});
    const auto addBoard = [&](cGameObj* owner, f32 z, f32 yaw) {
        return g_CollScr.AddBoard(owner, &door.worldMatrix, {0, 0, z}, {0, yaw, 0},
                                  {.category = SurfaceCategory::Wall, .modelLinks = 3}, 2, 2);
    };
    EXPECT_EQ(addBoard(nullptr, 0, 0), nullptr);
    addBoard(&door, 0, 0);
    cCollisionScrollSolid* const second = addBoard(&door, 1, 0);
    // Turned half round, this board shows its back to the line, so two of the three are hit and
    // their shared owner is listed twice.
    addBoard(&door, 2, kPi);
    g_CollScr.Move();

    std::array<cGameObj*, 4> owners{};
    AK_HIT_INFO* surface = nullptr;
    u32 count = 0;
    const LineQuery query{.hits = {&surface, 1}, .objects = owners, .objectCount = &count, .nearest = false};
    ASSERT_TRUE(ChkLine({0, 1, 5}, {0, 1, -5}, query));
    EXPECT_THAT(owners, testing::ElementsAre(&door, &door, nullptr, nullptr));
    EXPECT_EQ(surface->modelLinks, 0);

    g_CollScr.DelSolid(second);
    g_CollScr.DelSolid(second);
    ChkLine({0, 1, 5}, {0, 1, -5}, query);
    EXPECT_EQ(count, 1u);
    g_CollScr.Release();
    EXPECT_EQ(MemDefalutHeapPtr->usedBytes(), heapBefore);
}

// The nearest crossing by a test of every polygon.
std::optional<cVec> nearestCrossing(const disc::LevelCollision& level, const cVec& start, const cVec& end) {
    std::optional<cVec> nearest;
    for (const auto& [corners, surface] : level.polygons) {
        const cVec normal = VecCross(corners[1] - corners[0], corners[2] - corners[0]);
        cVec p;
        const bool crosses = corners.size() == 3 ? SegmentTriangle(start, end, TriangleCorners(corners), &p)
                                                 : ChkHitGeomWrap(start, end, QuadCorners(corners), normal, &p);
        // A polygon counts only when it faces the start, as in ChkLine; accepting a back here
        // would make the two disagree.
        if (crosses && VecDot(normal, end - start) < 0 &&
            (!nearest || kelVu0LengthAB(p, start) < kelVu0LengthAB(*nearest, start))) {
            nearest = p;
        }
    }
    return nearest;
}

TEST_F(Level, TheGridAgreesWithATestOfEveryPolygon) {
    std::mt19937 random(1);
    const auto point = [&](f32 reach) {
        std::uniform_real_distribution<f32> within(-reach, reach);
        return cVec{within(random), within(random), within(random)};
    };
    int hits = 0;
    for (const f32 cellSize : {1.5f, 4.0f, 11.0f}) {
        // Replaces the whole description, the fixture's room included, so the random polygons
        // alone are searched.
        level = {.cellSize = cellSize};
        for (int i = 0; i < 150; ++i) {
            const cVec a = point(15), u = point(6), v = point(6);
            level.polygons.push_back({i % 2 ? std::vector{a, a + u, a + v} : std::vector{a, a + u, a + u + v, a + v}});
        }
        loadLevel(level);
        for (int i = 0; i < 1000; ++i) {
            const cVec start = point(20), end = point(35);
            const std::optional<cVec> expected = nearestCrossing(level, start, end);
            cVec position;
            // Both modes must report the nearest position; on a miss the vector keeps its initial
            // zero.
            ASSERT_EQ(ChkLine(start, end, {.hitPos = &position, .nearest = i % 2 == 0}), expected.has_value());
            ASSERT_THAT(position, IsAt(expected.value_or(ZeroVec), 0.01f));
            hits += expected.has_value();
        }
    }
    // Makes sure that a good part of the 3000 lines hit something, or the comparison would prove
    // little.
    EXPECT_GT(hits, 500);
}

// clang-format off
constexpr u32 kOne = 0x3f800000, kFour = 0x40800000;
// The first row holds byte offsets from the start of the block, so they must follow when a row
// changes length: the group begins after 8 + 4 + 14 = 26 words, 26 × 4 = 0x68, and the surface
// five words later at 0x7c.
constexpr u32 kOneTriangle[] = {
    0x68, 0x7c, 0x8c, 0xb0, 0xbc, 0xd0, 0xd8, 0xdc,  // tables
    1, 0, 0x00010001, 0,                             // one group, polygon and link
    0, 0, 0, kFour, kFour, kFour, kFour, kFour, kFour, 0, 0, 0, 0x00010001, 1,  // one cell
    0, 0, 0x00010000, 'a' | 'b' << 8, 0,             // the group
    0x00020003, 0x20, 0x00010000, 0x0500,            // an iron floor with a model link, in layer 5
    0, kOne, 0, 0, kOne, kFour, kFour, kOne, 0,      // vertices
    0, kFour, 0,                                     // the normal
    0x00010000, 2, 0x04080000, 0, 0,                 // the polygon
    0, 0x000100, 0,                                  // the cell and its entry
    'r' | 'o' << 8, 0,                               // the link
};
// clang-format on

TEST_F(Level, ReadsABlockWrittenByHand) {
    disc::ByteWriter out;
    out.putAll(kOneTriangle);
    loadLevel(out.take());
    cVec ground, normal;
    // The triangle has corners (0, 1, 0), (0, 1, 4) and (4, 1, 0), so a drop from (1, 2, 1) lands
    // inside it at y = 1.
    walker.setPos({1, 2, 1});
    ASSERT_TRUE(ChkCollScrGround(walker, 2, &ground, &normal, &floor));
    EXPECT_THAT(ground, IsAt({1, 1, 1}));
    EXPECT_THAT(normal, IsAt({0, 1, 0}));
    EXPECT_EQ(floor->material, GroundMaterial::Iron);
    EXPECT_EQ(floor->kind, SurfaceKind::Vaultable);
    EXPECT_EQ(floor->layer, 5);
    EXPECT_EQ(floor->modelLinks, 1);
    EXPECT_EQ(g_CollScr.GetGroupLink(floor->firstLink).key(), PackCollName("ro"));
    g_CollScr.SetCollEnable("ab", false);
    EXPECT_FALSE(ChkCollScrGround(walker, 2, &ground));
}

TEST_F(Level, ADamagedBlockCountsAsAbsent) {
    // Each row overwrites one word of the block above: word 35 is byte 140, or 0x8c, the first
    // vertex coordinate, which becomes infinite. The last row starts the vertices 24 bytes before
    // the polygons, room for two of the three 12-byte vertices. One such fault has to discard the
    // block as a whole.
    const struct {
        const char* what;
        u32 word, value;
    } cases[] = {
        {"cell size", 18, 0},
        {"grid corner", 12, 0x7fc00000},
        {"cell count", 24, 0x01000100},
        {"group", 28, 0x00020000},
        {"links", 33, 0x00020000},
        {"vertex", 35, 0x7f800000},
        {"vertex number", 48, 900},
        {"first entry", 52, 900},
        {"polygon number", 54, 1},
        {"misaligned", 2, 0x8d},
        {"vertices in the polygons", 2, 0xbc - 24},
    };
    for (const auto& [what, word, value] : cases) {
        disc::ByteWriter out;
        out.putAll(kOneTriangle);
        out.patch(word * 4, value);
        loadLevel(out.take());
        EXPECT_EQ(g_CollScr.block(), nullptr) << what;
    }
}

TEST_F(Level, NoBlockOrInputMakesAQueryHangOrStray) {
    level.cellSize = 12;
    level.addBox({{1, 0, 1}, {2, 2, 2}}, {.group = "box", .models = {"box"}});
    const disc::Blob sound = disc::writeCollisionBlock(level);
    std::mt19937 random(2);
    for (int round = 0; round < 400; ++round) {
        // A new copy each round, so that damage does not add up: one byte is replaced, and every
        // eighth round also cuts the block to a random length of at least 1. Whether it is still
        // accepted is left open; the walk just has to end at a finite place.
        disc::Blob block = sound;
        block[random() % block.size()] = random();
        block.resize(round % 8 == 7 ? 1 + random() % block.size() : block.size());
        loadLevel(block);
        g_CollScr.SetCollEnable("box", round % 2);
        EXPECT_TRUE(VecIsFinite(walkFrom({}, {1.3f, 0, 1.1f}, 10)));
    }

    loadLevel(sound);
    for (const f32 far : {1e9f, 1e18f, 3e38f, INFINITY, NAN}) {
        // The square of 1e18 still fits a float and that of 3e38 does not, so from there on a miss
        // is expected; NaN fails the comparison and so expects one too.
        EXPECT_EQ(ChkLine({0, 1, 0}, {far, 1, 0}), far <= 1e18f) << far;
        walkFrom({}, {far, 0, 0}, 2);
    }
}

}  // namespace
