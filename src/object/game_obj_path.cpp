// The path planner: straight to a goal that is in sight, else along the room's walking graph, cutting corners.
#include <optional>

#include "collision/level/level_query.h"
#include "core/sys.h"
#include "game/game.h"
#include "object/game_obj.h"
#include "object/math/line.h"

namespace {

const PathFinding& graph() {
    return Game.pathFinding;
}

bool isNode(u32 index) {
    // Guards position look-ups against numbers outside the graph, such as the filler in a route.
    return index < graph().nodeCount();
}

cVec atEyeHeight(const cVec& point) {
    // `Game.lodScale` serves here as the height of the eyes above the ground.
    return point + cVec{0, Game.lodScale, 0};
}

bool inSight(const cVec& from, const cVec& to) {
    LineQuery query;
    // Things that can be vaulted over and props do not block the view.
    query.ignore = SurfaceKind::Vaultable | SurfaceKind::Prop;
    return !ChkLine(from, to, query);
}

bool nodeInSight(const cVec& eye, u32 node) {
    return isNode(node) && inSight(eye, atEyeHeight(graph().nodePosition(node)));
}

// A distance may be squared or plain, as long as one list sticks to one kind. `kNoNode` marks a
// free slot.
struct Candidate {
    f32 distance = 0;
    u32 index = PathFinding::kNoNode;
};

// Keeps the nearest few of what it is offered, and then finds the nearest of those that passes a test.
template <std::size_t Count>
class Shortlist {
public:
    // Free slots carry the limit as their distance, so anything at or beyond it is refused from
    // the start.
    explicit Shortlist(f32 limit) { candidates_.fill({.distance = limit}); }

    void offer(u32 index, f32 distance) {
        // With 5, 9, 7 and 8 kept, an offer of 6 takes the place of the 9.
        Candidate& worst = *std::ranges::max_element(candidates_, {}, &Candidate::distance);
        if (distance < worst.distance) {
            worst = {distance, index};
        }
    }

    template <typename Test>
    std::optional<u32> takeNearest(Test passes) {
        for (std::size_t i = 0; i < Count; ++i) {
            Candidate& best = *std::ranges::min_element(candidates_, {}, &Candidate::distance);
            // Real candidates are nearer than free slots, so a free one in front means that none
            // are left.
            if (best.index == PathFinding::kNoNode) {
                break;
            }
            if (passes(best.index)) {
                return best.index;
            }
            // A candidate that fails becomes a free slot at the far end, and the next nearest
            // comes forward. The costly test thus runs at most `Count` times.
            best = {.distance = std::numeric_limits<f32>::max()};
        }
        return {};
    }

private:
    std::array<Candidate, Count> candidates_;
};

std::optional<u32> findNearestNode(const cVec& eye) {
    constexpr f32 kRange = 600;
    constexpr f32 kSameLevel = 1;
    Shortlist<8> nodes(kRange * kRange);
    for (u32 node = 0; node < graph().nodeCount(); ++node) {
        // Keeps out nodes on other floors. The height is compared with the raised eye point, not
        // with the ground.
        if (const cVec offset = graph().nodePosition(node) - eye; std::fabs(offset.y) < kSameLevel) {
            nodes.offer(node, kelVu0LengthSq(offset));
        }
    }
    return nodes.takeNearest([&](u32 node) { return nodeInSight(eye, node); });
}

cVec nearestPointOn(const PATH_LINK& link, const cVec& point) {
    cVec nearest;
    GetDistCalcPointSegment(graph().nodePosition(link.first), graph().nodePosition(link.second), point, &nearest);
    return nearest;
}

std::optional<u32> findNearestLink(const cVec& eye) {
    Shortlist<4> links(std::numeric_limits<f32>::max());
    for (u32 index = 0; index < graph().links.size(); ++index) {
        const PATH_LINK& link = graph().links[index];
        // `AlwaysOpen` overrules `Closed`.
        const bool closed = link.flags.has(PathLinkFlag::Closed) && !link.flags.has(PathLinkFlag::AlwaysOpen);
        if (!closed && isNode(link.first) && isNode(link.second)) {
            links.offer(index, kelVu0LengthAB(eye, nearestPointOn(link, eye)));
        }
    }
    return links.takeNearest(
        [&](u32 index) { return inSight(eye, atEyeHeight(nearestPointOn(graph().links[index], eye))); });
}

// How many nodes a route may have.
u32 nodeBudget(f32 distance, f32 climb) {
    constexpr RoomId kMazeRoom = 0x300;
    constexpr RoomId kOpenRoom = 0x700;
    // 16 nodes up to a distance of 30, then one more for every 4 units, up to 64 at 222. A
    // distance of 70 gives 26; a climb of more than 3 makes that 39, and the open room halves it
    // to 19.
    u32 budget = 16 + base::toInt<u32>(base::clamp((distance - 30) * 0.25f, 0, 48));
    if (std::fabs(climb) > 3) {
        budget = budget * 24 / 16;
    }
    return Sys.currentRoom == kMazeRoom ? budget * 20 / 16 : Sys.currentRoom == kOpenRoom ? budget / 2 : budget;
}

void planFromNode(cGameObj& walker, const cVec& eye, u32 startNode, u32 goalNode, u32 budget) {
    const auto& route = walker.pathBuffer;
    walker.pathLength = graph().search(walker.pathBuffer, startNode, goalNode, budget);
    // No route, or a start that is already the goal's node: the straight target set by
    // `searchPath` stands.
    if (!isNode(route[0]) || route[0] == goalNode) {
        return;
    }
    // Cuts corners by going for the furthest of the first three nodes in sight. Nothing is looked
    // for beyond `route[1]` when that is the goal node.
    const u32 next = route[1] != goalNode && nodeInSight(eye, route[2]) ? route[2]
                     : nodeInSight(eye, route[1])                       ? route[1]
                                                                        : route[0];
    walker.pathTarget = graph().nodePosition(next);
    walker.pathStraight = false;
}

void planFromLink(cGameObj& walker, const cVec& eye, u32 linkIndex, u32 goalNode, u32 budget) {
    const PATH_LINK& link = graph().links[linkIndex];
    auto& route = walker.pathBuffer;
    walker.nearestLink = static_cast<u16>(linkIndex);
    walker.pathLength = graph().search(route, link.first, goalNode, budget);
    // The walker stands beside the link, so a route that starts by crossing it would send him back
    // to its first end. For a link from 4 to 7, the route 4, 7, 9 becomes 7, 9.
    if (route[1] == link.second) {
        std::shift_left(route.begin(), route.end(), 1);
    }
    walker.pathStraight = nodeInSight(eye, route[0]);
    // If the first node is hidden, he heads for the nearest point of the link, which was in sight
    // when the link was chosen.
    walker.pathTarget = walker.pathStraight ? graph().nodePosition(route[0]) : nearestPointOn(link, eye);
}

}  // namespace

void cGameObj::searchPath(const cVec& target) {
    const cVec goal = atEyeHeight(target);
    const cVec eye = atEyeHeight(*pos);
    const f32 distance = kelVu0LengthAB(goal, eye);
    // The straight line is the answer unless a planner below replaces it. It also stands when no
    // node is found near the goal, or neither node nor link near the walker. This target is at eye
    // height, while a node target is the node's own position.
    pathTarget = goal;
    pathStraight = true;

    const std::optional<u32> goalNode = inSight(eye, goal) ? std::nullopt : findNearestNode(goal);
    if (!goalNode) {
        pathLength = distance;
        return;
    }
    const u32 budget = nodeBudget(distance, goal.y - eye.y);
    // Links are tried only when no node is in reach and in sight, as in the middle of a long link.
    if (const auto startNode = findNearestNode(eye)) {
        planFromNode(*this, eye, *startNode, *goalNode, budget);
    } else if (const auto link = findNearestLink(eye)) {
        planFromLink(*this, eye, *link, *goalNode, budget);
    }
}

bool cGameObj::getPathPos(cVec* out) const {
    *out = pathTarget;
    return pathStraight;
}
