// `PathFinding`: the room's walking graph, used in place inside the room package, and the search for the cheapest chain
// of nodes through it. The one instance is `Game.pathFinding`.
#pragma once

#include <limits>

#include "base/bytes.h"
#include "core/flow/room_format.h"
#include "object/math/vec.h"

class PathFinding {
public:
    static constexpr u32 kNoNode = 0xffff;
    static constexpr f32 kNoPath = std::numeric_limits<f32>::max();
    // The search's work arrays are this large; a larger graph is bad data.
    static constexpr u32 kMaxNodes = 4096;

    void reset() { *this = {}; }
    // An absent or bad chunk changes nothing.
    void setData(Bytes chunk);

    // Writes the nodes from `start` to `goal` and then kNoNode, as far as `out` reaches, and answers the cost. The path
    // has fewer than `nodeLimit` nodes. Without one `out` stays as it was and the answer is kNoPath.
    f32 search(std::span<u32> out, u32 start, u32 goal, u32 nodeLimit) const;

    // Tests the next two links against the level's walls, and closes or opens them.
    void refreshLinks();

    u32 nodeCount() const { return static_cast<u32>(nodes.size()); }
    cVec nodePosition(u32 node) const { return {nodes[node].x, nodes[node].y, nodes[node].z}; }
    // Numbers within `links`.
    std::span<const u16> linksOf(u32 node) const;

    std::span<const PATH_NODE> nodes;
    std::span<PATH_LINK> links;  // a link's ends may lie outside `nodes`
    std::span<const u16> linkIndices;

private:
    u32 otherEnd(const PATH_LINK& link, u32 node) const;

    u32 nextRefresh_ = 0;
};
