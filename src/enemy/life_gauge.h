// The life gauge over an enemy's head. Each enemy owns one; the layouts that draw it belong to the cockpit and are
// shared.
#pragma once

#include "base/flags.h"
#include "object/math/vec.h"

class cEmBase;
class cIDBase;

enum class GaugeFlag : u16 {
    Placed = 0x1,
    Gliding = 0x2,
    FadingOut = 0x4,
};

class LifeGauge {
public:
    enum class Type : u8 { Plain, Trail };

    void init(const cEmBase& enemy);
    // Moves and draws; once for each drawn frame.
    void draw(const cEmBase& enemy);

    Flags<GaugeFlag> gaugeFlag;
    f32 gaugeFade = 0;

private:
    void follow(const cEmBase& enemy);
    void fillPlain(f32 life);
    void fillTrail(f32 life, s16 vital);

    f32 gaugeRate = 0;  // glides after the life ratio
    f32 gaugeVital = 0;
    f32 gaugeTrail = 0;
    f32 gaugeTrailFade = 0;
    cVec gaugePos;
    cIDBase* gaugeLayout = nullptr;
};
