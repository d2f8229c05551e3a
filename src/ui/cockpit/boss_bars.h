// The health bars of opponents. A room's module calls `roomInit` of those it needs, which loads their layout files;
// targets may be given before that. Room release forgets both.
#pragma once

#include <array>

#include "object/obj_ref.h"
#include "ui/cockpit/widget.h"

// A bar's trail: it stands still for a while after each change, and then glides after the value.
struct BarTrail {
    // True when the value has changed.
    bool notice(f32 value, s16 holdFrames);
    // True when the hold is over, and the trail glides in this frame.
    bool countDown();
    void glide(f32 value);

    f32 last = 0;
    f32 shown = 0;
    s16 hold = 0;
};

// What the boss bar and the last boss's bar share.
class cCockTargetBar : public cCockBase {
public:
    void init() override;
    void roomInit() override;
    void trans() override;
    void roomRelease();

    bool isShown() const { return target && visible; }

    ObjRef<cGameObj> target;
    bool visible = false;

protected:
    static constexpr s16 kHoldFrames = 40;

    explicit cCockTargetBar(LayoutFile file) : package(file) {}

    bool hasTarget() const;
    // True in the first frame for a target.
    bool takeNewTarget();
    // How much of the last hit the trail has still to cover.
    u8 trailAlpha(f32 value);

    RoomLayoutPackage package;
    ObjRef<cGameObj> setUpFor;
    BarTrail trail;
    f32 snapshot = 0;
    u32 picture = 0;
};

class cCockBossBar : public cCockTargetBar {
public:
    cCockBossBar() : cCockTargetBar(kBossBarFile) {}

    void move() override;

private:
    void dress();
    void flicker(f32 ratio);
    void slideIn();
};

// Two segments, of which the upper empties first.
class cCockLastBossBar : public cCockTargetBar {
public:
    cCockLastBossBar() : cCockTargetBar(kLastBossFile) {}

    void move() override;
    void trans() override;

private:
    f32 trailValue = 0;
};

// A stack of up to five bars. The one that was hit last is in focus: opaque, on top, and with its picture in the panel.
class cCockMiddleBoss : public cCockBase {
public:
    static constexpr u32 kSlotCount = 5;

    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;
    void roomRelease();

    void entryObj(cGameObj* object);
    bool isShown() const { return count != 0 && shown; }

    struct Slot {
        ObjRef<cGameObj> object;
        bool frozen = false;  // for modules: its bar is left as it is
        bool setUp = false;
        BarTrail trail{.last = 1, .shown = 1};
        UvRect barUv;
        Bytes picture;
        f32 y = 0;
    };

    bool shown = false;
    std::array<Slot, kSlotCount> slots;

private:
    void prune();
    void remove(u32 index);
    void focus(u32 index, bool forced);
    void setUpSlot(u32 index, f32 ratio);
    void moveSlot(u32 index, f32 spacing);
    void movePanel();

    RoomLayoutPackage package{kMiddleBossFile};
    std::array<cIDBase, kSlotCount> bars;  // bar i shows slot i
    std::array<u8, kSlotCount> drawOrder{};
    u8 count = 0;
    u8 focusCoolDown = 0;
};

// The layouts that enemies draw over their heads. The widget's own is the gauge of kind 0x223.
class cCockEmBar : public cCockBase {
public:
    void init() override;
    void roomInit() override;
    void move() override;

    cIDBase& giantGauge() { return *this; }

    cIDBase generalGauge;
    cIDBase rosterGauge;  // object ids 0x2a0 to 0x2ff
    cIDBase eliteGauge;   // kinds 0x220 to 0x222
    cIDBase heavyGauge;   // kind 0x209

private:
    std::array<cIDBase*, 5> gauges() { return {this, &generalGauge, &rosterGauge, &eliteGauge, &heavyGauge}; }
};
