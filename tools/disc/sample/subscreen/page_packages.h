// The layout files of the sample sub-screens, and the pictures and movies that they show.
#pragma once

#include "disc/formats/byte_writer.h"

namespace disc {

Blob menuPackage();
Blob mapPackage();
Blob optionPackage();
Blob titleOptionPackage();
Blob bonusPackage();
Blob kyrReelPackage();
Blob wazaPackage();
Blob shopPackage();
Blob shopEntrancePackage();
// Photo 1 to 24 of the pause menu's gallery.
Blob photoPicture(s32 photo);
// Every file that the movie table names among the extras.
void addBonusMovies(class SampleDisc& disc);

}  // namespace disc
