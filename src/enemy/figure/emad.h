// `cEmad`: the small glowing figure that stands in nine rooms and opens the extra game. It turns to the hero and hums;
// when he stands before it, the action button asks whether he wants to go through. Once the room's bit is set in the
// progress record, it is not placed again.
#pragma once

#include "enemy/em_base.h"
#include "object/model/shadow.h"
#include "sound/sound_ids.h"

class cEmad : public cEmBase {
public:
    static constexpr eEffDataType kGlowType{215};

    cEmad() { className = "cEmad"; }
    ~cEmad() override;

    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    bool isClip() override;
    void Release() override {}
    void move() override;
    void emptyHook() override {}

    // The progress bit that removes it from `room`; 0 for a room without one.
    static u32 roomBit(u16 room);

    eSndId loopSe = 0;

private:
    enum class Step : u8 { Start, Play };

    // Offers the prompt while the hero stands close, level with it, facing it and in clear line.
    void offerPrompt();
    static void onPress(void* gate);
    static void scene(void* gate);

    GP_KAGE_WORK kageWork;
};
