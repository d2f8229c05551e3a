// A lens flare. It draws nothing itself: in every frame it makes the particles of another effect anew, along the line
// from its source through the middle of the screen. All flares share one depth test, so there is one at a time.
#pragma once

#include "effect/core/esp_base.h"

class EstData;

class esp19 : public espBase {
    bool setup(const tagEFF_PARAM& param) override;
    void update() override;
    void draw() override {}

    // Reports an effect that is missing or none.
    EstData findElements() const;
    void addElement(const EST_EMITTER& element, const cVec& place);
};
