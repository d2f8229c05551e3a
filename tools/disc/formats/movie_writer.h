// Writes movies: MPEG program streams with MPEG-1 pictures and layer II sound.
#pragma once

#include <functional>

#include "disc/formats/image.h"
#include "disc/formats/stream_writer.h"

namespace disc {

// The display's own pace, 29.97 pictures a second.
inline constexpr f32 kMoviePictureSeconds = 1001.0f / 30000;

// An ".sfd" file. All pictures have one size, and their alpha is ignored. Without samples it has no sound track; else
// the rate is one of 16, 22.05, 24, 32, 44.1 and 48 kHz. Throws std::runtime_error when a codec refuses.
Blob writeMovie(int pictureCount, const std::function<Image(int)>& pictureAt, const Pcm& sound = {});

}  // namespace disc
