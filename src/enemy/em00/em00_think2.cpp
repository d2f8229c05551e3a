// What follows a finished action or reaction, and the prompts and partner starts that actions ask for at their end.
#include "core/objects/player_place.h"
#include "core/random.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "enemy/rider/em6b.h"
#include "object/math/steering.h"
#include "player/context_actions.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/om_weapon.h"
#include "scenario/progress/core_save.h"

namespace {

using namespace Em00Kinds;

// Kinds that answer a landed hit near the hero with a coin flip between EndPose and Sway. A kind
// listed here and also handled earlier in think2 would not get this far.
constexpr KindSet kTauntOrSway{{0x205, 0x207}, 0x209, {0x21a, 0x21f}, 0x224, 0x225, {0x22c, 0x22f},
                               0x248,          0x249, {0x24c, 0x24e}, 0x252, 0x25a};
constexpr KindSet kSideStepping{0x208, 0x20b, {0x270, 0x274}};

// With no hero in play this is false, so callers take the branch for a standing hero.
bool heroDown() {
    const pl00* hero = Getplayer();
    return hero && hero->ckDamageDown();
}

}  // namespace

// The first test that applies decides, so the order is a ranking: a pending goto beats calling
// friends, which beats pair acts and scene spots, and only then does the kind matter. The held act
// weapon is let go before any of it, whichever action follows.
void cEm00::think2() {
    dropActWeapon();
    if (kind == 0x279) {
        dropWeapon();
    }
    if (kind == EmId::FinalBoss) {
        setAction(emState.has(Em00State::Exposed) ? Em00Action::ExposedRest : Em00Action::RingIdle);
        return;
    }
    if (gotoTimer > 0) {
        setAction(Em00Action::GotoPoint);
        return;
    }
    // A running callTimer keeps him calling even when the check itself says no.
    if (ckCallFriend() || callTimer > 0) {
        setAction(Em00Action::CallFriends);
        return;
    }
    // When either check returns true the decision ends here and think2 sets no action of its own.
    if (ckEm1cPairAct() || ckSceneSpot()) {
        return;
    }
    // Forgetting the hit here skips the gloating further down. At level 3 and up that happens half
    // the time; it is certain while powerUpTimer runs or when the hero is more than 90 degrees
    // off.
    if (atkHitFlag) {
        const bool drop = (CoreSave.getGameLevel() >= 3 && coinFlip()) || powerUpTimer != 0 || plAngleAbs > kHalfPi;
        if (drop) {
            atkHitFlag = false;
        }
    }
    // An Armoured or Splitter kind that meets none of its own conditions falls through to the
    // shared code below, while the summoned kinds and the armoured BossC form return from their
    // branch.
    if (kind == EmId::Armoured) {
        if (emState2.has(Em00State2::Armour)) {
            setAction(Em00Action::ArmorHover);
            return;
        }
        if (countSetEm() < 2 && getItemNumInRoom() < 10) {
            setAction(Em00Action::CallHelpers);
            return;
        }
    } else if (kind == EmId::Splitter) {
        // plDist2 is a squared distance, so 9 means 3 units. The live count holds the copies down:
        // with two Splitters alive no further split starts.
        if (plDist2 > 9 && specialTimer <= 0 && CountLiveKinds(KindSet{EmId::Splitter}) < 2) {
            setAction(Em00Action::SplitCopies);
            return;
        }
    } else if (kSummoned.has(kind)) {
        // The flag is read and cleared in one go, so one hit earns one taunt.
        if (std::exchange(atkHitFlag, false)) {
            setAction(Em00Action::TauntPose);
        } else if (plDist2 >= 9) {
            setAction(Em00Action::Stand);
        } else if (g_HeatSys.heatMode || playSpeed < 1.0f) {
            setAction(Em00Action::TauntPose);
        } else if (CoreSave.getGameLevel() >= 3) {
            setAction(Em00Action::BlinkStep, 0, 1);
        } else {
            setAction(Em00Action::Stand);
        }
        return;
    } else if (kind == EmId::BossC && emState2.has(Em00State2::ArmouredForm)) {
        // think() runs only when the hero is down; if it returns false the choice goes on with the
        // hit flag and distance.
        if (heroDown() && think()) {
            return;
        }
        if (std::exchange(atkHitFlag, false)) {
            // 12.25 is 3.5 units squared: closer than that he leaps, from there on he stomps.
            setAction(Em00Action::EndPose);
        } else if (plDist2 < 12.25f) {
            emState.set(Em00State::HitThrough);
            setAction(Em00Action::ArmoredLeap);
        } else {
            setAction(Em00Action::ArmoredStomp);
        }
        return;
    }
    if (!atkHitFlag) {
        turnOrStand();
        return;
    }
    // Cleared before the choice, so that whichever branch is taken the same hit is not answered
    // again next time.
    atkHitFlag = false;
    const bool down = heroDown();
    if (kTauntOrSway.has(kind)) {
        if (down) {
            turnOrStand();
        } else if (plDist2 >= 9 || coinFlip()) {
            setAction(Em00Action::EndPose);
        } else {
            setAction(Em00Action::Sway, 0, 1);
        }
    } else if (kSideStepping.has(kind)) {
        // setGotoSide comes last in the test because it acts as well as answers; it is tried only
        // within 3 units, and when it fails he falls back to EndPose.
        if (plDist2 < 9 && (coinFlip() || down) && setGotoSide(6.0f)) {
            return;
        }
        setAction(Em00Action::EndPose);
    } else if (kind == EmId::GiantDemon) {
        if (!down && plDist2 < 9 && coinFlip()) {
            setAction(Em00Action::Sway, 0, 1);
        } else {
            turnOrStand();
        }
    } else if (kind == 0x256 || kind == 0x27e) {
        setAction(down ? Em00Action::CatchLunge : Em00Action::EndPose);
    } else if (kind == 0x279) {
        if (plDist2 >= 25 || coinFlip()) {
            setAction(Em00Action::EndPose);
        } else {
            setAction(Em00Action::SideStep, 0, 2);
        }
    } else if (down) {
        turnOrStand();
    } else {
        setAction(Em00Action::EndPose);
    }
}

void cEm00::turnOrStand() {
    // Measured toward pathPos, which need not be where the hero stands.
    if (Turn_dest(*pos, rot.y, pathPos, kPi) > kHalfPi) {
        setAction(Em00Action::TurnAround);
        emState2.set(Em00State2::TurnRequest);
        return;
    }
    setAction(Em00Action::Stand);
}

// Picks what follows a hit reaction. Death is settled first, so no scene spot, call or stun can
// claim him once vital is 0 or less.
void cEm00::setDamageEnd() {
    using DA = Em00DamageAction;
    if (vital <= 0) {
        if (emState2.has(Em00State2::Special)) {
            setAction(Em00DeathAction::Dying);
        } else if (hasSetFlag(Em00SetFlag::SummonOnDeath)) {
            setAction(Em00DeathAction::SummonDeath);
        } else {
            // entryHelperEm is asked only when he is neither Special nor flagged SummonOnDeath,
            // and its answer picks the death action.
            setAction(entryHelperEm(base::toNumber(Em00SetFlag::FirstActionB), false) ? Em00DeathAction::Dying
                                                                                      : Em00DeathAction::CollapseLying);
        }
        return;
    }
    if (ckSceneSpot()) {
        return;
    }
    if (ckCallFriend() || callTimer > 0) {
        setAction(DA::RiseEscape);
        // setPartnerAct passes over an enemy whose mutekiTimer is still above 0, so the rise is
        // not cut short by a pair reply.
        mutekiTimer = 5;
        return;
    }
    if (KindSet{0x223, 0x260, 0x264, 0x265, 0x26a}.has(kind)) {
        setAction(DA::LyingHit);
        return;
    }
    if (kSummoned.has(kind)) {
        setAction(isStun() ? DA::LyingHit : DA::LieStill);
        return;
    }
    // Within 2.5 units a tough, unstunned enemy escapes three times in four: of the values 0 to 3,
    // only 0 leaves him lying.
    if (tough && !isStun() && plDist2 < 6.25f && (irand() & 3) != 0) {
        setAction(DA::RiseEscape);
        mutekiTimer = 5;
        return;
    }
    setAction(DA::LyingHit);
}

void cEm00::ckTurnToPlayer() {
    const pl00* hero = Getplayer();
    if (!hero || hero->mutekiTimer > 0 || hero->heldObject) {
        return;
    }
    // The angle is taken from the hero's facing to this enemy, so 100 degrees or more means he
    // stands behind the hero. At 120 degrees, 1.5 units away and level, the prompt appears; at 90
    // degrees it does not.
    const f32 turn = std::fabs(Turn_dest(*hero->pos, hero->rot.y, *pos, kPi));
    if (turn >= base::radians(100) && std::fabs(hero->pos->y - pos->y) <= 0.5f && plDist2 < 4) {
        kind == 0x20f ? SetActionBtn12C(this) : SetActionBtn12A(this);
    }
}

void cEm00::ckRiderPrompt() {
    const pl00* hero = Getplayer();
    const cParts* head = getPart(kHumanHeadPart);
    if (!hero || !head || hero->mutekiTimer > 0 || hero->heldObject) {
        return;
    }
    // The reverse of ckTurnToPlayer: the hero must face him within 45 degrees. Angle and height
    // use his own position, but the 3 unit reach is measured flat to his head part.
    const f32 turn = std::fabs(Turn_dest(*hero->pos, hero->rot.y, *pos, kPi));
    if (turn <= base::radians(45) && std::fabs(hero->pos->y - pos->y) <= 0.5f &&
        kelVu0MagnitudeSqXZ(*hero->pos, *head->pos) < 9) {
        SetActionBtn33(this);
    }
}

void cEm00::setPartnerAct() {
    cEm00* partner = partnerEm;
    // The partner must be of the same objId and in Normal mode, so one caught in another mode is
    // not pulled out of it.
    if (partner && partner->objId == objId && partner->mode == EmMode::Normal && partner->mutekiTimer <= 0) {
        partner->setAction(Em00Action::PairReply);
    }
}
