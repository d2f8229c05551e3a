// The data packs of the numbered scenery: a body on part 0 and the pieces on parts 1 on, each as large as the object's
// hurt shape. Layer-kind objects show layer 0 intact and layer 64 broken; mesh-kind ones mesh 1 intact and mesh 0
// broken. Doors hang from a hinge at the origin and reach towards -x.
#pragma once

#include "disc/formats/byte_writer.h"
#include "object/obj_id.h"

namespace disc {

class SampleDisc;

// Null for an id that is not numbered scenery.
Blob sceneryPack(eObjId id);

void addSceneryPacks(SampleDisc& disc);

}  // namespace disc
