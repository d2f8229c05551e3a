// Writes a room's "ACD" chunk: the hero camera's framing outside every area, and the areas that change it.
#pragma once

#include "disc/formats/byte_writer.h"
#include "render/camera/area_cam_format.h"

namespace disc {

// The header's version chooses its length; its record count is filled in.
Blob writeAreaCameras(ACD_HEADER header, const std::vector<ACD_RECORD>& areas = {});

}  // namespace disc
