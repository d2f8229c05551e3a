// The collapsing beams `cOl12` and `cOl13`: a heavy beam on two posts. Breaking either post brings it all down: the
// other post topples, the beam falls with a crushing box that hurts what it lands on, then both burst into splinters
// and the remains fade. The two classes are one over their own models.
#pragma once

#include <array>

#include "roomobj/stage/staged_pieces.h"

class cDamageGive;
class cDamageTake;

class cStageBeams : public cOmBase {
public:
    enum class Mode : u8 { Stand, Shaken, Collapse, Die };
    enum class Collapse : u8 { Start, Fall, Burst, Crush, Fade, End };

    static constexpr u32 kPieces = 19;
    static constexpr u32 kBeamStage = 2;
    static constexpr s16 kCrushKind = 83;
    static constexpr s32 kCrushAmount = 10;
    static constexpr s16 kShakeFrames = 15;
    static constexpr s16 kFallFrames = 20;
    static constexpr s16 kCrushFrames = 25;
    static constexpr s16 kFadeFrames = 15;

    ~cStageBeams() override;
    bool Initialize() override;
    void move() override;

    std::array<cDamageTake*, 2> postTakes{};
    cDamageGive* crushGive = nullptr;
    BrokenStages broken;
    s16 timer = 0;
    std::array<s16, 2> postVital{};
    s8 brokenPost = 0;

private:
    void standing();
    void shaken();
    void collapse();
    void startCollapse();
    void burst();

    std::array<MoveWork, kPieces> pieces_{};
};

class cOl12 final : public cStageBeams {};
class cOl13 final : public cStageBeams {};
