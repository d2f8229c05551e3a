// Strands of model parts that hang along the columns of a `Cloth` grid: the hangings of the building use it, and so may
// any room object whose model is a set of hanging strands. A strand is a run of consecutive parts, its root first; its
// parts, from the root down, sit on the rows of one grid column.
#pragma once

#include <optional>
#include <span>

#include "object/model.h"
#include "object/physics/cloth.h"
#include "roomobj/stage/hanging_grids.h"

// The parts of the strands that carry their own matrices: the roots and the links, not the ends, which follow their
// parent.
void DetachStrandParts(cModel& model, const ClothStrands& layout);

// Puts every node of a strand at its part in the rest pose. A part beyond the model's count writes no node.
void ReadStrandRestPose(cModel& model, Cloth& cloth, const ClothStrands& layout);

// Moves each strand's row-0 node to its root part, as the model's hierarchy now places it: the parts that the roots
// hang from must be up to date.
void PinStrandRoots(cModel& model, Cloth& cloth, const ClothStrands& layout);

// Turns each link to point from its node towards the next, relative to its parent; `yaw`, when given, turns every
// link about the vertical afterwards. The end parts keep their offsets.
void LayStrands(cModel& model, Cloth& cloth, const ClothStrands& layout, std::optional<f32> yaw = std::nullopt);
