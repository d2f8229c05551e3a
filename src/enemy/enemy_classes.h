// The object factory's rows for the enemies and the figures that move with them. game/ joins them with the other
// families' tables.
#pragma once

#include "core/objects/class_table.h"

ClassTable enemyClasses();
// What a scene's script creates: the first row that has the id counts.
ClassTable enemyEventClasses();
