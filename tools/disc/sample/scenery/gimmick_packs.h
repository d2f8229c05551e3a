// The data packs of the gimmicks: simple block models with the parts, layers, motions and effect blocks that their
// classes drive, shared with the classes through their part and word numbers.
#pragma once

#include "disc/formats/byte_writer.h"
#include "object/obj_id.h"

namespace disc {

class SampleDisc;

// Null for an id that is not one of them.
Blob gimmickPack(eObjId id);

void addGimmickPacks(SampleDisc& disc);

}  // namespace disc
