// The gimmicks that strike on their own: `cOm50`, a hazard whose motion is authored in world space and that breaks
// into pieces once it has played; `cOm5d`, an ambusher that rises from the floor near the hero and sinks again; and
// `cOmbd`, a mortar that lobs exploding shells at him once its room module has switched it on.
#pragma once

#include <array>

#include "collision/damage/damage_unit.h"
#include "roomobj/move_work.h"
#include "roomobj/om_sub.h"
#include "roomobj/scenery/gimmick.h"
#include "sound/sound_ids.h"

class cDamageGive;
class cDamageTake;

namespace OmId {
inline constexpr eObjId Hazard = 0x350;
inline constexpr eObjId Ambusher = 0x35d;
inline constexpr eObjId Mortar = 0x3bd;
}  // namespace OmId

class cOm50 : public cOmBase {
public:
    enum class Mode : u8 { Play, Break, Remove };
    enum class PlayAction : u8 { Start, First, Gap, Last };

    static constexpr u32 kMotionWord = 1;  // the pack's first entry
    static constexpr s16 kFirstAttack = 12;
    static constexpr s16 kGap = 58;
    static constexpr s16 kVital = 20;
    static constexpr s32 kFirstPiece = 1;
    static constexpr s32 kPieceEnd = 7;  // parts 1 to 6 fly
    static constexpr f32 kFinalTurn = 0.86f;
    static constexpr eEffId kPlayEffect = 2;  // room effects
    static constexpr eEffId kBreakEffect = 3;
    static constexpr s16 kBreakSe = 149;  // room

    cOm50();
    ~cOm50() override;
    bool Initialize() override;
    void move() override;

    cDamageGive* hazardGive = nullptr;
    cDamageTake* hazardTake = nullptr;
    std::array<MoveWork, kPieceEnd> hazardPiece{};  // by part; record 0 stays unused
    s16 hazardTimer = 0;

private:
    void modePlay();
    void modeBreak();
    void modeRemove() { dieCommon(); }

    static constexpr GimmickHandler<cOm50> kModes[] = {&cOm50::modePlay, &cOm50::modeBreak, &cOm50::modeRemove};
};

class cOm5d : public cOmBase {
public:
    enum class Mode : u8 { Work, Break, Remove };
    enum class WorkAction : u8 { Hidden, Up, Sinking };
    enum class HiddenStep : u8 { Start, Watch, Wait, Rise, Risen };

    static constexpr u32 kMotionWord = 1;             // the pack's entry 1
    static constexpr u32 kHitMotionWords[] = {5, 7};  // a blow's two flinches, one drawn at random
    static constexpr StageFactor kStageFactor{{1.0f, 1.3f, 1.6f, 2.0f, 2.3f, 2.6f, 3.0f, 3.3f}, 1.0f};
    static constexpr f32 kBaseVital = 140;
    static constexpr f32 kHeight = 2.4f;
    static constexpr f32 kRadius = 0.8f;
    static constexpr f32 kSink = 2.4f;      // part 0, hidden below the floor
    static constexpr f32 kHeadSink = 0.4f;  // part 1
    static constexpr f32 kNearHeight = 1.5f;
    static constexpr f32 kNear = 5;  // in x and in z
    static constexpr s32 kWaits[] = {0, 150, 300};
    static constexpr u32 kRiseFrames = 80;
    static constexpr u32 kSinkFrames = 210;
    static constexpr s16 kRisenWait = 30;
    static constexpr s16 kUpUpdates = 600;
    static constexpr s16 kShakeUpdates = 8;
    static constexpr s32 kFirstPiece = 2;
    static constexpr s32 kPieceEnd = 9;  // parts 2 to 8 fly
    // The drop when it has none of its own, by weight.
    struct DropWeight {
        eObjId item;
        f32 weight;
    };
    static constexpr DropWeight kDrops[] = {{0x3d0, 0.2f}, {0x3e0, 0.1f}, {0x3e1, 0.2f}, {0x3e2, 0.2f}, {0x3de, 0.3f}};

    cOm5d();
    ~cOm5d() override;
    bool Initialize() override;
    void move() override;

    // The item of a draw in [0, 1).
    static eObjId dropOf(f32 draw);

    cDamageTake* ambushTake = nullptr;
    cOmSub ambushSub;
    std::array<MoveWork, kPieceEnd> ambushPiece{};  // by part
    s32 ambushWait = 0;
    s16 ambushTimer = 0;
    s16 ambushShake = 0;
    f32 ambushShakeYaw = 0;
    f32 ambushHeadY = 0;  // part 1's height before it was lowered
    eSndId ambushSe{};

private:
    void modeWork();
    void modeBreak();
    void modeRemove() { dieCommon(); }
    void hidden();
    void rise();
    void sink();
    void takeHits();
    void showVital();
    // The motion runs; once a flinch has played out, the sway goes on.
    void advance();
    void stopSe();
    bool heroNear() const;

    static constexpr GimmickHandler<cOm5d> kModes[] = {&cOm5d::modeWork, &cOm5d::modeBreak, &cOm5d::modeRemove};
};

class cOmbd : public cOmBase {
public:
    enum class Mode : u8 { Work, Remove };
    enum class WorkAction : u8 { Load, Aim, Fly, Blast };

    static constexpr s32 kFirstWait = 180;
    static constexpr s32 kWait = 90;
    static constexpr s16 kFuse = 15;
    static constexpr s16 kBlastUpdates = 2;
    static constexpr f32 kGravity = -0.01f;
    static constexpr f32 kBat = 0.08f;
    static constexpr f32 kBatLift = 0.1f;
    static constexpr f32 kScatter = 8;
    static constexpr cVec kLead{0, 0, 4, 0};
    static constexpr f32 kBelowHero = 10;
    static constexpr s32 kShellKey = 0;

    cOmbd();
    ~cOmbd() override;
    bool Initialize() override;
    void move() override;

    cDamageGive* mortarGive = nullptr;
    cDamageTake* mortarTake = nullptr;
    cVec mortarHome{0, 0, 0, 1};
    cVec mortarVel{0, 0, 0, 0};
    s32 mortarWait = 0;
    s16 mortarTimer = 0;
    u8 mortarFired = 0;
    eSndId mortarSe{};
    cMatrix blastPlace;

private:
    void modeWork();
    void modeRemove() { dieCommon(); }
    void aim();
    void fly();
    void explode(const cVec& at);
    void stopSe();

    static constexpr GimmickHandler<cOmbd> kModes[] = {&cOmbd::modeWork, &cOmbd::modeRemove};
};
