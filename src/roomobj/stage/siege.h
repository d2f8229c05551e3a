// The siege structure `cOl40`: a body and six parts (front, back, two sides, two tops) that the hero takes apart one by
// one. Each part has its own vital and a chain of damage stages with their layers, effects, sounds and pieces; hits
// to the body shake it; the hero is offered an action on every side that still stands. Once all six are down it
// collapses into rubble, which stays, and answers `isDead`.
#pragma once

#include <array>
#include <span>

#include "object/model/shadow.h"
#include "roomobj/move_work.h"
#include "roomobj/om_base.h"
#include "roomobj/stage/stage_common.h"

class cCollisionScrollBox;
class cDamageTake;

// The visual steps, each over its own layers.
enum class SiegeLook : u8 { Front, BackA, BackB, SideAA, SideAB, SideBA, SideBB, TopFront, TopBack, Final };

struct SiegeLookStep {
    std::array<u8, 2> show{kNoLayer, kNoLayer};
    std::array<s16, 2> sounds{kNoSound, kNoSound};  // of the room's block
    eEffId effect = 0;                              // of the structure's own block
    u8 firstPiece = 0;
    u8 pieceCount = 0;
    bool rubbleSound = false;  // the core's collapse sound as well

    static constexpr u8 kNoLayer = 255;
    static constexpr s16 kNoSound = -1;
};

struct SiegeLookRow {
    std::array<u8, 7> layers{};  // every layer of the look; unused ones are `kNoLayer`
    std::array<SiegeLookStep, 5> steps{};
};

// A part's damage stages: at or below each share of its vital, one visual step.
struct SiegeStage {
    f32 share = 0;
    SiegeLook look = SiegeLook::Front;
    u8 step = 0;
};

struct SiegePartRow {
    TakeShape take;
    s16 vital = 0;
    std::span<const SiegeStage> stages;
    eEffId hitEffect = 0;  // 0: no hit effect or sounds
};

class cOl40 final : public cOmBase {
public:
    enum class Mode : u8 { Stand, Die };
    enum class Part : u8 { Body, Front, Back, SideA, SideB, TopFront, TopBack };

    static constexpr u32 kParts = 7;
    static constexpr u32 kPieces = 20;
    static constexpr s16 kBodyVital = 10000;
    static constexpr f32 kPromptRange = 3.5f;

    cOl40();
    ~cOl40() override;
    void Trans_Extra() override;
    bool Initialize() override;
    void move() override;

    bool isDead() const { return dead != 0; }
    // The toughness of the four sides (clamped to what a vital holds); the body and the tops keep theirs.
    void setVitalMax(s32 value);

    std::array<cDamageTake*, kParts> takes{};
    std::array<s16, kParts> partVital{};
    std::array<s16, kParts> partMax{};
    std::array<f32, kParts> coolDown{};
    std::array<u8, kParts> stage{};
    u8 dead = 0;
    std::array<u8, kParts> broken{};  // parts 1 to 6
    s16 hitAmount = 0;
    cVec shakeRestPos;
    cVec shakeRestRot;
    f32 shakeHeight = 0;
    f32 shakeTiltX = 0;
    f32 shakeTiltZ = 0;
    f32 shakePhase = 0;
    GP_KAGE_WORK shadow;
    cCollisionScrollBox* collBox = nullptr;

private:
    void standing();
    void takeHits();
    void startShake(s32 amount);
    void shake();
    void offerPrompt();
    void checkStages();
    void showLook(SiegeLook look, u32 step);
    void launchPiece(u32 piece);
    bool allBroken() const;

    std::array<MoveWork, kPieces> pieces_{};
    OwnEffects effects_;
};
