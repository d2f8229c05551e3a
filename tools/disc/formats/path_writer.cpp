/*
 * Serialises a graph as a header and three tables: nodes, links, and the link numbers that each
 * node's record points into.
 */
#include "disc/formats/path_writer.h"

namespace disc {

namespace {

template <typename T>
PATH_HEADER::Table putTable(ByteWriter& out, const std::vector<T>& records) {
    // Offsets count from the end of the header, not from the start of the chunk.
    return {.count = static_cast<u32>(records.size()), .offset = out.putAll(records) - u32{sizeof(PATH_HEADER)}};
}

}  // namespace

Blob writePathData(const std::vector<cVec>& nodes, std::vector<PATH_LINK> links) {
    for (PATH_LINK& link : links) {
        if (link.length == 0) {
            // A node number out of range throws here, but only for links whose length is 0.
            link.length = kelVu0LengthAB(nodes.at(link.first), nodes.at(link.second));
        }
    }
    std::vector<PATH_NODE> records;
    std::vector<u16> indices;
    for (const cVec& position : nodes) {
        PATH_NODE record{.x = position.x, .y = position.y, .z = position.z};
        // In bytes: after three indices of earlier nodes, this node's list starts at 6.
        record.linkIndexOffset = static_cast<u32>(indices.size() * sizeof(u16));
        for (u16 number = 0; number < links.size(); ++number) {
            // records.size() is the current node's number, as its record is appended last. A link
            // is thus listed at both of its ends.
            if (links[number].first == records.size() || links[number].second == records.size()) {
                indices.push_back(number);
                ++record.linkCount;
            }
        }
        records.push_back(record);
    }
    ByteWriter out;
    PATH_HEADER header{.magic = PATH_HEADER::kMagic};
    // Holds the place until the tables' offsets are known.
    out.put(header);
    header.nodes = putTable(out, records);
    header.links = putTable(out, links);
    header.linkIndices = putTable(out, indices);
    out.patch(0, header);
    return out.take();
}

}  // namespace disc
