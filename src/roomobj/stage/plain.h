// Two stage objects with a few lines of behaviour each: the falling post `cOl16` and the effect holder `cOl25`.
#pragma once

#include "roomobj/stage/stage_common.h"

// ---- The falling post: it stands until a room module sets its mode to `Tip`, then topples flat

class cOl16 final : public cOmBase {
public:
    enum class Mode : u8 { Idle, Tip, Die };

    static constexpr f32 kTipAccel = 0.008f;  // per frame
    static constexpr f32 kTopTipSpeed = 2.0f;

    bool Initialize() override;
    void move() override;

    f32 tipSpeed = 0;
};

// ---- The effect holder: plays the effect of its own block for as long as it stands

class cOl25 final : public cOmBase {
public:
    enum class Mode : u8 { Idle, Die };

    ~cOl25() override;
    bool Initialize() override;
    void move() override;

private:
    OwnEffects effects_;
};
