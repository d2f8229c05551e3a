/*
 * Lists the handlers for the enemy's damage and death actions, with the enum value serving as the
 * index into each array. A new action therefore needs its handler at the same position as its enum
 * entry. A forgotten entry still compiles: those after it move up by one and the last slot becomes
 * null.
 */
#include "enemy/em00/em00_react.h"

// In the order of Em00DamageAction and Em00DeathAction.
const std::array<Em00Handler, kEm00DamageActions> kEm00DamageTable{
    &Em00Damage::flinchLight,   &Em00Damage::flinchHeavy, &Em00Damage::flinchBody,     &Em00Damage::knockDown,
    &Em00Damage::knockFlat,     &Em00Damage::blowAway,    &Em00Damage::blowAwayTurn,   &Em00Damage::spinDown,
    &Em00Damage::launch,        &Em00Damage::airRecover,  &Em00Damage::slamDown,       &Em00Damage::spinLift,
    &Em00Damage::knockOut,      &Em00Damage::lyingHit,    &Em00Damage::lieStill,       &Em00Damage::stun,
    &Em00Damage::holdOn,        &Em00Damage::objectHit,   &Em00Damage::guardBreak,     &Em00Damage::groundHit,
    &Em00Damage::riseEscape,    &Em00Damage::dazed,       &Em00Damage::pinned,         &Em00Damage::wallHit,
    &Em00Damage::wallSmash,     &Em00Damage::em75Hit,     &Em00Damage::em6aHit,        &Em00Damage::em6aHitAlone,
    &Em00Damage::holdStun,      &Em00Damage::holdSlam,    &Em00Damage::holdPin,        &Em00Damage::holdThrow3,
    &Em00Damage::holdHeavySlam, &Em00Damage::holdThrow3b, &Em00Damage::holdFuseThrow,  &Em00Damage::flingDown,
    &Em00Damage::holdFinisher4, &Em00Damage::holdRider,   &Em00Damage::holdRiderThrow, &Em00Damage::holdPartner,
};

// Numbered apart from the damage table: 0 is collapse here but flinchLight there.
const std::array<Em00Handler, kEm00DeathActions> kEm00DeathTable{
    &Em00Death::collapse, &Em00Death::collapseLying, &Em00Death::dying, &Em00Death::summonDeath, &Em00Death::pinDeath,
};
