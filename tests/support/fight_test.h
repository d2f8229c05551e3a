// The sample hero in a walled room, with the fighting half of the frame running round him. He starts at the origin,
// facing +z; the walls are 12 units away, and the platform at kPlatform is 2 units high.
#pragma once

#include "enemy/em_manage.h"
#include "player/pl00.h"
#include "support/disc_test.h"
#include "support/level.h"

class cDamageGive;
class cEm00;

struct Input {
    Flags<PadButton> buttons;
    s8 leftX = 0, leftY = 0, rightX = 0, rightY = 0;
};

class FightTest : public DiscTest {
protected:
    static constexpr cVec kPlatform{-8, 2, -8};

    FightTest();

    // Holds the input for that many frames. `eachFrame` runs after each.
    void play(int frames, const Input& input = {}, const std::function<void()>& eachFrame = {});
    void press(Flags<PadButton> buttons) { play(1, {buttons}); }
    // Lets frames pass until `done`; false when that takes too long.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 600);

    // An attack from nobody, which hits whoever is near the point in the next frame.
    void strike(const cVec& point, s32 damage, s16 kind);

    cEmBase* spawn(const SET_EM_DATA& order);

    // The main enemy's intake answers one blow of the hero at once, with his choosers quiet; true where it lands.
    static bool hit(cEm00& enemy, s16 attack, s32 damage = 5);

    pl00* hero = nullptr;

private:
    cDamageGive* hazard_ = nullptr;
    cMatrix hazardPlace_;
};
