// Which file each movie number plays in each language, and how.
#pragma once

#include "base/flags.h"

enum class Language : s32;

inline constexpr s32 kLogoMovie = 0;
inline constexpr s32 kMovieCount = 6;
inline constexpr char kLogoMoviePath[] = "movie/tamrel.sfd";

enum class MovieFlag : u32 {
    Draw = 0x01,  // the player draws its frames itself
    Run = 0x02,   // without it the movie starts paused
    Loop = 0x04,
    Convert = 0x08,  // frames are converted into the player's image
    KeyOption = 0x10,
    Busy = 0x20,  // the scene is hidden while it plays
    Tim2 = 0x40,  // the player's image is a texture file
    Skippable = 0x40000000,
};

// How a frame becomes the picture that is drawn.
enum class MovieMode : u32 { Auto = 0, Opaque = 17, HalfHeight = 33, Keyed = 49, Additive = 65, Plain = 257 };

enum class MovieLayout : u32 { Rows = 1, Columns = 2 };

struct MOVIE_TBL {
    const char* name = "";
    u16 width = 512;
    u16 height = 448;
    u16 x = 0;
    u16 y = 0;
    u16 dispWidth = 512;
    u16 dispHeight = 448;
    u32 maxBps = 0x600000;
    MovieMode mode = MovieMode::Opaque;
    MovieLayout layout = MovieLayout::Columns;
    u32 bufferCount = 3;
    u32 stereoVolume = 0;  // 0 to 127
    u32 surroundVolume = 0;
    Flags<MovieFlag> flags;
};

// Null for a number outside 0 to kMovieCount - 1.
const MOVIE_TBL* MovieEntry(Language language, s32 number);
