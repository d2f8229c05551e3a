// `cBystander`: what the two classes of civilians share: their body, their damage intake, their fading with distance
// and their plainest actions. They are enemies to the engine, but never attack.
#pragma once

#include <optional>

#include "enemy/bystander/bystander_motions.h"
#include "enemy/em_base.h"
#include "enemy/enemy_ids.h"
#include "enemy/roster_body.h"
#include "object/human.h"
#include "render/shadow_packet.h"

enum class NpcFlag : u32 {
    MayFade = 0x1,  // when far from the hero
    Crouching = 0x2,
    GiftGiven = 0x4,
    EscapeOrdered = 0x8,
    AlwaysOpaque = 0x10,
    NoWalls = 0x20,
    Hostile = 0x40,  // offers no gift and ignores the hero
    ErrandOrdered = 0x80,
    Kissed = 0x100,
    Stumbled = 0x200,
    NoGravity = 0x10000,
};

class cBystander : public cEmBase {
public:
    ~cBystander() override;

    void move() override;
    bool isClip() override;
    void Release() override;
    void emptyHook() override {}

    Flags<NpcFlag> npcFlag;
    bool farFade = false;
    f32 gravity = 0;
    f32 fallSpeed = 0;
    cDamageTake* dmgTake = nullptr;

protected:
    // The steps of a plain action.
    enum class Step : u8 { Start, Play };

    // The steps of the set-up: the model of the order's variant; then, once a motion is started, the body.
    bool setUpModel(const SET_EM_DATA& order);
    void exchangeTextures(u32 packageWord, s32 set);
    void setUpBody();

    // What each class does in `move`, in this order.
    virtual void receiveDamage() = 0;
    virtual void act() = 0;
    virtual void updateVisibility() = 0;

    bool isHit() const;
    // Answers whether he survives.
    bool takeHit();
    void fadeWithDistance();
    bool isFar() const;

    bool isWoman() const { return kind == EmId::WomanA || kind == EmId::WomanB; }
    void setSolid(bool solid);
    void playVoice(s16 number);
    // Out of reach for this frame: neither solid nor hurt.
    void makeIntangible();
    // True in the frame in which the action is at that step, which it then leaves for the next.
    bool enter(StateByte setUpStep);
    void driftToAnchor();
    void recordDeath();

    // Flinches on its feet; true at the end.
    bool flinch(std::span<const MotionWords> motions);
    // Falls dead; true at the end.
    bool fallDead(MotionWords words);
    void fadeAway();

    // Where the last hit came from, if it had an attacker.
    std::optional<cVec> attackerPos;

private:
    void moveBody();

    f32 distanceOpacity = 1;  // kept apart from `alpha`, which the camera fade rewrites in every frame
    HandMeshes hands;
    SwingPart hair;
    GP_KAGE_WORK kageWork;
};
