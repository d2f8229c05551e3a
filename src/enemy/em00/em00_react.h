// What the damage and death handlers of the main enemy share: their names, their steps and the mechanics of
// flinching, flying, sliding and landing.
#pragma once

#include "enemy/em00/em00.h"

namespace Em00React {

enum class Step : u8 {
    Start,
    Play,
    Next,
    PlayNext,
    Third,
    PlayThird,
    Fourth,
    PlayFourth,
    Fifth,
    PlayFifth,
    Sixth,
    PlaySixth,
    Seventh,
    PlaySeventh,
    Eighth,
    PlayEighth,
};

// True in the frame in which the action is at that step, which it then leaves for the next.
bool enter(cEm00& enemy, Step setUp);
bool at(const cEm00& enemy, Step step);
void go(cEm00& enemy, Step next);

// Plays an entry of the kind's motions, mirrored with him.
void play(cEm00& enemy, u32 entry, u32 blend, f32 startFrame = 0, Flags<MotionFlag> extra = {});
// With its sound (block 1, the motion's sound base plus `voice`).
void playVoiced(cEm00& enemy, u32 entry, u32 blend, s32 voice);
// Kinds 0x250 and 0x251 cry out as they are hurt.
void painVoice(cEm00& enemy);
// One of `entries`, by a coin or a draw.
u32 pick(std::span<const u32> entries);

// Drops a weapon in the hand with that chance, or always; the kinds that keep theirs never do.
void maybeDropWeapon(cEm00& enemy, u32 oneIn);
// Turns toward where the blow came from, at most `rate` a frame.
void turnToAttacker(cEm00& enemy, f32 rate);
// Faces where the blow came from (the attacker's position, taken at the hit).
void faceTheAttacker(cEm00& enemy);
// The attacker stood behind him.
bool attackerBehind(const cEm00& enemy);
// Faces against the blow's direction, which mostly points away from the attacker; a blow without one faces the
// attacker.
void faceTheBlow(cEm00& enemy);
// The blow's direction runs within a quarter turn of his facing (the attacker's place for a blow without one).
bool hitFromBehind(const cEm00& enemy);

// Knocked back along his facing by `pushSpeed`; answers the wall result of `moveKnockBack`.
s32 slide(cEm00& enemy, f32 decay);
// The launch's sound and sparks; `lightSounds` gives the heavy kinds the others' sounds.
void launchCues(cEm00& enemy, bool lightSounds = false);
// The flying body's trail and dust.
void flightEffects(cEm00& enemy);
// One frame of a juggled flight; answers whether he has landed.
bool juggle(cEm00& enemy, f32 rise, f32 fall);

// Dead: the fuse, a summon on death, a helper in his place, or lying down to die.
void dieFromReaction(cEm00& enemy);
// At the end of a reaction: the scene spot, or the choice of what follows.
void recover(cEm00& enemy);
// A stunned enemy staggers; another thinks, and then the end-of-action choice.
void thinkOrEnd(cEm00& enemy);

// The end of a knock-down's flight: not yet landed, he flies on (step 4), then lies (step 2) and gets up or dies.
void flyOn(cEm00& enemy);
void landAndLie(cEm00& enemy);

// Counts the kill once.
void countKill(cEm00& enemy);

}  // namespace Em00React

namespace Em00Damage {
void flinchLight(cEm00& enemy);
void flinchHeavy(cEm00& enemy);
void flinchBody(cEm00& enemy);
void knockDown(cEm00& enemy);
void knockFlat(cEm00& enemy);
void blowAway(cEm00& enemy);
void blowAwayTurn(cEm00& enemy);
void spinDown(cEm00& enemy);
void launch(cEm00& enemy);
void airRecover(cEm00& enemy);
void slamDown(cEm00& enemy);
void spinLift(cEm00& enemy);
void knockOut(cEm00& enemy);
void lyingHit(cEm00& enemy);
void lieStill(cEm00& enemy);
void stun(cEm00& enemy);
void holdOn(cEm00& enemy);
void objectHit(cEm00& enemy);
void guardBreak(cEm00& enemy);
void groundHit(cEm00& enemy);
void riseEscape(cEm00& enemy);
void dazed(cEm00& enemy);
void pinned(cEm00& enemy);
void wallHit(cEm00& enemy);
void wallSmash(cEm00& enemy);
void em75Hit(cEm00& enemy);
void em6aHit(cEm00& enemy);
void em6aHitAlone(cEm00& enemy);
void holdStun(cEm00& enemy);
void holdSlam(cEm00& enemy);
void holdPin(cEm00& enemy);
void holdThrow3(cEm00& enemy);
void holdHeavySlam(cEm00& enemy);
void holdThrow3b(cEm00& enemy);
void holdFuseThrow(cEm00& enemy);
void flingDown(cEm00& enemy);
void holdFinisher4(cEm00& enemy);
void holdRider(cEm00& enemy);
void holdRiderThrow(cEm00& enemy);
void holdPartner(cEm00& enemy);
}  // namespace Em00Damage

namespace Em00Death {
void collapse(cEm00& enemy);
void collapseLying(cEm00& enemy);
void dying(cEm00& enemy);
void summonDeath(cEm00& enemy);
void pinDeath(cEm00& enemy);
}  // namespace Em00Death
