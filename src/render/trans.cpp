#include "render/trans.h"

#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "effect/effect_system.h"
#include "render/filter/filter.h"
#include "render/mesh/mesh_packet.h"
#include "render/screen/sprite_draw.h"
#include "scenario/scenario.h"
#include "ui/cockpit/cockpit.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/message.h"

// Layers and priorities decide what lies on top; where they are equal, it is what comes first here.
void Trans() {
    Trans_Clipmatrix_set();
    ScrDraw->drawInit();
    ObjTrans();
    g_Sce->trans();
    Message.trans();
    TransEsp();
    Cockpit->trans();
    SubScr->trans();
}

// The last frame's chain was read during its kick, so there is nothing to wait for.
void TransFilter() {
    if (Sys.debug.has(DevelopFlag::NoFilters) || Sys.objFlags2.has(HideFlag::Filters)) {
        return;
    }
    cFilter_tag.initialize();
    cFilter_tag.Filter_main();
}
