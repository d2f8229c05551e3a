// The sway: a quick evasive step with invulnerability and a follow-up of the kind's own.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "roomobj/om_weapon.h"

namespace {

constexpr auto kLoadBits = Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3;
constexpr auto kLauncherBits = kLoadBits | Em00State2::EmptyHanded;

enum class SwayStep : u8 { Start, Sway };

// There is no sequence column because the sequence is taken as motion + 1; a motion added here
// needs its sequence at the next number.
struct SwayRow {
    KindSet kinds;
    u32 motion;
    f32 delay;   // frames
    f32 travel;  // on the root displacement
};

// The first matching row wins, and as the kinds don't overlap, the order of rows doesn't matter.
// Kinds 0x252, 0x256 and 0x27e are settled before the table is searched, so a row for them would
// have no effect.
const SwayRow kSwayRows[] = {
    {{{0x205, 0x208}, {0x224, 0x224}, {0x241, 0x241}, {0x209, 0x209}, {0x21f, 0x21f}}, 1385, 4, 1.0f},
    {{{0x20a, 0x20b}, {0x20d, 0x20e}, {0x218, 0x218}, {0x245, 0x247}}, 539, 0, 1.5f},
    {{{0x20c, 0x20c}, {0x24f, 0x24f}}, 1967, 7, 1.5f},
    {{{0x20f, 0x211}, {0x226, 0x226}, {0x270, 0x274}}, 834, 6, 1.0f},
    {{{0x213, 0x213}, {0x217, 0x217}}, 3015, 8, 1.0f},
    {{{0x21a, 0x21e}, {0x225, 0x225}, {0x22c, 0x22f}, {0x248, 0x249}, {0x24c, 0x24e}, {0x25a, 0x25a}}, 1079, 3, 1.0f},
    {{{0x223, 0x223}}, 2907, 7, 1.5f},
    {{{0x242, 0x244}}, 3455, 7, 0.6f},
    {{{0x250, 0x251}}, 1619, 7, 1.0f},
    {{{0x260, 0x260}}, 3102, 7, 1.0f},
    {{{0x278, 0x279}}, 2049, 5, 1.0f},
};
constexpr SwayRow kDefaultSway{{}, 59, 5, 0.6f};

struct SwayChoice {
    u32 motion;
    u32 sequence;
    f32 delay;
    f32 travel;
    bool attacks;
};

SwayChoice swayChoice(const cEm00& em) {
    const s32 kind = em.kind;
    if (kind == 0x252) {
        // Sequence 0 tells sway() to use motion + 1, so 1085 plays with 1086 and 1079 with 1080.
        return {(Rnd() & 1) == 0 ? 1085u : 1079u, 0, 3, 1.2f, false};
    }
    if (kind == 0x256 || kind == 0x27e) {
        // Half the sways of these two kinds are plain; the other half use motion 2787, the one
        // choice that sets attack parameters. Its sequence is 2789 for kind 0x27e or during Rage,
        // and 2788 otherwise.
        if (coinFlip()) {
            return {2421, 2422, 2, 1.3f, false};
        }
        const bool rage = kind == 0x27e || em.emState2.has(Em00State2::Rage);
        return {2787, rage ? 2789u : 2788u, 1, 1.3f, true};
    }
    for (const SwayRow& row : kSwayRows) {
        if (row.kinds.has(kind)) {
            return {row.motion, row.motion + 1, row.delay, row.travel, false};
        }
    }
    return {kDefaultSway.motion, kDefaultSway.motion + 1, kDefaultSway.delay, kDefaultSway.travel, false};
}

}  // namespace

void cEm00::sway() {
    emState.set(Em00State::NormalRan);
    if (enterStep(SwayStep::Start)) {
        dropThrowObj(0, false);
        dropThrowObj(1, false);
        if (specialWeapon) {
            em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6);
        }
        if (weapon2) {
            em00WeaponCall(weapon2.get(), Em00WeaponCall::State7);
        }
        if (kind == 0x279) {
            dropWeapon();
        }
        const SwayChoice choice = swayChoice(*this);
        if (choice.attacks) {
            setAtkParam(50, 0, 0x37, -1, 0);
        }
        // The delay goes to one of two places. With subStep 0 it is passed to playWords and the
        // invulnerability starts at once; otherwise playWords gets 0 and the delay is counted down
        // first. For kind 0x205 with delay 4 at playSpeed 1, mutekiTimer is then set on the fourth
        // frame.
        const bool delayed = subStep != 0;
        playWords({choice.motion, choice.sequence ? choice.sequence : choice.motion + 1}, 3,
                  delayed ? 0.0f : choice.delay, MotionFlag::SeedRoot);
        actWorkF0 = delayed ? choice.delay : 0;
        actWorkF1 = choice.travel;
        // Rows with delay 0, such as the one for 0x20a, have nothing to wait for and start the
        // invulnerability here even when subStep is set.
        if (!delayed || choice.delay <= 0) {
            mutekiTimer = 15;
            actWorkF0 = -1;
        }
        specialWait = 0;
    }
    turnToHero(kPi / 16);
    if (actWorkF0 >= 0) {
        actWorkF0 -= playSpeed;
        if (actWorkF0 <= 0) {
            mutekiTimer = 15;
            // A negative value closes the countdown. If it were left at exactly 0, the test above
            // would pass again on the next frame and reload mutekiTimer.
            actWorkF0 = -1;
        }
    }
    const bool ended = advanceMotionInPlace();
    // The Cancel window can end the sway early, but a stunned enemy has to play the motion to its
    // end. On the frame that ends it, the displacement below is skipped.
    if (ended || (!isStun() && inWindow(Em00Window::Cancel))) {
        swayFollowUp();
        return;
    }
    addNullSpeed_Rotation();
    // The motion was stepped in place, so the travel is added here, scaled by the row's factor:
    // 1.5 stretches the step and 0.6 shortens it.
    addNullSpeed(actWorkF1);
    if (kind == 0x256 || kind == 0x27e) {
        setAtkCollision();
    }
    if (kind == 0x20f && shotWait <= 0 && inWindow(Em00Window::HitA)) {
        createThrowObj(0);
        dropThrowObj(0, false);
    }
}

void cEm00::swayFollowUp() {
    const f32 d = plDist2;
    const s32 kind = this->kind;
    // The object is checked first, so carryInFlight() is asked only when there is one.
    const bool carryReady = carryObj && !carryInFlight();
    // Drops the return value of thinkOrThink2, which lets the call stand opposite setAction in a
    // conditional expression further down.
    auto thinkThen = [&] { thinkOrThink2(); };
    auto resetThen = [&] {
        atkWait = 0;
        specialWait = 0;
        thinkThen();
    };
    // Runs before the switch, so a case added below for a kind in this set would never be reached.
    if (Em00Kinds::kSwayStrikers.has(kind)) {
        if (kind == 0x228 && d > 12.25f) {
            setAction(emState2.has(Em00State2::ShotFired) ? Em00Action::Rearm : Em00Action::ThrowReady);
        } else if (coinFlip()) {
            setAction(Em00Action::AttackCombo);
        } else {
            thinkThen();
        }
        return;
    }
    switch (kind) {
        case 0x205:
        case 0x207:
        case 0x224:
        case 0x241:
            // All distances here are squared, so 9 means 3. With even coins and a hero 2 away,
            // half the sways go round the side if setGotoSide accepts, a quarter become a combo,
            // and an eighth each go to resetThen and another sway. If it refuses, the later tests
            // decide.
            if (d < 9 && coinFlip() && setGotoSide(6.0f)) {
                return;
            }
            if (d > 12.25f && !g_EmManage.CkWaitB()) {
                // The wait is kept in the shared manager, not in this enemy, and the 0x213 and
                // 0x217 case tests and loads the same one with 150. These kinds therefore hold
                // each other back from ranged attacks.
                g_EmManage.waitB = 90;
                setAction(coinFlip() ? Em00Action::HopThrow : Em00Action::JumpThrow);
            } else if (d < 6.25f && coinFlip()) {
                setAction(Em00Action::AttackCombo);
            } else if (coinFlip()) {
                resetThen();
            } else {
                setAction(Em00Action::Sway, 0, 1);
            }
            return;
        case 0x208:
            if (d < 9) {
                // One draw in four, and only when specialTimer has run out; the 300 loaded below
                // keeps the next shove away until then.
                if (specialTimer <= 0 && (irand() & 3) == 0) {
                    setAction(Em00Action::ShoveAside);
                    specialTimer = 300;
                    return;
                }
                if (coinFlip() && setGotoSide(6.0f)) {
                    return;
                }
            } else if (carryReady) {
                setAction(Em00Action::ThrowAndCatch);
                return;
            }
            // Beyond a distance of 3 a ready carried object has already been thrown, so the combo
            // is left for close range and still needs the object in hand.
            if (d < 6.25f && coinFlip() && carryReady) {
                setAction(Em00Action::AttackCombo);
            } else if (coinFlip()) {
                setAction(Em00Action::Sway, 0, 1);
            } else {
                resetThen();
            }
            return;
        case 0x209: swayFollowUp209(); return;
        case 0x20b:
            switch (irand() % 3) {
                case 1: setAction(Em00Action::TackleGrab); break;
                case 0: setAction(Em00Action::AimedShot); break;
                // Beyond 2.5 the last third joins the shot, so a distant hero gets AimedShot two
                // times in three and TackleGrab otherwise.
                default: setAction(d < 6.25f ? Em00Action::AttackCombo : Em00Action::AimedShot); break;
            }
            return;
        case 0x213:
        case 0x217:
            if (d > 9 && !g_EmManage.CkWaitB()) {
                g_EmManage.waitB = 150;
                setAction(Em00Action::GunAttack);
            } else {
                think2();
            }
            return;
        case 0x214:
        case 0x215:
            if (g_EmManage.CkCoolTime()) {
                if (d < 9) {
                    setAction(Em00Action::Sway, 0, 1);
                    return;
                }
                if (d < 36) {
                    setAction(Em00Action::AttackHeavy, 0, 1);
                    return;
                }
            }
            coinFlip() ? setAction(Em00Action::AttackCombo) : thinkThen();
            return;
        case 0x21f:
            // Splitting needs fewer than two enemies of this kind, which caps the copies;
            // otherwise the kind follows the same choices as 0x209.
            if (specialTimer <= 0 && d > 9 && g_EmManage.GetEmNum(0x21f) < 2) {
                setAction(Em00Action::SplitCopies);
                return;
            }
            swayFollowUp209();
            return;
        case 0x22f:
            if (d > 9 && carryReady) {
                setAction(Em00Action::ThrowAndCatch);
                return;
            }
            swayFollowUpGroupW();
            return;
        case 0x250:
            if (d < 9) {
                think2();
            } else {
                setAction(coinFlip() ? Em00Action::ArmourStrike : Em00Action::ChargeRush);
            }
            return;
        case 0x251:
            if (d < 9) {
                think2();
                return;
            }
            switch (irand() % 3) {
                case 1: setAction(Em00Action::ChargeRush); break;
                case 0: setAction(Em00Action::ArmourStrike); break;
                default: setAction(Em00Action::ShotPattern, 0, 1); break;
            }
            return;
        case 0x256:
        case 0x27e:
            if (Sys.currentRoom == 0x406 && d > 25 && (irand() & 3) == 0) {
                setAction(Em00Action::TauntPose);
            } else if (d < 4) {
                setAction(Em00Action::AttackCombo);
            } else if (d < 25) {
                setAction(kind == 0x27e && coinFlip() ? Em00Action::HopThrow : Em00Action::AttackHeavy);
            } else {
                think2();
            }
            return;
        case 0x260: {
            constexpr Em00Action kPicks[] = {Em00Action::AttackCombo, Em00Action::ShotPattern,
                                             Em00Action::ShoulderCharge, Em00Action::HeavyBlow};
            // The mask gives 0 to 3 and has to match the four entries; repeating an entry would
            // raise its odds.
            setAction(kPicks[irand() & 3]);
            return;
        }
        case 0x275:
        case 0x276: swayFollowUpLauncher(); return;
        case 0x278:
            // All four conditions must hold: this room, a hero more than 3 away, less than half
            // vitality left and childTimer run out.
            if (Sys.currentRoom == 0x303 && d > 9 && vital < vitalMax / 2 && childTimer <= 0) {
                setAction(Em00Action::SummonChildren);
            } else {
                think2();
            }
            return;
        default: break;
    }
    // Reached by kinds without a case above. 0x22f calls the same routine from its own case
    // because it may throw its carried object first.
    if (Em00Kinds::kSwayGroupW.has(kind)) {
        swayFollowUpGroupW();
        return;
    }
    think2();
}

// With even coins, a hero within 5 gets a combo half the time and another sway or a fresh decision
// a quarter each. Farther away the combo drops out and the other two share evenly.
void cEm00::swayFollowUp209() {
    if (plDist2 < 25 && coinFlip()) {
        setAction(Em00Action::AttackCombo);
    } else if (coinFlip()) {
        setAction(Em00Action::Sway, 0, 1);
    } else {
        atkWait = 0;
        specialWait = 0;
        thinkOrThink2();
    }
}

void cEm00::swayFollowUpGroupW() {
    // Squared reach: 4 with the special weapon, 2.5 without. At distance 3 an armed enemy may
    // still strike, but 9 is over 6.25, so it won't sway again and goes on to think.
    const f32 reach = specialWeapon ? 16.0f : 6.25f;
    if (coinFlip() && plDist2 < reach) {
        setAction(Em00Action::AttackCombo);
    } else if (plDist2 < 6.25f && coinFlip()) {
        setAction(Em00Action::Sway, 0, 1);
    } else {
        thinkOrThink2();
    }
}

// The first matching test wins, so having empty hands comes before everything else. A Stance1
// enemy that loses its coin flip isn't finished; it goes on through the tests below.
void cEm00::swayFollowUpLauncher() {
    const auto& st = emState2;
    if (st.has(Em00State2::EmptyHanded)) {
        setAction(Em00Action::RearmLoad);
    } else if (st.has(Em00State2::Stance1) && coinFlip()) {
        setAction(Em00Action::RearmLoad);
    } else if (st.has(Em00State2::Stance2) && ammoCount > 0 && plDist2 > 9) {
        setAction(Em00Action::LaunchVolley);
    } else if (!st.has(kLoadBits) && plDist2 > 9 && dmgSumB >= 51) {
        setAction(Em00Action::LaunchOne);
    } else if (st.has(kLauncherBits)) {
        thinkOrThink2();
    } else if (coinFlip()) {
        setAction(Em00Action::AttackCombo);
    } else {
        thinkOrThink2();
    }
}
