// The radar: it plots the objects around the hero by their `raderType`, and points from its rim at some that lie
// beyond.
#pragma once

#include <array>

#include "ui/cockpit/radar_format.h"
#include "ui/cockpit/widget.h"

class cCockRader : public cCockBase {
public:
    struct Blip {
        f32 x = 0;
        f32 y = 0;
        COL color = 0;
        RadarKind kind = RadarKind::None;
        cIDBase* arrow = nullptr;  // for one on the rim
        f32 angle = 0;
    };

    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;

    std::span<const Blip> plotted() const { return {blips.data(), blipCount}; }

    f32 range = 20;  // in world units; a module may change it for its room

private:
    std::optional<Blip> locate(const cGameObj& object, const cGameObj& hero);
    void pulse();
    void drawBlip(const Blip& blip) const;
    void drawBlips();

    cIDBase underLayer;
    cIDBase bossArrow;
    cIDBase signalArrow;
    Bytes blipTexture;

    std::array<Blip, 64> blips;
    u32 blipCount = 0;
    s8 pulseFrame = 0;
    f32 pulseSize = 0;
    COL pulseColor = kPlainColor;
    u8 blinkAlpha = 0;
};
