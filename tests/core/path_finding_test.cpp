/*
 * Searches small graphs for routes and checks the choice of links, the limits on a search, links
 * closed by walls, and damaged data. Most tests use the same square of four nodes, whose sides
 * cost 4 each, so a way round two sides costs 8. The load helper replaces the graph, and route
 * turns the result into a plain list of nodes, empty when there is no way.
 */
#include "core/flow/path_finding.h"

#include <gmock/gmock.h>

#include <random>

#include "disc/formats/path_writer.h"
#include "support/game_test.h"
#include "support/level.h"

namespace {

using Route = std::vector<u32>;

class PathFindingTest : public GameTest {
protected:
    // A square of nodes: 0 and 3 lie opposite each other.
    static disc::Blob square(const std::vector<PATH_LINK>& links) {
        return disc::writePathData({{0, 1, 0}, {4, 1, 0}, {0, 1, 4}, {4, 1, 4}}, links);
    }

    void load(const disc::Blob& chunk) {
        graph.reset();
        graph.setData(loadBlob(chunk));
    }

    Route route(u32 start, u32 goal, u32 nodeLimit = 16) const {
        // Eight slots are enough for any route in the square; those the search leaves untouched
        // keep kNoNode and are erased.
        Route nodes(8, PathFinding::kNoNode);
        graph.search(nodes, start, goal, nodeLimit);
        std::erase(nodes, PathFinding::kNoNode);
        return nodes;
    }

    PathFinding graph;
};

TEST_F(PathFindingTest, FindsTheCheapestRouteThatTheLinksAllow) {
    using enum PathLinkFlag;
    const struct {
        const char* what;
        PATH_LINK shortcut;
        Route expected;
    } cases[] = {
        {"open", {0, 3, 5}, {0, 3}},
        {"too long, and the later of two equal routes wins", {0, 3, 9}, {0, 2, 3}},
        {"closed", {0, 3, 5, Closed}, {0, 2, 3}},
        {"reopened", {0, 3, 5, Closed | AlwaysOpen}, {0, 3}},
        {"one-way along", {0, 3, 5, OneWay}, {0, 3}},
        {"one-way against", {3, 0, 5, OneWay}, {0, 2, 3}},
        {"with a missing end", {0, 0xffff, 1}, {0, 2, 3}},
    };
    for (const auto& row : cases) {
        // The shortcut competes with two ways of cost 8: at 5 it wins, at 9 it loses. Of the equal
        // ways, the one through node 2 is linked later and is taken.
        load(square({row.shortcut, {0, 1}, {1, 3}, {0, 2}, {2, 3}}));
        EXPECT_EQ(route(0, 3), row.expected) << row.what;
    }
}

TEST_F(PathFindingTest, KeepsToTheNodeLimitAndTheCallersBuffer) {
    load(square({{0, 1}, {1, 3}}));
    EXPECT_EQ(route(0, 1, 3), Route({0, 1}));
    // The way 0, 1, 3 exists, but a limit of 3 is too small for it.
    EXPECT_EQ(route(0, 3, 3), Route());
    EXPECT_EQ(route(2, 2), Route({2}));
    std::array<u32, 2> out{9, 9};
    // Node 2 has no links here, and a failed search must not write to the buffer.
    EXPECT_EQ(graph.search(out, 0, 2, 16), PathFinding::kNoPath);
    EXPECT_THAT(out, testing::Each(9));
    // The full cost is returned although the buffer holds only the first two of the three nodes.
    EXPECT_EQ(graph.search(out, 0, 3, 16), 8);
    EXPECT_THAT(out, testing::ElementsAre(0, 1));
}

TEST_F(PathFindingTest, AWallClosesTheLinkThatItCrosses) {
    disc::LevelCollision level;
    // The box spans x 1 to 2 across z = 4, so it stands in the side from node 2 to node 3.
    level.addBox({{1, 0, 3}, {2, 3, 5}});
    loadLevel(level);
    load(square({{0, 1}, {1, 3}, {0, 2}, {2, 3}}));
    // The first call tests links 0-1 and 1-3, and only the second gets to 2-3.
    graph.refreshLinks();
    EXPECT_EQ(route(0, 3), Route({0, 2, 3})) << "two links a frame";
    graph.refreshLinks();
    EXPECT_EQ(route(0, 3), Route({0, 1, 3}));
}

TEST_F(PathFindingTest, DamagedDataIsRefusedOrHarmless) {
    const disc::Blob good = square({{0, 1}, {1, 3}, {0, 2}, {2, 3}});
    std::mt19937 random(1);
    // Keeps the messages about refused data out of the test output; the capture has to be ended
    // after the loop.
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2000; ++round) {
        disc::Blob damaged = good;
        damaged[random() % damaged.size()] = random();
        // A value below 8 stays close to the valid node numbers 0 to 3, so some damage looks
        // plausible.
        damaged[random() % damaged.size()] = random() % 8;
        load(damaged);
        graph.refreshLinks();
        for (const u32 node : route(0, 3)) {
            EXPECT_LT(node, graph.nodeCount());
        }
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
