// Between the fights: the provocation, the rest, the scripted poses, the taunts that actions end in, the duck from an
// alert, the bullying of a bystander, the entrances, the weapon pick-up and the paired scene.
#include "collision/body/solid_manage.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/actions/em00_fight.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "enemy/rider/em6c.h"
#include "player/carry.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "sound/snd.h"

namespace {

// Plays what an enemy does between its attacks: provoking, resting, guarding, taunting, ducking,
// blocking, dodging, entering and a few scripted scenes. A start step picks the motion, often by
// `kind` from the tables below, and later calls advance it until it ends, a window opens or a
// timer runs out. Control then passes to think2 or to a named action; block and dodge draw theirs
// by chance, weighted by kind and em00Level. The work fields are scratch space whose meaning
// changes with the action, so helpers that share them, such as faceAttackerSoon and followPoint,
// must be called in order.
enum class PoseStep : u8 { Start, Play, StartNext, Next, StartLast, Last, StartMore, More };

constexpr u32 kBlend = 10;

// The pools of the taunts: `pool` for the chosen taunt, `endPool` for the one that ends other actions (empty: the
// same), `fixed` the end pose with a sub-step (0: none).
struct PoseRow {
    // An inner pair of braces is a span of kinds, while bare numbers are single kinds. So {0x205,
    // 0x207} leaves 0x206 to a row of its own.
    KindSet kinds;
    // Copying a row copies only the view of the list, not its numbers, so rows should be used in
    // place from the static table.
    std::initializer_list<u32> pool;
    std::initializer_list<u32> endPool = {};
    u32 fixed = 0;
};

// Searched from the top by tauntMotion, where the first row with the kind wins. A kind without a
// row draws from the default pools.
const PoseRow kPoseRows[] = {
    {{0x205, 0x207}, {1534}},
    {{0x206}, {1572}},
    {{0x208}, {1960}},
    {{0x209}, {3389, 3391}},
    {{0x20a, 0x20d, 0x245, 0x247}, {737, 739, 741, 743, 745, 747, 749, 751, 753}, {737, 739, 741, 743, 745, 747}, 739},
    {{0x20b}, {1941, 1939}},
    {{0x20c, 0x24f}, {2024, 2022}},
    {{0x20e}, {3055, 3057, 3059}},
    {{0x20f, 0x210, 0x226}, {997}},
    {{0x213, 0x217}, {3049, 3051}},
    {{0x218, 0x246}, {3825, 3823}},
    {{0x21f}, {3440, 3391}},
    {{{0x220, 0x222}}, {1882, 1884}},
    {{0x223}, {2894}},
    {{0x224}, {1591, 1593}},
    {{0x241}, {3783, 3785}},
    {{0x242, 0x243}, {3502}},
    {{0x250, 0x251}, {1676, 1678, 1680}, {}, 1678},
    {{0x252}, {2365}},
    {{0x256}, {2753, 2751}, {2751, 2753, 2809}},
    {{0x260}, {3185, 3187, 3189, 3191}, {}, 3187},
    {{0x264}, {3310}},
    {{0x275, 0x276}, {2298}},
    {{0x278}, {2081, 2083, 2085, 2087}, {}, 2081},
    {{0x279}, {2081, 2083, 2085, 2087}},
    {{0x27e}, {2834, 2832}},
};
constexpr u32 kDefaultPool[] = {241, 243, 245, 247, 251};
// The default pool plus 249, which is also the pose for a held weapon.
constexpr u32 kDefaultEndPool[] = {241, 243, 245, 247, 249, 251};
constexpr u32 kWeaponPose = 249;

// The pool must not be empty, since its size is the divisor. That is why an empty endPool has to
// be replaced by `pool` before the call.
u32 drawFrom(std::initializer_list<u32> pool) {
    return pool.begin()[irand() % pool.size()];
}

// The same draw for plain arrays. N comes from the array itself, so an added entry joins the draw
// without further change.
template <std::size_t N>
u32 drawFrom(const u32 (&pool)[N]) {
    return pool[irand() % N];
}

// The kind's guard, its end, and its block.
struct GuardRow {
    KindSet kinds;
    u32 guard;
    u32 guardEnd;
    u32 block;
};

// A row may repeat a number where the kind has no separate motion: 0x209 uses 3355 both to end its
// guard and to block.
const GuardRow kGuardRows[] = {
    {{0x202, 0x203, 0x213, 0x216, 0x217, 0x229, 0x22a, 0x24b}, 497, 233, 239},
    {{{0x205, 0x208}, 0x224}, 1526, 1530, 1530},
    {{0x209}, 3351, 3355, 3355},
    {{0x21f}, 3351, 3355, 3355},
    {{0x20a, 0x20d, 0x20e, 0x245, 0x247}, 733, 735, 729},
    {{0x20b}, 1933, 1935, 1937},
    {{0x20c, 0x24f}, 2016, 2018, 2020},
    {{0x214, 0x215}, 1760, 1762, 1764},
    {{0x218, 0x246, 0x279}, 3847, 3849, 3851},
    {Em00Kinds::kGroupW, 1262, 1264, 1266},
    {{{0x220, 0x222}}, 1876, 1878, 1880},
    {{0x223}, 2995, 2997, 2993},
    {{0x241}, 3775, 3779, 3779},
    {{{0x242, 0x244}}, 3494, 3496, 3498},
    {{0x250, 0x251, 0x260}, 1670, 1672, 1674},
    {{0x256, 0x27e}, 2794, 2798, 2796},
    {{0x264}, 3227, 3227, 3227},
    {{0x265}, 3528, 3528, 3528},
    {{0x275, 0x276}, 2282, 2284, 2286},
    {{0x278}, 3843, 3845, 729},
};
constexpr GuardRow kDefaultGuard{{}, 231, 233, 239};

// Does not fail: an unlisted kind gets the default row. The reference points into static tables,
// so it may be kept.
const GuardRow& guardRow(s32 kind) {
    for (const GuardRow& row : kGuardRows) {
        if (row.kinds.has(kind)) {
            return row;
        }
    }
    return kDefaultGuard;
}

// `entrance` is the normal motion; `alternative` is used when the previous motion left the enemy
// face up. Equal numbers mean that the kind makes no difference between the two.
struct EntranceRow {
    KindSet kinds;
    u32 entrance;
    u32 alternative;
};

const EntranceRow kEntranceRows[] = {
    {{0x202, 0x203, 0x213, 0x216, 0x217, 0x229, 0x22a, {0x242, 0x244}, 0x24b}, 491, 489},
    {{{0x205, 0x209}, 0x21f, 0x224}, 1508, 1506},
    {{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, {0x24f, 0x251}, 0x278, 0x279}, 707, 705},
    {{{0x20f, 0x211}, 0x226, {0x270, 0x274}}, 1013, 1013},
    {Em00Kinds::kGroupW, 1242, 1240},
    {{{0x220, 0x222}}, 1874, 1872},
    {{0x223}, 2975, 2975},
    {{0x241}, 3769, 3767},
    {{0x256, 0x27e}, 2790, 2790},
    {{0x260}, 707, 705},
    {{0x264}, 3227, 3227},
    {{0x265}, 3528, 3528},
};

// True with a chance of 1 in n, and n must not be 0. Each call draws afresh, so tests in a row
// multiply: a oneIn(4) reached after a failed oneIn(6) comes true in 5 of 24 cases.
bool oneIn(u32 n) {
    return irand() % n == 0;
}

}  // namespace

// ---- 102 to 104

void cEm00::provoke() {
    emState.set(Em00State::NormalRan);
    if (enterStep(PoseStep::Start)) {
        if (subStep == 1) {
            // Here the braces are one motion given as a pair of words, not a pool to draw from as
            // in drawFrom below.
            playWords({776, 777}, 3);
        } else if (subStep == 2) {
            playWords({776, 778}, 3);
        } else {
            playWords(drawFrom({768, 774, 776}), 3);
        }
    }
    // Called on each frame of the window; nothing here limits it to one call.
    if (inWindow(Em00Window::HitA)) {
        setKickDamage(0);
    }
    if (advance()) {
        think2();
    }
}

// Lies through the motion once without healing, then repeats it while vital grows, and gets up
// through a last motion. The hero's approach ends the rest at the end of the current motion, a
// power-up at once.
void cEm00::restHeal() {
    using enum PoseStep;
    emState.set(Em00State::NoseShown);
    switch (step.as<PoseStep>()) {
        case Start:
            playWords(770, kBlend);
            emState.clear(Em00State::Active);
            emState.set(Em00State::Dormant);
            ++step;
            [[fallthrough]];
        case Play:
            if (advance()) {
                step = StartNext;
            }
            break;
        case StartNext:
            playWords(770, kBlend);
            // 1 means keep resting. It drops to 0 once the hero's route is shorter than 8.
            actWork0 = 1;
            ++step;
            [[fallthrough]];
        case Next: {
            // The sum is made and capped as s32 before the cast, so it cannot wrap in s16, and
            // vital stays at vitalMax once full.
            vital = static_cast<s16>(std::min<s32>(vital + 1, vitalMax));
            if (isMyFrame()) {
                searchPath(heroPos());
                emState2.set(Em00State2::RouteFound, getPathPos(&pathPos));
                if (pathLength < 8) {
                    actWork0 = 0;
                    emState.clear(Em00State::Dormant);
                    emState.set(Em00State::Active);
                }
            }
            const bool ended = advance();
            // With a short route but no power-up, the motion still plays out. With a long route,
            // its end alone changes nothing and the healing goes on.
            if (powerUpTimer != 0 || (ended && actWork0 == 0)) {
                step = StartLast;
            }
            break;
        }
        case StartLast:
            playWords(772, kBlend);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                think2();
            }
            break;
    }
}

// Plays dead: vital is 0, while the protection, the missing collision and the non-combatant mark
// are renewed on each call. No branch here leaves the action, so another part of the program has
// to end it.
void cEm00::lieStill() {
    using enum PoseStep;
    mutekiTimer = 5;
    g_CollSolidManage.SetActive(this, false);
    notCombatant = true;
    emState.set(Em00State::NoWalls | Em00State::NoseShown);
    switch (step.as<PoseStep>()) {
        case Start:
            playWords(762, kBlend);
            emState.clear(Em00State::Active | Em00State::Dormant);
            vital = 0;
            ++step;
            [[fallthrough]];
        case Play:
            advance();
            // The start order does not wake it but moves it on to motion 764.
            if (emState.has(Em00State::StartOrder)) {
                step = StartNext;
            }
            break;
        case StartNext:
            playWords(764, 3);
            ++step;
            break;
        // Reached only if `step` is set to it from elsewhere: it joins motion 764 at frame 64
        // without a blend, skipping its beginning.
        case StartLast:
            playWords(764, 0, 64);
            ++step;
            break;
        default: advance(); break;
    }
}

// ---- 105, 106: the guard and the power-up

void cEm00::guard() {
    using enum PoseStep;
    emState.set(Em00State::NormalRan);
    switch (step.as<PoseStep>()) {
        case Start:
            if (kind == 0x218 || kind == 0x246 || kind == 0x279) {
                dropWeapon();
            }
            playWords(guardRow(kind).guard, 3);
            if (kind == 0x250 || kind == 0x251) {
                playVoice(35);
            }
            // A sub-step other than 0 starts the guard with a push backwards.
            actWorkF1 = subStep != 0 ? -0.3f : 0.0f;
            em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6);
            em00WeaponCall(weapon2.get(), Em00WeaponCall::State7);
            actWork0 = 5;
            // The grace after guardTimer, counted in motion time: 15 calls at playSpeed 1.
            actWorkF0 = 15;
            ++step;
            [[fallthrough]];
        case Play:
            emState.set(Em00State::Guarding);
            followHero(kPi / 8);
            advanceMotionInPlace();
            // The push has to be added between advancing the motion and applyRoot, so that it
            // moves the enemy along with the motion. At playSpeed 1 it fades by 30 percent a call:
            // -0.3, -0.21, -0.147.
            nullSpeed.z += actWorkF1 * playSpeed;
            actWorkF1 *= 1 - 0.3f * playSpeed;
            applyRoot();
            if (guardTimer <= 0) {
                actWorkF0 -= playSpeed;
                if (actWorkF0 <= 0) {
                    // When think has picked an action, the return keeps StartNext from being
                    // written into that action's step.
                    if (think()) {
                        return;
                    }
                    step = StartNext;
                }
            }
            // Tested after the guard's own end, so a call for friends takes over even on the frame
            // in which the guard would have run out.
            if (ckCallFriend() || callTimer > 0) {
                setAction(Em00Action::CallFriends);
            }
            break;
        case StartNext:
            playWords(guardRow(kind).guardEnd, 3);
            // The guard still counts for the first 10 units of motion time while it is being
            // lowered.
            actWorkF0 = 10;
            ++step;
            [[fallthrough]];
        default:
            if (actWorkF0 > 0) {
                emState.set(Em00State::Guarding);
                actWorkF0 -= playSpeed;
            }
            if (advance()) {
                setAngerPoint(0, 0);
                think2();
            }
            break;
    }
}

// Borrows the kind's guard motion, with other motions for some kinds, and then breaks the guard on
// purpose.
void cEm00::powerUp() {
    emState.set(Em00State::NormalRan);
    if (enterStep(PoseStep::Start)) {
        MotionWords words = guardRow(kind).guard;
        if (kind == 0x256 || kind == 0x27e) {
            words = 497;
        } else if (kind == 0x218 || kind == 0x246 || kind == 0x278 || kind == 0x279) {
            words = 733;
        } else if (kind == 0x214 || kind == 0x215) {
            words = 231;
        } else if (kind == 0x223) {
            words = {2909, 2909};
        }
        playWords(words, 3);
        if (kind == 0x250 || kind == 0x251) {
            playVoice(35);
        }
        em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6);
        em00WeaponCall(weapon2.get(), Em00WeaponCall::State7);
        // 999 lifts the count well past the 150 at which ckBreakGuard acts, whatever it was
        // before.
        guardCount += 999;
        ckBreakGuard(false);
        // ckBreakGuard may have set another action. Without this return, the turn and the advance
        // below would run on that action's motion.
        if (!isIn(Em00Action::PowerUp)) {
            return;
        }
    }
    turnToHero(kPi / 16);
    if (advance() || inWindow(Em00Window::Cancel)) {
        thinkOrThink2();
    }
}

// ---- 107, 108: the taunts

void cEm00::tauntPose() {
    taunt(false);
}

void cEm00::endPose() {
    taunt(true);
}

// Chooses the motion from the most special case to the most general: held weapon, kinds with their
// own case, partners, group W, the table, the defaults. It also plays voices and sets riders
// moving, so it should be called once per taunt and not just to look up a number.
MotionWords cEm00::tauntMotion(bool ending) {
    if (heldWeapon) {
        return kWeaponPose;
    }
    const bool sub = subStep != 0;
    const bool armoured = emState2.has(Em00State2::ArmouredForm);
    switch (kind) {
        case 0x204:
            // Heads gives this kind's own pose; tails goes on to the general choices below the
            // switch.
            if (coinFlip()) {
                return 173;
            }
            break;
        case 0x211: return !ending && emState2.has(Em00State2::Armour) ? 2347u : 997u;
        case 0x214:
        case 0x215:
            if (sub) {
                playVoice(11);
                return {1274, 0};
            }
            return 1702;
        case 0x244: return {3502, 3504};
        case 0x264:
            // The riders are looked up on each use and may be gone; the mount then poses alone.
            if (cEm63* rider = rider63.get()) {
                rider->setAct02();
            }
            return 3310;
        case 0x265:
            // The armoured form returns before the passenger is given a motion.
            if (armoured) {
                return 3548;
            }
            if (ending && coinFlip()) {
                setPassengerMotion(3);
                return 3546;
            }
            setPassengerMotion(2);
            return {3531, 3532};
        case 0x26a:
            if (cEm6b* rider = rider6b.get()) {
                rider->setAct01(1);
            }
            for (u8 index : {u8{0}, u8{1}}) {
                if (cEm6c* rider = rider6c[index].get()) {
                    // The two riders get opposite arguments: 1 for the first, 0 for the second.
                    rider->setAct01(index == 0 ? 1 : 0);
                }
            }
            return coinFlip() ? 3927u : 3925u;
        default: break;
    }
    if (EmId::isPartner(kind)) {
        constexpr u32 kPartnerPoses[] = {2185, 2194, 2188, 2197, 2191};
        // One pose for each partner kind, so the kinds that isPartner accepts must number no more
        // than the entries. The third partner gets 2188, paired with 2189, or with 2190 when a
        // sub-step is set; as an end pose it gets 2188 alone.
        const u32 pose = kPartnerPoses[kind - EmId::FirstPartner];
        if (ending) {
            return pose;
        }
        return {pose, sub ? pose + 2 : pose + 1};
    }
    // 0x252 is kept out so that it reaches its own table row.
    if (Em00Kinds::kGroupW.has(kind) && kind != 0x252) {
        return ending && sub ? 1276u : (coinFlip() ? 1274u : 1276u);
    }
    for (const PoseRow& row : kPoseRows) {
        if (!row.kinds.has(kind)) {
            continue;
        }
        if (ending && sub && row.fixed != 0) {
            return row.fixed;
        }
        // Kind 0x256 taunts with 2753 or 2751, but may end another action with 2809 too. Kind
        // 0x205 has no endPool and draws from `pool` both times.
        return drawFrom(ending && row.endPool.size() != 0 ? row.endPool : row.pool);
    }
    if (ending) {
        return sub ? kWeaponPose : drawFrom(kDefaultEndPool);
    }
    return drawFrom(kDefaultPool);
}

// Two separate entries share this body. Start plays one taunt from tauntMotion; StartNext begins a
// chain of three motions with weapon2, 3017, 3047 and 3019, and is reached only when `step` is set
// to it from elsewhere.
void cEm00::taunt(bool ending) {
    using enum PoseStep;
    emState.set(Em00State::NormalRan);
    cOmWeapon* gun = weapon2.get();
    switch (step.as<PoseStep>()) {
        case Start:
            playWords(tauntMotion(ending), kBlend);
            actWork0 = 1;
            ++step;
            [[fallthrough]];
        case Play:
            // The kinds whose taunt involves riders or a passenger keep their heading.
            if (kind != 0x264 && kind != 0x265 && kind != 0x26a) {
                turnToHero(kPi / 16);
            }
            if (advance()) {
                think2();
                return;
            }
            break;
        case StartNext:
            playWords(3017, kBlend);
            em00WeaponCall(gun, Em00WeaponCall::State7_2);
            ++step;
            [[fallthrough]];
        case Next:
            turnToHero(kPi / 32);
            if (advance()) {
                step = StartLast;
            }
            break;
        case StartLast:
            playWords(3047, 3);
            em00WeaponCall(gun, Em00WeaponCall::State7_8);
            ++step;
            [[fallthrough]];
        case Last:
            turnToHero(kPi / 32);
            if (advance()) {
                step = StartMore;
            }
            break;
        case StartMore:
            playWords(3019, 3);
            em00WeaponCall(gun, Em00WeaponCall::State7_4);
            ++step;
            [[fallthrough]];
        case More:
            turnToHero(kPi / 32);
            if (advance()) {
                think2();
                // Gives weapon2 its ordinary state again after the special ones of the chain. The
                // pointer was taken at the top, so it does not depend on what think2 does to the
                // field.
                em00WeaponCall(gun, Em00WeaponCall::State7);
                return;
            }
            break;
    }
    // Start arms the voice and the first hit window fires it, so a long window or a second one
    // stays silent.
    if (actWork0 != 0 && inWindow(Em00Window::HitA | Em00Window::HitB)) {
        actWork0 = 0;
        voiceCall();
    }
}

// ---- 109, 110: ducking from an alert

void cEm00::duckStart() {
    if (enterStep(PoseStep::Start)) {
        playWords(787, kBlend);
    }
    if (inWindow(Em00Window::Lying)) {
        emState.set(Em00State::HoldVital);
    }
    if (advance()) {
        setAction(Em00Action::DuckHold);
    }
}

void cEm00::duckHold() {
    using enum PoseStep;
    // Tested before the switch, so on the first call it still reads the window of the motion that
    // duckStart left. HoldVital thus has no gap between the two actions.
    if (inWindow(Em00Window::Lying)) {
        emState.set(Em00State::HoldVital);
    }
    switch (step.as<PoseStep>()) {
        case Start:
            playWords(779, kBlend);
            ++step;
            [[fallthrough]];
        case Play:
            // A power-up cuts the hold short, but the rising motion still plays in full.
            if (advance() || powerUpTimer != 0) {
                step = StartNext;
            }
            break;
        case StartNext:
            playWords(781, kBlend);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                setAngerPoint(0, 0);
                think2();
            }
            break;
    }
}

// ---- 111, 112: the block and the dodge, with their counters

void cEm00::faceAttackerSoon() {
    em00WeaponCall(specialWeapon.get(), Em00WeaponCall::State6);
    em00WeaponCall(weapon2.get(), Em00WeaponCall::State7);
    // 0 means no turn at all, so without a target followPoint leaves the heading alone.
    actWork0 = 0;
    if (hasTurnTarget) {
        // A copy, so the enemy turns to where the target was at the start even if turnTarget
        // changes meanwhile.
        destPos = turnTarget;
        actWork0 = 10;
    }
}

// Plays the block with its sparks and sound while turning to the attacker, then counters. Its end
// or the Cancel window, whichever comes first, leads to the follow-up.
void cEm00::block() {
    emState.set(Em00State::NormalRan);
    if (enterStep(PoseStep::Start)) {
        u32 motion = guardRow(kind).block;
        if (kind == 0x218 || kind == 0x246 || kind == 0x279) {
            dropWeapon();
        }
        // Half the blocks of this kind are a strike instead, which needs its attack values set
        // before the collision is set below.
        if (kind == 0x21f && coinFlip()) {
            motion = 3415;
            setAtkParam(20, 26, 55, 0, 240);
        }
        playWords(motion, 1);
        if (motion == 3415 && weapon3) {
            setMotionEffect(static_cast<eEffDataType>(119), static_cast<eEffId>(14), 0, eEspEraseMode::Both,
                            weapon3.get());
        }
        // Not each model need have part 4, and partPos is asked only after the check.
        if (getPart(4)) {
            SetEffectPos(eEffDataType::Enemy, static_cast<eEffId>(17), nullptr, partPos(4));
        }
        Snd.SeCall(eSeBlk::Core, 246, *this);
        if ((kind >= 0x205 && kind <= 0x207) || kind == 0x224) {
            for (cOmWeapon* side : {twinWeapon0.get(), twinWeapon1.get()}) {
                if (side) {
                    side->setModeTimer(20);
                }
            }
        }
        setBodyDamage();
        faceAttackerSoon();
    }
    followPoint(kPi / 8);
    const bool ended = advance();
    if (kind == 0x21f) {
        setAtkCollision();
    }
    if (ended || inWindow(Em00Window::Cancel)) {
        counterHitWait = 30;
        setAngerPoint(0, 0);
        // ckGuardMove is reached one time in four, since && stops at a failed draw. True means
        // that it has already chosen the action, so blockFollowUp must not choose again.
        if (oneIn(4) && ckGuardMove(true)) {
            return;
        }
        blockFollowUp();
    }
}

// Does nothing once the count in actWork0 has run out, so the enemy turns only during the
// beginning of the motion.
void cEm00::followPoint(f32 rate) {
    if (countDown(actWork0)) {
        turnToward(destPos, rate);
    }
}

// With a weapon it strikes. Without one it lunges one time in eight, if the hero is on the same
// floor, and otherwise makes a single attack.
Em00Action cEm00::catchFallback() {
    if (heldWeapon) {
        return Em00Action::WeaponStrike;
    }
    if (oneIn(8) && ckSameFloor()) {
        return Em00Action::CatchLunge;
    }
    return Em00Action::AttackSingle;
}

Em00Action cEm00::attackFallback() const {
    return heldWeapon ? Em00Action::WeaponStrike : Em00Action::AttackSingle;
}

void cEm00::swayAway() {
    setAction(Em00Action::Sway, 0, 1);
}

// The same condition as the lunge in catchFallback, but drawn separately, so one decision may give
// the lunge two chances.
bool cEm00::lungeChance() {
    return !heldWeapon && oneIn(8) && ckSameFloor();
}

// Chooses the counter after a block. Level 5 leans to combos, levels 2 to 4 use them now and then,
// and other levels mostly take the kind's fallback. Each path ends in one chosen action, so the
// draws must stay in their order: each applies only to what the earlier ones left.
void cEm00::blockFollowUp() {
    const s32 level = em00Level();
    const bool midLevel = level >= 2 && level <= 4;
    const bool top = level == 5;
    constexpr KindSet kCatchers{{0x200, 0x204}, {0x213, 0x218}, {0x227, 0x22b}, 0x23a, 0x23b, 0x240, {0x242, 0x244},
                                0x246,          0x247,          0x24a,          0x24b, 0x256, 0x25b, 0x27e};
    // `maySway` is false for callers that have already drawn for the sway.
    auto catcherFollowUp = [&](bool maySway) {
        if (midLevel) {
            if (maySway && oneIn(6)) {
                return swayAway();
            }
            // In the middle levels with sway allowed, 4 of 24 sway, 15 take catchFallback, and the
            // last 5 become a combo or, if lungeChance allows, a lunge.
            if (irand() % 4 != 0) {
                return setAction(catchFallback());
            }
            setAction(lungeChance() ? Em00Action::CatchLunge : Em00Action::AttackCombo);
        } else if (top) {
            if (maySway && oneIn(6)) {
                return swayAway();
            }
            if (lungeChance()) {
                return setAction(Em00Action::CatchLunge);
            }
            setAction(oneIn(6) ? catchFallback() : Em00Action::AttackCombo);
        } else {
            setAction(catchFallback());
        }
    };
    // Clears both waits first, so that they do not hold back the decision that follows.
    auto resetThenThink = [&] {
        atkWait = specialWait = 0;
        thinkOrThink2();
    };
    // These kinds may sway at any level, whereas the shared follow-up allows it only from level 2
    // to 5. The false keeps the sway from being drawn twice.
    if (kind == 0x20c || kind == 0x24f) {
        if (oneIn(6)) {
            return swayAway();
        }
        return catcherFollowUp(false);
    }
    if (kCatchers.has(kind) || Em00Kinds::kGroupW.has(kind)) {
        return catcherFollowUp(true);
    }
    switch (kind) {
        case 0x20b:
            if (oneIn(6)) {
                return swayAway();
            }
            if (midLevel) {
                return setAction(oneIn(4) ? Em00Action::AttackCombo : catchFallback());
            }
            if (top) {
                return setAction(oneIn(6) ? catchFallback() : Em00Action::AttackCombo);
            }
            return setAction(catchFallback());
        case 0x205:
        case 0x206:
        case 0x207:
        case 0x224:
        case 0x209:
        case 0x21f:
            // A combo half the time, a fresh decision a quarter and a sway a quarter.
            if (coinFlip()) {
                return setAction(Em00Action::AttackCombo);
            }
            return coinFlip() ? resetThenThink() : swayAway();
        case 0x208:
            if (specialTimer <= 0 && oneIn(4)) {
                setAction(Em00Action::ShoveAside);
                // Keeps the shove from being drawn again until the timer has run down.
                specialTimer = 300;
                return;
            }
            // The combo needs a carried object that is not in flight. Without one, the choice is
            // an even one between thinking and swaying.
            if (coinFlip() && carryObj && !carryInFlight()) {
                return setAction(Em00Action::AttackCombo);
            }
            return coinFlip() ? resetThenThink() : swayAway();
        case 0x220:
        case 0x222:
            if (oneIn(6)) {
                return setAction(Em00Action::BlinkStep, 0, 1);
            }
            if (midLevel) {
                return setAction(oneIn(4) ? Em00Action::AttackCombo : Em00Action::AttackSingle);
            }
            if (top) {
                return setAction(irand() % 6 != 0 ? Em00Action::AttackCombo : Em00Action::AttackSingle);
            }
            return setAction(Em00Action::AttackSingle);
        case 0x223: return setAction(Em00Action::AttackSingle);
        case 0x250:
        case 0x251:
        case 0x260: {
            if (kind == 0x251 && oneIn(4)) {
                return setAction(Em00Action::HeavyBlow);
            }
            // The condition picks the odds, not the action: one in three at levels 3 to 5, one in
            // eight otherwise.
            if (level >= 3 && level <= 5 ? oneIn(3) : oneIn(8)) {
                return setAction(Em00Action::AttackCombo);
            }
            // 0x260 shares this case but does not get the armour strike.
            if (kind != 0x260 && oneIn(3)) {
                return setAction(Em00Action::ArmourStrike, 0, 1);
            }
            if (oneIn(6)) {
                return swayAway();
            }
            return setAction(catchFallback());
        }
        case 0x275:
        case 0x276: {
            constexpr auto kLaunchBits =
                Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3 | Em00State2::EmptyHanded;
            if (emState2.has(kLaunchBits)) {
                return setAction(Em00Action::AttackSingle);
            }
            return setAction(coinFlip() ? Em00Action::AttackCombo : Em00Action::AttackSingle);
        }
        case 0x278:
        case 0x279:
            if (oneIn(6)) {
                return swayAway();
            }
            if (lungeChance()) {
                return setAction(Em00Action::CatchLunge);
            }
            // Within 3 units the attack starts with sub-step 1; farther away the common fallback
            // decides.
            if (plDist2 < 9) {
                return setAction(Em00Action::AttackSingle, 0, 1);
            }
            return setAction(catchFallback());
        default: return setAction(catchFallback());
    }
}

// Like block, but protected, and with an attack that is live from the first frame on.
void cEm00::dodge() {
    emState.set(Em00State::NormalRan);
    emState2.set(Em00State2::NoGuardBreak);
    if (enterStep(PoseStep::Start)) {
        // These are defaults and must come before startDodge, which replaces the protection and
        // the attack values for some kinds.
        mutekiTimer = 5;
        setAtkParam(20, 0, 55, -1, 0);
        startDodge();
        faceAttackerSoon();
    }
    followPoint(kPi / 8);
    const bool ended = advance();
    setAtkCollision();
    if (ended || inWindow(Em00Window::Cancel)) {
        counterHitWait = 30;
        setAngerPoint(0, 0);
        dodgeFollowUp();
    }
}

void cEm00::startDodge() {
    const s32 level = em00Level();
    // A plain dodge is asked for by a sub-step or comes from a level below 2. The kinds that test
    // it then only evade, without their counter attack.
    const bool plain = subStep != 0 || level < 2;
    // Leaves the protection that dodge has set unless a longer one is given: 5 stays for a motion
    // without a value, 10 replaces it for the others.
    auto dodgeWith = [&](u32 motion, f32 frame, f32 invulnerable = 0, Flags<MotionFlag> flags = {}) {
        playWords(motion, 2, frame, flags);
        if (invulnerable > 0) {
            mutekiTimer = invulnerable;
        }
    };
    switch (kind) {
        case 0x202:
        case 0x203:
        case 0x216: return dodgeWith(235, 2);
        case 0x204:
        case 0x25b:
            if (plain) {
                return dodgeWith(drawFrom({167, 169, 171}), 0);
            }
            if (kind == 0x204) {
                setAtkParam(30, 0, 62, -1, 0);
                return dodgeWith(87, 3, 10);
            }
            // Always mirrored, whatever side he stands on; his own mirroring stays as it was.
            if (coinFlip()) {
                // The two attack sets differ in type, so they are set one by one rather than
                // through setAtkParam.
                setAtkParamA(15, 3, 55, -1, 0);
                setAtkParamB(15, 0, 55, -1, 0);
                return dodgeWith(2883, 0, 10, MotionFlag::Mirror);
            }
            setAtkParam(30, 3, 62, -1, 0);
            return dodgeWith(2886, 0, 10, MotionFlag::Mirror);
        case 0x21f:
            setAtkParam(20, 22, 55, -1, 0);
            dodgeWith(3438, 0, 10);
            if (weapon3) {
                setMotionEffect(static_cast<eEffDataType>(119), static_cast<eEffId>(27), 0, eEspEraseMode::Both,
                                weapon3.get());
            }
            return;
        case 0x242:
        case 0x243:
        case 0x244: return dodgeWith(3492, 3, 10);
        case 0x250:
        case 0x251:
        case 0x260: return dodgeWith(1668, 0);
        case 0x256:
        case 0x27e:
            if (plain) {
                return dodgeWith(drawFrom({2550, 2552, 2554}), 2);
            }
            if (kind == 0x27e && coinFlip()) {
                setAtkParamA(20, 3, 55, -1, 0);
                setAtkParamB(30, 0, 68, -1, 0);
                return dodgeWith(2772, 4, 10);
            }
            setAtkParam(20, 3, 68, -1, 0);
            return dodgeWith(2738, 0, 10);
        case 0x278:
        // The weapon goes before the dodge motion starts.
        case 0x279: dropWeapon(); return dodgeWith(2097, 0);
        default: break;
    }
    // The stronger dodge, 237, needs empty hands, level 3 or more and a lucky draw, so it comes
    // half the time at best.
    if (heldWeapon || (irand() & 1) != 0) {
        return dodgeWith(235, 2);
    }
    return level >= 3 ? dodgeWith(237, 2, 10) : dodgeWith(235, 2);
}

// Like blockFollowUp but simpler: no lunge is drawn, and only 0x256 and 0x27e may sway. The listed
// kinds counter with a combo one time in four at levels 2 to 4, at level 5 without a draw, and
// below that use the plain attack.
void cEm00::dodgeFollowUp() {
    const s32 level = em00Level();
    constexpr KindSet kCounterers{{0x200, 0x204}, 0x20c,          {0x213, 0x217}, {0x227, 0x22b}, 0x23a, 0x23b,
                                  0x240,          {0x242, 0x244}, {0x248, 0x24f}, 0x252,          0x25a, 0x25b};
    if (kCounterers.has(kind) || Em00Kinds::kGroupW.has(kind)) {
        if (level >= 2 && level <= 4) {
            return setAction(oneIn(4) ? Em00Action::AttackCombo : attackFallback());
        }
        return setAction(level == 5 ? Em00Action::AttackCombo : attackFallback());
    }
    switch (kind) {
        case 0x250:
        case 0x251:
        case 0x260:
            return setAction((level >= 3 && level <= 5 ? oneIn(3) : oneIn(8)) ? Em00Action::AttackCombo
                                                                              : attackFallback());
        case 0x256:
        case 0x27e: return coinFlip() ? setAction(Em00Action::AttackCombo) : swayAway();
        case 0x275:
        case 0x276: {
            constexpr auto kLaunchBits =
                Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3 | Em00State2::EmptyHanded;
            // The stance bits force the single attack; without them it is an even chance.
            const bool single = emState2.has(kLaunchBits) || (irand() & 1) == 0;
            return setAction(single ? Em00Action::AttackSingle : Em00Action::AttackCombo);
        }
        default: return setAction(attackFallback());
    }
}

// ---- 113 to 115

void cEm00::bullyCreature() {
    using enum PoseStep;
    g_EmManage.waitA = 10;
    switch (step.as<PoseStep>()) {
        case Start: {
            constexpr f32 kPhases[] = {0, 20, 60};
            if (Em00Kinds::kGroupW.has(kind)) {
                playWords(1290, kBlend);
                // 1 marks a pose that needs motion 1292 to get out of it; bullyWatch reads this to
                // choose between StartNext and leaving at once.
                actWorkS0 = 1;
            } else {
                // Enemies kicking together start at different frames: slot 4 gives 4 % 3 = 1, so
                // frame 20.
                playWords(263, kBlend, kPhases[thinkSlot % 3]);
                actWorkS0 = 0;
            }
            emState.clear(Em00State::Dormant);
            actWork0 = 0;  // the kick is armed
            ++step;
            [[fallthrough]];
        }
        case Play:
            // True means that the action has changed, so the kick test at the bottom must be
            // skipped.
            if (bullyWatch()) {
                return;
            }
            break;
        case StartNext:
            playWords(1292, kBlend);
            ++step;
            [[fallthrough]];
        default:
            if (advance()) {
                if (powerUpTimer > 0 || coinFlip()) {
                    think2();
                } else {
                    setAction(Em00Action::TauntPose);
                }
                return;
            }
            break;
    }
    // actWork0 remembers the window between calls, so each opening of it deals damage once and not
    // on each of its frames.
    if (rises(Em00Window::HitA, actWork0)) {
        g_EmManage.SetEma2DamageNear(*pos);
    }
}

// True when it left the action.
bool cEm00::bullyWatch() {
    // advance must stand first: it moves the motion on each call, and the search for the bystander
    // runs only when the motion has ended.
    if (advance() && !g_EmManage.SearchEma2(*pos, 4.0f)) {
        setAction(Em00Action::WatchWait);
        return true;
    }
    auto chanceWake = [&] {
        emState.clear(Em00State::Dormant);
        coinFlip() ? setAction(Em00Action::TauntPose) : think2();
        return true;
    };
    auto wake = [&] {
        emState.clear(Em00State::Dormant);
        if (actWorkS0 != 0) {
            // Returns false because the enemy stays in this action; bullyCreature goes on with
            // StartNext at the next call.
            step = PoseStep::StartNext;
            return false;
        }
        return chanceWake();
    };
    // With a sub-step set, the hero's approach and alarms nearby are ignored, and only a goto or a
    // power-up breaks the scene off.
    if (subStep == 0) {
        const bool mine = isMyFrame();
        if (mine && plDist2 < 64) {
            searchPath(heroPos());
            emState2.set(Em00State2::RouteFound, getPathPos(&pathPos));
            if (pathLength < 8) {
                return chanceWake();
            }
        }
        // The searches among other enemies run on the enemy's own frames, but the hero within 3
        // units is noticed on any frame.
        const bool alarm = mine && (g_EmManage.CkDamageEmNear(*pos, 4.0f) || g_EmManage.CkEm00Near(this, *pos, 3.0f));
        if (plDist2 < 9 || alarm) {
            return wake();
        }
    }
    if (gotoTimer > 0 || powerUpTimer >= 1) {
        emState.clear(Em00State::Dormant);
        if (actWorkS0 != 0) {
            step = PoseStep::StartNext;
            return false;
        }
        // An order or a power-up leaves no room for the chance taunt.
        think2();
        return true;
    }
    return false;
}

void cEm00::entrance() {
    if (enterStep(PoseStep::Start)) {
        if (Sys.currentRoom == 0x102) {
            dropItem = 0x3d1;
        }
        mutekiTimer = 3;
        emState.set(Em00State::Active);
        // The motion before leaves its face-up bit; it picks the other entrance.
        const bool other = inWindow(Em00Window::FaceUp);
        u32 motion = other ? 218 : 216;
        for (const EntranceRow& row : kEntranceRows) {
            if (row.kinds.has(kind)) {
                motion = other ? row.alternative : row.entrance;
                // Rows with 707 have two alternatives, 705 and 709, drawn evenly; 0x260 gets 705
                // only.
                if (other && row.entrance == 707) {
                    motion = kind == 0x260 ? 705u : (coinFlip() ? 705u : 709u);
                }
                break;
            }
        }
        playWords(motion, 0);
        // This kind enters carrying an object, which it drops when the HitA window opens.
        if (kind == 0x20f) {
            createThrowObj(0);
        }
    }
    if (kind == 0x20f && inWindow(Em00Window::HitA)) {
        dropThrowObj(0, false);
    }
    setAtkCollision();
    if (advance()) {
        think2();
    }
}

void cEm00::pickUpWeapon() {
    if (enterStep(PoseStep::Start)) {
        playWords(290, 3);
    }
    // Tried on each frame of the window until a weapon is held, so a weapon that comes into reach
    // late is still taken. With none in reach, the motion plays out empty-handed.
    if (!heldWeapon && inWindow(Em00Window::HitA)) {
        if (cOmWeapon* weapon = weaponInReach()) {
            setWeaponHand(weapon, weapon->objId);
        }
    }
    if (advance()) {
        think2();
    }
}

// Null when no weapon lies within 1.5.
cOmWeapon* cEm00::weaponInReach() const {
    return SearchGetWeapon(*pos, false, 1.5f);
}

// Plays four motions in a row, with an even step to start each one and an odd step to run it. Step
// 4 gives phase 2, starts 2855 and becomes 5, which keeps phase 2 until the motion ends; step 6
// then starts the last.
void cEm00::pairedSequence() {
    constexpr u32 kMotions[] = {2851, 2853, 2855, 2857};
    g_CollSolidManage.SetActive(this, false);
    mutekiTimer = 3;
    // Capping at 7 keeps the phase within the four motions.
    const u8 phase = static_cast<u8>(std::min<u8>(step.number(), 7) / 2);
    if (step.number() % 2 == 0) {
        playWords(kMotions[phase], 0);
        if (phase == 3) {
            actWorkS3 = 15;
        }
        ++step;
    }
    if (!advance()) {
        return;
    }
    if (phase == 3) {
        setAction(Em00Action::EndPose);
    } else {
        // Makes the step even again, so the next call starts the following motion.
        ++step;
    }
}
