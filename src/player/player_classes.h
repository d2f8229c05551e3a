// The object factory's rows for the hero and what he wears. game/ joins them with the other families' tables.
#pragma once

#include "core/objects/class_table.h"

ClassTable playerClasses();
// What a scene's script creates: the first row that has the id counts.
ClassTable playerEventClasses();
