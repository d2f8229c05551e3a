// `g_HeatSys`, the hero's tension gauge. It fills as he fights; once it reaches the border he can start the heat mode,
// which drains the border's worth of it.
#pragma once

#include "base/types.h"

class cHeatSys {
public:
    void Initialize();

    // During the mode only a forced gain counts. Answers the new level.
    s32 AddHeatGage(f32 amount, bool force = false);
    // Drains down to the floor. With `report`, true once it is there.
    bool SubHeatGage(f32 amount, bool report);

    // 1 when the mode can start, else 0.
    s32 GetHeatLv();
    f32 GetHeatGageRate() const;
    f32 GetHeatGageFloor() const { return heatGageFloor; }

    // The capacity follows the progress record's tension item, whatever the argument.
    void SetHeatGageMax(f32 ignored = 0);
    void SetHeatGage(f32 value);
    void SetHeatLvBorder(f32 value) { heatLvBorder = value; }
    void SetHeatMode(bool on);

    f32 heatGageMax = 0;
    f32 heatGage = 0;
    f32 heatGageFloor = 0;  // follows every gain, so nothing drains outside the mode
    f32 heatLvBorder = 0;
    bool heatMode = false;
    s32 heatLv = 0;  // 0 to 2 by how full the gauge is, until GetHeatLv overwrites it

private:
    void updateLevel();
};

extern cHeatSys g_HeatSys;
