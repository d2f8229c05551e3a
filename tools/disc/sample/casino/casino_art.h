// What the casino's screens are painted with.
#pragma once

#include "disc/formats/byte_writer.h"
#include "disc/formats/image.h"

namespace disc {

// A word that fills its picture, shaded from `from` at the top to `to` at the bottom.
Blob casinoWord(std::string_view text, int width, int height, Rgba from, Rgba to);
// A dark plate in a golden rim.
Blob casinoPlate(int width, int height);
// A button's plate with its word in grey, as it shows while the button cannot be chosen.
Blob casinoButtonBase(std::string_view text, int width, int height);
// A button's plate with its word lit, in one picture, for a button that is never shown disabled: plate and word come
// and go together. `stretch` widens the word at most, so that it matches its neighbours' words once the picture is
// drawn at another width than theirs.
Blob casinoPlatedWord(std::string_view text, int width, int height, f32 stretch, Rgba from, Rgba to);

}  // namespace disc
