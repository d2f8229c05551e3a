// The breakable pillar `cOl0e`: hits shake it, and when its vital runs out its base bursts, its top falls, bounces once
// and bursts in turn. A room module may make it a fake, which takes no hits, blocks nothing and fades out while the
// hero is near.
#pragma once

#include <array>

#include "roomobj/stage/staged_pieces.h"

class cCollisionScrollBox;
class cDamageTake;

class cOl0e final : public cOmBase {
public:
    enum class Mode : u8 { Stand, Fake, Break, Die };
    enum class FakeAction : u8 { Start, Shown, FadingOut, Gone, FadingIn };
    enum class BreakAction : u8 { Start, TopFalls, TopLies, TopBursts, Pieces, Fade, End };

    static constexpr u32 kPieces = 20;
    static constexpr s16 kStartVital = 200;
    static constexpr f32 kPromptRange = 2.5f;
    static constexpr f32 kFadeFrames = 60;

    ~cOl0e() override;
    bool Initialize() override;
    void move() override;

    // Answers whether the pillar is dead, in which case nothing changes.
    bool setFake(bool fake);

    cDamageTake* dmgTake = nullptr;
    BrokenStages broken;
    s16 counter = 0;
    s16 pillarVital = kStartVital;
    s8 brokenStage = 0;
    u8 fake = 0;
    f32 fallHeight = 0;
    s16 shakeCount = 0;
    f32 shakeBase = 0;
    cCollisionScrollBox* collBox = nullptr;

private:
    void standing();
    void shake();
    void faking();
    void breaking();
    void startBreak();
    void deleteBox();
    f32 heroDistance() const;

    std::array<MoveWork, kPieces> pieces_{};
};
