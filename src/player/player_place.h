// How the game puts the hero into a room, and carries his place through a check point.
#pragma once

#include "core/objects/player_place.h"

// Room set-up. In the title room he is only constructed: he has no model and is in no list.
void CreatePlayer();
// Puts him on the floor at `Sys.nextPos`.
void PlacePlayer();

void setPlayerPos(const cVec& position, f32 angle);

// The height of the floor under a point, or the point's own where there is none.
f32 GetGroundHeight(const cVec& point);

// Saved byte for byte in the check-point image.
struct PLAYER_CHECK_POINT {
    f32 position[3]{};
    f32 rotation[3]{};
    f32 heatGauge = 0;
    f32 heatGaugeMax = 0;
};
static_assert(sizeof(PLAYER_CHECK_POINT) == 32);

extern PLAYER_CHECK_POINT PlayerCheckPoint;

// Fills `PlayerCheckPoint`; null stands for the hero's own.
void SetPlayerCheckPoint(const cVec* position, const cVec* rotation);
// Applies it to the hero and the heat gauge.
void GetPlayerCheckPoint();
