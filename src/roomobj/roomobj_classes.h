// The object factory's rows for room objects: props, doors, pick-ups, weapons, scenery and gimmicks. game/ joins them
// with the other families' tables.
#pragma once

#include "core/objects/class_table.h"

ClassTable roomObjClasses();
// What a scene's script creates: the first row that has the id counts.
ClassTable roomObjEventClasses();
