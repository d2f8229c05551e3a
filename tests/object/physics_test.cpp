/*
 * Drives pendulum chains and a spring cloth frame by frame and checks where their nodes come to
 * rest. A chain test that calls run() first settles the shared settings, then has start() prepare
 * the nodes from them; each frame poses the figure before the chain moves. The cloth tests work on
 * a banner tied together in the fixture's constructor. Both groups end with a long random run that
 * looks for torn links and runaway values.
 */
#include "core/random.h"
#include "object/physics/cloth.h"
#include "object/physics/garment.h"
#include "support/game_test.h"
#include "support/level.h"
#include "support/test_figure.h"

namespace {

using enum TestFigure::Part;

cVec randomVec(f32 size) {
    return cVec{fRand1_1(), fRand1_1(), fRand1_1()} * size;
}

// Four parts of the figure's tail, and an entry for a part that it does not have.
class Pendulums : public GameTest {
protected:
    // These three arrays are read side by side: entry i gives a part, its parent and its child.
    // The 200 has neither neighbour and must be skipped without touching a node.
    static constexpr u8 kParts[] = {Tail, Tail + 1, Tail + 2, Tail + 3, 200};
    static constexpr u8 kParents[] = {kNoPenPart, Tail, Tail + 1, Tail + 2, kNoPenPart};
    static constexpr u8 kChildren[] = {Tail + 1, Tail + 2, Tail + 3, kNoPenPart, kNoPenPart};

    void start() { PenInit(&figure, &chain, nodes, 0.1f, 0); }

    void run(int frames) {
        while (frames-- > 0) {
            // The pose comes first because the chain hangs from the figure's parts. PenMove then
            // has the last word on the tail's matrices, which is what the tests read after run().
            figure.calcParts();
            PenMove(&figure, &chain, nodes);
        }
    }

    TestFigure& figure = TestFigure::create(loadBlob(TestFigure::package()));
    std::array<PEN_INFO, PartCount> nodes{};
    CLOTH_INFO chain{.parts = kParts,
                     .parents = kParents,
                     .children = kChildren,
                     .gravity = 0.015f,
                     .damping = 0.8f,
                     .iterations = 1,
                     .stiffness = 0.8f};
};

TEST_F(Pendulums, HangDownAndTurnTheirParts) {
    start();
    // Tilts the root of the tail, so that the parts below it can only end upright if the chain
    // turns them as well as moving them.
    figure.getPart(Tail)->rot.x = 1;
    run(200);
    EXPECT_THAT(nodes[Tail + 3].end, IsAt({0, 1, -0.2f}, 0.01f));
    EXPECT_THAT(figure.getPart(Tail + 1)->worldMatrix[1], IsAt(V0101, 0.02f));

    nodes[Tail + 3].pinned = true;
    // The pin lies 0.2 to the side of the resting tip and 0.2 above it, about 0.28 away, and only
    // five frames are given to get there.
    nodes[Tail + 3].pinnedPos = {0.2f, 1.2f, -0.2f};
    run(5);
    EXPECT_THAT(nodes[Tail + 3].end, IsAt(nodes[Tail + 3].pinnedPos));
}

TEST_F(Pendulums, AnAngleLimitTakesBackFourFifthsOfTheExcess) {
    static constexpr f32 kLimits[] = {base::radians(30)};
    chain.angleLimits = kLimits;
    // With integration and relaxation off, the angle limit is left as the only thing under test
    // that moves the node. The swing of 60 degrees exceeds the limit of 30 by 30; four fifths of
    // that is 24, which leaves 36.
    chain.flags = PenFlag::NoIntegration | PenFlag::NoRelaxation;
    start();
    const cVec anchor = figure.partPos(Tail);
    const auto swungBy = [&](f32 degrees) {
        // Degrees count from straight down: 0 gives (0, -0.1, 0) from the anchor and 90 gives
        // (0.1, 0, 0).
        return anchor + cVec{std::sin(base::radians(degrees)), -std::cos(base::radians(degrees)), 0} * 0.1f;
    };
    nodes[Tail].end = swungBy(60);
    run(1);
    EXPECT_THAT(nodes[Tail].end, IsAt(swungBy(36)));
}

TEST_F(Pendulums, StayOutOfASphereByEitherMethod) {
    const cVec centre{0, 1.15f, -0.15f};
    // The offset is taken from the hips' present place, so the ball's centre lands on the world
    // position that the distances below are measured from.
    const PEN_COLL ball[] = {{.partA = Hips, .partB = Hips, .radius = 0.12f, .offsetA = centre - figure.partPos(Hips)}};
    chain.colliders = ball;
    for (const PenFlag method : {PenFlag{}, PenFlag::SweptColliders}) {
        chain.flags = method;
        figure.calcParts();
        // Starting again for each method keeps the second from inheriting nodes that the first has
        // already pushed out. Links of 0.1 hanging straight would put two nodes at heights 1.2 and
        // 1.1, each about 0.07 from the centre, so both methods have real work to do.
        start();
        run(30);
        // Only the first four entries have nodes; 200 would index past the array.
        for (const u8 part : std::span(kParts).first(4)) {
            EXPECT_GT(kelVu0LengthAB(nodes[part].end, centre), 0.119f) << int{part};
        }
    }
}

TEST_F(Pendulums, AGarmentFindsItsPlaceOnAWearerWhoseModelIsBuiltAgain) {
    TestFigure& coat = TestFigure::create(figure.motionPack);
    Garment garment;
    ASSERT_TRUE(garment.setUp(coat, chain) && garment.attach(coat, &figure, Head, {}));
    // Building the model again replaces the wearer's parts, so the garment has to find the head
    // afresh and not rely on a part it met when it was attached.
    ASSERT_TRUE(figure.setupModel(figure.modelData, nullptr));
    garment.follow(coat, false);
    EXPECT_THAT(coat.partPos(Hips), IsAt(figure.partPos(Head)));

    // With no parts left on the wearer, the coat's root must hang from the coat itself again.
    figure.releaseParts();
    garment.follow(coat, false);
    EXPECT_EQ(coat.getPart(Hips)->parentParts, &coat);
}

TEST_F(Pendulums, StayFiniteAndAttachedThroughViolence) {
    // Mixes tail parts with 99 and the no-part mark, and serves as two different settings, so that
    // odd links are met in both.
    static constexpr u8 kSprings[] = {Tail + 2, Tail + 3, 99, kNoPenPart, Tail};
    static constexpr f32 kNumbers[] = {0.2f, 0.5f, 0.9f, 1.5f, 1};
    static constexpr PEN_COLL kBodies[] = {
        {.partA = Chest, .partB = Hips, .blend = 0.5f, .radius = 0.18f},
        {.shape = PEN_COLL::Shape::Capsule, .partA = Hips, .partB = LeftKnee, .radius = 0.15f},
        {.partA = 77, .radius = 1}};
    chain.springA = chain.contactD = kSprings;
    chain.angleLimits = chain.windPhases = chain.windWeights = kNumbers;
    chain.colliders = kBodies;
    chain.wind = {0.02f, 0.02f, 0};
    start();
    for (int frame = 0; frame < 10000; ++frame) {
        // Every hundredth frame, starting with the first, scales the random position by 500 where
        // the others use 0.5, which amounts to a teleport.
        figure.setPos(randomVec(frame % 100 == 0 ? 500 : 0.5f));
        figure.rot = randomVec(kPi);
        chain.flags = PenFlag::OwnWind | (frame % 2 ? PenFlag::SweptColliders : PenFlag::NoFloor);
        run(1);
        for (u8 part = Tail + 1; part <= Tail + 3; ++part) {
            // Compared without tolerance: each part must start exactly where the link above it
            // ends. Tail is left out because it hangs from the figure and not from a node.
            ASSERT_EQ(figure.partPos(part), nodes[part - 1].end) << frame;
            // Also catches a NaN, since any comparison with one is false.
            ASSERT_LT(kelVu0LengthAB(nodes[part].end, *figure.pos), 6) << frame;
            ASSERT_NEAR(kelVu0Length(figure.getPart(part)->worldMatrix[0]), 1, 1e-3f) << frame;
        }
    }
}

// A banner of 3 x 4 nodes that hangs from its top row.
class Cloths : public GameTest {
protected:
    Cloths() {
        std::vector<Cloth::MassRecord> masses;
        std::vector<Cloth::SpringRecord> ties;
        for (u8 row = 0; row < 4; ++row) {
            for (u8 column = 0; column < 3; ++column) {
                cloth.node(column, row).position = {column * 0.5f, row * -0.5f, 0};
                masses.push_back({column, row, 1, row == 0});
                if (row > 0) {
                    ties.push_back({column, u8(row - 1), column, row, false});
                }
                if (column > 0) {
                    // Three rows of three upright ties and four rows of two level ones make the 17
                    // springs reserved below. The last field is true only for level ties under the
                    // top row.
                    ties.push_back({u8(column - 1), row, column, row, row > 0});
                }
            }
        }
        cloth.setup(12, masses, ties, 3);
    }

    std::array<ClothNode, 12> nodes{};
    std::array<ClothSpring, 17> springs{};
    Cloth cloth{2, 3, nodes, springs};
};

TEST_F(Cloths, SagUnderTheirWeightAndGiveWayToBodies) {
    for (int frame = 0; frame < 300; ++frame) {
        cloth.Relax(1 / 30.0f);
    }
    // The top tie carries three nodes, the next two and the lowest one, hence the 6. The sag comes
    // to about 0.065, so the hem rests near -1.565.
    EXPECT_NEAR(cloth.node(1, 3).position.y, -1.5f - 6 * 0.25f * 9.8f / 226.7f, 1e-3f);
    // The body stands midway between columns 0 and 1, about 0.27 sideways from either, which is
    // more than its radius of 0.2. The contact must therefore be found between the nodes. Its
    // front is at -0.1 + 0.2 = 0.1, where column 0 has to end up, while column 2 is out of reach.
    cloth.HitCapsule({0.25f, -3, -0.1f}, 0.2f, 3);
    cloth.ApplyPush();
    EXPECT_NEAR(cloth.node(0, 3).position.z, 0.1f, 1e-3f);
    EXPECT_EQ(cloth.node(2, 3).position.z, 0);
}

TEST_F(Cloths, StayFiniteAndAttachedThroughViolence) {
    for (int frame = 0; frame < 10000; ++frame) {
        const cVec top = randomVec(2);
        for (u32 column = 0; column < 3; ++column) {
            cloth.node(column, 0).position = top + V1001 * (column * 0.5f);
        }
        cloth.HitSphere(randomVec(2), 1);
        cloth.HitCapsule(randomVec(2), 0.5f, 2);
        cloth.ApplyPush();
        cloth.AddWind({}, 5, randomVec(1), 10);
        cloth.Relax(1 / 30.0f);
        // Column 0 has no sideways offset, so this node was set to top itself. Hits, wind and
        // relaxing must leave a held node exactly there.
        ASSERT_EQ(cloth.node(0, 0).position, top);
        for (const ClothNode& node : nodes) {
            ASSERT_TRUE(VecIsFinite(node.position));
            ASSERT_LT(kelVu0LengthAB(node.position, top), 15) << frame;
        }
    }
}

}  // namespace
