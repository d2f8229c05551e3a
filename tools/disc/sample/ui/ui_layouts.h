// The element sets of the sample cockpit.
#pragma once

#include "disc/formats/layout_writer.h"

namespace disc {

// Each adds its sets to the system package.
void addPlayerBarSets(LayoutPackage& package, IdPoint ringCentre);
void addWidgetSets(LayoutPackage& package);
void addScreenSets(LayoutPackage& package);

// The files that rooms load.
Blob bossBarLayout();
Blob middleBossLayout();
Blob lastBossLayout();
Blob ticketLayout();
Blob tutorialLayout();

}  // namespace disc
