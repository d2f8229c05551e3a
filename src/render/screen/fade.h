// The screen fade: one full-screen quad whose colour moves from one value to another. Anyone may start it; the frame
// loop draws it.
#pragma once

#include "base/flags.h"
#include "platform/gfx/registers.h"
#include "render/ordering_table.h"

enum class FadeFlag : u8 {
    Running = 0x01,
    Hold = 0x02,     // keep drawing the end colour
    Reached = 0x04,  // the end colour is being held
    NoDepthTest = 0x08,
    NoDepthTest2 = 0x10,
};

// Any other value keeps the blend of the last fade.
enum class FadeBlend : u32 { Mix, Add, Subtract };

// The options that nearly every fade uses.
inline constexpr Flags<FadeFlag> kFadeOnce = FadeFlag::NoDepthTest;
inline constexpr Flags<FadeFlag> kFadeAndHold = FadeFlag::NoDepthTest | FadeFlag::Hold;

inline constexpr u32 kFadeClear = 0;
inline constexpr u32 kFadeBlack = 0xff000000;

class classFADE {
public:
    classFADE& initialize() { return *this; }

    // `frames` counts at 30 a second, and one more than that is drawn. The quad lies at depth value 65535 - `depth`.
    void start(u32 depth, Flags<FadeFlag> options, FadeBlend blend, u32 fromColor, u32 toColor, u32 frames);
    // After `start`, which returns to the fade layer.
    void setOt(eOtType layer, u32 priority);
    void kill() { flags_.reset(); }

    // Advances and draws one frame.
    void draw();

    // Empty when no fade runs.
    Flags<FadeFlag> status() const { return flags_; }
    // True until the end colour has been drawn.
    bool isChanging() const { return flags_.has(FadeFlag::Running) && !flags_.has(FadeFlag::Reached); }

private:
    u32 advance();

    gs::Alpha blend_;
    u32 fromColor_ = 0;
    u32 toColor_ = 0;
    u16 length_ = 0;
    u16 elapsed_ = 0;
    Flags<FadeFlag> flags_;
    u8 depth_ = 0;
    eOtType layer_ = eOtType::Fade;
    u32 priority_ = 1;
};

extern classFADE Fade;
