// `cGameObj`: the base of everything that fights or can be interacted with: the hero, enemies and room objects.
#pragma once

#include <utility>

#include "effect/effect.h"
#include "object/obj_base.h"

// cGameObj::emFlag
enum class EmFlag : u32 {
    Clipped = 0x1,
    ClippedThisFrame = 0x2,
    NoLevelCollision = 0x4,
    Suspended = 0x8,
    HideBeforeCamera = 0x10,
};

// The two words of a package that hold a motion and its sequence. One number, or an enumerator, names the motion, and
// the sequence is the word after it. Word 0 stands for none.
struct MotionWords {
    constexpr MotionWords(u32 motionWord, u32 sequenceWord) : motion(motionWord), sequence(sequenceWord) {}
    constexpr MotionWords(u32 motionWord = 0) : MotionWords(motionWord, motionWord ? motionWord + 1 : 0) {}
    template <base::ScopedEnum E>
    constexpr MotionWords(E motionWord) : MotionWords(static_cast<u32>(motionWord)) {}

    u32 motion;
    u32 sequence;
};

struct MotionOptions {
    u32 blend = 0;  // frames
    f32 startFrame = 0;
    Flags<MotionFlag> flags{};
    bool keepEffects = false;  // of the motion before
};

// Takes `amount` off a timer that is still running, and tells whether it was.
template <typename Number>
constexpr bool countDown(Number& timer, std::type_identity_t<Number> amount = 1) {
    if (timer <= 0) {
        return false;
    }
    timer -= amount;
    return true;
}

class cGameObj : public cObjBase {
public:
    cGameObj();

    bool isClip() override;
    bool Initialize() override;
    void setSuspend(bool suspend) override;

    virtual const cVec* getLockOnPos() { return getPos(); }
    virtual void setPos(const cVec& position);
    virtual void setRot(const cVec& angles) { rot.setXYZ(angles); }
    virtual cVec* getPos() { return pos; }
    virtual cVec* getRot() { return &rot; }
    virtual const cVec* getHitCheckPos() { return getPos(); }

    // It decides how swings and hits sound.
    virtual const cObj* weaponInHand() const { return nullptr; }

    // ---- Motions

    // From the object's own package, or from another, such as that of whoever holds it.
    void playMotion(MotionWords words, const MotionOptions& options = {});
    void playMotionFrom(Bytes package, MotionWords words, const MotionOptions& options = {});
    // Starts at `playSpeed`.
    void setMotion(Bytes motionData, Bytes sequenceData, u32 blend = 0, f32 startFrame = 0,
                   Flags<MotionFlag> flags = {}, bool keepEffects = false);

    // One update of the motion; each answers whether it reached its end. The first turns and moves the object by its
    // root motion times `travel`. The second only moves it, along its own axes, and does so in event scenes too.
    // A motion that the package lacks ends at once, so that no action waits for it for ever.
    bool advanceMotion(f32 travel = 1);
    bool advanceMotionStraight();
    bool advanceMotionInPlace() { return moveMotion(this) || !motion.data; }

    // Starts an effect that ends with the motion. Without an owner it follows this object.
    void setMotionEffect(eEffDataType type, eEffId id, s16 number = 0, eEspEraseMode erase = eEspEraseMode::Both,
                         cObj* owner = nullptr);
    // Ends that effect and those of the sequence.
    void killMotionEffect();
    void resetMotionEffect() { killMotionEffect(); }

    // ---- Getting about

    // `rate` is the most for one frame at 30 frames a second.
    void SetTgtTurn(const cVec& target, f32 rate);
    // Plans the next point to walk to.
    void searchPath(const cVec& target);
    // Answers `pathStraight`.
    bool getPathPos(cVec* out) const;

    // Fades the object while the point, by default its position, is between the camera and the hero.
    void calcCamFade(const cVec* point = nullptr);

    static constexpr u32 kNoPathNode = 0xffff;
    std::array<u32, 16> pathBuffer{};  // the nodes of the last route that was found
    cVec pathTarget;
    f32 pathLength = 0;
    bool pathStraight = false;  // `pathTarget` is the goal; otherwise it is a stop on the way
    u16 nearestLink = 0xffff;

    u64 placementKey = 0;
    u64 collGroupName = 0;  // eight packed characters

    s16 vitalMax = 0;
    s16 vital = 0;
    f32 mutekiTimer = 0;  // frames for which it cannot be hurt
    f32 playSpeed = 1;
    Flags<EmFlag> emFlag;

    s32 kind = 0;
    s32 dropItem = 0;
    s8 raderType = 0;
    u16 groundMaterial = 0;
    cVec moveDelta;  // in the last frame
    cVec speedVec;
    f32 plDist2 = 0;  // the squared distance to the hero

    s16 motionEffectNo = -1;
    eEspEraseMode motionEffectErase = eEspEraseMode::Both;

    // Scratch for the running action.
    cVec actVec0, actVec1;
    s32 actWork0 = 0, actWork1 = 0, actWork2 = 0, actWork3 = 0;
    f32 actWorkF0 = 0, actWorkF1 = 0, actWorkF2 = 0, actWorkF3 = 0;
    s16 actWorkS0 = 0, actWorkS1 = 0, actWorkS2 = 0, actWorkS3 = 0;
};
