// The object factory's rows for placed objects: the background, viewers and simple figures. game/ joins them with the
// other families' tables.
#pragma once

#include "core/objects/class_table.h"

ClassTable placedClasses();
// What a scene's script creates: the first row that has the id counts.
ClassTable placedEventClasses();
