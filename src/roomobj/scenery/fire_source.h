// `cOmbb`: a fire source, such as a bonfire or a burning fuse, that a room module lights and puts out. While it burns
// it runs its room effect and looping sound and plays its one-shot motion, whose end raises `fireBomb` for the module.
// The enemy manager keeps the room's fires: the hero looks for a lit one, and a torch carrier walks to one that is out
// once its re-light wait is over.
#pragma once

#include "roomobj/scenery/gimmick.h"
#include "sound/sound_ids.h"

namespace OmId {
inline constexpr eObjId FireSource = 0x3bb;
}  // namespace OmId

class cOmbb : public cOmBase {
public:
    enum class Mode : u8 { Burning, Remove };
    // Of mode `Burning`.
    enum class Step : u8 { Start, Unlit, Light, Burn, PutOut, Out };

    // Package words, shared with the disc's generator.
    static constexpr u32 kMotionWord = 2;
    static constexpr u32 kSequenceWord = 3;
    static constexpr const char* kSparkMesh = "SparkD";

    static constexpr eEffId kBurnEffect = 1;  // room effects
    static constexpr eEffId kPutOutEffect = 2;
    static constexpr s16 kBurnSe = 21;  // room sounds
    static constexpr s16 kPutOutSe = 22;
    static constexpr s32 kEffectKey = 0;
    // Frames, by game level: after `clearFire`, and while an enemy goes to light it.
    static constexpr LevelTable<f32> kPutOutWait{{450, 350, 250, 250, 150}};
    static constexpr LevelTable<f32> kClaimWait{{600, 500, 400, 400, 300}};

    cOmbb();
    ~cOmbb() override;

    bool Initialize() override;
    void move() override;

    // Lights it: answers `fireOn` (1) when it already burns, else the handle of the fire sound.
    u32 setFire();
    void clearFire();
    bool ckFire() const { return fireOn != 0; }
    bool ckFireWait() const { return fireWait > 0; }
    void setFireWait();
    u8 ckBomb() const { return fireBomb; }
    cVec getFirePos() const;

    u8 fireOn = 0;
    u8 fireBomb = 0;  // never cleared once set
    f32 fireWait = 0;
    eSndId fireSe = 0;

private:
    void modeBurning();
    void modeRemove();
    void killFireEffects();

    static constexpr GimmickHandler<cOmbb> kModes[] = {&cOmbb::modeBurning, &cOmbb::modeRemove};
};
