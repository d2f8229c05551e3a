// For every file of the sample disc, a short way through the game that uses it. A tour takes whatever it meets, since
// the file may be damaged; it fails only when the game no longer answers the player.
#pragma once

#include <string>
#include <vector>

#include "disc/formats/byte_writer.h"

class Tourist;

struct Tour {
    const char* files;  // an extended shell pattern
    u32 weight;         // its share of the random runs
    void (*play)(Tourist& tourist);
};

const std::vector<Tour>& allTours();

// The first tour whose pattern matches; null when there is none.
const Tour* tourFor(const std::string& path);

// Plays from power-on, so once in a process. False when the game got stuck.
bool takeTour(const std::string& path, const disc::Blob& archive, u32 seed);
