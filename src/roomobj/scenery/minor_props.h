// The small gimmicks: plain props with a wait and a removal mode (`cOm56`, `cOm58`), a block of the level collision
// (`cOm55`), a mover that the room module stops (`cOm5e`), a switchable collision with a turning part (`cOmb0`),
// breakable scenery that also strikes (`cOm81`), a model that turns to watch the hero (`cOm52`) and a prop that tips
// away once (`cOmbf`).
#pragma once

#include <array>

#include "roomobj/move_work.h"
#include "roomobj/om_scrfix.h"
#include "roomobj/scenery/gimmick.h"

class cCollisionScrollBox;
class cDamageTake;

namespace OmId {
inline constexpr eObjId Watcher = 0x352;
inline constexpr eObjId WatcherB = 0x3a6;
inline constexpr eObjId WatcherC = 0x3a7;
inline constexpr eObjId Block = 0x355;
inline constexpr eObjId PlainProp = 0x356;
inline constexpr eObjId PlainPropB = 0x358;
inline constexpr eObjId StoppableMover = 0x35e;
inline constexpr eObjId StrikingScenery = 0x381;
inline constexpr eObjId Switchable = 0x3b0;
inline constexpr eObjId TippingProp = 0x3bf;
}  // namespace OmId

// A prop that waits until a room module removes it.
class cPlainGimmick : public cOmBase {
public:
    enum class Mode : u8 { Idle, Remove };

    explicit cPlainGimmick(const char* name) { className = name; }
    void move() override;
};

class cOm56 final : public cPlainGimmick {
public:
    cOm56() : cPlainGimmick("cOm56") {}
};

class cOm58 final : public cPlainGimmick {
public:
    cOm58() : cPlainGimmick("cOm58") {}
};

class cOm55 : public cPlainGimmick {
public:
    static constexpr cVec kSize{1.5f, 1.5f, 1.5f, 0};

    cOm55() : cPlainGimmick("cOm55") {}
    ~cOm55() override;
    bool Initialize() override;

    cCollisionScrollBox* blockBox = nullptr;
};

class cOm5e : public cOmBase {
public:
    enum class Mode : u8 { Moving, Stopped, Remove };

    static constexpr cVec kSize{1.5f, 1.5f, 1.5f, 0};
    static constexpr f32 kHitCool = 5.0f;
    static constexpr s16 kHitSe = 45;  // room
    static constexpr f32 kActRange = 2.5f;
    static constexpr u32 kMotionWord = 3;

    cOm5e();
    ~cOm5e() override;
    bool Initialize() override;
    void move() override;

    void setStop();

    cDamageTake* moverTake = nullptr;
    cCollisionScrollBox* moverBox = nullptr;

private:
    void modeMoving();
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOm5e> kModes[] = {&cOm5e::modeMoving, nullptr, &cOm5e::modeRemove};
};

class cOmb0 : public cOmBase {
public:
    enum class Mode : u8 { Work, Remove };
    enum class WorkAction : u8 { Idle, Turn, Turned };

    static constexpr s32 kTurnPart = 2;
    static constexpr f32 kTurnShare = 0.1f;         // of what is left to a half-turn, per update
    static constexpr f32 kTurnedAngle = 3.054326f;  // 175 degrees
    static constexpr f32 kSolidRadius = 1.75f;

    cOmb0();
    ~cOmb0() override;
    bool Initialize() override;
    void move() override;

    void SetCollision();
    void ReleaseCollision();

    u32 collisionOn = 0;

private:
    void modeWork();
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOmb0> kModes[] = {&cOmb0::modeWork, &cOmb0::modeRemove};
};

class cOm81 : public cOmScrfix {
public:
    static constexpr s8 kPieces = 6;

    cOm81();
    bool Initialize() override;

private:
    std::array<MoveWork, kPieces> pieces_{};
};

class cOm52 : public cOmBase {
public:
    enum class Mode : u8 { Follow, Remove };

    cOm52();
    void move() override;

private:
    void modeFollow();
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOm52> kModes[] = {&cOm52::modeFollow, &cOm52::modeRemove};
};

class cOmbf : public cOmBase {
public:
    enum class Mode : u8 { Tip, Remove };
    enum class Step : u8 { Start, Sink, Push, Fall };

    static constexpr s16 kSinkUpdates = 14;
    static constexpr f32 kSink = 0.1f;
    static constexpr s16 kFallUpdates = 30;
    static constexpr s16 kSoundUpdates = 15;
    static constexpr f32 kFallTurn = -kPi / 18;  // about x, per update
    static constexpr f32 kFallGravity = 0.02f;
    static constexpr f32 kFade = 0.1f;
    static constexpr f32 kHideAlpha = 0.15f;
    static constexpr s16 kPushSe = 272;  // core
    static constexpr s16 kLandSe = 50;

    cOmbf();
    void move() override;

    s16 tipTimer = 0;
    s16 tipSeTimer = 0;
    cVec tipSpeed{0, 0, 0, 0};

private:
    void modeTip();
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOmbf> kModes[] = {&cOmbf::modeTip, &cOmbf::modeRemove};
};
