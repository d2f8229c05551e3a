// `cEm30`: a small ground creature that idles near its placement, turns to the hero, and walks to weapons that lie
// within reach and destroys them. A room module can send it off on its one scripted walk, after which it is gone for
// good.
#pragma once

#include "enemy/creature/creature.h"

enum class Em30Ctrl : u32 {
    Scripted = 0x1,  // walls and the floor are left alone in this frame
};

class cEm30 : public cEmCreature {
public:
    static constexpr eObjId kPlainKind = 0x230;  // the only kind that cannot be hit

    enum class Action : u8 { Idle, Wait, SeekWeapon, Destroy, Scripted };

    cEm30() { className = "cEm30"; }

    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    void move() override;

    // For room modules; answers the action that it starts.
    s32 setEvent();

    Flags<Em30Ctrl> ctrlFlag;
    f32 gravity = 0.02f;
    f32 fallSpeed = 0;

private:
    enum class Step : u8 { Start, Play, Second, PlaySecond };

    void act();
    void idle();
    void wait();
    void seekWeapon();
    void destroy();
    void scripted();
    // Moves on to the weapon when the search finds one.
    void watchForWeapon(f32 range);
};
