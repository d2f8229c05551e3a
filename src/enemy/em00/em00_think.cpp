// The brain: what he does next when an action reaches a decision point.
#include "collision/level/level_query.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "core/sys.h"
#include "effect/effect.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em63.h"
#include "enemy/rider/em66.h"
#include "enemy/rider/em6b.h"
#include "object/math/steering.h"
#include "player/carry.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_item.h"
#include "roomobj/om_weapon.h"
#include "roomobj/scenery/fire_source.h"
#include "scenario/progress/core_save.h"
#include "scenario/trigger/trigger_manager.h"

namespace {

using namespace Em00Kinds;
using A = Em00Action;

// The chances of the brain, each a fresh draw.
bool oneIn2() {
    return (irand() & 1) != 0;
}
bool oneIn4() {
    return (irand() & 3) == 0;
}
bool oneIn8() {
    return (irand() & 7) == 0;
}
// The divisor must not be zero.
bool oneIn(u32 n) {
    return irand() % n == 0;
}
bool oneIn3() {
    return oneIn(3);
}
// Tests for a remainder of 3, so draws 3, 8 and 13 succeed. The odds are still one in five.
bool oneIn5() {
    return irand() % 5 == 3;
}
bool oneIn6() {
    return oneIn(6);
}
bool oneIn12() {
    return oneIn(12);
}

// Level 0 is raised to 1, so the five-entry tables can be indexed by level minus one. The
// six-entry tables further down take the raw level and have their own entry for 0.
s32 level() {
    return std::max(CoreSave.getGameLevel(), 1);
}

// By game level 1 to 5.
f32 byLevel(const std::array<f32, 5>& degrees) {
    // Turns degrees into radians, the unit of the angles it is compared with. At level 3 the
    // attack cone yields entry 2, which is 70 degrees.
    return base::radians(degrees[static_cast<u32>(std::min(level(), 5) - 1)]);
}

// Compared with an absolute turn, so the angle counts to each side: 30 at level 1 is a 60 degree
// wedge in front of him, and 135 at level 5 leaves only his back uncovered.
constexpr std::array<f32, 5> kAttackCone{30, 60, 70, 90, 135};
// Measured against plViewAngleAbs and not against his own facing. Outside it, think() holds him
// back until unseenTimer has run out.
constexpr std::array<f32, 5> kViewCone{60, 90, 135, 135, 180};
// The narrower test on the same view angle, used mostly before a heavy attack.
constexpr std::array<f32, 5> kCloseCone{30, 45, 60, 60, 90};

constexpr KindSet kBehindTurners{{0x209, 0x20e}, 0x218, 0x21c, 0x225, {0x22c, 0x22f}, {0x245, 0x247},
                                 0x24d,          0x24f, 0x252, 0x25a, 0x278,          0x279};
constexpr KindSet kFleeOnce{0x202, 0x203, 0x216, {0x21a, 0x21e}, {0x22c, 0x22f}, 0x248, 0x24c, 0x25a};
constexpr KindSet kWeaponLovers{{0x227, 0x22f}, 0x23a, 0x24a, 0x24b, 0x25a};
// Read by ckGuardMove alone, where these kinds answer a close hero with StrikeA. The Sway action
// is decided by swayType instead.
constexpr KindSet kSwayers{{0x209, 0x20d}, 0x218, 0x222, 0x223, {0x245, 0x247}, {0x24f, 0x252}, 0x256,
                           0x260,          0x275, 0x276, 0x278, 0x279,          0x27e};
constexpr KindSet kWeaponSeekers{{0x200, 0x203}, 0x216, {0x227, 0x22b}, 0x23a, 0x240, 0x24a, 0x24b};
constexpr KindSet kFleeToAlert{{0x20a, 0x20e}, 0x218, {0x245, 0x247}, {0x24f, 0x251}, 0x278, 0x279};
constexpr KindSet kNeverFlee{{0x220, 0x223}, 0x26a};
// ckSameFloor refuses these kinds whatever the heights are, so tryGrab never succeeds for them.
constexpr KindSet kNoSameFloor{0x20b, 0x221, 0x242};
// ckBackSpace is false for these without casting a line, so a Sway that asks for room behind is
// never chosen.
constexpr KindSet kNoBackSpace{{0x220, 0x222}};

constexpr eEffDataType kEnemyEffects{0x58};
constexpr eEffId kFuseEffect = 0xb1;
constexpr RoomId kFireRoom = 0x204;
constexpr eObjId kTorch = 0x3b7;
constexpr s32 kFuseEffectKey = 11;

}  // namespace

// Works down a ladder in which the first rung to claim the turn ends it. Forced moves and errands
// come first and run even without a hero; then the hero's state, his own special states, the waits
// that hold back attacks, and last the attack by distance. False means that no new action was
// picked. Moving a rung changes which behaviour wins.
bool cEm00::think() {
    pl00* hero = Getplayer();
    if (kind == 0x279) {
        dropWeapon();
    }
    // Tested first of the decisions, so a walk under way is taken up again before any attack or
    // errand can replace it.
    if (gotoTimer > 0) {
        setAction(A::GotoPoint);
        return true;
    }
    if (ckCallFriend() || callTimer > 0) {
        setAction(A::CallFriends);
        return true;
    }
    // Evaluated left to right, and each one that returns true has set its own action. Later ones
    // are then not called, so a fire or a shared wait is not claimed by an enemy who is already
    // busy.
    if (ckEm1cPairAct() || ckAlertFlee() || ckFireLight() || ckReturnKeepPos() || ckGotoEma2()) {
        return true;
    }
    if (fuseTimer > 0) {
        setAction(A::FuseRun);
        return true;
    }
    // Everything below may use the hero without a null test; the rungs above must do their own.
    if (!hero || hero->vital <= 0) {
        return false;
    }
    // Distances named plDist2 are squares, which saves a root: 2.25 here is 1.5 units. Within that
    // he steps back, otherwise he strikes the pose.
    if (g_EmManage.CkPlSorry()) {
        if (kind == EmId::FinalBoss) {
            return false;
        }
        plDist2 < 2.25f ? setAction(A::StepBack, 0, 1) : setAction(A::EndPose);
        return true;
    }
    // The flag makes this pose happen once per enemy, however long the hero keeps the weapon in
    // hand within 4 units.
    if (kind != EmId::FinalBoss && hero->heldWeapon && hero->heldWeapon->objId == 0x380 && plDist2 < 16 &&
        !emState2.has(Em00State2::SorryDone)) {
        emState2.set(Em00State2::SorryDone);
        setAction(A::EndPose, 0, 1);
        return true;
    }
    // Stands above the stun and the attacks, so none of them begins while this holds.
    if (g_EmManage.CkPlCatched()) {
        return false;
    }
    if (isStun()) {
        setStun();
        return true;
    }
    // Height is left out of the distance, so an object coming down from above counts as near once
    // it is within 0.8 units on the ground plane.
    if ((kind == 0x208 || kind == 0x22f) && carryInFlight() && kelVu0MagnitudeSqXZ(*carryObj->pos, *pos) < 0.64f) {
        setAction(A::ThrowAndCatch, 4);
        return true;
    }
    if (kind == 0x278 && searchPickItem()) {
        setAction(A::EatItem);
        return true;
    }
    // Without running armour time he puts the armour on again before anything else is considered;
    // only after that is an escape from the hero tried.
    if (kind == EmId::Armoured) {
        if (armorTimer <= 0) {
            setAction(A::ArmorUp);
            mutekiTimer = 3;
            return true;
        }
        if (setGotoEm11Escape()) {
            return true;
        }
    }
    if ((kind == 0x256 || kind == 0x27e) && appearVariant != 4 && ckRage()) {
        return true;
    }
    // All of these must hold: half his life or less, no rider left, not already in the form, and
    // the form's timer run out.
    if (kind == EmId::BossC && vital <= vitalMax / 2 && !rider66 && !emState2.has(Em00State2::ArmouredForm) &&
        formTimer <= 0) {
        setAction(A::ArmorForm);
        return true;
    }
    if (ckKeepDist()) {
        return true;
    }
    // The weapon search is limited to one frame in eight, and the slot spreads the enemies over
    // those frames. Slot 10 has low bits 2, so it searches on frames 2, 10, 18 and so on.
    if (plDist2 < 25 && (Sys.frameCount & 7) == (thinkSlot & 7) && ckGotoWeapon()) {
        return true;
    }
    if (emState.has(Em00State::Active) && plDist2 < 49 && g_EmManage.CkPlBombHit()) {
        setAction(A::EndPose);
        return true;
    }
    if (kind == EmId::Indestructible && specialTimer > 0) {
        return false;
    }
    // The gate in front of all normal attacks. His own wait comes from setAngerPoint, and so does
    // the group's, which is ignored while powerUpTimer is running. MayAttack is the result of the
    // last sight test.
    if (atkHitFlag || atkWait != 0 || g_EmManage.slotWait > 0 || (powerUpTimer == 0 && g_EmManage.groupWait > 0) ||
        !emState.has(Em00State::MayAttack)) {
        return false;
    }
    // More than 1.5 units above or below him the hero is out of reach for all but the final boss.
    if (kind != EmId::FinalBoss && std::fabs(hero->pos->y - pos->y) > 1.5f) {
        return false;
    }
    // The turn attacks and the guard moves must be asked before the attack cone below, because
    // that cone rejects a hero at the side or back, which is just when they apply.
    const f32 facing = std::fabs(Turn_dest(*pos, rot.y, plTargetPos, kPi));
    if (ckTurnBehind(facing)) {
        return true;
    }
    if (ckGuardMove(false)) {
        return true;
    }
    if (kind != EmId::FinalBoss && facing > byLevel(kAttackCone)) {
        return false;
    }
    if (!kViewExempt.has(kind)) {
        // While the view angle is inside the cone the timer is refilled; outside it runs down by
        // playSpeed and he holds back until it reaches zero. It counts only on turns that get this
        // far, so it is no plain frame clock. Once spent, it stays spent until the angle is inside
        // again.
        if (plViewAngleAbs <= byLevel(kViewCone)) {
            unseenTimer = level() < 3 ? 600 : 300;
        } else {
            // With this language and a level below 3 he never attacks from outside the view cone,
            // and the timer is not run down either.
            if (Sys.language == Language::Japanese && level() < 3) {
                return false;
            }
            unseenTimer -= playSpeed;
            if (unseenTimer > 0) {
                return false;
            }
        }
    }
    // An armed enemy decides here and never reaches the close and far choices. Within 4.5 units
    // the combo is drawn, one in two for the weapon lovers and one in eight for the rest. A failed
    // draw still ends in a WeaponStrike if the hero is within 3 units.
    if (heldWeapon) {
        if (plDist2 < 20.25f && (kWeaponLovers.has(kind) ? oneIn2() : oneIn8())) {
            startWithWaits(A::AttackCombo);
            return true;
        }
        if (plDist2 < 9) {
            startWithWaits(A::WeaponStrike);
            return true;
        }
        return false;
    }
    // A last resort taken once per life of the flag: under a third of his life, the hero between 4
    // and 8 units away and no comrade found within 8 units of him.
    if (kFleeOnce.has(kind) && !emState.has(Em00State::FledOnce) && powerUpTimer <= 0 && vital < vitalMax / 3 &&
        plDist2 > 16 && plDist2 < 64 && !g_EmManage.SearchTarget(*pos, rot.y, 8, kPi, this, SearchMode::Visible)) {
        emState.set(Em00State::FledOnce);
        setAction(A::RushAttack);
        setAngerPoint(0, 30);
        specialWait = 300;
        return true;
    }
    // Three answers are possible. True and false are both final, and only an empty result lets the
    // far choice run, so a close chooser can return false to forbid a ranged move.
    if (const std::optional<bool> close = chooseClose()) {
        return *close;
    }
    // Holds back the far moves only. The choosers set it to 300 or so after a special move and to
    // 30 after a failed draw, which keeps that draw from being repeated turn after turn.
    if (specialWait != 0) {
        return false;
    }
    return chooseFar();
}

// Counts the living only, and does not leave out the caller: an enemy whose own kind is in the set
// is part of the total that is compared with a limit.
s32 CountLiveKinds(const KindSet& kinds) {
    s32 count = 0;
    for (const cEmBase& enemy : g_EmManage.enemies()) {
        count += kinds.has(enemy.kind) && enemy.vital > 0 ? 1 : 0;
    }
    return count;
}

// Not a pure test: during the hero's provoking act the answer is drawn anew on each call, so ask
// once and keep the result. A hero who is down always counts as open.
bool cEm00::heroOpen() const {
    const pl00* hero = Getplayer();
    return hero && (hero->ckDamageDown() || (hero->ckProvokeAct() && oneIn2()));
}

// Starts an attack and makes him and the group pause after it: at level 2 he waits 50 and the
// group 15, at level 5 nobody waits. Choices that call setAction directly leave both waits alone
// and can be followed up sooner.
void cEm00::startWithWaits(Em00Action next, u8 newSubStep) {
    setAction(next, 0, newSubStep);
    setAngerPoint(100, 30);
}

// The draw is made by the caller before the floor is tested. False changes nothing, so the caller
// goes on to its next attack; writing two calls in a row gives two separate chances.
bool cEm00::tryGrab(bool draw) {
    if (draw && ckSameFloor()) {
        startWithWaits(A::CatchLunge);
        return true;
    }
    return false;
}

// Switches the rage on and off again. True means that RageStart or RageEnd was set on this call;
// during the rage itself it returns false, so the ordinary choices go on.
bool cEm00::ckRage() {
    if (!emState2.has(Em00State2::Rage)) {
        // With heat mode on and the hero within 4 units, the start is put off, not cancelled; the
        // next turn asks again.
        const bool heroClose = g_HeatSys.heatMode && plDist2 < 16;
        // Kind 0x27e needs no loss of life first; the other kind waits for half.
        if (rageWait <= 0 && (vital <= vitalMax / 2 || kind == 0x27e) && !heroClose) {
            emState2.set(Em00State2::Rage);
            emState.set(Em00State::HitThrough);
            rageWait = 0;
            rageTimer = 450;
            setAction(A::RageStart);
            return true;
        }
        return false;
    }
    if (rageTimer > 0) {
        return false;
    }
    // The pause before the next rage, by raw level from 0 to 5: 1200 at level 2 and 600 at level
    // 5. The clamp below keeps the index inside the six entries.
    constexpr f32 kRageWaits[] = {1500, 1500, 1200, 900, 900, 600};
    emState.set(Em00State::HitThrough);
    emState2.clear(Em00State2::Rage);
    rageWait = kRageWaits[std::clamp(CoreSave.getGameLevel(), 0, 5)];
    rageTimer = 0;
    setAction(A::RageEnd);
    return true;
}

// Expects the absolute turn to the hero in radians. The first test takes a hero more than 135
// degrees round and closer than 2.5 units; the two bosses after it react from 30 degrees on.
bool cEm00::ckTurnBehind(f32 facing) {
    const bool turns = kBehindTurners.has(kind) && (kind != EmId::Splitter || !emState2.has(Em00State2::Special));
    if (turns && facing > 2.3561945f && plDist2 < 6.25f) {
        setAction(A::TurnBackAttack);
        return true;
    }
    constexpr f32 kThirty = 0.5235988f;
    if (kind == EmId::BossB && specialTimer <= 0 && facing > kThirty && plDist2 < 25) {
        // Three in four he turns with a blow; else the strike only when his gunner is not ready.
        const cEm63* rider = rider63;
        // The null test must stand before the flag test. When the draw succeeds but the rider is
        // absent or has its flag set, the choice falls back to TurnBackAttack.
        const bool strike = oneIn4() && rider && !rider->ckFlagBit0();
        setAction(strike ? A::StrikeA : A::TurnBackAttack);
        return true;
    }
    if (kind == EmId::BossC && specialTimer <= 0 && facing > kThirty) {
        // The plain form reacts within 5 units, the armoured one within 3.5 and with HitThrough
        // set before the leap. At a distance of 4 the armoured boss therefore does not turn on the
        // hero here.
        if (!emState2.has(Em00State2::ArmouredForm) && plDist2 < 25) {
            setAction(oneIn4() ? A::LeapOverHero : A::TurnBackAttack);
            return true;
        }
        if (emState2.has(Em00State2::ArmouredForm) && plDist2 < 12.25f) {
            emState.set(Em00State::HitThrough);
            setAction(A::ArmoredLeap);
            return true;
        }
    }
    return false;
}

// Picks the attack for a hero in reach, by kind. The cases test in order and make a new draw at
// each step, so a later option only gets what the earlier ones leave over. An empty result means
// out of reach and passes the turn to chooseFar.
std::optional<bool> cEm00::chooseClose() {
    const bool high = level() >= 2;
    // The first limit holds from level 2 up, the second at level 1. A pair of 9 and 4 means 3
    // units, but only 2 at the lowest level.
    const auto inRange = [&](f32 r, f32 s) { return plDist2 < (high ? r : s); };
    // Both ends are open: a square of exactly 9 is neither within a limit of 9 nor between 9 and
    // 16.
    const auto between = [&](f32 near2, f32 far2) { return plDist2 > near2 && plDist2 < far2; };
    const bool inCone = plViewAngleAbs <= byLevel(kCloseCone);
    const pl00* hero = Getplayer();
    // Refuses at level 1 and outside the close cone. A wait of 0 leaves specialWait untouched, so
    // that form of the attack does not delay the next far move.
    const auto heavyStart = [&](f32 near2, f32 far2, s32 wait) {
        if (high && inCone && between(near2, far2)) {
            setAction(A::AttackHeavy);
            if (wait > 0) {
                specialWait = wait;
            }
            return true;
        }
        return false;
    };
    const auto comboOr = [&](bool combo) { startWithWaits(combo ? A::AttackCombo : A::AttackSingle); };
    switch (kind) {
        case 0x200:
        case 0x201:
        case 0x204:
        case 0x214:
        case 0x215:
        case 0x227:
        case 0x228:
        case 0x22b:
        case 0x23a:
        case 0x23b:
        case 0x240:
        case 0x24a: return chooseCommonClose();
        case 0x202:
        case 0x203:
        case 0x216:
        case 0x229:
        case 0x22a:
        case 0x24b: {
            if (tryThrowSand()) {
                return true;
            }
            if (!inRange(9, 4)) {
                // The three kinds named here have a second band from 3 to 4 units; the others of
                // this case leave that distance to chooseFar.
                if (KindSet{0x229, 0x22a, 0x24b}.has(kind) && heavyStart(9, 16, 0)) {
                    return true;
                }
                return std::nullopt;
            }
            if (tryGrab(oneIn8())) {
                return true;
            }
            // The kind is tested before the draw, so the other three kinds always use the single
            // attack.
            comboOr(KindSet{0x229, 0x22a, 0x24b}.has(kind) && oneIn2());
            return true;
        }
        case 0x205:
        case 0x207:
        case 0x208:
        case 0x224: {
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            // The timer keeps this shove from coming again at once; while it is above zero the
            // kind fights like the others of this case.
            if (kind == 0x208 && specialTimer <= 0 && oneIn4()) {
                setAction(A::ShoveAside);
                specialTimer = 300;
                return true;
            }
            if (oneIn4()) {
                setAction(A::Sway, 0, 1);
                return true;
            }
            // While his object is still in the air the double strike is certain; otherwise it is
            // an even draw with the single attack.
            if (carryObj && carryInFlight()) {
                startWithWaits(A::DoubleStrike);
                return true;
            }
            startWithWaits(oneIn2() ? A::DoubleStrike : A::AttackSingle);
            return true;
        }
        case 0x206:
            if (!inRange(16, 12.25f)) {
                return std::nullopt;
            }
            startWithWaits(A::AttackSingle);
            return true;
        case 0x209:
        case 0x21f:
            if (!inRange(20.25f, 16)) {
                return std::nullopt;
            }
            comboOr(!(kind == 0x21f && emState2.has(Em00State2::Special)) && oneIn2());
            return true;
        case 0x20a:
        case 0x245:
        case 0x20c:
        case 0x24f:
            if (!inRange(6.25f, 4)) {
                if ((kind == 0x20c || kind == 0x24f) && heavyStart(9, 16, 0)) {
                    return true;
                }
                return std::nullopt;
            }
            if (!tryGrab(oneIn8())) {
                startWithWaits(A::AttackSingle);
            }
            return true;
        case 0x20b:
            if (plDist2 >= 6.25f) {
                return std::nullopt;
            }
            // At level 1 the draw is not even made, and the single attack always follows.
            comboOr(high && oneIn4());
            return true;
        case 0x20d:
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            if (tryGrab(oneIn8())) {
                return true;
            }
            if (oneIn8()) {
                setAction(A::RepeatThrow);
                return true;
            }
            startWithWaits(A::AttackSingle);
            return true;
        case 0x20e:
            if (inRange(6.25f, 4)) {
                startWithWaits(oneIn2() ? A::CounterStance : A::AttackSingle);
                return true;
            }
            if (between(9, 16) && !g_EmManage.CkWaitB()) {
                // The shared wait is taken before the cone is tested, so others who ask CkWaitB
                // hold back even if this enemy then finds the angle too wide and does nothing.
                g_EmManage.waitB = 150;
                if (inCone) {
                    setAction(oneIn2() || !high ? A::ThrowShot : A::AttackHeavy);
                    return true;
                }
            }
            return std::nullopt;
        case 0x20f:
            if (plDist2 >= 20.25f) {
                return std::nullopt;
            }
            if (shotWait <= 0 && oneIn2()) {
                oneIn2() ? setAction(A::Sway, 0, 1) : setAction(A::ThrowFuseObj);
                return true;
            }
            // Past this point he is between 2.5 and 4.5 units away, where the plain attack no
            // longer serves and only a lunge on the same floor is left.
            if (plDist2 <= 6.25f) {
                oneIn2() ? setAction(A::Sway, 0, 1) : setAction(A::AttackSingle);
                return true;
            }
            if (ckSameFloor()) {
                setAction(oneIn2() ? A::LeapGrab : A::CatchLunge);
                return true;
            }
            return std::nullopt;
        case 0x210:
        case 0x226:
            if (plDist2 >= 16) {
                return std::nullopt;
            }
            if (!oneIn2()) {
                setAction(A::AttackSingle);
            }
            return true;
        case 0x211:
            // Both limits must allow the call: fewer than two helpers set and fewer than ten items
            // in the room. Otherwise, within 4 units, he looks for a clear spot in front of the
            // hero and takes the Sway only if all three candidates are blocked.
            if (countSetEm() < 2 && getItemNumInRoom() < 10) {
                setAction(A::CallHelpers);
                return true;
            }
            if (plDist2 < 16) {
                if (!setGotoSide(6.0f)) {
                    setAction(A::Sway, 0, 1);
                }
                return true;
            }
            return std::nullopt;
        case 0x213:
        case 0x217:
            if (tryThrowSand()) {
                return true;
            }
            // tryPairAttack must stay last in this condition, since it starts the attack itself
            // when it finds a partner.
            if (high && specialWait == 0 && between(9, 25) && tryPairAttack()) {
                return true;
            }
            if (!inRange(9, 4)) {
                return std::nullopt;
            }
            if (tryGrab(oneIn8())) {
                return true;
            }
            // Together with the draw below, kind 0x213 uses the combo three times in four, a half
            // plus half of the rest, and kind 0x217 one time in two.
            if (oneIn2()) {
                startWithWaits(A::AttackCombo);
                return true;
            }
            comboOr(kind == 0x213 && oneIn2());
            return true;
        case 0x218:
        case 0x246:
            // Near the edge the level matters: a square of 8 is in reach from level 2 up, but at
            // level 1 it misses both this limit of 6.25 and the band that begins at 9, so nothing
            // is chosen here.
            if (!inRange(9, 6.25f)) {
                if (between(9, 16)) {
                    setAction(inCone && oneIn2() ? A::AttackHeavy : A::AttackCombo);
                    return true;
                }
                return std::nullopt;
            }
            if (tryGrab(oneIn8() || heroOpen())) {
                return true;
            }
            comboOr(oneIn2());
            return true;
        case 0x21a:
        case 0x21b:
        case 0x21d:
        case 0x21e:
        case 0x22c:
        case 0x22d:
        case 0x22e:
        case 0x22f:
        case 0x248:
        case 0x249:
        case 0x24c:
        case 0x24e:
        case 0x25a: {
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            if ((KindSet{{0x22c, 0x22f}, 0x25a}.has(kind)) && oneIn2()) {
                startWithWaits(A::AttackCombo);
                return true;
            }
            // A draw for the grab that fails on the floor test turns into the single attack; no
            // new draw is made.
            const bool grab = oneIn8() || heroOpen();
            startWithWaits(grab && ckSameFloor() ? A::CatchLunge : A::AttackSingle);
            return true;
        }
        case 0x21c:
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            if (oneIn4()) {
                startWithWaits(A::AttackCombo);
            } else if (!specialWeapon) {
                // Without his special weapon he has no lunge to draw; with it, one in three of the
                // remaining cases is a lunge.
                startWithWaits(A::AttackSingle);
            } else {
                startWithWaits(oneIn3() ? A::CatchLunge : A::AttackSingle);
            }
            return true;
        case 0x220:
        case 0x222:
            if (plDist2 >= 9) {
                return std::nullopt;
            }
            comboOr(high && oneIn5());
            return true;
        case 0x221:
            if (plDist2 >= 9) {
                return std::nullopt;
            }
            startWithWaits(A::AttackSingle);
            return true;
        case 0x223: {
            // The weapon widens his reach from 1.5 to 3 units and opens the band from 3 to 4,
            // where the volley, limited by specialWait, shares the turns with the heavy attack.
            const bool armed = weapon36d != nullptr;
            if (plDist2 >= (armed ? 9 : 2.25f)) {
                if (armed && between(9, 16)) {
                    if (oneIn2() && specialWait < 1) {
                        specialWait = 300;
                        setAction(A::ShotVolley);
                    } else {
                        setAction(A::AttackHeavy);
                    }
                    return true;
                }
                return std::nullopt;
            }
            // On the same floor an unarmed one gets two draws for the lunge, this one and the one
            // below: 1/3 plus 2/3 of 1/3 is 5/9. An armed one who fails here always uses the
            // combo.
            if (oneIn3() && ckSameFloor()) {
                setAction(A::CatchLunge);
                return true;
            }
            if (armed) {
                startWithWaits(A::AttackCombo);
                return true;
            }
            if (tryGrab(oneIn3())) {
                return true;
            }
            comboOr(oneIn2());
            return true;
        }
        case 0x225:
        case 0x24d:
            if (!inRange(6.25f, 4)) {
                if (kind == 0x225 && heavyStart(9, 16, 0)) {
                    return true;
                }
                return std::nullopt;
            }
            comboOr(oneIn2());
            return true;
        case 0x241:
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            // Unlike heroOpen, this counts only the provoking act and gives no extra chance for a
            // hero who is down.
            if (tryGrab(oneIn4() || (hero && hero->ckProvokeAct() && oneIn2()))) {
                return true;
            }
            comboOr(oneIn2());
            return true;
        case 0x242:
        case 0x243:
        case 0x244:
            if (!inRange(9, 6.25f)) {
                return std::nullopt;
            }
            // Kinds 0x243 and 0x244 draw again further down, in all 1/12 plus 11/12 of 1/4, or
            // 5/16. Kind 0x242 never grabs, because ckSameFloor turns it away.
            if (tryGrab(oneIn12())) {
                return true;
            }
            if (kind == 0x242) {
                startWithWaits(A::AttackSingle);
                return true;
            }
            if (tryGrab(oneIn4())) {
                return true;
            }
            comboOr(oneIn2());
            return true;
        case 0x247:
            if (!inRange(12.25f, 9)) {
                return std::nullopt;
            }
            if (tryGrab(oneIn4())) {
                return true;
            }
            // From 3 units out to the limit of 3.5 the combo is certain, and only closer in is it
            // a draw.
            comboOr(oneIn2() || plDist2 > 9);
            return true;
        case 0x250:
        case 0x251:
            if (plDist2 >= 9) {
                return std::nullopt;
            }
            // The two draws together make one in six.
            if (oneIn3() && specialWait == 0 && oneIn2()) {
                // Kind 0x251 mostly prefers the heavy blow, which sets no waits and may come again
                // soon. The shove, the only choice for kind 0x250, closes this branch until its
                // 300 have run down.
                if (kind == 0x251 && (irand() & 3) != 0) {
                    setAction(A::HeavyBlow);
                } else {
                    startWithWaits(A::ArmourShove);
                    specialWait = 300;
                }
                return true;
            }
            if (tryGrab(oneIn8() || heroOpen())) {
                return true;
            }
            comboOr(oneIn3());
            return true;
        case 0x252:
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            // This chooser always settles on an attack, so the hero being in reach means the turn
            // is used.
            return chooseGunnerClose();
        case 0x256:
        case 0x27e:
            if (!inRange(6.25f, 4)) {
                if (between(9, 16)) {
                    setAction(oneIn4() ? A::AttackCombo : A::AttackHeavy);
                    return true;
                }
                return std::nullopt;
            }
            if (tryGrab(oneIn4() || heroOpen())) {
                return true;
            }
            comboOr(oneIn2());
            return true;
        case 0x25b:
            if (heavyStart(9, 16, 300)) {
                return true;
            }
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            comboOr(oneIn4());
            return true;
        case 0x260:
            if (plDist2 >= 20.25f) {
                return std::nullopt;
            }
            // In all, one in five is the combo, 4 in 25 the heavy blow and 16 in 25 the single
            // attack, because the second draw sees only what the first leaves.
            if (oneIn5()) {
                startWithWaits(A::AttackCombo);
            } else {
                startWithWaits(oneIn5() ? A::HeavyBlow : A::AttackSingle);
            }
            return true;
        case EmId::BossB:
            if (specialTimer > 0 || plDist2 >= 16) {
                return std::nullopt;
            }
            if (oneIn3() && ckSameFloor()) {
                setAction(A::CatchLunge);
                return true;
            }
            setAction(A::AttackSingle);
            return true;
        case EmId::BossC:
            if (specialTimer > 0 || plDist2 >= 9) {
                return std::nullopt;
            }
            // The plain form makes 1/4 shot patterns, 3/20 leaps and 3/5 single attacks. Only the
            // armoured form below tries a grab.
            if (!emState2.has(Em00State2::ArmouredForm)) {
                if (oneIn4()) {
                    setAction(A::ShotPattern);
                } else {
                    setAction(oneIn5() ? A::LeapOverHero : A::AttackSingle);
                }
                return true;
            }
            if (tryGrab(oneIn4())) {
                return true;
            }
            setAction(oneIn4() ? A::ShotPattern : A::AttackSingle);
            return true;
        case EmId::FinalBoss: return chooseRingClose();
        case 0x270:
        case 0x271:
        case 0x272:
        case 0x273:
        case 0x274: return choosePartnerClose();
        case 0x275:
        case 0x276: return chooseLauncherClose();
        case 0x278:
            if (!inRange(9, 6.25f)) {
                if (between(9, 16)) {
                    // In this outer band the draw is one in six for the lunge, and the heavy
                    // attack takes the rest, including a lunge refused for height.
                    if (!tryGrab(oneIn6())) {
                        setAction(A::AttackHeavy);
                    }
                    return true;
                }
                return std::nullopt;
            }
            startWithWaits((oneIn3() || heroOpen()) && ckSameFloor() ? A::CatchLunge : A::AttackSingle);
            return true;
        case 0x279:
            if (!inRange(9, 6.25f)) {
                if (between(9, 20.25f)) {
                    if (!tryGrab(oneIn6())) {
                        setAction(A::AttackHeavy);
                    }
                    return true;
                }
                return std::nullopt;
            }
            if (tryGrab(oneIn6() || heroOpen())) {
                return true;
            }
            if (oneIn3()) {
                startWithWaits(A::WeaponSwap);
                return true;
            }
            comboOr(oneIn2());
            return true;
        default:
            // Kinds without a case of their own know just the single attack.
            if (!inRange(6.25f, 4)) {
                return std::nullopt;
            }
            startWithWaits(A::AttackSingle);
            return true;
    }
}

// The common fighters, with the notes of the two pairs that work together.
std::optional<bool> cEm00::chooseCommonClose() {
    // The three-way result matters in this chooser: false ends the turn and keeps chooseFar from
    // running, while an empty result hands over to it.
    const bool high = level() >= 2;
    const bool inCone = plViewAngleAbs <= byLevel(kCloseCone);
    const auto between = [&](f32 near2, f32 far2) { return plDist2 > near2 && plDist2 < far2; };
    const auto heavyStart = [&](s32 wait) {
        setAction(A::AttackHeavy);
        specialWait = wait;
        return true;
    };
    // Kind 0x215 opens a time in which the pair acts together, longer at level 5, and its own
    // timer of 900 sets how soon it can open the next.
    if (kind == 0x215 && specialTimer <= 0) {
        specialTimer = 900;
        g_EmManage.SetCoolTime(level() == 5 ? 300 : 210);
    }
    // While that time lasts, from level 2 up, both kinds follow this fixed pattern and draw
    // nothing: Sway within 3 units, the heavy attack within 5, and beyond that false, which bars
    // the ranged moves too.
    if ((kind == 0x214 || kind == 0x215) && high && g_EmManage.CkCoolTime()) {
        if (plDist2 < 9) {
            setAction(A::Sway, 0, 1);
            return true;
        }
        if (plDist2 < 25) {
            setAction(A::AttackHeavy, 0, 1);
            return true;
        }
        return false;
    }
    if (kind == 0x214 && specialTimer <= 0 && g_EmManage.CkEmPairReady()) {
        specialTimer = 900;
        return true;
    }
    // Outside 2.5 units this kind goes for a hero who is down without any draw, from any distance,
    // as long as both stand on the same floor.
    if (kind == 0x215 && plDist2 > 6.25f) {
        const pl00* hero = Getplayer();
        if (hero && hero->ckDamageDown() && ckSameFloor()) {
            startWithWaits(A::CatchLunge);
            return true;
        }
    }
    if (high && specialWait == 0 && between(9, 25) && tryPairAttack()) {
        return true;
    }
    if (high && inCone) {
        if ((kind == 0x22b || kind == 0x23a) && between(9, 16)) {
            return heavyStart(300);
        }
        if (kind == 0x228 && specialWait == 0) {
            // Half the time kind 0x228 only sets a wait of 30 and goes on with the checks below.
            // If those find the hero out of reach, the wait also stops the far choice in the same
            // turn.
            if (oneIn2()) {
                specialWait = 30;
            } else if (between(9, 16)) {
                return heavyStart(300);
            }
        }
        // Kind 0x24a strikes from farther off than the others, between 4 and 5 units.
        if (kind == 0x24a && between(16, 25)) {
            return heavyStart(300);
        }
    }
    if (plDist2 >= (high ? 6.25f : 4)) {
        return std::nullopt;
    }
    if (tryGrab(oneIn8())) {
        return true;
    }
    // The chain acts as it tests: tryGrab starts the lunge itself, and when it refuses, the last
    // branch takes over. On the same floor kind 0x215 thus grabs in 1/8 plus 7/8 of 1/4, or 11 in
    // 32.
    if (KindSet{0x204, 0x227, 0x228, 0x22b, 0x23a, 0x24a}.has(kind) && oneIn2()) {
        startWithWaits(A::AttackCombo);
    } else if (kind == 0x214 && oneIn4()) {
        startWithWaits(A::AttackCombo);
    } else if (kind == 0x215 && tryGrab(oneIn4())) {
        return true;
    } else {
        startWithWaits(A::AttackSingle);
    }
    return true;
}

// Kind 0x252, who fights with a gun in his hand.
bool cEm00::chooseGunnerClose() {
    const pl00* hero = Getplayer();
    // setPlayerCatchPos refuses a hero with this flag, so the grab is left out here and the plain
    // attack is used.
    if (hero && hero->ckStatusFlag12()) {
        startWithWaits(A::AttackSingle);
        return true;
    }
    if (tryGrab(oneIn8() || heroOpen())) {
        return true;
    }
    // The flag goes up before the action starts. Only these two strikes carry it; the waits are
    // not set for them.
    const auto through = [&](A next) {
        emState.set(Em00State::HitThrough);
        setAction(next);
        return true;
    };
    if (oneIn8()) {
        return through(A::SpinStrike);
    }
    if (oneIn8()) {
        return through(A::StrikeA);
    }
    // Chosen while still in damage mode, the turn always ends in one of the two strikes with
    // HitThrough, and the ordinary attacks below are not reached.
    if (mode == EmMode::Damage) {
        return through(oneIn2() ? A::StrikeA : A::SpinStrike);
    }
    if (oneIn8()) {
        startWithWaits(A::FollowStrike);
        return true;
    }
    startWithWaits(oneIn2() ? A::AttackCombo : A::AttackSingle);
    return true;
}

// The final boss, who fights from his ring with a shooting rider at his side.
std::optional<bool> cEm00::chooseRingClose() {
    cEm6b* partner = rider6b;
    // While the rider's flag is set the boss picks nothing. chooseFar has no case for him, so an
    // empty result and false both leave him as he is.
    if (partner && partner->ckFlagBit0()) {
        return std::nullopt;
    }
    if (plDist2 > 36 && oneIn3() && partner) {
        // The turn goes to the rider, and false tells think() that the boss himself began no
        // action.
        partner->setAct05();
        return false;
    }
    // Three limits together keep the arena from filling up: the long timer, fewer than five items
    // in the room and fewer than two living summoned enemies.
    if (specialTimer <= 0 && getItemNumInRoom() < 5 && CountLiveKinds(kSummoned) < 2) {
        setAction(A::RingSummon);
        specialTimer = 5400;
        return true;
    }
    const cGameObj* hero = Getplayer();
    // Measured from the origin of the coordinates and not from the boss: he answers a hero more
    // than 8 units out from that centre. Only the warp sets specialWait, so a circle can be
    // followed by another.
    if (specialWait < 1 && hero && kelVu0MagnitudeSqXZ(*hero->pos, {}) > 64) {
        if (plDist2 > 100 && oneIn2()) {
            setAction(A::RingCircle);
        } else {
            setAction(A::RingWarp);
            specialWait = 600;
        }
        return true;
    }
    // Between 6 and 10 units he does nothing. Farther out the ranged attacks follow, closer in the
    // ones at the end.
    if (plDist2 > 36 && plDist2 <= 100) {
        return std::nullopt;
    }
    if (plDist2 > 100) {
        // Above half his life the draw gives only 0 or 1, volley or sweep. At half or less a third
        // result appears and adds the barrage, each then one in three.
        const u32 draw = vital > vitalMax / 2 ? irand() & 1 : irand() % 3;
        setAction(draw == 1 ? A::RingSweep : draw == 0 ? A::RingVolley : A::RingBarrage);
        return true;
    }
    if (oneIn8() && partner) {
        partner->setAct05();
        return false;
    }
    // Results 0 and 1 give the beam, 2 the lunge, 3 and 4 the spit: two, one and two in five.
    const u32 draw = irand() % 5;
    setAction(draw <= 1 ? A::RingBeam : draw == 2 ? A::RingLunge : A::RingSpit);
    return true;
}

// The five partners, who first look for a chance to hold the hero together.
std::optional<bool> cEm00::choosePartnerClose() {
    bool caught = false;
    // Normally one in two asks for B with 1, one in four for B with 0 and one in four for C. In
    // variant 3 the first is ruled out, and the other two share the turns evenly.
    if (oneIn2() && appearVariant != 3) {
        caught = g_EmManage.CkCatchOkB(1);
    } else if (oneIn2()) {
        caught = g_EmManage.CkCatchOkB(0);
    } else {
        caught = g_EmManage.CkCatchOkC();
    }
    // The last request is tried whenever the drawn one fails. On success the turn ends without any
    // setAction at this place.
    if (caught || g_EmManage.CkCatchOkA(this)) {
        return true;
    }
    if (plDist2 >= 16) {
        return std::nullopt;
    }
    // The number of enemies allowed the quick strike grows with the level: at level 3 the ranks 0
    // to 2 may use it, at level 1 only rank 0.
    const u32 rankLimit = level() >= 2 && level() <= 5 ? static_cast<u32>(level()) : 1;
    if (nearRank < rankLimit && plDist2 > 9) {
        setAction(A::QuickStrike);
        return true;
    }
    if (plDist2 < 6.25f) {
        oneIn4() ? setAction(A::Sway, 0, 1) : setAction(A::AttackSingle);
        return true;
    }
    return std::nullopt;
}

// Kinds 0x275 and 0x276, who launch what they carry on their bodies.
std::optional<bool> cEm00::chooseLauncherClose() {
    constexpr Flags<Em00State2> kStances =
        Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3 | Em00State2::EmptyHanded;
    const bool high = level() >= 2;
    bool skipGrab = false;
    if (kind == 0x276 && plDist2 < 25 && emState2.has(Em00State2::Stance3)) {
        // With Stance2 set as well, the lunge is not left to chance; without it, half of the turns
        // skip it. A different floor also falls through to the checks below.
        skipGrab = !emState2.has(Em00State2::Stance2) && oneIn2();
        if (!skipGrab && ckSameFloor()) {
            startWithWaits(A::CatchLunge);
            return true;
        }
    }
    // Comes before every attack and at any distance, so below this point he is sure to have
    // ammunition.
    if (emState2.has(Em00State2::EmptyHanded) || ammoCount <= 0) {
        setAction(A::RearmLoad);
        return true;
    }
    if (plDist2 < (high ? 9 : 4)) {
        if (vital <= vitalMax / 2 && oneIn2() && !emState2.has(kStances)) {
            startWithWaits(A::AttackCombo);
        } else if (plDist2 < 6.25f && oneIn4() && ckBackSpace()) {
            setAction(A::Sway, 0, 1);
        } else {
            startWithWaits(A::AttackSingle);
        }
        return true;
    }
    if (plDist2 > 9 && plDist2 < 16) {
        // Hands over to chooseFar, where the same stance starts LaunchVolley as soon as
        // specialWait is zero.
        if (emState2.has(Em00State2::Stance2) && ammoCount > 0) {
            return std::nullopt;
        }
        setAction(A::AttackHeavy);
        return true;
    }
    return std::nullopt;
}

// Looks for a comrade standing toward the hero, at most 1.5 units away and within 30 degrees of
// that line. On success it starts the attack and sets the waits itself.
bool cEm00::tryPairAttack() {
    const pl00* hero = Getplayer();
    if (!hero) {
        return false;
    }
    const f32 toward = kelVu0Atan2(hero->pos->x - pos->x, hero->pos->z - pos->z);
    auto* found = dynamic_cast<cEm00*>(g_EmManage.SearchTarget(*pos, toward, 1.5f, base::radians(30), this));
    // Stored before the tests below, so a failed try also replaces the former partner, with null
    // if nobody was found.
    partnerEm = found;
    constexpr KindSet kNoPair{{0x205, 0x209}, {0x20f, 0x211}, 0x21f, 0x224, 0x226, 0x241, {0x270, 0x274}};
    // The partner must be free in normal mode and of the same object type, and his kind must not
    // be on the list. The null test has to come first.
    if (!found || found->mode != EmMode::Normal || found->objId != objId || kNoPair.has(found->kind)) {
        return false;
    }
    specialWait = 300;
    setAction(A::PairAttack);
    setAngerPoint(0, 30);
    return true;
}

bool cEm00::tryThrowSand() {
    const auto material = static_cast<GroundMaterial>(groundMaterial);
    const bool loose = material == GroundMaterial::Sand || material == GroundMaterial::Rock ||
                       material == GroundMaterial::Plant || material == GroundMaterial::Desert;
    // Works only on loose ground, within 2 units and from level 2 up. The wait of 300 then also
    // delays his far moves.
    if (level() >= 2 && plDist2 < 4 && specialWait == 0 && oneIn2() && loose) {
        setAction(A::ThrowSand);
        setAngerPoint(0, 30);
        specialWait = 300;
        return true;
    }
    return false;
}

// Whether a move that closes the distance may be taken now: `draw` at once, or else once it was primed. Either way
// the priming is spent.
bool cEm00::primed(bool draw) {
    // take() reads the flag and clears it, and it stands first so that it runs on every call. With
    // the two sides exchanged, a lucky draw would leave the flag standing for a later turn.
    if (emState2.take(Em00State2::LongRangePrimed) || draw) {
        return true;
    }
    // A failed try closes chooseFar for a while, so the draw is not repeated on each turn until it
    // succeeds.
    specialWait = 30;
    return false;
}

// Reached when the hero is out of close reach and specialWait is zero. The cases test distance and
// angle before they call primed(), so that a turn on which the move is impossible neither spends
// the flag nor sets the wait.
bool cEm00::chooseFar() {
    const bool viewedFront = plViewAngleAbs < base::radians(30);
    const bool high = level() >= 2;
    const auto between = [&](f32 near2, f32 far2) { return plDist2 > near2 && plDist2 < far2; };
    // Gives up this turn and blocks the far moves for the given time.
    const auto waitFor = [&](s32 frames) {
        specialWait = frames;
        return false;
    };
    const pl00* hero = Getplayer();
    // True only for the one enemy the hero has as his lock target.
    const bool locked = hero && hero->lockTarget.get() == this;
    // The object must be back with him; one still in flight cannot be thrown again.
    const bool carryReady = carryObj && !carryInFlight();
    switch (kind) {
        case 0x205:
        case 0x207:
        case 0x224: {
            if (!between(6.25f, 225) || !primed(oneIn2())) {
                return false;
            }
            // Three in four of the turns, and only beyond 4 units. The shared wait is only asked
            // here and not taken, so this throw does not hold others back.
            if ((irand() & 3) != 0 && plDist2 > 16 && !g_EmManage.CkWaitB() && viewedFront) {
                startWithWaits(oneIn2() ? A::HopThrow : A::JumpThrow);
                return true;
            }
            if (locked && between(16, 36)) {
                startWithWaits(oneIn2() ? A::StepStrike : A::LungeAttack);
                return true;
            }
            return waitFor(30);
        }
        case 0x206:
            if (!locked || !between(16, 36) || !primed(oneIn2())) {
                return false;
            }
            startWithWaits(oneIn2() ? A::StepStrike : A::LungeAttack);
            return true;
        case 0x208:
            if (!between(6.25f, 225) || !primed(oneIn2())) {
                return false;
            }
            if ((irand() & 3) != 0 && plDist2 > 16 && viewedFront && carryReady) {
                startWithWaits(A::ThrowAndCatch);
                return true;
            }
            if (plDist2 < 16) {
                startWithWaits(A::RepeatedBlow);
                return true;
            }
            return waitFor(30);
        case 0x209:
            // A fixed band from 6 to 8 units with no draw at all; the wait of 150 alone spaces
            // these attacks.
            if (!between(36, 64) || plViewAngleAbs > byLevel(kCloseCone)) {
                return false;
            }
            setAction(A::AttackHeavy);
            specialWait = 150;
            return true;
        case 0x20a:
        case 0x247: return genericMove();
        case 0x20b:
            if (!viewedFront) {
                return false;
            }
            if (!between(16, 225)) {
                return waitFor(30);
            }
            setAction(oneIn2() ? A::AimedShot : A::TackleGrab);
            specialWait = 300;
            return true;
        case 0x20c:
        case 0x24f:
        case 0x20d:
            if (!viewedFront || !between(36, 225) || !primed(oneIn3())) {
                return false;
            }
            setAction(kind == 0x20d ? A::RepeatThrow : A::ChargeRush);
            specialWait = 300;
            return true;
        case 0x20e:
        case 0x213:
        case 0x217:
            // The shared wait is asked before primed(), so an enemy who is held back by another's
            // shot keeps his priming for later.
            if (!viewedFront || !between(16, 225) || g_EmManage.CkWaitB() || !primed(oneIn3())) {
                return false;
            }
            g_EmManage.waitB = 150;
            setAction(kind == 0x20e ? A::ThrowShot : A::GunAttack);
            specialWait = 300;
            return true;
        case 0x20f:
            if (!viewedFront || shotWait > 0 || !between(16, 36)) {
                return false;
            }
            // Below half his life he stops choosing between throw and leap and runs with the fuse.
            if (vital < vitalMax / 2) {
                setAction(A::FuseRun);
                return true;
            }
            if (!primed(oneIn2())) {
                return true;
            }
            startWithWaits(oneIn2() && plDist2 <= 64 ? A::LeapGrab : A::ThrowFuseObj);
            return true;
        case 0x210:
        case 0x226:
            if (!viewedFront || !between(16, 64)) {
                return false;
            }
            if (!primed(oneIn3())) {
                return true;
            }
            startWithWaits(A::SpinRush);
            return true;
        case 0x214:
        case 0x215:
        case 0x241:
            // Kind 0x241 may do this at every level, the other two only from level 2 up.
            if (!between(9, 16) || (kind != 0x241 && !high)) {
                return false;
            }
            if (!oneIn2()) {
                return waitFor(30);
            }
            setAction(A::AttackHeavy);
            specialWait = 300;
            return true;
        case 0x21a:
        case 0x21b:
        case 0x21d:
        case 0x21e:
        case 0x225:
        case 0x22c:
        case 0x22d:
        case 0x22e:
        case 0x248:
        case 0x24c:
        case 0x24d:
        case 0x25a: return chooseStalkerFar();
        case 0x21c:
            if (plDist2 >= 20.25f || !specialWeapon) {
                return false;
            }
            // The combo joins in only below half his life. Of what remains, two in three are
            // weapon attacks and one in three a lunge.
            if (oneIn3() && vital < vitalMax / 2) {
                startWithWaits(A::AttackCombo);
            } else if (irand() % 3 != 0) {
                startWithWaits(A::SpecialWeaponAttack);
                specialWait = 30;
            } else {
                startWithWaits(A::CatchLunge);
            }
            return true;
        case 0x21f:
            if (emState2.has(Em00State2::Special)) {
                return false;
            }
            // He splits only while fewer than two of the kind are alive, which keeps the copies
            // from adding up.
            if (plDist2 > 9 && specialTimer <= 0 && CountLiveKinds(KindSet{EmId::Splitter}) < 2) {
                setAction(A::SplitCopies);
                return true;
            }
            if (plViewAngleAbs <= byLevel(kCloseCone) && between(12.25f, 16)) {
                setAction(A::AttackHeavy);
                specialWait = 150;
                return true;
            }
            return false;
        case 0x220:
        case 0x221:
        case 0x222:
            if (!between(16, 225) || !primed(oneIn4())) {
                return false;
            }
            // At level 1 the move is given up after the priming has been spent, and the short wait
            // follows.
            if (!high) {
                return waitFor(30);
            }
            kind == 0x220 ? startWithWaits(A::ShotPattern, 2) : startWithWaits(A::RollingCharge);
            return true;
        case 0x223:
            if (!between(9, 36)) {
                return false;
            }
            // Set before the draw, so a failed draw has to wait 30; success replaces it with 300
            // below.
            specialWait = 30;
            if (!oneIn5()) {
                return false;
            }
            setAction(A::ShotVolley);
            specialWait = 300;
            return true;
        case 0x228:
            if (plDist2 <= 12.25f) {
                return false;
            }
            // The flag makes the two actions take turns: once a shot has been fired he must rearm
            // before he can throw again.
            setAction(emState2.has(Em00State2::ShotFired) ? A::Rearm : A::ThrowReady);
            specialWait = 300;
            return true;
        case 0x22f:
        case 0x249:
        case 0x24e:
            if (specialWeapon && plDist2 < 25) {
                startWithWaits(A::SpecialWeaponAttack);
                specialWait = 30;
                return true;
            }
            return kind == 0x22f ? choosePotFar(viewedFront, carryReady) : chooseFuseFar();
        case 0x245:
            if (!viewedFront || !between(36, 100) || !primed(oneIn3())) {
                return false;
            }
            setAction(A::HopKick);
            specialWait = 300;
            return true;
        case 0x250:
        // genericMove gets its own try in the same turn when the first declines, and it does not
        // look at the wait that a failed draw has just set.
        case 0x251: return chooseArmourFar() || genericMove();
        case 0x252:
            if (hero && hero->ckStatusFlag12()) {
                return false;
            }
            if (between(9, 25) && oneIn4() && ckSameFloor()) {
                setAction(A::CatchLunge);
                return true;
            }
            if (plDist2 > 16) {
                setAction(A::ShotPattern);
                return true;
            }
            return false;
        case 0x256:
        case 0x27e:
            if (emState2.has(Em00State2::Rage) || plDist2 <= 16) {
                return false;
            }
            setAction(A::ShotPattern);
            specialWait = 450;
            return true;
        case EmId::BossA:
            if (!between(12.25f, 225) || !primed(oneIn3())) {
                return false;
            }
            // Set before the choice, so it covers each of the three moves.
            specialWait = 300;
            if (plDist2 < 25 && oneIn2()) {
                setAction(A::AttackCombo);
            } else {
                setAction(oneIn2() ? A::ShotPattern : A::ShoulderCharge);
            }
            return true;
        case EmId::BossB: {
            const cEm63* rider = rider63;
            // Needs a rider whose flag is clear; the null test comes before the flag, and the draw
            // comes last so that the priming is not spent in vain.
            if (specialTimer > 0 || !between(49, 225) || !rider || rider->ckFlagBit0() || !primed(oneIn3())) {
                return false;
            }
            if (oneIn2()) {
                setAction(A::ShoulderCharge);
                specialWait = 300;
            } else {
                setAction(A::StrikeA);
            }
            return true;
        }
        case EmId::BossC: return chooseArmouredFar();
        case 0x270:
        case 0x271:
        case 0x272:
        case 0x273:
        case 0x274: {
            if (!between(36, 225) || !high || specialTimer > 0) {
                return false;
            }
            const bool draw = oneIn4();
            // These kinds time their far attack by specialTimer and so do not use primed(). The
            // draw is made on the line above, so the flag is taken whether or not the draw has
            // succeeded.
            if (!emState2.take(Em00State2::LongRangePrimed) && !draw) {
                specialTimer = 30;
                return false;
            }
            specialTimer = 300;
            setAction(A::BurstFire);
            return true;
        }
        case 0x275:
        case 0x276: {
            // Continues what chooseLauncherClose left open for this stance, and needs no draw.
            if (emState2.has(Em00State2::Stance2) && ammoCount > 0 && plDist2 > 9) {
                setAction(A::LaunchVolley);
                return true;
            }
            constexpr Flags<Em00State2> kStances = Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3;
            if (!emState2.has(kStances) && plDist2 > 9 && dmgSumB >= 31) {
                setAction(A::LaunchOne);
                return true;
            }
            return false;
        }
        case 0x278:
            // Tied to one room, and meant for the later half of the fight: less than half his
            // life, the hero beyond 3 units and the timer run out.
            if (Sys.currentRoom != 0x303 || plDist2 <= 9 || vital >= vitalMax / 2 || childTimer > 0) {
                return false;
            }
            setAction(A::SummonChildren);
            return true;
        default: return false;
    }
}

// The knife fighters and their like: a lunge from close by, or, once past their fourth stage, a grab from afar.
bool cEm00::chooseStalkerFar() {
    // A narrow band from 2.5 to 3.5 units, just outside the close reach of these kinds. It sets no
    // wait.
    if ((kind == 0x22c || kind == 0x25a) && level() >= 2 && plDist2 > 6.25f && plDist2 < 12.25f) {
        setAction(A::AttackHeavy);
        return true;
    }
    // With the special weapon the decision ends in this block, so the lunge below is for those
    // without it.
    if (specialWeapon) {
        if (plDist2 >= 25) {
            return false;
        }
        startWithWaits(A::SpecialWeaponAttack);
        specialWait = 30;
        return true;
    }
    if (appearVariant < 4 || plDist2 <= 9 || plDist2 >= 25 || kind == 0x21b || kind == 0x22d) {
        return false;
    }
    // A failed draw costs a wait of 30, but a difference in height costs nothing, so he tries
    // again on the next turn once the floors match.
    if (!oneIn4()) {
        specialWait = 30;
        return false;
    }
    if (!ckSameFloor()) {
        return false;
    }
    setAction(A::CatchLunge);
    specialWait = 300;
    return true;
}

// Kind 0x22F throws his pot when the hero keeps his distance.
bool cEm00::choosePotFar(bool viewedFront, bool carryReady) {
    if (plDist2 <= 6.25f || plDist2 >= 225 || !primed(oneIn2())) {
        return false;
    }
    // Spends the priming even if the throw is then refused, for instance because the pot is still
    // in the air; the short wait follows.
    if ((irand() & 3) != 0 && plDist2 > 16 && viewedFront && carryReady) {
        startWithWaits(A::ThrowAndCatch);
        return true;
    }
    specialWait = 30;
    return false;
}

// Kinds 0x249 and 0x24E, badly hurt, light their fuse and run at the hero.
bool cEm00::chooseFuseFar() {
    // Under a third of his life and with the hero between 4 and 6 units away. MaySummon rules the
    // run out.
    if (emState.has(Em00State::MaySummon) || plDist2 <= 16 || plDist2 >= 36 || vital >= vitalMax / 3) {
        return false;
    }
    if (!oneIn2()) {
        specialWait = 30;
        return false;
    }
    tagEFF_PARAM sized;
    sized.size = scale.x;
    SetEffect(kEnemyEffects, kFuseEffect, this, &sized, kFuseEffectKey);
    // With powerUpTimer up the group's wait no longer holds him, and as long as fuseTimer runs
    // think() returns to FuseRun before it looks at the hero at all.
    powerUpTimer = 999;
    fuseTimer = 90;
    setAction(A::FuseRun);
    return true;
}

// Kinds 0x250 and 0x251 at range; false when their own move is not taken.
bool cEm00::chooseArmourFar() {
    if (level() < 2 || plDist2 <= 12.25f || plDist2 >= 225) {
        return false;
    }
    if (!primed(oneIn3())) {
        return false;
    }
    specialWait = 300;
    // At 4 units the three moves are equally likely: 1/3 kick, half of the remaining 2/3 strike,
    // the rest shots. From 4.5 units the kick drops out, and beyond 7 only the shot is left.
    if (plDist2 < 20.25f && oneIn3()) {
        setAction(A::KickAttack);
    } else if (plDist2 <= 49 && oneIn2()) {
        setAction(A::ArmourStrike);
    } else {
        setShotPatternOfArmour();
    }
    return true;
}

// Kind 0x251 has two versions of the pattern and uses substep 1 three times in four; the other
// kind always starts the default one.
void cEm00::setShotPatternOfArmour() {
    if (kind == 0x251) {
        setAction(A::ShotPattern, 0, (irand() & 3) != 0 ? 1 : 0);
    } else {
        setAction(A::ShotPattern);
    }
}

// Kind 0x265, in and out of his armour.
bool cEm00::chooseArmouredFar() {
    if (specialTimer > 0) {
        return false;
    }
    if (!emState2.has(Em00State2::ArmouredForm)) {
        // The plain form moves only between 5 and 7 units and one time in five. Any other result,
        // a wrong distance included, sets the wait of 30.
        if (plDist2 > 25 && plDist2 < 49 && oneIn5()) {
            setAction(oneIn2() ? A::RiderCharge : A::AttackHeavy);
            specialWait = 300;
            return true;
        }
        specialWait = 30;
        return false;
    }
    // Chances out of 32 by raw level, 0 to 5: level 3 gives 12 in 32, level 5 one in two. The
    // distance is tested first, so no draw is used up outside 4 to 12 units.
    constexpr u32 kChanceOf32[] = {4, 4, 8, 12, 12, 16};
    if (plDist2 > 16 && plDist2 < 144 && irand() % 32 < kChanceOf32[std::clamp(CoreSave.getGameLevel(), 0, 5)]) {
        setAction(oneIn2() ? A::TwinThrow : A::AttackHeavy);
        specialWait = 900;
        return true;
    }
    specialWait = 30;
    return false;
}

// The shared ranged move, for a view angle under 30 degrees and 6 to 15 units. primed() is last in
// the condition, so the other refusals neither spend the flag nor set the wait.
bool cEm00::genericMove() {
    if (plViewAngleAbs >= base::radians(30) || plDist2 <= 36 || plDist2 >= 225 || !primed(oneIn(3))) {
        return false;
    }
    const bool armour = kind == 0x250 || kind == 0x251;
    // Below level 5 three in four are shoulder charges. At level 5 there are none: the two
    // armoured kinds choose evenly between rush and shot, and the others always rush.
    if (level() < 5 && (irand() & 3) != 0) {
        setAction(A::ShoulderCharge);
    } else if (!armour || oneIn2()) {
        setAction(A::ChargeRush);
    } else {
        setShotPatternOfArmour();
    }
    specialWait = 300;
    return true;
}

// Force skips only the test of the side angle; sight and a found route are needed in either case.
// think() calls it without force, so there it answers a hero 75 degrees or more to the side.
bool cEm00::ckGuardMove(bool force) {
    if (kind == EmId::FinalBoss) {
        return false;
    }
    constexpr f32 kSide = 1.3089969f;
    if (!force && plAngleAbs < kSide) {
        return false;
    }
    if (!emState.has(Em00State::MayAttack) || !emState2.has(Em00State2::RouteFound)) {
        return false;
    }
    const bool beside = plAngleAbs >= kSide;
    // The turn-around and its exceptions belong to levels below 5. At level 5 he goes straight on
    // to the Sway and the strikes, which makes the reaction sharper.
    if (level() < 5) {
        if (kind == EmId::BossB) {
            if (beside && plDist2 > 49) {
                setAction(A::TurnAround, 0, 1);
                emState2.set(Em00State2::TurnRequest);
                return true;
            }
        } else if (kSummoned.has(kind)) {
            // Summoned kinds let half their chances pass, and the other half continues below.
            if (oneIn2()) {
                return false;
            }
        } else if (kind == EmId::BossC && emState2.has(Em00State2::ArmouredForm)) {
            return false;
        } else if (beside && oneIn2()) {
            setAction(A::TurnAround, 0, 1);
            emState2.set(Em00State2::TurnRequest);
            return true;
        }
    }
    if ((swayType == 2 || swayType == 3) && plDist2 < 6.25f) {
        // The three kinds draw twice, which raises the chance from 1/4 to 7/16. The room behind is
        // tested only after a lucky draw, so the line is not cast for nothing.
        const bool draw = KindSet{0x252, 0x256, 0x27e}.has(kind) ? oneIn4() || oneIn4() : oneIn4();
        if (draw && ckBackSpace()) {
            setAction(A::Sway, 0, 1);
            return true;
        }
    }
    // Again a square: 7 units for this boss, 2 for everyone else.
    const f32 reach = kind == EmId::BossB ? 49 : 4;
    if (plDist2 <= reach &&
        !emState2.has(Em00State2::Stance1 | Em00State2::Stance2 | Em00State2::Stance3 | Em00State2::EmptyHanded)) {
        if (kSwayers.has(kind)) {
            setAction(A::StrikeA);
            return true;
        }
        if (kind == 0x20e) {
            g_EmManage.waitB = 150;
            setAction(A::ThrowShot);
            return true;
        }
    }
    return false;
}

// Does no more than start the burrowing of three kinds: it needs the one room, sandy ground under
// the enemy and a spent timer. No distance to the hero is looked at.
bool cEm00::ckKeepDist() {
    const auto material = static_cast<GroundMaterial>(groundMaterial);
    const bool sand = material == GroundMaterial::Sand || material == GroundMaterial::Desert;
    if (Sys.currentRoom == 0x700 && KindSet{0x20f, 0x210, 0x226}.has(kind) && sand && roomTimer700 <= 0) {
        setAction(A::SandBurrow);
        return true;
    }
    return false;
}

// The heights may differ by 0.1 at most, so a step is already too much for a grab. Without a hero
// it is false.
bool cEm00::ckSameFloor() const {
    const cGameObj* hero = Getplayer();
    return hero && !kNoSameFloor.has(kind) && std::fabs(hero->pos->y - pos->y) <= 0.1f;
}

// Reacts to an alert within 5 units on the ground plane. One group ducks on the spot, another
// ignores it, and the rest run.
bool cEm00::ckAlertFlee() {
    if (!g_EmManage.CkAlertPos() || gotoTimer > 0 || kelVu0MagnitudeSqXZ(*pos, g_EmManage.alertPos) > 25) {
        return false;
    }
    if (kFleeToAlert.has(kind)) {
        setAction(A::DuckStart);
        return true;
    }
    if (kNeverFlee.has(kind)) {
        return false;
    }
    cVec away = *pos - g_EmManage.alertPos;
    away.y = 0;
    // Exactly above or below the alert the flattened direction has no length, and a fixed one is
    // used because a zero vector cannot be made a unit vector. With the alert at x 0 and the enemy
    // at x 3, he runs to x 13.
    away = kelVu0LengthSq(away) > 0 ? VecUnit(away) : cVec{0, 0, 1, 0};
    setGoto(*pos + away * 10, EM00_GOTO_TYPE::AwayFromAlert, 0, 60);
    setAction(A::GotoPoint, 0, 1);
    return true;
}

// In the room of the two fires, one who carries a torch goes to light a fire that is out and not already claimed.
bool cEm00::ckFireLight() {
    if (Sys.currentRoom != kFireRoom || !heldWeapon || heldWeapon->objId != kTorch) {
        return false;
    }
    for (const u8 index : {0, 1}) {
        auto* fire = dynamic_cast<cOmbb*>(g_EmManage.GetFireObj(index));
        // Skips a slot that holds no fire object, a fire that burns and one that another torch
        // bearer has claimed.
        if (!fire || fire->ckFire() || fire->ckFireWait()) {
            continue;
        }
        setGoto(fire->getFirePos(), EM00_GOTO_TYPE::Fire, 0, 300);
        fireIndex = index;
        setAction(A::GotoPoint);
        // Claims the fire as he sets out, so the next torch bearer to decide picks the other one.
        fire->setFireWait();
        return true;
    }
    return false;
}

bool cEm00::ckReturnKeepPos() {
    const cGameObj* hero = Getplayer();
    // What counts is how far the hero, not the enemy, is from keepPos. He gives up the chase once
    // the hero has left that circle, but not while the hero is within 4 units of him or his
    // power-up is running.
    if (!hero || gotoTimer > 0 || hasSetFlag(Em00SetFlag::NoReturn) || kBosses.has(kind) || plDist2 < 16 ||
        powerUpTimer >= 1 || kelVu0MagnitudeSqXZ(*hero->pos, keepPos) < keepLength * keepLength) {
        return false;
    }
    emState.clear(Em00State::Active);
    setGoto(keepPos, EM00_GOTO_TYPE::KeepPos, 0, 450);
    setAction(A::GotoPoint);
    return true;
}

bool cEm00::ckGotoEma2() {
    // The enemy of rank 0 never leaves for the bystander, so at least that one stays with the
    // hero.
    if (Sys.currentRoom != 0x501 || gotoTimer > 0 || nearRank == 0 || !hasSetFlag(Em00SetFlag::SeeksBystander)) {
        return false;
    }
    const cEmBase* bystander = g_EmManage.SearchEma2(*pos, 10);
    if (!bystander || g_EmManage.CkWaitA()) {
        return false;
    }
    // A shared pause, taken only once a target is found, so that the enemies set out one after
    // another.
    g_EmManage.waitA = 10;
    setGoto(*bystander->pos, EM00_GOTO_TYPE::Bystander, 0, 300);
    setAction(A::GotoPoint);
    return true;
}

// Sets the goal but no action; think() just ends the turn on true. It applies while he is without
// armour and the hero is within 4 units.
bool cEm00::setGotoEm11Escape() {
    const cGameObj* hero = Getplayer();
    if (kind != EmId::Armoured || !hero || plDist2 > 16 || emState2.has(Em00State2::Armour)) {
        return false;
    }
    constexpr cVec kFirst{-0.5f, 0, -11};
    constexpr cVec kSecond{-1.8f, 0, -32};
    // Takes whichever point lies farther from the hero. With the hero near z -11 that is the
    // second, about 21 units off. The random shift afterwards moves it by up to 6 on each axis, so
    // he does not run to the same spot each time.
    cVec point = kelVu0MagnitudeSqXZ(kFirst, *hero->pos) > kelVu0MagnitudeSqXZ(kSecond, *hero->pos) ? kFirst : kSecond;
    point.x += fRand1_1() * 6;
    point.z += fRand1_1() * 6;
    setGoto(point, EM00_GOTO_TYPE::BesideHero, 1, 120);
    return true;
}

bool cEm00::ckGotoWeapon() {
    const cGameObj* hero = Getplayer();
    if (heldWeapon || specialWeapon || !hero || !kWeaponSeekers.has(kind)) {
        return false;
    }
    cOmWeapon* weapon = SearchGetWeapon(*pos, false, 10);
    // A weapon within 2.5 units of the hero is left alone, as the hero would get there first.
    if (!weapon || kelVu0MagnitudeSqXZ(*weapon->pos, *hero->pos) < 2.5f * 2.5f) {
        return false;
    }
    // Reserved only after all the tests have passed, so a rejected weapon stays free for others.
    weapon->setReserveTime();
    setGoto(*weapon->pos, EM00_GOTO_TYPE::Weapon, 0, 300);
    setAction(A::GotoPoint);
    return true;
}

// Looks 6 units straight back at half a unit of height, and only walls count as an obstacle.
bool cEm00::ckBackSpace() {
    if (kNoBackSpace.has(kind)) {
        return false;
    }
    return !ChkLine(cVec{0, 0.5f, 0} * worldMatrix, cVec{0, 0.5f, -6} * worldMatrix,
                    {.categories = SurfaceCategory::Wall});
}

// Returns the first match in list order, which need not be the nearest. think() uses it only to
// learn whether there is any such item.
cOmItem* cEm00::searchPickItem() const {
    constexpr eObjId kFood = 0x3d1;
    for (cObj* object : objArray) {
        auto* item = object->objId == kFood ? dynamic_cast<cOmItem*>(object) : nullptr;
        if (item && !item->objFlag.has(ObjFlag::Suspended | ObjFlag::Released) && item->ckGetEnable()) {
            return item;
        }
    }
    return nullptr;
}

// Because of the short circuit the two outputs may not have been written when this is false, so
// read them only after true.
bool cEm00::onSceneSpot(cVec* centre, f32* radius) const {
    constexpr u16 kSandRoom = 0x700;
    return Sys.currentRoom == kSandRoom && !kHelpers.has(kind) && g_SceAt.SearchUnitKind12(*pos, centre, radius);
}

bool cEm00::ckSceneSpot() {
    f32 radius = 0;
    if (!onSceneSpot(&actVec0, &radius)) {
        return false;
    }
    // The action finds the centre in actVec0 and the radius in actVec1.z. The radius is stored
    // only on success, so a miss does not disturb actVec1.
    actVec1.z = radius;
    setAction(A::SinkInSand);
    return true;
}

bool cEm00::ckEm1cPairAct() {
    if (kind != 0x21c || Sys.currentRoom != 0x403 || pairTimer > 0) {
        return false;
    }
    // His two men, whom their set-up registers; the perch watch waits on the same two.
    const cEm00* first = g_EmManage.em208;
    const cEm00* second = g_EmManage.em20b;
    // Both men must exist and be alive; with either gone he fights on without the leap.
    if (!first || !second || first->vital <= 0 || second->vital <= 0) {
        return false;
    }
    setAction(A::LeapToPerch);
    return true;
}

// Tries three places around the hero in turn: ahead, ahead to one side, ahead to the other. A
// distance of 6 gives d = 6.5 and so the offsets (0, 6.5), (6.5, 6.5) and (-6.5, 6.5). The first
// with a clear line from the hero wins, and false means that all were blocked.
bool cEm00::setGotoSide(f32 distance) {
    const cGameObj* hero = Getplayer();
    if (!hero) {
        return false;
    }
    cMatrix frame;
    MtxInitRotY(frame, hero->rot.y);
    frame[3] = {hero->pos->x, hero->pos->y, hero->pos->z, 1};
    const cVec from = *hero->pos + cVec{0, 0.5f, 0};
    const f32 d = distance + 0.5f;
    for (const cVec& local : {cVec{0, 0.5f, d}, cVec{d, 0.5f, d}, cVec{-d, 0.5f, d}}) {
        const cVec point = local * frame;
        if (!ChkLine(from, point)) {
            specialWait = 0;
            // With the wait cleared and the flag set, the next far move passes primed() without
            // needing a lucky draw. That is how the walk to the spot leads into an attack.
            emState2.set(Em00State2::LongRangePrimed);
            setGoto(point, EM00_GOTO_TYPE::BesideHero, 1, 120);
            return true;
        }
    }
    return false;
}
