#include "object/placed/placed_classes.h"

#include "object/placed/obj_cock.h"
#include "object/placed/obj_scroll.h"
#include "object/placed/obj_simple.h"
#include "object/placed/obj_test_set.h"
#include "object/placed/placeholder_objects.h"

ClassTable placedClasses() {
    static const ClassRow rows[] = {
        {makeObject<objScroll>, kSceneryHome, {0x000}}, {makeObject<cObjTestSet>, kObjectHome, {0x500, 0xff01}},
        {makeObject<cObjSimple>, kObjectHome, {0x600}}, {makeObject<objDummy>, kObjectHome, {0x1100}},
        {makeObject<objCock>, kObjectHome, {0x1200}},   {makeObject<dbObj>, kObjectHome, {0xff02}},
    };
    return rows;
}

// Any id that no family claims becomes a simple figure, so this table is joined last.
ClassTable placedEventClasses() {
    static const ClassRow rows[] = {
        {makeObject<cObjSimple>, kRoomHome, {{0x0000, 0xffff}}},
    };
    return rows;
}
