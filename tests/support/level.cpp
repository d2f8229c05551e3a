/*
 * Wraps a collision block in two nested packages, "AKG" inside "AKT", and loads it in place of the
 * level before.
 */
#include "support/level.h"

#include "collision/level/collision_scroll.h"
#include "disc/formats/package_writer.h"
#include "support/game_test.h"

void loadLevel(const disc::Blob& block) {
    g_CollScr.Release();
    Sys.roomPackage =
        loadBlob(disc::PackageWriter().add("AKT", disc::PackageWriter().add("AKG", block).build()).build());
    g_CollScr.LoadData();
}
