// The object factory: joins the tables of the actor families. Adding a class takes a row in its own family's table.
#include <algorithm>

#include "core/objects/class_table.h"
#include "core/sys.h"
#include "enemy/enemy_classes.h"
#include "object/placed/placed_classes.h"
#include "player/player_classes.h"
#include "roomobj/roomobj_classes.h"
#include "roomobj/scenery/scenery_classes.h"

namespace {

// Ids that a scene may name but never creates.
ClassTable eventExclusions() {
    static const ClassRow rows[] = {
        {nullptr, kRoomHome, {0x000, 0x1100, 0x1200, 0xff01, 0xff02, 0xffff}},
    };
    return rows;
}

cObj* create(std::initializer_list<ClassTable> tables, eObjId id) {
    const auto holdsId = [id](const IdRange& range) { return range.holds(id); };
    for (const ClassTable table : tables) {
        for (const ClassRow& row : table) {
            if (std::ranges::any_of(row.ids, holdsId)) {
                return row.construct && !Sys.debug.has(row.home.blockedBy) ? row.construct(*row.home.heap) : nullptr;
            }
        }
    }
    return nullptr;
}

}  // namespace

cObj* createObjById(eObjId id) {
    return create({placedClasses(), playerClasses(), enemyClasses(), roomObjClasses(), sceneryClasses()}, id);
}

// The first row that has the id counts, so the catch-all of the placed objects comes last.
cObj* createEventObjById(eObjId id) {
    return create(
        {eventExclusions(), playerEventClasses(), enemyEventClasses(), roomObjEventClasses(), placedEventClasses()},
        id);
}
