// `cEm00`: the generic human enemy, as far as the enemy manager, room modules, the hero and the cameras know it.
#pragma once

#include "enemy/em_base.h"
#include "enemy/enemy_ids.h"

// Why he walks to a point. Room modules have further values.
enum class EM00_GOTO_TYPE : s32 {
    KeepPos = 6,
    AwayFromAlert = 7,
    Weapon = 8,
    Fire = 13,
    BesideHero = 14,
    Exit = 15,
    Bystander = 16,
};

// The normal actions that others start.
enum class Em00Action : u8 {
    Goto = 19,
    PairThrow = 59,
    PairFly,
    DuoLead,
    DuoFollow,
    LineCharge,
    LineRelay,
    Column,
};

enum class Em00Window : u16 { Airborne = 0x4, Lying = 0x8, Crouched = 0x100, Kneeling = 0x800 };

// In any of these he cannot join a joint attack.
inline constexpr Flags<Em00Window> kEm00OccupiedWindows =
    Em00Window::Airborne | Em00Window::Lying | Em00Window::Crouched | Em00Window::Kneeling;

enum class Em00State : u32 { Active = 0x2 };
enum class Em00State2 : u32 { InCatch = 0x4, Armour = 0x20, LockOff = 0x200000 };

// TODO: It has no body, brain or actions yet, and the factory does not build it. `setGoto` and `clearNoMove` only
// record the order.
class cEm00 : public cEmBase {
public:
    static constexpr u8 kVanishDeathAction = 2;

    const cObj* weaponInHand() const override { return heldObj; }
    bool CkActive() const { return emState.has(Em00State::Active); }
    bool ckDown() const { return inWindow(Em00Window::Lying) && !inAction(EmMode::Death, kVanishDeathAction); }
    bool isEm11Armor() const { return kind == EmId::Armoured && emState2.has(Em00State2::Armour); }
    // Whether this is enemy 0x264 and its linked object is in the state that needs the wider camera.
    bool ckEm64State() const { return false; }

    bool ckCatchOk() const { return emState2.has(Em00State2::InCatch); }
    bool ckCatchWaitA() const { return catchWaitA <= 0; }
    bool ckCatchWaitB() const { return catchWaitB <= 0; }

    void setGoto(const cVec& point, EM00_GOTO_TYPE type, bool startNow, f32 frames) {
        gotoPos = point;
        gotoType = type;
        gotoTimer = frames;
        if (startNow) {
            setAction(EmMode::Normal, Em00Action::Goto);
        }
    }
    bool ckGoto() const { return gotoTimer <= 0; }
    void SetKeepPos(const cVec& point) { keepPos = point; }
    void SetKeepLength(f32 length) { keepLength = length; }
    void clearNoMove() { setData.flags.clear(Flags<EmSetFlag>::fromWord(0x10008000)); }
    void setLockOff(bool off) { emState2.set(Em00State2::LockOff, off); }
    void setAlphaMode(bool on) { alphaMode = on; }

    Flags<Em00State> emState;
    Flags<Em00State2> emState2;
    cVec gotoPos;
    EM00_GOTO_TYPE gotoType{};
    f32 gotoTimer = 0;
    cVec keepPos;
    f32 keepLength = 0;
    bool alphaMode = false;

    f32 catchWaitA = 0;
    f32 catchWaitB = 0;
    ObjRef<cEm00> linkEm;  // his mate in a joint attack
    ObjRef<cGameObj> heldObj;
    std::array<ObjRef<cObj>, 3> linkedObjs;  // the final boss's limbs
};
