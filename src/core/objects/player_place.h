// How every subsystem reaches the hero and his costume. player/player_place.h puts him into a room.
#pragma once

#include "core/sys.h"

// Null from the start of room set-up until he is created.
inline pl00* Getplayer() {
    return Sys.player;
}

// The hero's costume attachment.
inline pl01* GetJacket() {
    return Sys.jacket;
}
