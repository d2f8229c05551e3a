// The holds of the hero: the catch lunge and the leap grab seize him, and each hold plays its motion while the hero
// plays the matching one from this package. The enemy decides: it writes the hero's step so that both change phase
// in the same frame, counts his presses, and chooses escape, counter or finish.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/rider/em63.h"
#include "object/math/steering.h"
#include "player/caught_steps.h"
#include "player/context_actions.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "scenario/prompt/action_button.h"

namespace {

using enum CaughtStep;

}  // namespace

// The escape resistance at the start of a hold, by level 1 to 5; a hero nearly dead is given another.
struct Em00Resistance {
    s16 byLevel[5];
    // Replaces the level's value outright, even when it is the lower one: with `kR2` at level 5, a
    // hero whose vital is below 2 gets 25 instead of 30.
    s16 lowVital;  // 0: unchanged
};
namespace {

// The numbers are what `mash` has to bring to 0 or below. From 25, at level 3, that takes 25
// face-button presses or 7 stick pushes (7 × 4 = 28).
constexpr Em00Resistance kR1{{15, 20, 25, 25, 30}, 60};
constexpr Em00Resistance kR2{{15, 20, 25, 25, 30}, 25};
constexpr Em00Resistance kR3{{15, 20, 25, 25, 30}, 0};
constexpr Em00Resistance kR4{{5, 10, 15, 15, 20}, 0};
constexpr Em00Resistance kR5{{20, 30, 40, 40, 50}, 0};
constexpr Em00Resistance kR6{{30, 35, 40, 40, 45}, 0};

// Stored in `actWorkS1` to say that the decision has been taken. It is also positive, so every
// countdown of that field has to exclude it, and no delay given to the field may reach it; the
// longest used here is 90.
constexpr s16 kPromptClosed = 999;
// For this many frames after a motion starts, the enemy adds the hero's own movement to his
// position, which keeps the pair together.
constexpr s16 kFollowFrames = 15;
constexpr s16 kLongFollowFrames = 60;
constexpr auto kMashButtons = Flags<PadButton>::fromWord(0xf0);
constexpr auto kStickPushes = Flags<PadButton>::fromWord(0xf00000);

// The lunge of each kind, and what its catch starts.
struct LungeRow {
    KindSet kinds;
    s32 turn;
    // Frames from the start of the lunge during which `HitThrough` is set; `catchLunge` drops what
    // is left once the hit window opens.
    s32 armour;
    u32 motion;
    bool level5 = true;  // its third word is a sequence of its own
};

// The first row that has the kind wins, and a kind without a row takes `kDefaultLunge`. For some
// kinds `catchLunge` then replaces the motion, and for 0x278 and 0x279 the turn and armour too.
const LungeRow kLungeRows[] = {
    {{0x202, 0x203, 0x213, 0x216, 0x217, 0x229, 0x22a, 0x24b}, 20, 0, 499},
    {{{0x20a, 0x20e}, 0x245, 0x24f}, 40, 30, 791},
    {{{0x20f, 0x211}, 0x226, {0x270, 0x274}}, 50, 0, 1019, false},
    {{0x214, 0x215}, 30, 0, 1747},
    {{0x218, 0x246, 0x247}, 40, 30, 3827},
    {{0x21b, 0x22d}, 20, 0, 1304},
    {{0x21c}, 20, 0, 1361},
    {{{0x220, 0x222}}, 25, 0, 1892, false},
    {{0x223}, 30, 0, 3003},
    {{0x225, 0x24d}, 20, 0, 1317},
    {{0x241}, 40, 30, 3787},
    {{{0x242, 0x244}}, 20, 0, 3505},
    {{0x250, 0x251}, 40, 30, 1686},
    {{0x256, 0x27e}, 20, 0, 2806},
    {{0x260}, 40, 30, 3132, false},
    {{0x264}, 40, 30, 3312},
    {{0x265}, 40, 30, 3700},
    {{0x275, 0x276}, 15, 0, 2304},  // 2309 from further off
};
constexpr LungeRow kDefaultLunge{{}, 20, 0, 323};
// The group of 0x21a: the near lunge, or the far one with sub-step 1.
constexpr KindSet kLungeGroupW{0x21a, 0x21d, 0x21e, 0x22c, 0x22e, 0x22f, 0x248, 0x249, 0x24c, 0x24e, 0x25a};

struct CatchRow {
    KindSet kinds;
    // The hold and `catchType` belong together: one is the enemy's action, the other is what the
    // hero gets through `setCatchAct`. Changing one alone would pair motions that don't match.
    Em00Action hold;
    u32 catchType;
    bool continues = false;  // the lunge's other checks still run in the catching frame
};

const CatchRow kCatchRows[] = {
    {{{0x202, 0x204}, 0x213, 0x214, 0x216, 0x217, 0x229, 0x22a, 0x24b, 0x25b}, Em00Action::Hold78, 3},
    {{{0x20a, 0x20e}, 0x245, 0x24f}, Em00Action::Hold76, 0},
    {{0x250, 0x251, 0x260}, Em00Action::Hold76, 1},
    {{{0x20f, 0x211}, 0x226, {0x270, 0x274}}, Em00Action::Hold79, 4},
    {{0x215}, Em00Action::Hold82, 7, true},
    {{0x218, 0x246}, Em00Action::Hold95, 24},
    {{0x21c}, Em00Action::Hold87, 15},
    {{{0x220, 0x222}}, Em00Action::Hold80, 5, true},
    {{0x223}, Em00Action::Hold81, 6, true},
    {{0x241}, Em00Action::Hold96, 25},
    {{{0x242, 0x244}}, Em00Action::Hold91, 20},
    {{0x247}, Em00Action::Hold98, 27},
    {{0x256, 0x27e}, Em00Action::Hold90, 19},
    {{0x264}, Em00Action::Hold93, 21},
    {{0x265}, Em00Action::Hold94, 23},
    {{0x275, 0x276}, Em00Action::Hold83, 8, true},
};
constexpr CatchRow kDefaultCatch{{}, Em00Action::Hold77, 2};
// The kinds of both groups have no row above, so `catchRow` gives them the default row, and
// `catchLunge` then overrides its hold and type. Their `continues` therefore stays false.
constexpr KindSet kCatchGroupW{0x21a, 0x21b, 0x21d, 0x21e, 0x225, 0x22d, 0x248, 0x249, {0x24c, 0x24e}, 0x252};
constexpr KindSet kCatchGroupW2{0x22c, 0x22e, 0x22f, 0x25a};

const CatchRow& catchRow(s32 kind) {
    for (const CatchRow& row : kCatchRows) {
        if (row.kinds.has(kind)) {
            return row;
        }
    }
    return kDefaultCatch;
}

// Turns level 1 to 5 into index 0 to 4, and any other level into -1. Callers have to test for -1
// before indexing: `setResistance` then writes nothing, while the delay tables fall back to entry
// 0.
s32 levelIndex() {
    const s32 level = em00Level();
    return level >= 1 && level <= 5 ? level - 1 : -1;
}

pl00& hero() {
    return *Getplayer();
}

}  // namespace

// ---- The common frame of a hold

void cEm00::setResistance(const Em00Resistance& table) {
    const s32 index = levelIndex();
    if (index < 0) {
        // Without a valid level `actWorkS0` keeps whatever it held before the hold.
        return;
    }
    actWorkS0 = table.byLevel[index];
    if (table.lowVital != 0 && hero().vital < 2) {
        actWorkS0 = table.lowVital;
    }
}

// Called at the top of a hold, ahead of its step switch. A follow count set by `holdMotion` in the
// same call therefore starts to move the enemy on the next frame.
void cEm00::holdFrame(f32 invulnerable) {
    g_CollSolidManage.SetActive(this, false);
    // Written anew on each frame of a hold, so the invulnerability outlasts the hold by a few
    // frames at most. Zero or less leaves the timer as it is.
    if (invulnerable > 0) {
        mutekiTimer = invulnerable;
    }
    if (actWorkS3 > 0) {
        --actWorkS3;
        *pos += hero().moveDelta;
    }
}

// Presses lower the resistance: a face button by 1, a far push of the left stick by 4.
void cEm00::mash(bool showPrompt) {
    if (showPrompt) {
        SetActionBtn19();
    }
    // A frame takes off 5 at most, when both kinds of input arrive together; two face buttons in
    // one frame still count as 1. The resistance can drop below 0, so callers test for `<= 0` and
    // not for equality.
    const Flags<PadButton> pressed = Sys.pad.port[0].pressed;
    if (pressed.has(kMashButtons)) {
        --actWorkS0;
    }
    if (pressed.has(kStickPushes)) {
        actWorkS0 -= 4;
    }
}

bool cEm00::holdMotion(u32 word, u32 blend, s16 follow) {
    playWords(word, blend);
    // Overwrites the frames left from the previous phase. A `follow` of 0 stops the shared
    // movement at once.
    actWorkS3 = follow;
    return true;
}

void cEm00::bothTo(StateByte next) {
    // The holds call this from inside their switch, so the new phase begins on the enemy's next
    // frame. The value means the same phase for both only while both sides number their steps by
    // `CaughtStep`.
    step = next;
    hero().step = next;
}

void cEm00::holdSelfDamage(s32 amount) {
    addDamage(amount, nullptr, false, false);
    // A hold must not kill the enemy in the middle of a paired motion, so he is left with 1: at
    // vital 30, a loss of 50 ends at 1. `hold94` relies on this to recognise a blow that would
    // have killed.
    if (vital <= 0) {
        vital = 1;
    }
}

void cEm00::holdCounter() {
    // Unlike `holdSelfDamage`, this passes the hero to `addDamage`, but the floor of 1 is the
    // same.
    addDamage(10, Getplayer(), true, false);
    if (vital <= 0) {
        vital = 1;
    }
}

bool cEm00::heroLives() const {
    return hero().vital > 0;
}

// ---- The catch lunge (75) and the leap grab (99)

void cEm00::catchLunge() {
    atkLookTimer = 2;
    if (enterStep(Start)) {
        actWork2 = 0;
        // What is left of the slide toward the hero's back. It stays zero, and the glide below
        // does nothing, unless the kind is summoned and close enough.
        actVec0 = {};
        const LungeRow* row = &kDefaultLunge;
        for (const LungeRow& candidate : kLungeRows) {
            if (candidate.kinds.has(kind)) {
                row = &candidate;
                break;
            }
        }
        u32 motion = row->motion;
        subStep = 0;
        if (kLungeGroupW.has(kind)) {
            // `subStep` remembers which lunge was chosen, because the catch happens frames later,
            // when the distance has changed, and the hold must fit the motion that was played.
            const bool near = plDist2 < 9 || appearVariant < 4;
            motion = near ? 1304 : 1317;
            subStep = near ? 0 : 1;
        } else if (kind == 0x252) {
            motion = plDist2 < 9 ? 1304 : 1317;
            subStep = plDist2 < 9 ? 0 : 1;
        } else if (kind == 0x225 || kind == 0x24d) {
            subStep = 1;
        } else if (kind == 0x275 || kind == 0x276) {
            motion = plDist2 < 4 ? 2304 : 2309;
        }
        s32 turn = row->turn;
        s32 armour = row->armour;
        // `actWork2` records the choice for the catch: motion 2099 leaves 0 and leads to `Hold84`,
        // while 2108 and 2115 leave 1 and lead to `Hold85` for 0x278 or `Hold86` for 0x279.
        if (kind == 0x278 || kind == 0x279) {
            if (plDist2 > 9) {
                turn = 20;
                motion = 2115;
                actWork2 = 1;
            } else {
                turn = 40;
                const bool odd = (irand() & 1) != 0;
                motion = odd ? 2099 : 2108;
                actWork2 = odd ? 0 : 1;
            }
            armour = 30;
        }
        if (kind == 0x21c && specialWeapon) {
            em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6_8, em00Level() == 5);
        }
        if (Em00Kinds::kSummoned.has(kind)) {
            // The point one unit behind the hero, in his own frame. Height is dropped, and an
            // offset of 1.5 or longer is ignored, so the slide corrects a near miss and does not
            // carry him across the room.
            const cVec behind = heroLocal({0, 0, -1});
            cVec offset = behind - *pos;
            offset.y = 0;
            if (VecLength(offset) < 1.5f) {
                actVec0 = offset;
            }
        }
        actWork0 = levelIndex() < 0 ? turn : em00ScaleByLevel(turn);
        actWork1 = armour;
        // Without a sequence of its own the second word is simply the next one: motion 1019 plays
        // with 1020.
        const bool own5 = row->level5 || kind == 0x278 || kind == 0x279;
        playWords({motion, own5 ? levelSequence(motion) : motion + 1}, 10);
    }
    // Takes a tenth of the remaining offset per frame at `playSpeed` 1, so the slide slows as it
    // nears its goal: from 1.0 it moves 0.1, then 0.09, then 0.081.
    const cVec glide = actVec0 * (playSpeed * 0.1f);
    *pos += glide;
    actVec0 -= glide;
    if (countDown(actWork0)) {
        // 15 degrees in radians, used while the turn frames last; after them the lunge keeps its
        // direction, which is what lets the hero sidestep it.
        turnToHero(0.2617994f);
    }
    if (countDown(actWork1)) {
        emState.set(Em00State::HitThrough);
    }
    const bool ended = advanceMotionInPlace();
    // This has to stand between advancing the motion and `applyRoot`, since it changes the
    // movement that is about to be applied. Close to the hero the forward part falls to a fifth,
    // so the lunge does not carry the enemy through him.
    if (plDist2 < 1.69f) {
        nullSpeed.z *= 0.2f;
    }
    applyRoot();
    if (ended) {
        Em00Kinds::kHeavy.has(kind) ? setDamageEnd() : think2();
        // The end of the motion comes first: on that frame no catch is tried, even with a hit
        // window still open.
        return;
    }
    if (inWindow(Em00Window::HitA | Em00Window::HitB)) {
        // Opening the window ends the armour, whether or not the catch succeeds.
        actWork1 = 0;
        if (setPlayerCatchPos()) {
            const CatchRow& row = catchRow(kind);
            Em00Action hold = row.hold;
            u32 type = row.catchType;
            if (kCatchGroupW.has(kind)) {
                hold = subStep == 0 ? Em00Action::Hold88 : Em00Action::Hold89;
                type = subStep == 0 ? 16 : 17;
            } else if (kCatchGroupW2.has(kind)) {
                // The same far hold as the first group, but the near lunge leads to `Hold97` with
                // type 26 instead of `Hold88` with type 16.
                hold = subStep != 0 ? Em00Action::Hold89 : Em00Action::Hold97;
                type = subStep != 0 ? 17 : 26;
            } else if (kind == 0x278) {
                hold = actWork2 != 0 ? Em00Action::Hold85 : Em00Action::Hold84;
                type = actWork2 != 0 ? 13 : 12;
            } else if (kind == 0x279) {
                hold = actWork2 != 0 ? Em00Action::Hold86 : Em00Action::Hold84;
                type = actWork2 != 0 ? 14 : 12;
            }
            // `hold90` has two motion sets and picks by `subStep`, so one random value goes to
            // both sides. Drawing it separately would let the enemy and the hero play different
            // sets.
            const u8 variant = hold == Em00Action::Hold90 ? static_cast<u8>(irand() & 1) : u8{0};
            setAction(hold, 0, variant);
            hero().setCatchAct(this, type);
            if (hold == Em00Action::Hold90) {
                hero().subStep = variant;
            }
            // The rows that continue fall through to the checks below with the hold already set.
            // The `isIn` test down there then keeps `think` from replacing that hold in the same
            // frame.
            if (!row.continues) {
                return;
            }
        }
    }
    if (Em00Kinds::kSummoned.has(kind)) {
        ckTurnToPlayer();
    } else if (kind == 0x264) {
        if (inWindow(Em00Window::Cancel)) {
            ckRiderPrompt();
        }
    } else if (em00Level() >= 3 && !isStun() && inWindow(Em00Window::Cancel) && isIn(Em00Action::CatchLunge)) {
        think();
    }
}

void cEm00::leapGrab() {
    // The steps are borrowed from the holds, but here they are just four motions in a row:
    // wind-up, dash behind the hero, `Escape` as the third motion, and the grab. Nobody breaks
    // free in this method.
    switch (step.as<CaughtStep>()) {
        case Start:
            playWords(1037, 5);
            ++step;
            [[fallthrough]];
        case Hold:
            turnToHero(kPi / 16);
            if (advance()) {
                step = Second;
            }
            break;
        case Second: {
            playWords(1039, 3);
            // The dash lasts 5 frames at `playSpeed` 1. Its goal, 0.6 behind the hero, is fixed
            // now, so a hero who moves during the dash is not followed.
            actWorkF0 = 5;
            actVec0 = heroLocal({0, 0, -0.6f});
            cVec offset = actVec0 - *pos;
            offset.y = 0;
            // The movement per frame: an offset of 2 units gives 0.4, and five frames cover it.
            // `PlaySecond` scales both the movement and the countdown by `playSpeed`, so the
            // distance stays about the same at other speeds.
            actVec1 = offset * base::divide(1.0f, actWorkF0);
            rot.y = Adjust_theta(rot.y + Turn_dest(*pos, rot.y, actVec0, kPi));
            ++step;
            [[fallthrough]];
        }
        case PlaySecond:
            g_CollSolidManage.SetActive(this, false);
            *pos += actVec1 * playSpeed;
            advanceMotionInPlace();
            actWorkF0 -= playSpeed;
            if (actWorkF0 <= 0) {
                step = Escape;
            }
            break;
        case Escape:
            playWords(1041, 3);
            ++step;
            [[fallthrough]];
        case PlayEscape:
            g_CollSolidManage.SetActive(this, false);
            ckTurnToPlayer();
            if (advance()) {
                step = Third;
            }
            break;
        case Third:
            playWords(1043, 3);
            ++step;
            [[fallthrough]];
        case PlayThird:
            g_CollSolidManage.SetActive(this, false);
            turnToHero(kPi / 16);
            if (!advance()) {
                ckTurnToPlayer();
                break;
            }
            // The grab is tried once, on the frame its motion ends. Until then the enemy keeps
            // turning toward the hero.
            if (setPlayerCatchPos()) {
                setAction(Em00Action::Hold100);
                hero().setCatchAct(this, 9);
            } else {
                think2();
            }
            break;
    }
}

// ---- Holds that only play: when the motion ends the enemy poses over the held hero.

void cEm00::plainHold(u32 motion, s16 follow) {
    // Shared by the holds without an escape: no presses are counted, and the end of the one motion
    // leads straight to `EndPose`.
    holdFrame(3);
    if (enterStep(Start)) {
        holdMotion(motion, 0, follow);
    }
    if (advance()) {
        setAction(Em00Action::EndPose);
    }
}

void cEm00::hold80() {
    objFlag.set(Flags<ObjFlag>::fromWord(0x40000));
    plainHold(1894, kFollowFrames);
}

void cEm00::hold81() {
    objFlag.set(Flags<ObjFlag>::fromWord(0x40000));
    plainHold(3006, kFollowFrames);
}

void cEm00::hold82() {
    emState.set(Em00State::NoWalls);
    objFlag.set(Flags<ObjFlag>::fromWord(0x10000));
    holdFrame(3);
    if (enterStep(Start)) {
        holdMotion(1768, 0, kFollowFrames);
    }
    // This method does not set `Second` itself; the motion starts on the frame that finds the step
    // there. `enterStep` moves the step on, so the motion is not restarted on later frames.
    if (enterStep(Second)) {
        holdMotion(1770, 3, kFollowFrames);
    }
    if (advance()) {
        setAction(Em00Action::EndPose);
    }
}

void cEm00::hold87() {
    emState.set(Em00State::NoWalls);
    // Has to run before `plainHold`, whose `enterStep` moves the step off `Start`; placed after
    // it, the weapon would not be called at all.
    if (step == Start && specialWeapon) {
        em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6_10);
    }
    plainHold(1364, kFollowFrames);
}

void cEm00::hold88() {
    emState.set(Em00State::NoGround);
    if (step == Start) {
        // Lowers a scaled-up enemy once, before `enterStep` leaves `Start`: at a scale of 1.25 by
        // 0.4, at 1 not at all. `NoGround` is set on each frame of the hold and taken off again
        // when it ends.
        pos->y -= (scale.y - 1) * 1.6f;
    }
    holdFrame(3);
    if (enterStep(Start)) {
        holdMotion(1307, 0, kFollowFrames);
    }
    if (advance()) {
        emState.clear(Em00State::NoGround);
        setAction(Em00Action::EndPose);
    }
}

void cEm00::hold91() {
    plainHold(3508, kFollowFrames);
}

void cEm00::hold96() {
    plainHold(3790, kFollowFrames);
}

void cEm00::hold97() {
    plainHold(1313, kFollowFrames);
}

void cEm00::hold100() {
    plainHold(1045, kFollowFrames);
}

// ---- Holds with an escape

void cEm00::hold76() {
    const bool bull = kind == 0x250 || kind == 0x251;
    holdFrame(3);
    switch (step.as<CaughtStep>()) {
        case Start:
            holdMotion(bull ? 1689 : 794, 0, kFollowFrames);
            setResistance(kR1);
            // Presses count for the first 30 frames only. The escape comes on the frame the
            // resistance runs out, without waiting for a cancel window.
            actWorkS1 = 30;
            ++step;
            [[fallthrough]];
        case Hold:
            if (actWorkS1 > 0) {
                --actWorkS1;
                mash(true);
                if (actWorkS0 <= 0) {
                    bothTo(Escape);
                    break;
                }
            }
            if (advance()) {
                // Only the enemy's step is written here; the hero's is touched on an escape alone.
                step = Second;
            }
            break;
        case Second:
            holdMotion(bull ? 1691 : 796, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlaySecond:
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        case Escape:
            holdMotion(bull ? 1693 : 798, 3, kFollowFrames);
            // The resistance is spent, so the field now counts the frames that `holdRelease` waits
            // after the motion. `actWorkS2` must start at 0, or the wait would begin before the
            // motion has ended.
            actWorkS0 = 30;
            actWorkS2 = 0;
            ++step;
            [[fallthrough]];
        case PlayEscape: holdRelease(); break;
        default: break;
    }
}

// Played out, the solid stays off for the frames left in `actWorkS0`.
void cEm00::holdRelease() {
    // Once the end is noted, the short circuit keeps `advance` from being called again on a
    // finished motion. The frame of the end already counts: from 30, the enemy thinks again 29
    // frames later.
    if (actWorkS2 == 0 && advance()) {
        actWorkS2 = 1;
    }
    if (actWorkS2 != 0 && --actWorkS0 <= 0) {
        think2();
    }
}

void cEm00::hold77() {
    holdFrame(3);
    if (enterStep(Start)) {
        holdMotion(326, 0, kFollowFrames);
        setResistance(kR4);
        // 1 while the decision is still open. It falls at the first cancel window, so presses made
        // earlier are saved up, and those made later change nothing.
        actWorkS2 = 1;
    }
    mash(actWorkS2 != 0);
    if (actWorkS2 != 0 && inWindow(Em00Window::Cancel)) {
        actWorkS2 = 0;
        SetActionBtn19();
        if (actWorkS0 <= 0) {
            // The escaped hero slams the enemy, and the slam's variant is one above the hold's own
            // `subStep`. A hero who failed gets no `EndPose` here: the motion ends in `think2`.
            const u8 next = static_cast<u8>(subStep.number() + 1);
            setAction(Em00DamageAction::HoldSlam, 0, next);
            hero().setCatchAct(this, 29);
            return;
        }
    }
    if (advance()) {
        think2();
    }
}

struct Em00CycleHold {
    u32 start;
    u32 cycle;
    u32 finish;
    u32 release;
    const Em00Resistance* resistance;
    bool cyclesFinish;  // when the cycles run out: the finish, else the release
};

constexpr Em00CycleHold kHold78{506, 502, 508, 504, &kR5, false};
constexpr Em00CycleHold kHold98{3857, 3859, 3861, 3863, &kR3, true};

// Presses count through the start and the cycles, but the outcome is judged only when a cycle
// ends. `Third` is the release and `Escape` the finish, whatever their names suggest.
void cEm00::cycleHold(const Em00CycleHold& hold) {
    holdFrame(step == PlayThird && hold.cyclesFinish ? 5.0f : 3.0f);
    switch (step.as<CaughtStep>()) {
        case Start:
            holdMotion(hold.start, 0, kFollowFrames);
            setResistance(*hold.resistance);
            // The number of cycles before the hold ends by itself. Pressing through the start
            // motion already lowers the resistance, so the first cycle's end can free the hero.
            actWorkS1 = 4;
            ++step;
            [[fallthrough]];
        case Hold:
            mash(true);
            if (advance()) {
                step = Second;
            }
            break;
        case Second:
            holdMotion(hold.cycle, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlaySecond: {
            mash(true);
            if (!advance()) {
                break;
            }
            // The later test wins.
            StateByte next = step;
            if (actWorkS0 <= 0) {
                next = Third;
            }
            // With `kHold78` the fourth cycle ends in the release either way. With `kHold98` it
            // ends in the finish, even if the resistance ran out during that last cycle, so the
            // hero has to be free by the end of the third.
            if (--actWorkS1 <= 0) {
                next = hold.cyclesFinish ? Escape : Third;
            }
            // Tested last so that a dead hero gets the finish and not the release.
            if (!heroLives()) {
                next = Escape;
            }
            if (next != step) {
                bothTo(next);
            }
            break;
        }
        case Escape:
            // A hold whose cycles run out into the release comes here only with a dead hero, so
            // `kHold78` plays 508 and `kHold98` plays 3861.
            holdMotion(!heroLives() || hold.cyclesFinish ? hold.finish : hold.release, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlayEscape:
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        case Third:
            holdMotion(hold.release, 3, kFollowFrames);
            // Permits a single counter: the window can stay open for several frames, and without
            // this each of them would deal damage.
            actWork1 = 1;
            ++step;
            [[fallthrough]];
        case PlayThird:
            if (hold.cyclesFinish && actWork1 != 0 && inWindow(Em00Window::HitA)) {
                actWork1 = 0;
                holdCounter();
            }
            if (advance()) {
                think2();
            }
            break;
    }
}

void cEm00::hold78() {
    cycleHold(kHold78);
}

void cEm00::hold98() {
    cycleHold(kHold98);
}

void cEm00::hold79() {
    holdFrame(3);
    switch (step.as<CaughtStep>()) {
        case Start:
            // The follow count is 0 because `Hold` adds the hero's movement itself for as long as
            // the first motion lasts. A count here would add it twice.
            holdMotion(1027, 0, 0);
            setResistance(kR5);
            ++step;
            [[fallthrough]];
        case Hold:
            *pos += hero().moveDelta;
            mash(true);
            if (advance()) {
                step = Second;
            }
            break;
        case Second:
            holdMotion(1021, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlaySecond:
            // A dead hero can no longer break free; the motion just runs to its end.
            if (heroLives()) {
                mash(true);
                if (actWorkS0 <= 0) {
                    bothTo(Third);
                    break;
                }
            }
            if (advance()) {
                step = Escape;
                // Only a living hero goes to the matching phase. One killed during the hold is put
                // into his death action instead.
                if (heroLives()) {
                    hero().step = Escape;
                } else {
                    hero().setAction(PlMode::Death, 0, 0, 0);
                }
            }
            break;
        case Escape:
            holdMotion(1025, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlayEscape:
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        case Third:
            holdMotion(1023, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlayThird: {
            if (!advance()) {
                break;
            }
            const s32 level = em00Level();
            // Breaking free costs the enemy 15 at level 5, 18 at level 4 and 20 otherwise. There
            // is no floor of 1 here: with 16 left he collapses at level 4 but survives at level 5
            // with 1.
            const s32 loss = level == 5 ? 15 : level == 4 ? 18 : 20;
            vital = static_cast<s16>(std::clamp<s32>(vital - loss, 0, vitalMax));
            if (vital <= 0) {
                setAction(Em00DeathAction::CollapseLying);
            } else {
                setDamageEnd();
            }
            break;
        }
    }
}

// A hold whose decision comes at the motion's cancel window: escaped, both go to the second phase.
void cEm00::windowHold(u32 first, u32 second, const Em00Resistance& resistance, s16 follow, s16 delay, s32 selfDamage,
                       bool escapeWhenResisted) {
    holdFrame(3);
    switch (step.as<CaughtStep>()) {
        case Start:
            holdMotion(first, 0, follow);
            setResistance(resistance);
            actWorkS1 = delay;
            ++step;
            [[fallthrough]];
        case Hold: {
            // During `delay` presses don't count; from then on they do, until the window closes
            // the prompt for good. A delay of 0 counts them from the first frame.
            if (actWorkS1 > 0 && actWorkS1 != kPromptClosed) {
                --actWorkS1;
            } else if (actWorkS1 != kPromptClosed) {
                mash(true);
            }
            if (actWorkS1 != kPromptClosed && inWindow(Em00Window::Cancel)) {
                actWorkS1 = kPromptClosed;
                const bool escaped = actWorkS0 <= 0;
                // With `escapeWhenResisted` false, breaking free leads to the second motion; with
                // true, failing to does. In the other case the first motion plays to its end and
                // `EndPose` follows.
                if (escaped != escapeWhenResisted) {
                    bothTo(Second);
                    break;
                }
            }
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        }
        case Second:
            holdMotion(second, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlaySecond:
            if (selfDamage > 0 && inWindow(Em00Window::HitA)) {
                holdSelfDamage(selfDamage);
            }
            if (advance()) {
                think2();
            }
            break;
        default: break;
    }
}

void cEm00::hold83() {
    // Presses count after 20 frames. Breaking free leads to 2312, which costs the enemy 20 but
    // leaves him at least 1.
    windowHold(2307, 2312, kR1, kLongFollowFrames, 20, 20, false);
}

void cEm00::hold89() {
    // The hero who did not break free goes on to the second phase, and the one who did walks free.
    windowHold(1320, 1322, kR2, kFollowFrames, 0, 0, true);
}

void cEm00::hold84() {
    holdFrame(3);
    if (enterStep(Start)) {
        holdMotion(2102, 0, kLongFollowFrames);
        setResistance(kR2);
        // A long wait: presses made in the first 90 frames are lost.
        actWorkS1 = 90;
    }
    if (step == Hold && heroLives()) {
        if (actWorkS1 > 0 && actWorkS1 != kPromptClosed) {
            --actWorkS1;
        } else if (actWorkS1 != kPromptClosed) {
            mash(true);
        }
        if (actWorkS1 != kPromptClosed && inWindow(Em00Window::Cancel)) {
            actWorkS1 = kPromptClosed;
            if (actWorkS0 <= 0) {
                // No new motion starts: the enemy stays in 2102, and the step only marks that the
                // hit window now hurts him. The hero moves on by one step from where he is.
                step = Second;
                ++hero().step;
            }
        }
    }
    if (step == Second && inWindow(Em00Window::HitA)) {
        holdSelfDamage(50);
        setAction(Em00DamageAction::Dazed);
        // The action has changed, so the frame must stop here; running on, `advance` could replace
        // `Dazed` with `EndPose`. Leaving the hold also means the 50 is dealt once.
        return;
    }
    if (advance()) {
        setAction(Em00Action::EndPose);
    }
}

void cEm00::hold92() {
    holdFrame(3);
    switch (step.as<CaughtStep>()) {
        case Start:
            holdMotion(3209, 0, kFollowFrames);
            setResistance(kR6);
            ++step;
            [[fallthrough]];
        case Hold:
            if (advance()) {
                step = Second;
            }
            break;
        case Second:
            holdMotion(3211, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlaySecond:
            // No presses were counted in the first motion. Here the escape comes as soon as the
            // resistance runs out, and a hero who holds out too little sends both into the final
            // motion at its end.
            if (heroLives()) {
                mash(true);
                if (actWorkS0 <= 0) {
                    bothTo(Third);
                    break;
                }
            }
            if (advance()) {
                bothTo(Escape);
            }
            break;
        case Escape:
            holdMotion(3213, 3, kFollowFrames);
            // The hero has lost; his side ends the game while this holds its last frame.
            motionPlayFlag.set(MotionFlag::NoLoop);
            ++step;
            [[fallthrough]];
        // There is no way out of this step: `NoLoop` holds the last frame, and the enemy stays
        // until something else changes his action.
        case PlayEscape: advance(); break;
        case Third:
            holdMotion(3215, 3, kFollowFrames);
            actWorkS0 = 30;
            actWorkS2 = 0;
            ++step;
            [[fallthrough]];
        case PlayThird: holdRelease(); break;
    }
}

void cEm00::hold93() {
    holdFrame(3);
    switch (step.as<CaughtStep>()) {
        case Start:
            holdMotion(3315, 0, kFollowFrames);
            // The rider may be gone, and the hold then plays without him.
            if (cEm63* rider = rider63.get()) {
                rider->setAct03();
            }
            ++step;
            [[fallthrough]];
        case Hold:
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        case Second: {
            // Frames at level 1 to 5 written to `specialTimer`; without a valid level the longest,
            // 180, is used.
            constexpr f32 kCoolDown[] = {180, 150, 120, 120, 90};
            holdMotion(3317, 3, kFollowFrames);
            // Has to follow `holdFrame`, which has already set the timer to 3 in this frame.
            mutekiTimer = 5;
            const s32 index = levelIndex();
            specialTimer = kCoolDown[index < 0 ? 0 : index];
            ++step;
            [[fallthrough]];
        }
        case PlaySecond:
            mutekiTimer = 5;
            if (advance()) {
                em00Level() < 3 ? setAction(Em00Action::EndPose) : think2();
            }
            break;
        default: break;
    }
}

void cEm00::hold94() {
    // `holdFrame` is not used here, so the hold gives no invulnerability and the enemy does not
    // follow the hero's movement.
    g_CollSolidManage.SetActive(this, false);
    switch (step.as<CaughtStep>()) {
        case Start:
            playWords(3703, 0);
            setResistance(kR3);
            actWorkS1 = 0;  // a prompt closed by an earlier hold opens again
            ++step;
            [[fallthrough]];
        case Hold:
            if (actWorkS1 != kPromptClosed) {
                mash(true);
                if (inWindow(Em00Window::Cancel)) {
                    actWorkS1 = kPromptClosed;
                    if (actWorkS0 <= 0) {
                        bothTo(Second);
                        break;
                    }
                }
            }
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        case Second:
            playWords(3705, 3);
            emState2.clear(Em00State2::ArmouredForm);
            KillEffect(this, 1, eEspEraseMode::Both);
            // `rises` works with this field and needs it cleared, so that the 50 is dealt when the
            // window opens and not on each frame it stays open.
            actWork1 = 0;
            ++step;
            [[fallthrough]];
        case PlaySecond:
            if (rises(Em00Window::HitA, actWork1)) {
                holdSelfDamage(50);
            }
            if (advance()) {
                // `holdSelfDamage` stops at 1, so a vital below 2 means the blow would have
                // killed. The death waits for the end of the motion: 40 becomes 1 and then a
                // collapse, while 60 becomes 10 and he fights on.
                if (vital < 2) {
                    vital = 0;
                    setAction(Em00DeathAction::Collapse);
                } else {
                    think2();
                }
            }
            break;
        default: break;
    }
}

void cEm00::hold95() {
    // The long invulnerability begins with the phase after the escape. The comparison depends on
    // the order of the steps in `CaughtStep`.
    holdFrame(step >= Second ? 15.0f : 3.0f);
    switch (step.as<CaughtStep>()) {
        case Start:
            holdMotion(3830, 0, kFollowFrames);
            setResistance(kR3);
            actWorkS1 = 30;
            ++step;
            [[fallthrough]];
        case Hold:
            // Presses count for 30 frames, and the result is judged from the frame after. From
            // then on the resistance cannot change, so a hero who fell short is held to the end of
            // the motion.
            if (actWorkS1 > 0) {
                --actWorkS1;
                mash(true);
            } else if (actWorkS0 <= 0) {
                bothTo(Second);
                break;
            }
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        case Second:
            holdMotion(3832, 3, kFollowFrames);
            actWorkS2 = 40;
            ++step;
            [[fallthrough]];
        case PlaySecond:
            if (inWindow(Em00Window::HitA)) {
                holdCounter();
            }
            if (advance()) {
                think2();
            }
            break;
        default: break;
    }
}

// ---- The timed button (85, 86) and the press contest (90)

void cEm00::timedHold(u32 first, u32 second) {
    g_CollSolidManage.SetActive(this, false);
    emState.set(Em00State::Reacting | Em00State::NoWalls);
    mutekiTimer = 3;
    if (actWorkS3 > 0) {
        --actWorkS3;
        *pos += hero().moveDelta;
    }
    switch (step.as<CaughtStep>()) {
        case Start: {
            constexpr s16 kDelays[] = {57, 62, 67, 67, 72};
            holdMotion(first, 0, kLongFollowFrames);
            // Not a resistance in this hold: 0 until the right button is pressed, then 1.
            actWorkS0 = 0;
            const s32 index = levelIndex();
            actWorkS1 = kDelays[index < 0 ? 0 : index];
            // A random 0 to 3 picks which button the prompt asks for. It is drawn once per hold,
            // so the prompt doesn't change while it is shown.
            actWorkS2 = static_cast<s16>(irand() & 3);
            ++step;
            [[fallthrough]];
        }
        case Hold:
            if (actWorkS1 > 0 && actWorkS1 != kPromptClosed) {
                --actWorkS1;
            } else if (actWorkS1 != kPromptClosed && heroLives() && actWorkS0 == 0) {
                g_ActBtn.set(static_cast<eScePriority>(11), static_cast<eActType>(37),
                             static_cast<eActBtnType>(actWorkS2), &cEm00::timedButtonPressed, this);
            }
            if (actWorkS1 != kPromptClosed && inWindow(Em00Window::Cancel)) {
                actWorkS1 = kPromptClosed;
                // Missed, or the hero dead: both go on to the second motion. Pressed in time, the
                // enemy stays in the first motion, whose hit window hurts him and whose end leads
                // to `setDamageEnd`.
                if (actWorkS0 == 0 || !heroLives()) {
                    ++step;
                    ++hero().step;
                    break;
                }
            }
            if (inWindow(Em00Window::HitA)) {
                holdSelfDamage(50);
            }
            if (advance()) {
                setDamageEnd();
            }
            break;
        case Second:
            holdMotion(second, 3, kFollowFrames);
            ++step;
            [[fallthrough]];
        case PlaySecond:
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        default: break;
    }
}

// The prompt's callback: it lives one frame, so it asks again whether the hold is still on.
void cEm00::timedButtonPressed(void* target) {
    auto* em = static_cast<cEm00*>(target);
    const bool holding = em->isIn(Em00Action::Hold85) || em->isIn(Em00Action::Hold86);
    if (em->vital > 0 && holding && em->step == Hold) {
        // The callback only leaves a mark; `timedHold` reads it when the cancel window opens, so a
        // quick press does not end the hold early.
        em->actWorkS0 = 1;
    }
}

void cEm00::hold85() {
    timedHold(2111, 2113);
}

void cEm00::hold86() {
    timedHold(2118, 2120);
}

void cEm00::hold90() {
    constexpr s16 kTargets[] = {15, 20, 25, 25, 30};
    constexpr s16 kRestartPresses = 5;
    // `holdFrame` must stay out of this hold: it would count down `actWorkS3`, which holds the
    // number of presses needed.
    g_CollSolidManage.SetActive(this, false);
    const bool rage = emState2.has(Em00State2::Rage);
    switch (step.as<CaughtStep>()) {
        case Start: {
            holdMotion(subStep != 0 ? 2761 : 2768, 0, 0);
            setAtkParam(4, 0, 61, -1, 0);
            actWorkS1 = 0;
            actWorkS2 = 0;
            actWorkS0 = 60;
            const s32 index = levelIndex();
            if (index >= 0) {
                // Has to come after `holdMotion`, which writes 0 to the same field. At level 3 the
                // target is 25, or 30 in rage. Without a valid level the 0 stays, and the hero
                // wins without a press.
                actWorkS3 = static_cast<s16>(std::min(kTargets[index] + (rage ? 5 : 0), 35));
            }
            // Takes the place of the follow count, which is in use as the target.
            actWork0 = 15;
            ++step;
            [[fallthrough]];
        }
        case Hold:
            if (countDown(actWork0)) {
                *pos += hero().moveDelta;
            }
            mutekiTimer = 5;
            SetMotionStep(this, playSpeed * (rage ? 3.0f : 2.0f));
            if (heroLives() && Sys.pad.port[0].pressed.has(kMashButtons)) {
                // The equality lets only the fifth press restart the clock. A hero with fewer has
                // 60 frames in all; one who reaches five gets a fresh 60 from that moment.
                if (++actWorkS1 == kRestartPresses) {
                    hero().step = Second;
                    actWorkS0 = 60;
                }
            }
            if (--actWorkS0 <= 0) {
                step = Second;
                hero().step = Escape;
                // Reaching the target exactly is a win. Both outcomes send the enemy to `Second`
                // and the hero to `Escape`; `contestWon` tells the hero's side which it was.
                if (actWorkS1 < actWorkS3) {
                    actWorkS2 = 1;
                } else {
                    hero().contestWon = 1;
                }
                break;
            }
            advance();
            break;
        case Second:
            holdMotion(subStep != 0 ? 2763 : 2770, 3, 0);
            setAtkParam(60, 0, 65, -1, 0);
            mutekiTimer = 2;
            actWork0 = 15;
            ++step;
            [[fallthrough]];
        case PlaySecond:
            if (countDown(actWork0)) {
                *pos += hero().moveDelta;
            }
            // After the hero has lost, the timer is renewed on each frame, so the enemy stays
            // invulnerable through the whole motion. If the hero won, the 2 frames set above run
            // out early.
            if (actWorkS2 != 0) {
                mutekiTimer = 5;
            }
            if (advance()) {
                setAction(Em00Action::EndPose);
            }
            break;
        default: break;
    }
    // Comes after the switch, so that attack values set in this frame by `Start` or `Second` are
    // already in place.
    setAtkCollision();
}
