// What the two slot machines share: the five lines and the win check, the lamps' blink word, the pad's keys, the
// sounds, and the steps that both run alike (the visit, betting, the payout's count-up, leaving), written once in
// slot_steps.h over the members that both machines name alike. The lines, triples, lamps and layers are data.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "core/input/pad_work.h"
#include "minigame/cards/card_table.h"
#include "minigame/slot/slot_reel.h"
#include "object/math/vec.h"
#include "sound/sound_ids.h"

namespace slot {

using Symbol = SlotReelBase::ePattId;
using Row = SlotReelBase::Row;
using ReelRows = std::array<std::array<Symbol, 3>, 3>;  // by reel, then upper, centre, lower

inline constexpr s32 kReels = 3;
inline constexpr s32 kPayouts = 6;
inline constexpr s32 kHitRates = 4;
inline constexpr u16 kMaxCoins = 3;
inline constexpr s32 kNoLine = -1;

// Lines as the win check numbers them, with the row each reel shows on it.
enum Line : s32 { UpperLine, CentreLine, LowerLine, FallingLine, RisingLine, LineCount };
inline constexpr std::array<std::array<Row, 3>, LineCount> kLineRows{{
    {Row::Upper, Row::Upper, Row::Upper},
    {Row::Centre, Row::Centre, Row::Centre},
    {Row::Lower, Row::Lower, Row::Lower},
    {Row::Upper, Row::Centre, Row::Lower},
    {Row::Lower, Row::Centre, Row::Upper},
}};

// The first open line in the order falling, rising, upper, lower, centre that shows three of one of `triples`:
// the triple's index counted from 1 (0 for none) and the line.
struct WinFound {
    s32 triple = 0;
    s32 line = kNoLine;
};
WinFound findWin(const ReelRows& rows, u16 coins, std::span<const Symbol> triples);

// The symbol that a line shows on the left reel.
inline Symbol lineSymbol(const ReelRows& rows, s32 line) {
    return rows[0][static_cast<std::size_t>(kLineRows[static_cast<std::size_t>(line)][0])];
}

// ---- The lamps' blink word: bit 15 blinking, bit 14 the phase (lit), bits 11 to 13 a line. Line lamps count their
// frames in bits 0 to 9, the others in bits 0 to 13.

namespace blink {
inline constexpr u16 kBlinking = 0x8000;
inline constexpr u16 kLit = 0x4000;
inline constexpr u16 kLineShift = 11;
inline constexpr u16 kLineBits = 0x3800;

inline u16 word(bool blinking, bool lit, s32 line = 0) {
    return static_cast<u16>((blinking ? kBlinking : 0) | (lit ? kLit : 0) | ((line << kLineShift) & kLineBits));
}
inline bool lit(u16 word) {
    return (word & kLit) != 0;
}
inline s32 line(u16 word) {
    return (word & kLineBits) >> kLineShift;
}
// One frame of a blinking word: true when its phase flipped.
bool step(u16& word, u16 period, bool lineLamp);
}  // namespace blink

// The layers of one lamp, as indices into the machine's layer table: `lit` show in the lit phase, `dark` in the other;
// -1 ends a list.
struct LampLayers {
    std::array<s8, 4> lit{-1, -1, -1, -1};
    std::array<s8, 2> dark{-1, -1};
};
// The unused places stay -1, as brace initialisation would not leave them.
constexpr LampLayers lampOf(std::initializer_list<s32> lit, std::initializer_list<s32> dark = {}) {
    LampLayers lamp;
    std::size_t at = 0;
    for (const s32 index : lit) {
        lamp.lit[at++] = static_cast<s8>(index);
    }
    at = 0;
    for (const s32 index : dark) {
        lamp.dark[at++] = static_cast<s8>(index);
    }
    return lamp;
}

// Shows `layers[index]` of the room's scenery.
void showLayer(std::span<const s32> layers, s32 index, bool on);
// Shows one lamp's layers as its word says, or hides them all when it is off.
void showLamp(std::span<const s32> layers, const LampLayers& lamp, u16 word, bool off = false);

// ---- Pad

inline constexpr Flags<Key> kFaceButtons = Key::Triangle | Key::Cross | Key::Square | Key::Circle;
inline constexpr Flags<Key> kShoulders = Key::L1 | Key::L2 | Key::R1 | Key::R2;
inline constexpr Flags<Key> kStickDown = Key::RightStickDown | Key::LeftStickDown;
inline constexpr Flags<Key> kUp = Key::Up | Key::RightStickUp | Key::LeftStickUp;
inline constexpr Flags<Key> kDown = Key::Down | kStickDown;
inline constexpr Flags<Key> kLeft = Key::Left | Key::RightStickLeft | Key::LeftStickLeft;
inline constexpr Flags<Key> kRight = Key::Right | Key::RightStickRight | Key::LeftStickRight;
inline constexpr Flags<Key> kPayTableCloses = kFaceButtons | kShoulders;

using card_table::debugOn;
using card_table::pressed;
using card_table::repeated;

// ---- Sounds and music

inline constexpr s16 kSeLaid = 0;  // of the room's block: a reel stopped by the player
inline constexpr s16 kSeSpinLoop = 1;
inline constexpr s16 kSePayoutLoop = 2;
inline constexpr s16 kSeConfirm = 350;
inline constexpr s16 kSeCursor = 351;
inline constexpr s16 kSeCancel = 353;
inline constexpr eBgmReqNo kMachineMusic = 49;
inline constexpr eBgmReqNo kSevenMusic = 50;
inline constexpr eBgmReqNo kBarMusic = 51;

using card_table::menuSe;
// A loop of the room's block at the reel's drum.
eSndId reelLoop(const SlotReelBase& reel, s16 number);
void stopLoop(eSndId& sound);

// ---- Money

inline constexpr s32 kDebugGold = 1000;
inline constexpr s32 kBigStep = 100;  // the count-up of 777 and BAR
inline constexpr s32 kSmallStep = 10;

// Debug aid: a shoulder button adds gold.
void debugGold();
// One casino ticket, shown in the cockpit; true for the player's first ticket ever.
bool giveTicket();
inline constexpr s32 kManyTickets = 9;

// What a machine gives the shared visit and betting.
struct VisitSetUp {
    cVec eye;
    cVec target;
    s32 screen;  // of "idslot"
};
struct BetKeys {
    Flags<Key> leave;  // with no coin bet
    Flags<Key> takeBack;
    Flags<Key> spin;
};

// Numbers the two machines share.
inline constexpr u32 kEndOfVisit = 0x1;  // of either flag word
inline constexpr u16 kNoTrigger = 0xffff;
inline constexpr s32 kReelGap = 5;  // frames between the starts of two reels

}  // namespace slot

// The members that open both machines, in the order both keep, and the calls that both answer alike: binding the
// drums, the lever and the layer table, the prompt, the visit's reset and frame, and the states that run the same
// steps. `Machine` adds its own members after these and gives the hooks `bound`, `visitLampsOff`, `runLamps` and
// `debugOverlay`. The bodies are in slot_steps.h; each machine's file instantiates its own.
template <typename Machine, typename Reel, s32 Layers>
class SlotMachine {
public:
    void Initialize(unsigned short trigger, objScroll* left, SlotReelBase::ePattId* leftStrip, objScroll* centre,
                    SlotReelBase::ePattId* centreStrip, objScroll* right, SlotReelBase::ePattId* rightStrip,
                    unsigned short stripLength, objScroll* leverScroll);
    void SetSlotLayer(int* layers);
    // Offers nothing while the machine is unbound.
    void SetActBtn();

    // One frame of a visit. Public for tests, which have no task to run the visit in.
    void frame();
    void visitReset();

    s32 word0 = 0;
    s32 state = 0;
    s32 subState = 0;
    s32 step = 0;
    s32 timer = 0;
    s32 countStep = 0;
    s32 countLeft = 0;
    u32 flag = 0;
    std::array<Reel, slot::kReels> reels{};
    SlotLever lever;
    s32 betPrice = 0;
    std::array<s32, slot::kPayouts> payout{};
    std::array<s32, slot::kHitRates> hitRate{};
    std::array<s32, Layers> slotLayer{};
    u16 trigger = slot::kNoTrigger;
    u16 betCount = 0;
    SlotReelBase::ePattId winSymbol = SlotReelBase::None;

protected:
    static constexpr s32 kIdlePanel = 1;  // the layer that shows while nobody plays, on both machines

    void show(s32 layer, bool on) { slot::showLayer(slotLayer, layer, on); }

    // The states that both machines run alike.
    void betting();
    void dispatch();
    void ticketWin();
    void leave();

private:
    Machine& self() { return static_cast<Machine&>(*this); }
};
