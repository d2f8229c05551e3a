/*
 * Checks a room's path chunk once, then searches it without further checks on its tables. setData
 * lays spans over the chunk's own bytes, so the chunk must stay in memory as long as the graph is
 * used. search walks the graph depth first and asks otherEnd where each link leads, while
 * refreshLinks rewrites the Closed flags that otherEnd reads, so the same search can give another
 * route later.
 */
#include "core/flow/path_finding.h"

#include <bitset>

#include "collision/level/level_query.h"
#include "platform/kernel/log.h"

namespace {

constexpr u32 kLinksPerFrame = 2;
// The search is exhaustive, and a graph full of equally long routes could keep it busy for ever.
constexpr u32 kMaxSearchSteps = 1 << 20;

template <typename T>
std::span<T> tableOf(Bytes chunk, const PATH_HEADER::Table& table) {
    return chunk.array<T>(sizeof(PATH_HEADER) + std::size_t{table.offset}, table.count);
}

bool isInRange(f32 value) {
    // A NaN fails as well, because it compares unequal to everything.
    return value == base::saturate(value);
}

bool isSound(const PathFinding& graph) {
    const auto soundNode = [&](const PATH_NODE& node) {
        // The offset is in bytes and the table in u16 units: offset 8 with 3 links covers indices
        // 4 to 6 and needs a table of at least 7. The sum is made in 64 bits so that a huge count
        // cannot wrap and pass.
        return isInRange(node.x) && isInRange(node.y) && isInRange(node.z) && node.linkIndexOffset % sizeof(u16) == 0 &&
               u64{node.linkIndexOffset} / sizeof(u16) + node.linkCount <= graph.linkIndices.size();
    };
    const auto soundLink = [](const PATH_LINK& link) { return isInRange(link.length) && link.length >= 0; };
    return graph.nodeCount() <= PathFinding::kMaxNodes && std::ranges::all_of(graph.nodes, soundNode) &&
           std::ranges::all_of(graph.links, soundLink) &&
           std::ranges::all_of(graph.linkIndices, [&](u16 number) { return number < graph.links.size(); });
}

// Link flags are written at run time, which must not change what has been checked.
bool overlap(std::span<const std::byte> a, std::span<const std::byte> b) {
    return !a.empty() && !b.empty() && a.data() < b.data() + b.size() && b.data() < a.data() + a.size();
}

}  // namespace

void PathFinding::setData(Bytes chunk) {
    const auto header = chunk.read<PATH_HEADER>();
    if (header.magic != PATH_HEADER::kMagic) {
        return;
    }
    // Built aside, so a rejected chunk leaves the current graph untouched. Assigning it also puts
    // nextRefresh_ back to 0, which keeps that index inside the new links.
    PathFinding graph;
    graph.nodes = tableOf<const PATH_NODE>(chunk, header.nodes);
    graph.links = tableOf<PATH_LINK>(chunk, header.links);
    graph.linkIndices = tableOf<const u16>(chunk, header.linkIndices);
    const bool whole = graph.nodes.size() == header.nodes.count && graph.links.size() == header.links.count &&
                       graph.linkIndices.size() == header.linkIndices.count;
    const bool apart = !overlap(as_bytes(graph.links), as_bytes(graph.nodes)) &&
                       !overlap(as_bytes(graph.links), as_bytes(graph.linkIndices));
    if (!whole || !apart || !isSound(graph)) {
        platform::logBadData(chunk, "path data");
        return;
    }
    *this = graph;
}

std::span<const u16> PathFinding::linksOf(u32 node) const {
    return linkIndices.subspan(nodes[node].linkIndexOffset / sizeof(u16), nodes[node].linkCount);
}

// Where the link leads from `node`, or kNoNode when it cannot be walked from there.
u32 PathFinding::otherEnd(const PATH_LINK& link, u32 node) const {
    const bool closed = link.flags.has(PathLinkFlag::Closed) && !link.flags.has(PathLinkFlag::AlwaysOpen);
    // A one-way link from 7 to 9 gives 9 when asked from 7 and kNoNode when asked from 9.
    if (closed || (link.flags.has(PathLinkFlag::OneWay) && link.second == node)) {
        return kNoNode;
    }
    const u32 other = link.first == node ? link.second : link.second == node ? link.first : kNoNode;
    return other < nodeCount() ? other : kNoNode;
}

f32 PathFinding::search(std::span<u32> out, u32 start, u32 goal, u32 nodeLimit) const {
    struct Stop {
        u16 node;
        u32 linksTried;
    };
    std::array<Stop, kMaxNodes> path;
    u32 length = 0;
    const auto writePath = [&] {
        // An output longer than the path gets one kNoNode behind it. One of 2 entries for a path
        // of 3 nodes gets the first two and no end mark.
        for (u32 index = 0; index < out.size() && index <= length; ++index) {
            out[index] = index < length ? path[index].node : kNoNode;
        }
    };

    path[length++] = {static_cast<u16>(start), 0};
    if (start == goal) {
        writePath();
        return 0;
    }
    if (start >= nodeCount() || goal >= nodeCount()) {
        return kNoPath;
    }

    std::array<f32, kMaxNodes> best;
    std::fill_n(best.begin(), nodeCount(), kNoPath);
    std::bitset<kMaxNodes> onPath;
    best[start] = 0;
    onPath[start] = true;
    for (u32 step = 0; length != 0 && step < kMaxSearchSteps; ++step) {
        Stop& last = path[length - 1];
        if (last.node == goal) {
            writePath();
        }
        // The goal is not expanded. Stepping back frees the node for other routes, and the stop
        // before it resumes at its next untried link.
        if (last.node == goal || last.linksTried == nodes[last.node].linkCount) {
            onPath[last.node] = false;
            --length;
            continue;
        }
        const PATH_LINK& link = links[linksOf(last.node)[last.linksTried++]];
        const u32 next = otherEnd(link, last.node);
        // A node on the path is not entered again, so its best value cannot change meanwhile and
        // is the cost of the current path up to it.
        const f32 cost = best[last.node] + link.length;
        // Barring nodes already on the path prevents loops, even over links of length 0, and keeps
        // the path within its array. With a nodeLimit of 4, a path of 2 nodes may grow to 3 but
        // not to 4.
        if (next != kNoNode && !onPath[next] && cost <= best[next] && length + 1 < nodeLimit) {
            path[length++] = {static_cast<u16>(next), 0};
            onPath[next] = true;
            best[next] = cost;
        }
    }
    return best[goal];
}

void PathFinding::refreshLinks() {
    // The position carries over between calls, so the links take turns: with 300 of them, each is
    // tested once in 150 calls.
    for (u32 count = 0; count < kLinksPerFrame && !links.empty(); ++count) {
        PATH_LINK& link = links[nextRefresh_];
        nextRefresh_ = (nextRefresh_ + 1) % links.size();
        // Ends outside the nodes are legal in a link, but nodePosition would read past the table.
        if (link.first < nodeCount() && link.second < nodeCount()) {
            const LineQuery walls{.categories = SurfaceCategory::Wall, .ignore = SurfaceKind::Prop};
            link.flags.set(PathLinkFlag::Closed, ChkLine(nodePosition(link.first), nodePosition(link.second), walls));
        }
    }
}
