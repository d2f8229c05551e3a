/*
 * Copies the header to a byte array so that it can be cut to its version's length, with the
 * records directly behind.
 */
#include "disc/formats/area_camera_writer.h"

namespace disc {

Blob writeAreaCameras(ACD_HEADER header, const std::vector<ACD_RECORD>& areas) {
    header.recordCount = static_cast<u32>(areas.size());
    const auto headerBytes = std::bit_cast<std::array<u8, sizeof header>>(header);
    ByteWriter out;
    out.putAll(std::span(headerBytes).first(header.size()));
    out.putAll(areas);
    return out.take();
}

}  // namespace disc
