// `cOmea`: a treasure box that trades one casino ticket for a random prize, and `cOme9`, the dud prize that swells,
// bursts and leaves nothing. The room module asks the box every frame whether to offer its prompt; once accepted, the
// box opens, draws, shows a skill or reel rising out of it or drops an item or the dud in front of it, grants the prize
// and closes, ready for the next ticket. Room modules may also swell a `cOme9` of their own.
#pragma once

#include <array>

#include "roomobj/move_work.h"
#include "roomobj/scenery/gimmick.h"

namespace OmId {
inline constexpr eObjId SwellingPrize = 0x3e9;
inline constexpr eObjId TreasureBox = 0x3ea;
inline constexpr eObjId ShowSkill = 0x3c6;
inline constexpr eObjId ShowReel = 0x3c7;
}  // namespace OmId

enum class BoxState : u32 {
    InUse = 0x1,  // from the accepted prompt until the lid has closed
};

class cOmea : public cOmBase {
public:
    enum class Mode : u8 { Idle, Open, Drawn, Close, Remove };
    enum class OpenAction : u8 { Lift, Draw, Show, Raise, Hold, Wait = 10 };
    enum class CloseAction : u8 { Lower, Done };

    // A prize is an object id, 2304 + a reel number or 2560 + a skill number.
    static constexpr s32 kFirstReelPrize = 2304;
    static constexpr s32 kFirstSkillPrize = 2560;
    static constexpr s32 kEndOfPrizes = 2816;
    static constexpr s32 kDudPrize = 1001;
    static constexpr s32 kOwnedFallback = 983;
    static constexpr s32 kPrizes[] = {2604, 2304, 2313, 2334, 984, 1001, 971, 2626, 978};
    static constexpr s32 kLid = 1;
    static constexpr f32 kLidStep = kPi / 18;  // per update
    static constexpr f32 kReach = 1.0f;
    static constexpr s32 kItemWait = 60;  // updates
    static constexpr s32 kDudWait = 90;
    static constexpr s32 kRiseWait = 30;
    static constexpr s32 kHoldWait = 120;
    static constexpr f32 kRise = 0.18f;  // per update
    static constexpr u16 kPrizeMessage = 12528;

    cOmea();

    bool Initialize() override;
    void move() override;

    // Called by the room module every frame: offers the prompt while the hero stands at the box with a ticket.
    void ChkTreasureBox();

    // The prize of a draw r (0 to 9), by the progress.
    static s32 drawPrize(s32 draw);

    Flags<BoxState> boxState;
    s32 boxPrize = kDudPrize;
    ObjRef<cOmBase> boxShow;
    s32 boxTimer = 0;

private:
    static void openCallback(void* box);

    void modeOpen();
    void modeClose();
    void modeRemove() { dieCommon(); }

    void draw();
    void show();
    void raise();
    void hold();
    void grant();
    void dropPrize(eObjId id);
    // A wait of updates: true while it runs, lowering it.
    bool waiting();
    cParts* lid() const { return partsCount > kLid ? getPart(kLid) : nullptr; }

    static constexpr GimmickHandler<cOmea> kModes[] = {nullptr, &cOmea::modeOpen, nullptr, &cOmea::modeClose,
                                                       &cOmea::modeRemove};
};

class cOme9 : public cOmBase {
public:
    enum class Mode : u8 { Idle, Swell, Burst, Remove };
    enum class SwellAction : u8 { Start, Play, Wait, Break };
    enum class BurstAction : u8 { Scatter, Pieces, Fade, End };

    // Package words, shared with the disc's generator.
    static constexpr u32 kMotionWord = 2;
    static constexpr u32 kEffectWord = 3;
    static constexpr u32 kSequenceWord = 4;
    static constexpr eEffDataType kEffects = static_cast<eEffDataType>(577);
    static constexpr eEffId kBurstEffect = 1;
    static constexpr s16 kSwellSe = 8;  // room sounds
    static constexpr s16 kBurstSe = 9;
    static constexpr s32 kPieces = 8;  // parts 1 to 7 fly
    static constexpr s32 kBurstWait = 10;
    static constexpr s32 kPieceFrames = 30;
    static constexpr s32 kFadeFrames = 15;

    cOme9();
    ~cOme9() override;

    bool Initialize() override;
    void move() override;

    void setSwell();

    std::array<MoveWork, kPieces> pieces{};  // by part; record 0 stays unused
    s32 swellTimer = 0;

private:
    void modeSwell();
    void modeBurst();
    void modeRemove() { dieCommon(); }
    void scatter();

    bool effectsRegistered_ = false;

    static constexpr GimmickHandler<cOme9> kModes[] = {nullptr, &cOme9::modeSwell, &cOme9::modeBurst,
                                                       &cOme9::modeRemove};
};
