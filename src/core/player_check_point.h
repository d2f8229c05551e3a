// The hero's share of a check point. The save manager copies the block into its image as it stands.
#pragma once

#include "base/types.h"

struct cVec;

struct PlayerCheckPointBlock {
    f32 x = 0, y = 0, z = 0;
    f32 rotX = 0, rotY = 0, rotZ = 0;
    f32 heatGage = 0;
    f32 heatGageMax = 0;
};

extern PlayerCheckPointBlock PlayerCheckPoint;

// Null stands for the hero's own position or rotation.
void SetPlayerCheckPoint(const cVec* position, const cVec* rotation);
// Puts the hero and the heat gauge back.
void GetPlayerCheckPoint();
