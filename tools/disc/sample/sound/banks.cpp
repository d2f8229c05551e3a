// The sample disc's sound effects.
#include <algorithm>
#include <cstdio>
#include <map>
#include <span>

#include "disc/formats/bank_writer.h"
#include "disc/sample/sound/sample_sound.h"
#include "disc/sample/sound/synth.h"
#include "enemy/em00/em00_kinds.h"
#include "rooms/r200.h"
#include "sound/effect/enemy_bank_groups.h"
#include "sound/se_numbers.h"

namespace disc {

namespace {

using enum Timbre;
using Layers = std::vector<Layer>;

constexpr u32 kRate = 24000;

// What kind of sound it is decides which slots it competes for and how it is placed.
struct Role {
    s8 firstSlot;
    s8 slots;
    bool placed = true;
    s16 pitchSpread = 0;
    u8 guardFrames = 0;
    bool loops = false;
};

constexpr Role kMenu{.firstSlot = 0, .slots = 3, .placed = false};
constexpr Role kMeter{.firstSlot = 3, .slots = 1, .placed = false, .loops = true};
constexpr Role kHeroVoice{.firstSlot = 4, .slots = 1, .pitchSpread = 48};
constexpr Role kMovement{.firstSlot = 5, .slots = 7, .pitchSpread = 160};
constexpr Role kImpact{.firstSlot = 12, .slots = 8, .pitchSpread = 128, .guardFrames = 1};
constexpr Role kDrone{.firstSlot = 20, .slots = 2, .loops = true};
constexpr Role kCrowdVoice{.firstSlot = 24, .slots = 8, .pitchSpread = 200, .guardFrames = 4};
constexpr Role kScenery{.firstSlot = 32, .slots = 8, .pitchSpread = 64};
constexpr Role kAmbience{.firstSlot = 40, .slots = 6, .loops = true};

struct Effect {
    std::vector<s16> numbers;  // all play the same sample
    Role role;
    s16 volume;
    Layers layers;
};

Layers operator+(Layers first, const Layers& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Layers chime(Timbre timbre, std::initializer_list<f32> notesHz, f32 spacing, f32 ring) {
    Layers layers;
    for (const f32 hz : notesHz) {
        layers.push_back({timbre, hz, hz, ring, 1, spacing * static_cast<f32>(layers.size())});
    }
    return layers;
}

// A body that drops in pitch under a slap.
Layers thump(f32 bodyHz, f32 slapHz, f32 seconds) {
    return {{Sine, bodyHz, bodyHz / 3, seconds},
            {Noise, slapHz, slapHz / 3, seconds * 0.5f, 0.9f},
            {Noise, bodyHz * 3, bodyHz, seconds * 0.8f, 0.4f}};
}

Layers whoosh(f32 fromHz, f32 toHz, f32 seconds) {
    return {{.timbre = Noise, .fromHz = fromHz, .toHz = toHz, .seconds = seconds, .attack = seconds * 0.4f}};
}

// The heel, then the toe.
Layers footstep(f32 scuffHz, f32 seconds) {
    return {{Sine, 130, 70, seconds * 0.6f, 0.7f},
            {Noise, scuffHz, scuffHz * 0.6f, seconds * 0.6f},
            {Noise, scuffHz * 1.5f, scuffHz, seconds * 0.6f, 0.4f, seconds * 0.4f}};
}

Layers cry(Timbre vowel, f32 fromHz, f32 toHz, f32 seconds, f32 at = 0) {
    return {{vowel, fromHz, toHz, seconds, 1, at, seconds * 0.15f}, {Noise, 1500, 1200, 0.06f, 0.15f, at, 0.015f}};
}

Layer drone(Timbre timbre, f32 hz, f32 seconds, f32 gain = 1) {
    return {.timbre = timbre, .fromHz = hz, .seconds = seconds, .gain = gain, .sustained = true};
}

Layers crackle(s32 sparks, f32 seconds) {
    Layers layers;
    for (s32 spark = 0; spark < sparks; ++spark) {
        const auto scatter = static_cast<f32>(spark * spark * 37 % 101) / 101;
        layers.push_back({Noise, 1500 + 3000 * scatter, 1200, 0.02f, 1 - scatter / 2,
                          (static_cast<f32>(spark) + scatter) * (seconds - 0.02f) / static_cast<f32>(sparks)});
    }
    return layers;
}

// Motion sequences may add one to a footstep's number, for variety.
std::vector<s16> steps(std::initializer_list<s16> firstNumbers) {
    std::vector<s16> numbers;
    for (const s16 number : firstNumbers) {
        numbers.insert(numbers.end(), {number, static_cast<s16>(number + 1)});
    }
    return numbers;
}

std::vector<Effect> coreEffects() {
    using namespace CoreSe;
    return {
        {{Decide}, kMenu, 60, chime(Hollow, {784, 1175}, 0.06f, 0.22f)},
        {{Cursor}, kMenu, 44, {{Hollow, 988, 940, 0.06f}}},
        {{Buzzer}, kMenu, 60, chime(Hollow, {147, 139}, 0.1f, 0.14f)},
        {{Cancel}, kMenu, 54, chime(Hollow, {659, 440}, 0.06f, 0.18f)},
        {{PageTurn}, kMenu, 44, whoosh(1500, 4000, 0.14f)},
        {{LevelUp, NearMissBonus}, kMenu, 60, chime(Bell, {523, 659, 784, 1047}, 0.07f, 0.4f)},
        {{LevelDown}, kMenu, 54, chime(Hollow, {587, 494, 392}, 0.09f, 0.3f)},
        {{HeatGain}, kMenu, 54, {{Hollow, 330, 990, 0.25f}}},
        {{GaugeFill}, kMeter, 24, chime(Sine, {880, 988, 880, 988, 880}, 0.06f, 0.06f)},

        // The further numbers are for the grounds 2, 3, 4 and 6.
        {steps({Step, RunStep, EnemyStep}), kMovement, 44, footstep(1100, 0.11f)},
        {steps({0x48, 0xac}), kMovement, 44, footstep(2600, 0.16f)},
        {steps({0x55, 0xb9}), kMovement, 44, footstep(500, 0.12f)},
        {steps({0x52, 0xb6}), kMovement, 44, footstep(1400, 0.1f) + Layers{{Bell, 410, 400, 0.16f, 0.4f}}},
        {steps({0x4c, 0xb0}), kMovement, 44, footstep(3400, 0.24f)},
        {{Landing, 0x4b, 0x57, 0x54, 0x4e, EnemyLanding, 0xaf, 0xbb, 0xb8, 0xb2, 245},
         kMovement,
         70,
         thump(110, 900, 0.22f)},
        // The main enemies' swings and a flying blade share the hero's.
        {{Swing, 3}, kMovement, 56, whoosh(500, 2200, 0.16f)},
        {{Swing + 1, 6, 130}, kMovement, 56, whoosh(700, 2600, 0.14f)},
        {{Swing + 2}, kMovement, 56, whoosh(1900, 600, 0.18f)},
        // A launch and the second layer of its rise; a recovery in the air.
        {{HeavySwing, Throw, Launch, 43}, kMovement, 70, whoosh(250, 1300, 0.3f)},
        {{Dodge, 46, 246}, kMovement, 54, whoosh(2400, 500, 0.24f)},

        {{Hit, 100, 124}, kImpact, 100, thump(200, 2400, 0.17f)},
        {{HeroHit}, kImpact, 104, thump(160, 1500, 0.2f)},
        {{Kick, Stomp}, kImpact, 104, thump(150, 1900, 0.23f)},
        {{HeavyHit}, kImpact, 120, thump(135, 3000, 0.42f) + Layers{{Sine, 70, 38, 0.5f, 0.7f}}},
        // A weapon's blows, as it strikes and as it drops to the floor, sound as what it is made of; a guard broken and
        // a blow blocked ring like metal.
        {{BluntHit, 277, 255}, kImpact, 100, thump(240, 1200, 0.2f)},
        {{WoodHit, 251, 252, 286, 303}, kImpact, 96, thump(260, 1800, 0.12f) + Layers{{Bell, 520, 500, 0.1f}}},
        {{MetalHit, 1, 247, 257, 278, 304}, kImpact, 90, thump(200, 3000, 0.12f) + Layers{{Bell, 740, 735, 0.5f}}},
        {{BladeHit, 306}, kImpact, 90, {{Noise, 6000, 2200, 0.22f}, {Bell, 2100, 2050, 0.3f, 0.3f}}},
        {{Blast, 5}, kImpact, 120, {{Noise, 1400, 70, 0.9f}, {Sine, 90, 32, 0.7f}}},
        {{HeatBurst, 284}, kImpact, 100, whoosh(150, 2000, 0.7f) + Layers{{Hollow, 82, 165, 0.7f, 0.6f, 0, 0.2f}}},
        // The sparks of a blow in heat mode.
        {{Electric, Shock, Jolt, 289, 297, 298}, kImpact, 76, crackle(14, 0.35f) + Layers{{VowelE, 60, 55, 0.35f}}},
        {{Stun}, kImpact, 56, chime(Sine, {1568, 1319, 1568, 1319}, 0.09f, 0.16f)},
        {{Squeak}, kImpact, 60, {{Hollow, 900, 1500, 0.16f, 1, 0, 0.04f}}},
        {{Taunt}, kImpact, 50, {{Sine, 1300, 2100, 0.16f, 1, 0, 0.1f}, {Sine, 2100, 1400, 0.3f, 1, 0.17f, 0.1f}}},

        // The gimmicks': a blast, the prize's fanfare, the ambusher's rise and fall, the mortar's shell, the prop's
        // tip, the fuse and the bomb's bounce, the shot's sting.
        {{2}, kImpact, 120, {{Noise, 1100, 60, 0.8f}, {Sine, 80, 30, 0.7f}}},
        {{250}, kScenery, 70, chime(Bell, {784, 988, 1175, 1568}, 0.08f, 0.5f)},
        {{262}, kMovement, 66, whoosh(200, 700, 0.5f) + thump(70, 300, 0.4f)},
        {{263}, kMovement, 66, whoosh(700, 180, 0.5f)},
        {{86}, kImpact, 80, thump(170, 1600, 0.2f)},
        {{91}, kImpact, 60, whoosh(300, 1200, 0.25f)},
        {{272}, kMovement, 60, thump(140, 700, 0.18f)},
        {{279}, kDrone, 30, {drone(Noise, 3200, 0.6f), drone(Noise, 1800, 0.6f, 0.3f)}},
        {{280}, kImpact, 80, thump(180, 1100, 0.14f)},
        {{307}, kImpact, 80, {{Noise, 4200, 1500, 0.18f}, {Hollow, 520, 260, 0.2f, 0.5f}}},

        {{ReelLoop}, kDrone, 36, {drone(Hollow, 220, 1), drone(Sine, 330, 1, 0.6f), drone(Sine, 335, 1, 0.6f)}},
        {{ChargeLoop}, kDrone, 44, {drone(Hollow, 110, 1), drone(Hollow, 115, 1), drone(Noise, 700, 1, 0.3f)}},
    };
}

std::vector<Effect> heroEffects() {
    using namespace CoreSe;
    std::vector<Effect> effects = {
        // The shouts of his attacks serve his other cries of effort; the resident banks have no room for more voices.
        {{HeroShout, 220}, kHeroVoice, 60, cry(VowelA, 175, 135, 0.18f)},
        {{HeroShout + 1, 222}, kHeroVoice, 60, cry(VowelO, 165, 130, 0.16f)},
        {{HeroShout + 2, 223}, kHeroVoice, 60, cry(VowelE, 190, 140, 0.22f)},
        {{HeroWince, 212}, kHeroVoice, 60, cry(VowelO, 150, 110, 0.13f)},
        {{HeroHurtA}, kHeroVoice, 70, cry(VowelO, 180, 110, 0.24f)},
        {{HeroHurtB, 210}, kHeroVoice, 70, cry(VowelA, 195, 115, 0.26f)},
        {{HeroScream}, kHeroVoice, 76, cry(VowelA, 240, 140, 0.55f)},
        {{HeroDeath}, kHeroVoice, 80, cry(VowelA, 230, 75, 1.1f)},
        {{HeroEffort, 211}, kHeroVoice, 66, cry(VowelO, 120, 175, 0.35f)},
        // A near miss, and the charm he takes in a ring.
        {{HeroNearMiss, 248, 249}, kHeroVoice, 54, cry(VowelO, 150, 210, 0.2f)},
        {{HeroSlap}, kImpact, 90, thump(320, 3600, 0.1f)},
        {{CostumeStep}, kMovement, 44, footstep(1900, 0.08f)},
        {{CostumeLanding}, kMovement, 66, thump(130, 1500, 0.18f)},
    };
    for (Effect& effect : effects) {
        for (s16& number : effect.numbers) {
            number -= kHeroSeBase;
        }
    }
    return effects;
}

std::vector<Effect> bystanderEffects(f32 voiceHz) {
    using namespace BystanderSe;
    return {
        {{Scream}, kCrowdVoice, 56, cry(VowelA, voiceHz * 1.9f, voiceHz * 1.5f, 0.6f)},
        {{Hurt}, kCrowdVoice, 66, cry(VowelO, voiceHz * 1.4f, voiceHz * 0.9f, 0.25f)},
        {{Thanks},
         kCrowdVoice,
         56,
         cry(VowelE, voiceHz, voiceHz * 1.3f, 0.2f) + cry(VowelO, voiceHz * 1.5f, voiceHz, 0.3f, 0.22f)},
        {{Death}, kCrowdVoice, 70, cry(VowelA, voiceHz * 1.6f, voiceHz * 0.6f, 0.9f)},
    };
}

// The main enemy's sounds at each of the voice bases given: pain, the launch, the get-up, taunts, the power-up and
// death, and the thud of his blows.
std::vector<Effect> mainEnemyVoices(const std::vector<s32>& bases, f32 voiceHz) {
    std::vector<Effect> effects{
        {{}, kCrowdVoice, 62, cry(VowelO, voiceHz * 1.4f, voiceHz, 0.18f)},
        {{}, kCrowdVoice, 70, cry(VowelA, voiceHz * 1.6f, voiceHz * 0.6f, 0.45f)},
        // His blows as they land, and a body he slams into a wall.
        {{}, kImpact, 80, thump(220, 2000, 0.14f)},
        // A knife he has thrown whirs; a hovering man leaps.
        {{}, kMovement, 50, whoosh(1800, 2600, 0.12f)},
        // A lit fuse on him beeps.
        {{}, kImpact, 64, {{Sine, 1760, 1760, 0.06f}}},
    };
    const auto taken = [&](s32 number) {
        return std::ranges::any_of(effects,
                                   [&](const Effect& kept) { return std::ranges::count(kept.numbers, number); });
    };
    const auto add = [&](std::size_t effect, s32 number) {
        if (!taken(number)) {
            effects[effect].numbers.push_back(static_cast<s16>(number));
        }
    };
    const std::vector<s32> offsets[] = {{0, 4, 6, 10, 11, 12, 14, 15, 16, 17, 20, 35}, {8, 34}, {31, 33, 37, 42}};
    for (const s32 base : bases) {
        for (std::size_t effect = 0; effect < std::size(offsets); ++effect) {
            for (const s32 offset : offsets[effect]) {
                add(effect, base + offset);
            }
        }
    }
    // What some kinds ask at fixed numbers of their own bank, wherever their voices leave them free: the whir and the
    // armoured form's creak (30, 31), the hover's leap (32, 36), a shot's and a run's cry (34, 35), a volley's crack
    // (37), a formation's call (38), the fuse's beep (42).
    for (const s32 number : {30, 32, 36}) {
        add(3, number);
    }
    for (const s32 number : {31, 34, 35, 37, 38}) {
        add(2, number);
    }
    add(4, 42);
    std::erase_if(effects, [](const Effect& effect) { return effect.numbers.empty(); });
    return effects;
}

// Together these must stay under what a room without a "SEH" chunk leaves for its bank. Further numbers share the
// samples of their likes: the sand pit's pull, groan and gulp (245, 246, 247), a jar's and a bottle's break (15,
// 212), a bottle's whir (213) and the conjurer's puff as the hero's second body takes over (209).
std::vector<Effect> roomEffects() {
    using namespace RoomSe;
    return {
        {{Wind}, kAmbience, 20, {drone(Noise, 320, 1.6f), drone(Noise, 700, 1.6f, 0.25f)}},
        {{Fire}, kAmbience, 56, crackle(11, 1.2f) + Layers{drone(Noise, 180, 1.2f, 0.25f)}},
        {{Door}, kScenery, 80, thump(120, 700, 0.25f) + Layers{{Bell, 1300, 1250, 0.06f, 0.3f, 0.14f}}},
        {{Kiss}, kScenery, 50, {{Sine, 900, 2600, 0.07f, 1, 0, 0.03f}, {Noise, 3500, 3000, 0.04f, 0.4f, 0.04f}}},
        {{Crackle, 15, 212}, kScenery, 50, crackle(5, 0.22f)},
        {{CryForHelp, 246}, kCrowdVoice, 56, cry(VowelE, 380, 300, 0.45f)},
        // A bonfire burns in several rooms: its loop and its putting out.
        {{FireSourceBurn}, kAmbience, 56, crackle(6, 0.5f) + Layers{drone(Noise, 240, 0.5f, 0.3f)}},
        {{FireSourceOut, 209, 213, 245, 247}, kScenery, 60, whoosh(2600, 400, 0.35f)},
    };
}

SDE_ISS entryFor(const Effect& effect, s16 sample, s8 curveRow) {
    const Role& role = effect.role;
    SDE_ISS entry = soundEntry(sample);
    entry.firstSlot = role.firstSlot;
    entry.poly = static_cast<s8>(role.slots - 1);
    entry.steVol = entry.srdVol = effect.volume;
    entry.randPitchLow = static_cast<s16>(-role.pitchSpread);
    entry.randPitchHigh = role.pitchSpread;
    entry.guardFrames = role.guardFrames;
    entry.surroundType = role.placed ? SurroundType::Update : SurroundType::Off;
    entry.funcFlags.set(VoiceFunction::EffectSend, role.placed);
    entry.curveRow = role.placed ? curveRow : s8{-1};
    entry.seFlagsLow = role.loops ? static_cast<u8>(SeFlag::PauseLevel) : 0;
    return entry;
}

BankWriter makeBank(s32 id, const std::vector<Effect>& effects) {
    BankWriter bank(id);
    const s8 falloff = bank.addCurveRow({{0, 127}, {2, 127}, {6, 88}, {12, 48}, {24, 16}, {45, 0}});
    for (const Effect& effect : effects) {
        Wave wave = renderLayers(effect.layers, kRate);
        if (effect.role.loops) {
            closeLoop(wave);
            normalise(wave, 0.9f);
        }
        const s16 sample = bank.addSample(toPcm(wave, kRate, 1, effect.role.loops));
        for (const s16 number : effect.numbers) {
            bank.setSound(number, entryFor(effect, sample, falloff));
        }
    }
    return bank;
}

// For the sound test: a major chord, played upwards on the cursor's sound.
void addDemoSequence(BankWriter& bank) {
    std::vector<SeqEvent> events;
    for (const s32 semitones : {-12, -8, -5, 0}) {
        events.push_back({.wait = 4,
                          .track = static_cast<u8>(events.size()),
                          .command = SeqCommand::NoteOn,
                          .sound = CoreSe::Cursor,
                          .volume = 90,
                          .pan = kSdeCentrePan,
                          .pitch = static_cast<s16>(semitones * platform::audio::VoiceRecord::kPitchPerSemitone)});
    }
    events.push_back({.command = SeqCommand::End});
    bank.setSequence(0, {.sequence = bank.addSequenceData(events),
                         .type = VoiceType::Effect,
                         .firstSlot = 32,
                         .flags = SdeEntryFlag::LastWins | SdeEntryFlag::NoCurves,
                         .level = kSdeFullLevel,
                         .steVol = 100,
                         .srdVol = 100,
                         .stePan = kSdeCentrePan,
                         .curveRow = -1});
}

// The room sounds of the gimmicks, and of the enemies that play sounds of the room's, by the classes or kinds that
// play them (a class that creates another brings its sounds).
struct GimmickSounds {
    std::vector<eObjId> ids;
    std::vector<Effect> effects;
};

const std::vector<GimmickSounds>& gimmickSounds() {
    // Short, for the works hall holds fifteen of them beside the shared ones, under the enemies' share.
    const Effect hurt{{140}, kImpact, 80, thump(210, 1500, 0.15f)};
    const Effect wreck{{135}, kImpact, 100, {{Noise, 2000, 150, 0.35f}, {Sine, 100, 40, 0.3f}}};
    static const std::vector<GimmickSounds> table{
        // The swinging door.
        {{0x34f, 0x35f}, {{{133}, kScenery, 70, {{Hollow, 160, 120, 0.3f, 0.5f}, {Noise, 900, 500, 0.25f, 0.4f}}}}},
        // The guarded gate: closing, shut, opening.
        {{0x35a},
         {{{130}, kScenery, 70, {{Hollow, 110, 90, 0.35f, 0.6f}, {Noise, 500, 300, 0.35f, 0.4f}}},
          {{131}, kScenery, 84, thump(80, 600, 0.25f)},
          {{132}, kScenery, 70, {{Hollow, 90, 130, 0.35f, 0.6f}, {Noise, 300, 600, 0.35f, 0.4f}}}}},
        // The treasure box's prize: swelling, bursting.
        {{0x3ea, 0x3e9},
         {{{8}, kScenery, 60, {{Sine, 300, 900, 0.3f, 1, 0, 0.05f}}}, {{9}, kImpact, 80, {{Noise, 3000, 500, 0.2f}}}}},
        // The reward pot: the wobble and the lid.
        {{0x351}, {hurt, {{151}, kScenery, 70, thump(300, 2600, 0.12f)}}},
        // The lift's arrival, in place of the shared kiss.
        {{0x353}, {{{51}, kScenery, 80, thump(90, 400, 0.25f) + Layers{{Bell, 880, 870, 0.25f, 0.3f, 0.05f}}}}},
        // The arm's turning loop; its hands' hurt and break, and the statue's.
        {{0x35c}, {{{125}, kAmbience, 40, {drone(Hollow, 70, 0.4f), drone(Noise, 400, 0.4f, 0.3f)}}}},
        {{0x35c, 0x359, 0x3b5}, {hurt, wreck}},
        // The statue's nozzle spits.
        {{0x3b5, 0x3b6}, {{{70}, kScenery, 70, whoosh(300, 1600, 0.25f)}}},
        // The spinning top: its break, a hit, its run.
        {{0x3b3},
         {{{137}, kImpact, 100, {{Noise, 2500, 200, 0.3f}, {Bell, 700, 650, 0.3f, 0.4f}}},
          {{142}, kImpact, 80, {{Bell, 1200, 1150, 0.15f, 0.6f}, {Noise, 3000, 1500, 0.08f}}},
          {{171}, kAmbience, 40, {drone(Hollow, 330, 0.4f), drone(Noise, 1500, 0.4f, 0.25f)}}}},
        // The hazard's break, the ambusher's hit, the mortar's launch and landing.
        {{0x350}, {{{149}, kImpact, 96, {{Noise, 1800, 200, 0.3f}, {Sine, 120, 50, 0.25f}}}}},
        {{0x35d}, {{{85}, kImpact, 80, thump(190, 1300, 0.15f)}}},
        {{0x3bd}, {{{26}, kScenery, 80, thump(70, 500, 0.2f)}, {{23}, kImpact, 110, {{Noise, 1300, 70, 0.35f}}}}},
        // The sliding doors' run, and the stage beams' collapse.
        {{0x35f, 0x40a, 0x40d, 0x41d, 0x424}, {{{186}, kScenery, 66, whoosh(500, 260, 0.32f)}}},
        {{0x412, 0x413}, {{{4}, kScenery, 104, thump(70, 500, 0.45f)}}},
        // The final boss's volley from his ring, which he fires in the room's block: its crack and its blast.
        {{0x26a},
         {{{284}, kImpact, 90, {{Noise, 5200, 1800, 0.12f}, {Sine, 300, 120, 0.1f, 0.5f}}},
          {{291}, kImpact, 100, {{Noise, 1500, 120, 0.3f}, {Sine, 110, 45, 0.3f}}}}},
        // The sand pit's burrowers, diggers and tunnellers moving under the sand.
        {{0x20f, 0x20d, 0x21d},
         {{{251}, kScenery, 50, {{Noise, 900, 500, 0.3f, 0.6f}, {Noise, 300, 200, 0.3f, 0.4f}}}}},
        // The cart's knock.
        {{0x35e}, {{{45}, kImpact, 70, thump(230, 1700, 0.12f)}}},
        // The burning club's whir and fall, and the bottle's.
        {{0x3b7}, {{{35}, kMovement, 60, whoosh(400, 1400, 0.25f)}, {{39}, kImpact, 80, thump(200, 1200, 0.15f)}}},
        {{0x3af},
         {{{212}, kImpact, 80, {{Bell, 2300, 2250, 0.2f, 0.7f}}}, {{213}, kMovement, 60, whoosh(600, 1800, 0.2f)}}},
        // The armoured man's rocks: against a wall, hurled, and the warning while they circle him.
        {{0x211, 0x3b8, 0x3b9, 0x3ba},
         {{{160}, kImpact, 100, thump(90, 900, 0.3f)},
          {{162}, kMovement, 70, whoosh(200, 900, 0.3f)},
          {{164}, kScenery, 70, chime(Hollow, {220, 233}, 0.12f, 0.2f)}}},
        // A door's swing, a fixed prop's, a thrown thing's and a hanging sign's break.
        {{0x30f}, {{{3}, kScenery, 70, {{Hollow, 150, 110, 0.3f, 0.5f}, {Noise, 800, 400, 0.25f, 0.4f}}}}},
        {{0x302}, {{{137}, kImpact, 96, {{Noise, 2200, 200, 0.3f}, {Sine, 120, 50, 0.25f}}}}},
        {{0x332}, {{{16}, kImpact, 90, thump(240, 2600, 0.18f) + crackle(5, 0.2f)}}},
        {{0x32f}, {{{19}, kImpact, 90, thump(180, 1900, 0.2f) + crackle(4, 0.2f)}}},
        // The crusher: hit, its loop, its blow, its lifting, its wreck.
        {{0x31f},
         {hurt,
          {{181}, kAmbience, 40, {drone(Hollow, 55, 0.4f), drone(Noise, 250, 0.4f, 0.3f)}},
          {{182}, kImpact, 120, thump(60, 700, 0.3f)},
          {{183}, kScenery, 60, whoosh(150, 500, 0.35f)},
          wreck}},
    };
    return table;
}

// The effects without the numbers that a room's own sounds take; an effect left with none goes.
std::vector<Effect> without(std::vector<Effect> effects, std::span<const s16> taken) {
    for (Effect& effect : effects) {
        std::erase_if(effect.numbers, [&](s16 number) { return std::ranges::count(taken, number) != 0; });
    }
    std::erase_if(effects, [](const Effect& effect) { return effect.numbers.empty(); });
    return effects;
}

// The numbers of all the effects.
std::vector<s16> numbersOf(const std::vector<Effect>& effects) {
    std::vector<s16> numbers;
    for (const Effect& effect : effects) {
        numbers.insert(numbers.end(), effect.numbers.begin(), effect.numbers.end());
    }
    return numbers;
}

// The casino's rooms have banks of their own; the shared room sounds that they keep stay at their numbers.
std::vector<Effect> sharedRoomEffects(std::initializer_list<s16> taken) {
    return without(roomEffects(), taken);
}

// The hall's dog track: a gate's clack, the crowd, the gates, the cheer for the leader, and the countdown.
std::vector<Effect> casinoHallEffects() {
    std::vector<Effect> effects = sharedRoomEffects({0, 1, 2, 3});
    const std::vector<Effect> own{
        {{0}, kScenery, 70, thump(180, 1400, 0.18f)},
        {{1}, kAmbience, 34, {drone(Noise, 500, 2, 0.8f), drone(VowelA, 190, 2, 0.25f), drone(VowelO, 240, 2, 0.2f)}},
        {{2}, kScenery, 76, whoosh(900, 300, 0.4f) + thump(140, 900, 0.3f)},
        {{3}, kCrowdVoice, 70, cry(VowelA, 300, 420, 1.1f) + cry(VowelE, 360, 480, 1, 0.1f)},
        {{176}, kMenu, 80, {{Sine, 880, 880, 0.18f}}},
        {{177}, kMenu, 90, {{Hollow, 660, 660, 0.7f, 1, 0, 0.01f}, {Sine, 1320, 1320, 0.5f, 0.4f}}},
    };
    effects.insert(effects.end(), own.begin(), own.end());
    return effects;
}

// The building's three rooms: what their props, panes, doors, gates, fire mechanisms, beams, pillar and siege structure
// play as they break, swing, slide and fall. The shared sounds at the numbers that these take are not kept.
std::vector<Effect> buildingEffects() {
    // Few and short, as the room's bank must fit beside the hall's reverb: each sound serves several numbers.
    const std::vector<Effect> own{
        {{0, 2, 3, 5, 46, 137, 273, 274, 275, 276, 277}, kScenery, 86, thump(130, 1500, 0.3f) + crackle(7, 0.28f)},
        {{4, 231, 278}, kScenery, 104, thump(70, 500, 0.45f) + Layers{{Sine, 55, 35, 0.45f, 0.6f}}},
        {{6, 10, 12, 15}, kScenery, 80, Layers{{Bell, 2300, 2250, 0.2f, 0.7f}} + crackle(6, 0.18f)},
        {{7, 30, 32, 39, 45, 220, 222, 223, 271, 279}, kScenery, 80, thump(170, 1500, 0.15f)},
        {{31, 35, 107, 133, 186, 230}, kScenery, 66, whoosh(500, 260, 0.32f)},
        {{221}, kScenery, 80, whoosh(300, 900, 0.3f) + crackle(6, 0.3f)},
    };
    std::vector<Effect> effects = without(roomEffects(), numbersOf(own));
    effects.insert(effects.end(), own.begin(), own.end());
    return effects;
}

// The slot room: the lever, the spinning reels and the coins of a payout.
std::vector<Effect> slotRoomEffects() {
    std::vector<Effect> effects = sharedRoomEffects({0, 1, 2});
    const std::vector<Effect> own{
        {{0}, kScenery, 80, thump(110, 600, 0.3f)},
        {{1}, kDrone, 40, crackle(12, 1) + Layers{drone(Hollow, 140, 1, 0.3f)}},
        {{2}, kDrone, 50, chime(Bell, {2200, 2600, 2400, 2900}, 0.12f, 0.2f)},
    };
    effects.insert(effects.end(), own.begin(), own.end());
    return effects;
}

// The card room: a card laid on the felt, and one turned over.
std::vector<Effect> cardRoomEffects() {
    std::vector<Effect> effects = sharedRoomEffects({0, 1});
    const std::vector<Effect> own{
        {{0}, kScenery, 70, {{Noise, 2600, 1800, 0.08f}, {Sine, 220, 150, 0.05f, 0.4f}}},
        {{1}, kScenery, 64, whoosh(3500, 1800, 0.12f)},
    };
    effects.insert(effects.end(), own.begin(), own.end());
    return effects;
}

// The arena's rings: the barrier's strike and its thud, and the bell of a charm taken.
std::vector<Effect> arenaRingEffects() {
    std::vector<Effect> effects = sharedRoomEffects({});
    const std::vector<Effect> own{
        {{210}, kImpact, 86, {{Noise, 5000, 1200, 0.35f}, {Hollow, 900, 300, 0.3f, 0.5f}}},
        {{211}, kImpact, 80, thump(90, 500, 0.4f)},
        {{261}, kScenery, 70, chime(Bell, {1300, 1950}, 0.08f, 0.6f)},
        {{264}, kScenery, 70, chime(Bell, {1760, 2640}, 0.06f, 0.5f)},
    };
    effects.insert(effects.end(), own.begin(), own.end());
    return effects;
}

}  // namespace

void addSoundBanks(SampleDisc& disc) {
    BankWriter core = makeBank(0, coreEffects());
    addDemoSequence(core);
    disc.addFile("se/core.ses", core.build());
    disc.addFile("se/pl00.ses", makeBank(0x100, heroEffects()).build());
    disc.addFile("se/ema2.ses", makeBank(0x2a2, bystanderEffects(240)).build());
    disc.addFile("se/ema7.ses", makeBank(0x2a7, bystanderEffects(140)).build());
    // The voices of the main enemies whom the sample rooms call in without placing them: copies, the summoned and the
    // arena's opponents. Those placed get theirs once every room is furnished.
    for (const eObjId kind :
         {0x200, 0x201, 0x202, 0x205, 0x208, 0x209, 0x20a, 0x20b, 0x20c, 0x20f, 0x210, 0x211, 0x21a, 0x21b, 0x21c,
          0x220, 0x223, 0x225, 0x226, 0x241, 0x242, 0x250, 0x256, 0x260, 0x264, 0x265, 0x26a, 0x275, 0x278}) {
        addEnemyBankOfKind(disc, kind);
    }
    // Every room without a bank of its own loads this one.
    disc.addFile("se/r100.ses", makeBank(0x100, roomEffects()).build());
    disc.addFile("se/r000.ses", makeBank(0x000, casinoHallEffects()).build());
    disc.addFile("se/r005.ses", makeBank(0x005, slotRoomEffects()).build());
    disc.addFile("se/r006.ses", makeBank(0x006, cardRoomEffects()).build());
    for (const RoomId room : {0x101, 0x105, 0x106}) {
        char name[16];
        std::snprintf(name, sizeof name, "se/r%03x.ses", static_cast<unsigned>(room));
        disc.addFile(name, makeBank(room, buildingEffects()).build());
    }
    for (const RoomId ring : {0x040, 0x041, 0x042, 0x04e, 0x04f}) {
        char name[16];
        std::snprintf(name, sizeof name, "se/r%03x.ses", static_cast<unsigned>(ring));
        disc.addFile(name, makeBank(ring, arenaRingEffects()).build());
    }
}

namespace {

constexpr RoomId kSceneryRoom = 0xf06;
constexpr RoomId kStageRoom = 0xf07;

}  // namespace

void addGimmickRoomBanks(SampleDisc& disc) {
    // Gimmicks that a room's module creates rather than places.
    const std::map<RoomId, std::vector<eObjId>> made{{works::kYard, {0x35c, 0x359}}};
    // The rooms of every stage object and of every scenery class sound as the building whose props they hold.
    const std::map<RoomId, std::vector<Effect>> shared{{kSceneryRoom, buildingEffects()},
                                                       {kStageRoom, buildingEffects()}};
    for (const auto& [id, room] : disc.rooms()) {
        char path[16];
        std::snprintf(path, sizeof path, "se/r%03x.ses", static_cast<unsigned>(id));
        if (disc.hasFile(path)) {
            continue;
        }
        std::vector<eObjId> present;
        for (const RoomObject& object : room.objects) {
            present.push_back(object.objId);
        }
        for (const Placement& enemy : room.enemies) {
            present.insert(present.end(), {enemy.objId, enemy.kind});
        }
        if (const auto extra = made.find(id); extra != made.end()) {
            present.insert(present.end(), extra->second.begin(), extra->second.end());
        }
        std::vector<Effect> own;
        for (const GimmickSounds& row : gimmickSounds()) {
            if (std::ranges::none_of(row.ids, [&](eObjId gimmick) { return std::ranges::count(present, gimmick); })) {
                continue;
            }
            for (const Effect& effect : row.effects) {
                const bool known = std::ranges::any_of(own, [&](const Effect& kept) {
                    return std::ranges::find_first_of(kept.numbers, effect.numbers) != kept.numbers.end();
                });
                if (!known) {
                    own.push_back(effect);
                }
            }
        }
        if (own.empty()) {
            continue;
        }
        const auto base = shared.find(id);
        std::vector<Effect> effects = without(base != shared.end() ? base->second : roomEffects(), numbersOf(own));
        effects.insert(effects.end(), own.begin(), own.end());
        disc.addFile(path, makeBank(id, effects).build());
    }
}

void addRoomSound(SampleDisc& disc, RoomId room, const RoomSound& sound) {
    PackageWriter& package = disc.room(room).package;
    package.add("SEH",
                writeSeAreas({.enemyHeapSize = sound.enemyHeapSize, .effectSetting = base::toNumber(sound.reverb)},
                             sound.effectAreas));
    package.add("BMH", writeBgmAreas(sound.musicAreas));
    package.add("TS", writeEmitters(sound.emitters));
}

cSescr roomEmitter(s16 number, const cVec& point, u16 radius) {
    return {.enabled = true,
            .shape = cSescr::Shape::Sphere,
            .radius = radius,
            .block = base::toNumber(eSeBlk::Room),
            .number = number,
            .start = point};
}

}  // namespace disc

namespace disc {

void addEnemyBank(SampleDisc& disc, s32 kind, const std::vector<EnemySound>& sounds) {
    std::vector<Effect> effects;
    for (const EnemySound& sound : sounds) {
        effects.push_back({sound.numbers, sound.loops ? kDrone : kCrowdVoice, sound.volume, sound.layers});
    }
    char path[32];
    std::snprintf(path, sizeof path, "se/em%02x.ses", static_cast<unsigned>(kind & 0xff));
    disc.addFile(path, makeBank(kind, effects).build());
}

namespace {

constexpr s32 kPlainMan = 0x200;

bool isMainEnemyKind(s32 kind) {
    return std::ranges::count(Em00Kinds::kAll, kind) != 0;
}

}  // namespace

void addEnemyBankOfKind(SampleDisc& disc, s32 kind) {
    const s32 id = EnemyBankIdOfKind(kind);
    char path[32];
    std::snprintf(path, sizeof path, "se/em%02x.ses", static_cast<unsigned>(id & 0xff));
    if (disc.hasFile(path)) {
        return;
    }
    if (!isMainEnemyKind(kind)) {
        return addEnemyBank(disc, id, {});
    }
    // A man whose kind has no block of its own asks in the room's first enemy block, and which bank that holds depends
    // on who came first: a room entered again brings only the living, and a band held back comes later. The plain
    // man's bank, first where many kinds come, speaks at every voice base. Every other one speaks at those of the
    // alternate looks that a placement's flag gives, since they load no bank of their own. His own voices first:
    // where two bases ask for one number, his keep it.
    std::vector<s32> bases{em00Kind(kind).voiceBase};
    const auto add = [&](eObjId speaker) {
        if (const s32 base = em00Kind(speaker).voiceBase; std::ranges::count(bases, base) == 0) {
            bases.push_back(base);
        }
    };
    for (const eObjId other : Em00Kinds::kAll) {
        if (id == kPlainMan || EnemyBankIdOfKind(other) == id) {
            add(other);
        }
        if (const eObjId look = em00AltKind(other); EnemyBankIdOfKind(look) != EnemyBankIdOfKind(other)) {
            add(look);
        }
    }
    const f32 voiceHz = 90 + static_cast<f32>(id % 7) * 12;
    disc.addFile(path, makeBank(id, mainEnemyVoices(bases, voiceHz)).build());
}

void addPlacedEnemyBanks(SampleDisc& disc) {
    for (const auto& [id, room] : disc.rooms()) {
        for (const Placement& enemy : room.enemies) {
            if (isMainEnemyKind(enemy.kind)) {
                addEnemyBankOfKind(disc, enemy.kind);
            }
        }
    }
}

}  // namespace disc
