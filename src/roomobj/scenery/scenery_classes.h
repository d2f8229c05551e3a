// The object factory's rows for the numbered scenery (ids 0x300-0x349) and the gimmicks, a part of the room objects'
// family.
#pragma once

#include "core/objects/class_table.h"

ClassTable sceneryClasses();
