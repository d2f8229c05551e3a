// The hero's damage intake: what a hit costs him, and which reaction it starts.
#include "collision/damage/damage_unit.h"
#include "core/random.h"
#include "core/sys.h"
#include "core/system/console.h"
#include "effect/effect.h"
#include "enemy/em00/em00.h"
#include "enemy/em_manage.h"
#include "game/game.h"
#include "player/heat.h"
#include "player/pl00.h"
#include "roomobj/scenery/shot.h"
#include "scenario/progress/core_save.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"

namespace {

enum class HurtTrait : u8 {
    Mild = 0x1,    // costs half the game-level points
    Defers = 0x2,  // a quarter of the damage waits for the end of the fall
    Bomb = 0x4,    // the enemies hear of it
    Fells = 0x8,   // when lethal, he is knocked down dead
    // Brings the burn effect and the electric sound in place of the kind's other hit effect.
    Burns = 0x10,
    MayDaze = 0x20,  // he gets dizzy once the stagger count is high enough
    Blade = 0x40,    // the attacker's weapon may add a sound
    // Sets the stagger count back to zero whether or not he was dazed.
    ClearsCount = 0x80,
};

// What an attack kind does to him.
struct HurtRow {
    s32 kind = 0;
    PlDamageAction reaction = PlDamageAction::MediumFlinch;
    s32 stagger = 40;
    // This default is replaced, not extended, when a row names its own traits. A row that should
    // still be able to daze has to list MayDaze again.
    Flags<HurtTrait> traits = HurtTrait::MayDaze;
    u8 fall = 0;  // which knock-down; 0 is a random one
};

using enum HurtTrait;
using enum PlDamageAction;

constexpr s32 kRandomFallKind = 63;
constexpr s32 kHandOverKind = 80;
constexpr s32 kDazingKind = 81;
constexpr s32 kFixedDamageKind = 84;
constexpr s32 kFireBombKind = 85;

// Fields that a row leaves out take the HurtRow defaults, which is why rows without traits say so
// with empty braces. The lookup takes the first match, so a kind should appear once.
constexpr HurtRow kHurtRows[] = {
    {.kind = 55, .traits = MayDaze | Mild},
    {.kind = 56, .stagger = 90, .traits = MayDaze | Mild | Burns},
    {.kind = 57, .reaction = KnockDown, .stagger = 150, .traits = Burns},
    {.kind = 58, .traits = MayDaze | Blade},
    {.kind = 59, .reaction = KnockDown, .stagger = 100, .traits = Fells | Blade},
    {.kind = 60, .stagger = 140},
    {.kind = 61, .reaction = LightFlinch, .stagger = 20, .traits = MayDaze | Mild},
    {.kind = 62, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers},
    {.kind = kRandomFallKind, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 3},
    {.kind = 64, .stagger = 140},
    {.kind = 65, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 1},
    {.kind = 66, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 2},
    {.kind = 67, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 3},
    {.kind = 68, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 4},
    {.kind = 69, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 5},
    {.kind = 70, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers, .fall = 6},
    {.kind = 72, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers | Bomb},
    {.kind = 73, .reaction = Stagger, .stagger = 0, .traits = {}},
    {.kind = 74, .stagger = 0, .traits = {}},
    {.kind = 75, .stagger = 0, .traits = {}},
    {.kind = 76, .stagger = 0, .traits = {}},
    {.kind = 77, .stagger = 0, .traits = {}},
    {.kind = 78, .reaction = BigShock, .stagger = 0, .traits = ClearsCount},
    {.kind = kHandOverKind, .stagger = 0, .traits = {}},
    {.kind = kDazingKind, .reaction = Dizzy, .stagger = 0, .traits = ClearsCount},
    {.kind = 82, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers | Bomb},
    {.kind = 83, .stagger = 100, .traits = {}},
    {.kind = kFixedDamageKind, .reaction = KnockDown, .stagger = 100, .traits = Fells},
    {.kind = kFireBombKind, .reaction = KnockDown, .stagger = 100, .traits = Fells | Defers | Bomb},
};

// Kinds whose hit effect and sound come from the attacker's own data.
struct EnemyCue {
    s32 kind;
    u8 effectOwner;  // the low byte of an enemy id
    eEffId effect;
    s32 sound;
    // When true, the sound is an offset added to the base of the speaking enemy; when false, it is
    // the final number.
    bool fromSoundBase = true;
};

constexpr EnemyCue kEnemyCues[] = {
    {.kind = 74, .effectOwner = 0x00, .effect = 42, .sound = 31},
    {.kind = 75, .effectOwner = 0x50, .effect = 14, .sound = 54, .fromSoundBase = false},
    {.kind = 76, .effectOwner = 0x0b, .effect = 14, .sound = 31},
    {.kind = 77, .effectOwner = 0x65, .effect = 4, .sound = 37},
};

constexpr eObjId kBladeWeapons[] = {0x363, 0x3b7};

// With the default 40 per hit, three hits reach 120 and the fourth dazes him, provided nothing
// lowers the count in between.
constexpr s32 kDizzyStagger = 130;
constexpr s32 kStaggerFrames = 150;
// From this much vital, no single hit kills.
constexpr s32 kSafeVital = 11;

// A kind without a row gets the defaults: a medium flinch, 40 stagger points and the chance of
// dizziness.
HurtRow hurtRowOf(s32 kind) {
    const HurtRow* row = std::ranges::find(kHurtRows, kind, &HurtRow::kind);
    return row != std::end(kHurtRows) ? *row : HurtRow{.kind = kind};
}

bool wieldsBlade(const cGameObj* attacker) {
    // A null attacker, or one of another class, ends up as null here and so counts as having no
    // blade.
    const auto* enemy = dynamic_cast<const cEm00*>(attacker);
    const cObj* weapon = enemy ? enemy->weaponInHand() : nullptr;
    return weapon && std::ranges::count(kBladeWeapons, weapon->objId) != 0;
}

// Multiplies three parts. Level 3 on a difficulty that is neither Easy nor Hard, after two
// continues, gives 1.0 * 0.75 * 0.9 = 0.675.
f32 damageFactor() {
    constexpr f32 kByLevel[] = {0.6f, 0.6f, 0.8f, 1.0f, 1.0f, 1.2f};
    constexpr f32 kByContinues[] = {1.0f, 1.0f, 0.9f, 0.8f, 0.7f};
    const auto level = static_cast<u32>(CoreSave.getGameLevel());
    const eDifficulty difficulty = CoreSave.getGameDifficulty();

    // A negative level turns into a huge unsigned number, so it falls back to the first entry just
    // like one past the end.
    f32 factor = kByLevel[level < std::size(kByLevel) ? level : 0];
    factor *= difficulty == eDifficulty::Easy && !CoreSave.ckArenaBattle() ? 0.5f : 0.75f;
    // Hard gives no relief for continues; elsewhere four or more cost him 30 percent less.
    if (difficulty != eDifficulty::Hard) {
        factor *= kByContinues[std::clamp<s32>(Game.continueCount, 0, 4)];
    }
    return factor;
}

}  // namespace

bool pl00::takesNoDamage() {
    return Sys.debug.has(DebugFlag::NoDamage);
}

void pl00::receiveDamage() {
    // The order matters: ckAreaDamage applies its own damage and starts its own reaction, so it
    // has to run even when no attack has landed. If it strikes, an attack in the same frame is
    // ignored.
    if (takesNoDamage() || ckAreaDamage() || !dmgTake || !dmgTake->isHit() || mutekiTimer > 0) {
        return;
    }
    const HurtRow row = hurtRowOf(dmgTake->attackKind);
    nearMissWindow = 0;
    // A deferring hit of 50 holds back 12 and costs 38 now. The check for death below sees only
    // the part taken at once.
    deferredDamage = row.traits.has(Defers) ? dmgTake->damage / 4 : 0;
    // The fixed kind ignores the attack's own amount, but its 100 is still scaled by damageFactor.
    const s32 damage = row.kind == kFixedDamageKind ? 100 : dmgTake->damage - deferredDamage;
    addVitalDamage(damage);
    if (damage > 0) {
        CoreSave.addGameLevelPoint(row.traits.has(Mild) ? -160 : -320);
    }
    playHurtCues(row.kind, dmgTake->partner);

    // Hits are refused while this runs, so one blow is not counted again in the next frames.
    // startReaction may set a longer time, so this has to come before it.
    mutekiTimer = 3;
    clearActBtnUnit();
    clearMotionCam();
    if (row.traits.has(Bomb)) {
        g_EmManage.SetPlBombHit();
    }
    if (vital <= 0) {
        // When the random kind kills, the fall is 2 to 4; startReaction picks from 3 to 5 when he
        // survives it.
        const u8 fall = row.kind == kRandomFallKind ? 2 + irand() % 3 : row.fall;
        start(row.traits.has(Fells) ? PlDeathAction::KnockedDown : PlDeathAction::Collapse, fall);
    } else if (!plFlag.has(PlFlag::SuperArmour)) {
        // With super armour he still loses vital and the cues still play, but no reaction starts
        // and no stagger is counted.
        startReaction(row.kind);
    }
}

// Reads dmgTake for the hit sound, so it has to be called while that is set.
void pl00::playHurtCues(s32 attackKind, cGameObj* attacker) {
    const HurtRow row = hurtRowOf(attackKind);
    if (dmgTake->hitSeBlock == kNoHitSe) {
        playSe(CoreSe::HeroHit);
    } else {
        Snd.SeCallObj(dmgTake->hitSeBlock, dmgTake->hitSeNo, this, attacker);
    }
    if (row.traits.has(Blade) && wieldsBlade(attacker)) {
        playSe(CoreSe::Squeak);
    }
    stopLoopSe();
    if (attackKind == kFireBombKind) {
        playSe(CoreSe::Electric);
    }

    const EnemyCue* cue = std::ranges::find(kEnemyCues, attackKind, &EnemyCue::kind);
    // One visual effect is chosen: burning comes before the enemy's own effect, and the general
    // hurt effect is the last resort.
    if (row.traits.has(Burns)) {
        playEffect(PlEffect::Burn);
        playSe(CoreSe::Electric);
    } else if (cue != std::end(kEnemyCues)) {
        SetEffect(EnemyEffectType(cue->effectOwner), cue->effect, this);
        // The effect above does not depend on this; an attacker without a voice only loses the
        // sound.
        if (cGameObj* voice = cOmbe::voiceOf(attacker)) {
            Snd.SeCall(eSeBlk::Enemy, static_cast<s16>(cue->sound + (cue->fromSoundBase ? GetSeqSEBase(voice) : 0)),
                       *attacker, voice);
        }
    } else {
        playHurtEffect();
    }
}

// Adds to the stagger count first and then decides on dizziness, so the current hit can be the one
// that tips him over.
void pl00::startReaction(s32 attackKind) {
    const HurtRow row = hurtRowOf(attackKind);
    if (row.stagger > 0) {
        staggerTimer += kStaggerFrames;
        staggerPoint += row.stagger;
    }
    // Kinds 60 and 64 bring 140 points and so daze with a single hit. Most knock-downs add 100
    // without MayDaze: they cannot daze him themselves, but a following flinch of 40 can.
    const bool dazed = row.traits.has(MayDaze) && staggerPoint >= kDizzyStagger;
    if (dazed || row.traits.has(ClearsCount)) {
        staggerPoint = 0;
    }
    if (attackKind == kDazingKind) {
        mutekiTimer = 15;
    }
    if (attackKind == kHandOverKind) {
        start(PlAction::HandOver);
        return;
    }
    const u8 fall = row.fall + (attackKind == kRandomFallKind ? irand() % 3 : 0);
    // Dizziness replaces the row's own reaction.
    start(dazed ? Dizzy : row.reaction, fall);
}

// Scales the damage by level, difficulty and continues, takes it from vital and returns what is
// left. A negative amount raises vital.
s32 pl00::addVitalDamage(s32 damage) {
    s32 scaled = std::clamp(base::toInt(static_cast<f32>(damage) * damageFactor() + 0.5f), -32000, 32000);
    if (damage > 0) {
        // However small the factor, a real hit costs at least one point.
        scaled = std::max(scaled, 1);
    }
    // At 40 vital a hit worth 75 leaves 1; at 10 vital the same hit leaves 0.
    vital = static_cast<s16>(std::max(vital - scaled, vital >= kSafeVital ? 1 : 0));
    if (scaled > 0) {
        // A hit worth a tenth of the full vital adds 1 to the gauge, and no hit adds more than 10.
        // It counts the scaled damage, even where the floor above spared him part of it.
        g_HeatSys.AddHeatGage(std::min(base::divide(10.0f * static_cast<f32>(scaled), vitalMax), 10.0f));
    }
    return vital;
}

// Despite its name this does more than check: on a hit it takes vital and starts the flinch. The
// 90 frames of waiting keep a dangerous area from hurting him every frame.
bool pl00::ckAreaDamage() {
    constexpr u8 kFieryStage = 5;
    if (areaHitWait > 0 || mutekiTimer > 0 || takesNoDamage() || !g_SceAt.getHitPosOfId0b(*pos, &areaHitPos)) {
        return false;
    }
    areaHitWait = 90;
    if (StageOf(Sys.currentRoom) == kFieryStage) {
        playEffect(PlEffect::Burn);
    }
    // A flat 25, untouched by damageFactor: 30 vital becomes 5, 11 to 26 becomes 1, and anything
    // below 11 becomes 0.
    vital = static_cast<s16>(vital < kSafeVital ? 0 : std::max(vital - 25, 1));
    start(LastFlinch);
    return true;
}

void pl00::setVibration(Vibration level) {
    struct Rumble {
        u8 strength;
        u16 frames;
    };
    // Indexed by the Vibration value, so the rows have to keep that enum's order. Values past the
    // end do nothing.
    constexpr Rumble kRumbles[] = {{255, 4}, {255, 6}, {255, 10}, {255, 14}, {40, 2}};
    const u8 index = base::toNumber(level);
    if (index < std::size(kRumbles) && !Sys.debug.has(DebugFlag::NoVibration)) {
        // The shift doubles the duration when is60 is 1, so 4 frames become 8 and the rumble lasts
        // equally long at the higher rate.
        g_ps2.Pad_act_set(PadActRequest(PadActType::SmallMotor | PadActType::LargeMotor, kRumbles[index].strength),
                          PadActTiming(kRumbles[index].frames) << Sys.is60);
    }
}
