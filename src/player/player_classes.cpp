#include "player/player_classes.h"

#include "player/pl00.h"
#include "player/pl01.h"

// TODO: pl03 (0x103) comes with the hero's weapons and second body.
ClassTable playerClasses() {
    static const ClassRow rows[] = {
        {makeObject<pl00>, kObjectHome, {0x100}},
        {makeObject<pl01>, kObjectHome, {0x101}},
    };
    return rows;
}

ClassTable playerEventClasses() {
    static const ClassRow rows[] = {
        {makeObject<pl01>, kObjectHome, {0x101}},
    };
    return rows;
}
