/*
 * Runs a slot machine that stops its own reels. Once they are up to speed, `autoStop` draws a
 * symbol and a line pattern, then stops the reels from left to right with a gap before each. In a
 * winning game each reel is told the row its symbol must take; otherwise only the last reel is
 * restricted. The win check then reads the rows and picks the win state, while the line lamp
 * follows the pattern drawn.
 */
#include "minigame/slot/slot2.h"

#include <algorithm>

#include "core/debug/debug_text.h"
#include "core/random.h"
#include "effect/effect.h"
#include "minigame/slot/slot_steps.h"

using namespace slot;
using P = SlotReelBase::ePattId;

namespace {

constexpr VisitSetUp kSlot2Visit{{1.5f, 113.59f, 505.72f}, {1.5f, 113.59f, 94.01f}, 1};
constexpr BetKeys kSlot2Keys{.leave = Key::Cancel, .takeBack = Key::Cancel, .spin = kDown | Key::Decide};

constexpr s32 kVisitPanel[] = {Slot2::VisitPanel, 2, 3, 4};

// The lottery's draws, in their order; None draws one of the four small symbols.
constexpr P kDrawSymbols[] = {P::Seven, P::TreasureBox, P::Bar, P::None};

// Each place here answers to the same place in `kTripleStates`, so the two lists must change
// together.
constexpr P kTriples[] = {P::Seven, P::TreasureBox, P::Bar, P::Vardu, P::Tolmera, P::Grusk, P::LittleZako};
// The win state of each triple, as the dispatcher's selector.
constexpr s32 kTripleStates[] = {Slot2::SevenWin, Slot2::TicketWin, Slot2::BarWin,  Slot2::SmallWin,
                                 Slot2::SmallWin, Slot2::SmallWin,  Slot2::SmallWin};

// Where a win is placed: each reel's row, and the line's lamp.
struct PatternRow {
    std::array<u8, kReels> rows;
    s32 lamp;
};
// Indexed by `linePattern`, with the rows given from the left reel to the right. The falling line
// {0, 1, 2} puts the symbol in the upper row on the left, the middle row in the centre and the
// lower row on the right. The columns of `kLinesOpen` follow the same order.
constexpr PatternRow kPatterns[Slot2::PatternCount] = {
    {{1, 1, 1}, Slot2::CentreLineLamp},  {{0, 0, 0}, Slot2::UpperLineLamp},  {{2, 2, 2}, Slot2::LowerLineLamp},
    {{0, 1, 2}, Slot2::FallingLineLamp}, {{2, 1, 0}, Slot2::RisingLineLamp},
};

// Line lamps lit for 0 to 3 coins, by pattern: the centre row, then the upper and lower rows, then the diagonals.
constexpr std::array<std::array<bool, 5>, 4> kLinesOpen{{
    {false, false, false, false, false},
    {true, false, false, false, false},
    {true, true, true, false, false},
    {true, true, true, true, true},
}};

constexpr LampLayers kHitLamps[Slot2::HitLampCount] = {lampOf({Slot2::HitLamp, Slot2::SecondHitLamp}),
                                                       lampOf({Slot2::HitLamp}), lampOf({Slot2::HitLamp}),
                                                       lampOf({Slot2::HitLamp})};
constexpr u16 kLampPeriod = 8;

constexpr u16 kFirstTicketText = 0x1001;
constexpr u16 kManyTicketsText = 0x1002;
constexpr u16 kManyTicketsCardRoomText = 0x1003;
constexpr RoomId kSlotRoom = 0x005;
constexpr RoomId kCardRoom = 0x006;

constexpr const char* kDebugNames[] = {"OFF", "777", "TREASURE_BOX", "BAR", "VARDU", "TOLMERA", "GRUSK", "LITTLE_ZAKO"};
constexpr s16 kDebugEntries = 8;
constexpr MojiColor kDebugColor = 8;

// Takes the pattern from the blink word and not from `linePattern`, so a lit lamp can still be
// found and put out after a new pattern has been drawn.
LampLayers lineLamp(u16 word) {
    return lampOf({kPatterns[blink::line(word)].lamp});
}

}  // namespace

const VisitSetUp& Slot2::visitSetUp() {
    return kSlot2Visit;
}

const BetKeys& Slot2::betKeys() {
    return kSlot2Keys;
}

// Indexed by state, so the order must match the enum. The four small symbols share one handler,
// which works out for itself which of them to pay.
const std::array<Slot2::Handler, Slot2::StateCount> Slot2::kHandlers{
    &Slot2::betting,  &Slot2::spin,      &Slot2::autoStop, &Slot2::dispatch, &Slot2::leave, &Slot2::winCheck,
    &Slot2::sevenWin, &Slot2::ticketWin, &Slot2::barWin,   &Slot2::smallWin, &Slot2::noWin,
};

template class SlotMachine<Slot2, SlotReel2, slot::kSlot2Layers>;

Slot2::Slot2() = default;

void Slot2::bound() {
    // Resets the pattern and the blink words, so that no lamp state from earlier use is carried
    // on.
    linePattern = CentreRow;
    blinks = {};
    lineBlink = 0;
}

// ---- Lamps and layers

void Slot2::startLamp(s32 lamp) {
    u16& word = blinks[static_cast<std::size_t>(lamp)];
    word = blink::word(true, true);
    showLamp(slotLayer, kHitLamps[lamp], word);
}

void Slot2::lampsOff() {
    // Puts out every hit lamp and the line lamp, whichever win lit them, so payouts, ticket wins
    // and a new game can all use it.
    for (s32 lamp = 0; lamp < HitLampCount; ++lamp) {
        u16& word = blinks[static_cast<std::size_t>(lamp)];
        word = static_cast<u16>(word & ~blink::kBlinking);
        showLamp(slotLayer, kHitLamps[lamp], word, true);
    }
    lineBlink = static_cast<u16>(lineBlink & ~blink::kBlinking);
    showLamp(slotLayer, lineLamp(lineBlink), lineBlink, true);
}

void Slot2::runBlinkers() {
    for (s32 lamp = 0; lamp < HitLampCount; ++lamp) {
        u16& word = blinks[static_cast<std::size_t>(lamp)];
        if (blink::step(word, kLampPeriod, false)) {
            showLamp(slotLayer, kHitLamps[lamp], word);
        }
    }
    if (blink::step(lineBlink, kLampPeriod, true)) {
        showLamp(slotLayer, lineLamp(lineBlink), lineBlink);
    }
}

void Slot2::showPanel(bool visiting) {
    for (s32 layer = 0; layer < LayerCount; ++layer) {
        // Blanks every layer first, lamps included, so line lamps have to be lit again after this
        // call.
        show(layer, false);
    }
    if (!visiting) {
        show(IdlePanel, true);
        return;
    }
    for (const s32 layer : kVisitPanel) {
        show(layer, true);
    }
}

void Slot2::relightLines() {
    for (s32 pattern = 0; pattern < PatternCount; ++pattern) {
        // `betCount` picks one of four table rows and must be 0 to 3. Two coins read {true, true,
        // true, false, false}: the three straight lines without the diagonals.
        show(kPatterns[pattern].lamp, kLinesOpen[betCount][static_cast<std::size_t>(pattern)]);
    }
}

// ---- The visit

void Slot2::debugOverlay() {
    const s16 turn = repeated(kLeft) ? -1 : repeated(kRight) ? 1 : 0;
    // Runs without a key press too: a turn of 0 leaves the pick as it is, and right from 7 gives
    // (7 + 1 + 8) % 8 = 0, which is OFF.
    debugPick = static_cast<s16>((debugPick + turn + kDebugEntries) % kDebugEntries);
    printf(32, 32, kDebugColor, 0, "ATARI:%s", kDebugNames[debugPick]);
}

// ---- State 0: betting

void Slot2::newGameLamps() {
    lampsOff();
}

// ---- State 1: the lever and the spin

void Slot2::spin() {
    // Nothing is drawn here. The lever is pulled once, and later calls wait for the reels to reach
    // speed before `autoStop` holds the lottery.
    if (subState == 0) {
        lever.state = SlotLever::Pull;
        subState = 1;
    } else if (SlotSteps::spinUp(*this)) {
        SlotSteps::enter(*this, AutoStop);
    }
}

// ---- State 2: the lottery and the stops, a second apart

void Slot2::stopReel(s32 index) {
    SlotReel2& reel = reels[static_cast<std::size_t>(index)];
    if (winSymbol != P::None) {
        reel.target = winSymbol;
        // On the rising line {2, 1, 0} reel 0 gets row 2 and reel 2 gets row 0. In a game without
        // a draw, reels 0 and 1 get no instruction from here.
        reel.targetRow = kPatterns[linePattern].rows[static_cast<std::size_t>(index)];
    } else if (index == kReels - 1) {
        // Nothing the centre reel shows may stand beside it, so that no line can form.
        reel.forbidden = reels[1].planned;
    }
    reel.state = SlotReelBase::Stop;
}

void Slot2::autoStop() {
    switch (subState) {
        case 0:
            // Each game starts without a symbol, so one that was missed is not kept for the next.
            winSymbol = P::None;
            for (s32 draw = 0; draw < kHitRates; ++draw) {
                const f32 rate = static_cast<f32>(hitRate[static_cast<std::size_t>(draw)]);
                // The cast cuts off the fraction, so a draw hits when the random number from 0 up
                // to the rate is below 1. A higher rate therefore means a rarer win. The first hit
                // ends the loop, which gives the earlier symbols priority.
                if (static_cast<s32>(frand(0.0f, rate)) != 0) {
                    continue;
                }
                winSymbol = kDrawSymbols[draw] != P::None ? kDrawSymbols[draw]
                                                          : static_cast<P>(P::Vardu + static_cast<s32>(irand() & 3));
                linePattern = static_cast<u8>(irand() % PatternCount);
                break;
            }
            // The gap also comes before the first stop, so the reels keep turning for a while
            // after the draw.
            timer = kStopGap;
            subState = 1;
            break;
        case 1:
        case 2:
        case 3:
            if (!card_table::waiting(timer)) {
                // Sub-states 1, 2 and 3 stop reels 0, 1 and 2. The centre reel has to go before
                // the right one, because `stopReel` takes the right reel's forbidden symbols from
                // the rows the centre plans to show.
                stopReel(subState - 1);
                timer = kStopGap;
                ++subState;
            }
            break;
        case 4:
            // The third stop only starts the last reel's halt, so the win check must wait until
            // the reels have come to rest.
            if (SlotSteps::reelsHave(*this, SlotReelBase::Halted)) {
                stopLoop(spinSe);
                subState = 5;
            }
            break;
        default: SlotSteps::dispatchTo(*this, 0); break;
    }
}

// ---- State 5: the win check (state 3, its dispatcher, is shared)

void Slot2::winCheck() {
    const WinFound found = findWin(SlotSteps::rows(*this), betCount, kTriples);
    // `triple` counts from 1, with 0 for no win, hence the - 1. Grusk is sixth, so entry 5 gives
    // SmallWin. The dispatcher adds WinCheck again, so it is subtracted from the state below.
    const s32 next = found.triple != 0 ? kTripleStates[found.triple - 1] : NoWin;
    SlotSteps::dispatchTo(*this, next - WinCheck);
}

// ---- The wins

void Slot2::sevenWin() {
    SlotSteps::payoutWin(*this, P::Seven);
}

void Slot2::barWin() {
    SlotSteps::payoutWin(*this, P::Bar);
}

// A small win pays the drawn symbol's payout, even where a chance line of another small symbol came first. A chance
// line in a game that drew no small symbol pays its own symbol's.
void Slot2::smallWin() {
    // The symbol is chosen only in step 0 and kept in `smallPaid`, so later steps of the payout
    // use the same one.
    if (step == 0) {
        const ReelRows rows = SlotSteps::rows(*this);
        const bool drawnSmall = winSymbol >= P::Vardu && winSymbol <= P::LittleZako;
        smallPaid = drawnSmall ? winSymbol : lineSymbol(rows, findWin(rows, betCount, kTriples).line);
    }
    SlotSteps::payoutWin(*this, smallPaid);
}

void Slot2::showPayout(s32 symbol) {
    // The pattern is packed into the word, which ties the blinking lamp to this win even if
    // `linePattern` changes later.
    lineBlink = blink::word(true, true, linePattern);
    showLamp(slotLayer, lineLamp(lineBlink), lineBlink);
    startLamp(symbol == P::Seven ? SevenHit : symbol == P::Bar ? BarHit : SmallHit);
}

void Slot2::payoutLampsOff() {
    lampsOff();
}

u16 Slot2::ticketText(bool first) {
    const bool japanese = Sys.language == Language::Japanese;
    const RoomId room = Sys.currentRoom;
    // Outside the two named rooms only Japanese has a text; other languages get 0. The card room
    // differs from the rest only after the first ticket: 0x1003 in place of 0x1002.
    if (!japanese && room != kSlotRoom && room != kCardRoom) {
        return 0;
    }
    if (first) {
        return kFirstTicketText;
    }
    return room == kCardRoom ? kManyTicketsCardRoomText : kManyTicketsText;
}

void Slot2::showTicketWin() {
    SetEffect(eEffDataType::Room, 2);
    lineBlink = blink::word(true, true, linePattern);
    showLamp(slotLayer, lineLamp(lineBlink), lineBlink);
    startLamp(TicketHit);
}

void Slot2::ticketLampsOff() {
    lampsOff();
}

void Slot2::noWin() {
    // The first call only moves the step on, so a lost game spends one more call here before
    // betting starts again.
    if (step == 0) {
        step = 1;
        return;
    }
    SlotSteps::enter(*this, Betting);
}
