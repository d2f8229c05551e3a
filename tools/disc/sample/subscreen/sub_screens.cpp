// The sub-screens' layout files, the gallery's photos and the bonus movies.

#include <cstdio>

#include "disc/sample/sample_disc.h"
#include "disc/sample/subscreen/page_packages.h"
#include "ui/subscreen/bonus_layout.h"
#include "ui/subscreen/kyr_reel_layout.h"
#include "ui/subscreen/map_layout.h"
#include "ui/subscreen/menu_layout.h"
#include "ui/subscreen/option_layout.h"
#include "ui/subscreen/shop_layout.h"
#include "ui/subscreen/waza_layout.h"

namespace disc {

// Puts the layout packages on the disc first, then the photos, then the movies. A function builds
// each package, and the lambda files it under id/ with the name held in its LayoutFile, so a
// screen renamed there takes its path along.
void addSubScreens(SampleDisc& disc) {
    const auto add = [&](const LayoutFile& file, Blob bytes) {
        disc.addFile("id/" + std::string(file.name) + ".idd", std::move(bytes));
    };
    add(kMenuFile, menuPackage());
    add(kMapFile, mapPackage());
    add(kOptionFile, optionPackage());
    add(kTitleOptionFile, titleOptionPackage());
    add(kBonusFile, bonusPackage());
    add(kKyrReelFile, kyrReelPackage());
    add(kWazaFile, wazaPackage());
    add(kShopFile, shopPackage());
    add(kShopEntranceFile, shopEntrancePackage());
    // Photos count from 1 and the table from 0: photo 1 takes its path from entry 0.
    for (s32 photo = 1; photo <= kPhotoCount; ++photo) {
        disc.addFile(kPhotoTable[photo - 1].path, photoPicture(photo));
    }
    addBonusMovies(disc);
}

}  // namespace disc
