/*
 * Maps object ids to the player classes they construct: one table with all three objects, and one
 * for scenes that can make only 0x101.
 */
#include "player/player_classes.h"

#include "player/pl00.h"
#include "player/pl01.h"
#include "player/pl03.h"

ClassTable playerClasses() {
    static const ClassRow rows[] = {
        {makeObject<pl00>, kObjectHome, {0x100}},
        {makeObject<pl01>, kObjectHome, {0x101}},
        {makeObject<pl03>, kObjectHome, {pl03::kObjId}},
    };
    return rows;
}

ClassTable playerEventClasses() {
    static const ClassRow rows[] = {
        {makeObject<pl01>, kObjectHome, {0x101}},
    };
    return rows;
}
