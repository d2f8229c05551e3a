/*
 * Gives the core captureless callbacks for questions it leaves to the game: whether a display
 * group shows, which rooms have modules and how they bind, and how card drivers load.
 */
#include "game/core_links.h"

#include "core/disc/rel_sys.h"
#include "core/objects/object_manager.h"
#include "core/system/console.h"
#include "scenario/room_table.h"
#include "scenario/save/mc.h"
#include "scenario/trigger/trigger_manager.h"

void LinkCoreToGame() {
    SetDisplayGroupTest([](u8 displayGroup) { return g_SceAt.ckObjDisp(displayGroup); });
    RelSys.setRoomTable({
        .hasModule = [](RoomId room) { return FindRoomEntry(room).hasModule; },
        .bind = BindRoomEntries,
        .unbind = UnbindRoomEntries,
    });
    g_ps2.loadCardDrivers = [] { Mc.IopLoad(); };
}
