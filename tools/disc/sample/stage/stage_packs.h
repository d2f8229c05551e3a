// The data packs of the building's stage objects (ol/olNN.dat): simple block models shaped to the sizes, parts and
// layers that each class expects, and the effect blocks of those that carry their own.
#pragma once

#include "disc/formats/byte_writer.h"
#include "disc/formats/effect_writer.h"
#include "object/obj_id.h"

namespace disc {

class SampleDisc;

// An effect block that holds every picture of the core block, for the objects that carry effects of their own.
EffectBlockWriter withArt();

// Every stage class that has a pack; empty for an id without one.
Blob stageObjectPack(eObjId id);

void addStageObjectPacks(SampleDisc& disc);

// The room effects (data type 1) that the stage classes ask the rooms that hold them for: 1, 3, 4, 5 and 11.
Blob stageRoomEffects();

}  // namespace disc
