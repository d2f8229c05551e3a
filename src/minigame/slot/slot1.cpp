/*
 * Runs a slot machine as a table of state handlers: betting, the lottery and spin, the player's
 * stops, the win check, then a win or no-win state. The lottery settles `winSymbol` before a reel
 * can be stopped, and each stop sets targets or forbidden symbols on its reel from what the
 * stopped reels plan to show. The win check reads the rows afresh, so the line found, not the
 * symbol drawn, picks the win state. Lamps run beside the states through packed words that hold a
 * blinking bit and a line.
 */
#include "minigame/slot/slot1.h"

#include <algorithm>

#include "core/debug/debug_text.h"
#include "core/input/pad.h"
#include "core/random.h"
#include "core/system/console.h"
#include "effect/effect.h"
#include "minigame/slot/slot_steps.h"

using namespace slot;
using P = SlotReelBase::ePattId;
using R = SlotReelBase::Row;

namespace {

constexpr VisitSetUp kSlot1Visit{{1.5f, 133.43f, 505.62f}, {1.5f, 133.43f, 90.81f}, 0};
constexpr BetKeys kSlot1Keys{.leave = Key::Cross, .takeBack = Key::Cross, .spin = kDown | Key::Circle};

// The lottery's draws, in their order.
struct Draw {
    P symbol;  // None: one of the four small symbols
    s32 rate;  // index into `hitRate`
};
// The order is a priority: the first draw that hits ends the lottery, so an entry is tried only
// when those above it miss. BonusStart and BonusEnd have no entry, so those triples line up
// without being drawn.
constexpr Draw kDraws[] = {{P::Seven, 0}, {P::TreasureBox, 1}, {P::Bar, 2}, {P::None, 3}};

// The announcing lamp of each big symbol, which the draw lights and the others' hide.
struct Announce {
    P symbol;
    s32 layer;
};
constexpr Announce kAnnounce[] = {
    {P::Seven, Slot1::SevenLampA}, {P::Bar, Slot1::BarLampA}, {P::TreasureBox, Slot1::TicketLampA}};
// A small symbol gets a limit as large as the reel's 21 symbols, a big one only 2, so a big symbol
// can be drawn and still be missed by the player's timing.
constexpr u16 kBigSlide = 2;
constexpr u16 kSmallSlide = 21;

// The order must follow the states from SevenWin on, because the win check uses the one-based
// place in this list as the distance from WinCheck. Bar is third, so 5 + 3 = 8, which is BarWin.
constexpr P kTriples[] = {P::Seven, P::TreasureBox, P::Bar,        P::Vardu,   P::Tolmera,
                          P::Grusk, P::LittleZako,  P::BonusStart, P::BonusEnd};

// The lamps of the nine blink words, with their periods in frames; the two line lamps take their layers from the line.
constexpr LampLayers kFixedLamps[] = {
    lampOf({Slot1::FirstStopLamp}),
    lampOf({Slot1::FirstStopLamp + 1}),
    lampOf({Slot1::FirstStopLamp + 2}),
    lampOf({Slot1::SevenLampA, Slot1::HitLamp, Slot1::BigLamp}, {Slot1::SevenLampB}),
    lampOf({Slot1::BarLampA, Slot1::HitLamp, Slot1::BigLamp}, {Slot1::BarLampB}),
    lampOf({Slot1::TicketLampA, Slot1::HitLamp, Slot1::BigLamp}, {Slot1::TicketLampB}),
    lampOf({Slot1::HitLamp}),
};
constexpr u16 kPeriods[] = {11, 11, 11, 8, 8, 8, 8, 21, 8};
constexpr u16 kBonusLampPeriod = 8;
constexpr LampLayers kBonusLamp = lampOf({Slot1::BonusLamp});
// The line lamp of each line, in the win check's numbering.
constexpr s32 kLineLamps[] = {Slot1::FirstLineLamp + 1, Slot1::FirstLineLamp, Slot1::FirstLineLamp + 2,
                              Slot1::FirstLineLamp + 3, Slot1::FirstLineLamp + 4};
// Line lamps lit for 0 to 3 coins, from the first.
constexpr s32 kLinesOpen[] = {0, 1, 3, 5};

// Row 1 of reel 2 gives 2 + 1 * 3 + 2 = 7, the right window of the middle row.
constexpr s32 window(s32 reel, R row) {
    return Slot1::FirstWindow + static_cast<s32>(row) * kReels + reel;
}

LampLayers lampLayers(s32 lamp, s32 line) {
    if (lamp == Slot1::LineNumber) {
        return lampOf({kLineLamps[line]});
    }
    if (lamp == Slot1::Windows) {
        const auto& rows = kLineRows[static_cast<std::size_t>(line)];
        return lampOf({window(0, rows[0]), window(1, rows[1]), window(2, rows[2]), Slot1::LineShown});
    }
    return kFixedLamps[lamp];
}

constexpr s32 kBonusWait = 120;
constexpr s32 kBonusEndWait = 60;
constexpr u16 kFirstTicketText = 0x1001;
constexpr u16 kManyTicketsText = 0x1003;

constexpr f32 kBonusScroll = 1;
constexpr f32 kBonusWrap = -130;
constexpr f32 kBonusFlashFrom = -60;
constexpr f32 kBonusFlashTo = -50;

constexpr const char* kDebugNames[] = {"OFF", "777", "TREASURE_BOX", "BAR", "VARDU", "TOLMERA", "GRUSK", "LITTLE_ZAKO"};
constexpr s16 kDebugEntries = 8;
constexpr MojiColor kDebugColor = 8;

// The bonus symbols are never barred from a row, so even a reel steered away from every other line
// can complete a bonus triple by chance.
bool isForbiddable(P symbol) {
    return symbol != P::BonusStart && symbol != P::BonusEnd;
}

// Each line through a row has its own entry, so several symbols can be barred from the same row at
// once. A bonus symbol leaves its entry as it was.
void forbid(SlotReel1& reel, R row, s32 entry, P symbol) {
    if (isForbiddable(symbol)) {
        reel.forbidden[static_cast<std::size_t>(row)][static_cast<std::size_t>(entry)] = symbol;
    }
}

// A line is a threat only when the two stopped reels agree on it; if they differ, nothing this
// reel shows can complete it.
void forbidIfEqual(SlotReel1& reel, R row, s32 entry, P a, P b) {
    if (a == b) {
        forbid(reel, row, entry, a);
    }
}

void setTarget(SlotReel1& reel, R row, P symbol) {
    reel.target[static_cast<std::size_t>(row)] = symbol;
}

bool shows(const std::array<P, 3>& rows, P symbol) {
    return std::ranges::find(rows, symbol) != rows.end();
}

// The first reel of a game aims at W on a row of the draw's choosing; the reel takes the centre before the lower and
// the lower before the upper.
void aimFirst(SlotReel1& reel, P w) {
    // No reel has stopped yet, so w may go on any row: upper only, lower or upper, or all three.
    // If nothing was drawn, the same writes store None.
    switch (irand() % 3) {
        case 0: setTarget(reel, R::Upper, w); break;
        case 1:
            setTarget(reel, R::Lower, w);
            setTarget(reel, R::Upper, w);
            break;
        default: reel.target.fill(w); break;
    }
}

// An outer reel with the centre reel C and the other outer reel O; null for a reel not yet stopped.
void aimOuter(SlotReel1& reel, P w, const std::array<P, 3>* c, const std::array<P, 3>* o) {
    using enum SlotReelBase::Row;
    // The centre reel's upper and lower rows lie on one straight line each, but its middle row
    // lies on three lines, the middle one and both diagonals. With w there, this reel may take it
    // in any row. If the centre does not show w, no target is set.
    if (c && !o) {
        const auto& cr = *c;
        if (cr[Upper] == w) {
            setTarget(reel, Upper, w);
        } else if (cr[Centre] == w) {
            reel.target.fill(w);
        } else if (cr[Lower] == w) {
            setTarget(reel, Lower, w);
        }
        return;
    }
    // A corner of the other outer reel lies on a straight line and a diagonal: w in its upper row
    // can be matched in this reel's upper or lower row, and the same holds for its lower row. Its
    // middle row lies on one line only.
    if (o && !c) {
        const auto& or_ = *o;
        if (or_[Upper] == w || or_[Lower] == w) {
            setTarget(reel, Lower, w);
            setTarget(reel, Upper, w);
        } else if (or_[Centre] == w) {
            setTarget(reel, Centre, w);
        }
        return;
    }
    // Both pointers must be set here. The branches above take the cases with one missing, and
    // `aim` does not call this before a reel has stopped.
    const auto& cr = *c;
    const auto& or_ = *o;
    // Nothing was drawn, so each line on which the two stopped reels agree is barred. With Bar in
    // the centre's middle row and the other reel's lower row, the diagonal ends in this reel's
    // upper row, and Upper entry 1 becomes Bar.
    if (w == P::None) {
        forbidIfEqual(reel, Upper, 0, cr[Upper], or_[Upper]);
        forbidIfEqual(reel, Upper, 1, cr[Centre], or_[Lower]);
        forbidIfEqual(reel, Centre, 0, cr[Centre], or_[Centre]);
        forbidIfEqual(reel, Lower, 0, cr[Lower], or_[Lower]);
        forbidIfEqual(reel, Lower, 1, cr[Centre], or_[Upper]);
    } else if (cr[Upper] == w && or_[Upper] == w) {
        setTarget(reel, Upper, w);
    } else if (cr[Centre] == w) {
        // With w in the middle of the centre reel, the line ends in the row opposite the other
        // outer reel's: upper there needs lower here, and middle needs middle.
        if (or_[Upper] == w) {
            setTarget(reel, Lower, w);
        } else if (or_[Centre] == w) {
            setTarget(reel, Centre, w);
        } else if (or_[Lower] == w) {
            setTarget(reel, Upper, w);
        } else {
            // The other outer reel shows no w, so no line through the centre's middle row can
            // form. Only the straight upper and lower lines remain, and barring the centre's
            // symbol in each row is enough.
            forbid(reel, Upper, 0, cr[Upper]);
            forbid(reel, Lower, 0, cr[Lower]);
        }
    } else if (cr[Lower] == w && or_[Lower] == w) {
        setTarget(reel, Lower, w);
    } else {
        // Here w can no longer line up, so all five lines are barred by the centre reel's symbols.
        // This is stricter than the test for equal symbols above, and it needs no look at the
        // other outer reel, since no line forms without the centre's symbol.
        forbid(reel, Upper, 0, cr[Upper]);
        forbid(reel, Upper, 1, cr[Centre]);
        forbid(reel, Centre, 0, cr[Centre]);
        forbid(reel, Lower, 0, cr[Centre]);
        forbid(reel, Lower, 1, cr[Lower]);
    }
}

// The centre reel with the left reel L and the right reel R; null for a reel not yet stopped.
void aimCentre(SlotReel1& reel, P w, const std::array<P, 3>* l, const std::array<P, 3>* r) {
    using enum SlotReelBase::Row;
    if (!l || !r) {
        // The middle row of the centre reel shares a line with every row of an outer reel, so it
        // is the target wherever w stands. When `l` is null `r` is read, so one of the two must be
        // set.
        if (shows(l ? *l : *r, w)) {
            setTarget(reel, Centre, w);
        }
        return;
    }
    const auto& lr = *l;
    const auto& rr = *r;
    // Three lines cross the middle row of this reel, so Centre needs three entries, while Upper
    // and Lower need one each.
    if (w == P::None) {
        forbidIfEqual(reel, Upper, 0, lr[Upper], rr[Upper]);
        forbidIfEqual(reel, Centre, 0, lr[Upper], rr[Lower]);
        forbidIfEqual(reel, Centre, 1, lr[Centre], rr[Centre]);
        forbidIfEqual(reel, Centre, 2, lr[Lower], rr[Upper]);
        forbidIfEqual(reel, Lower, 0, lr[Lower], rr[Lower]);
    } else if (lr[Upper] == w) {
        // Left upper and right upper leave the upper row to fill; left upper and right lower leave
        // the falling diagonal, which passes through the middle row.
        if (rr[Upper] == w) {
            setTarget(reel, Upper, w);
        } else if (rr[Lower] == w) {
            setTarget(reel, Centre, w);
        }
    } else if (lr[Centre] == w && rr[Centre] == w) {
        setTarget(reel, Centre, w);
    } else if (lr[Lower] == w) {
        if (rr[Upper] == w) {
            setTarget(reel, Centre, w);
        } else if (rr[Lower] == w) {
            setTarget(reel, Lower, w);
        }
    } else {
        // The left reel's symbols alone bar all five lines, whatever the right reel shows, because
        // each line starts on the left reel.
        forbid(reel, Upper, 0, lr[Upper]);
        forbid(reel, Centre, 0, lr[Upper]);
        forbid(reel, Centre, 1, lr[Centre]);
        forbid(reel, Centre, 2, lr[Lower]);
        forbid(reel, Lower, 0, lr[Lower]);
    }
}

}  // namespace

const VisitSetUp& Slot1::visitSetUp() {
    return kSlot1Visit;
}

const BetKeys& Slot1::betKeys() {
    return kSlot1Keys;
}

// The handler table holds member functions without parameters, so the symbol to pay is a template
// argument and each paying state gets its own instance.
template <SlotReelBase::ePattId Symbol>
void Slot1::payoutWin() {
    SlotSteps::payoutWin(*this, Symbol);
}

// Indexed by `State`, so the order must match the enum. An entry out of place would make a state
// run another state's handler.
const std::array<Slot1::Handler, Slot1::StateCount> Slot1::kHandlers{
    &Slot1::betting,
    &Slot1::spin,
    &Slot1::stopping,
    &Slot1::dispatch,
    &Slot1::leave,
    &Slot1::winCheck,
    &Slot1::payoutWin<P::Seven>,
    &Slot1::ticketWin,
    &Slot1::payoutWin<P::Bar>,
    &Slot1::payoutWin<P::Vardu>,
    &Slot1::payoutWin<P::Tolmera>,
    &Slot1::payoutWin<P::Grusk>,
    &Slot1::payoutWin<P::LittleZako>,
    &Slot1::bonusStartWin,
    &Slot1::bonusEndWin,
    &Slot1::noWin,
};

// Pairs with the `extern template` declaration in the header: other files that include it rely on
// the instantiation made here.
template class SlotMachine<Slot1, SlotReel1, slot::kSlot1Layers>;

Slot1::Slot1() = default;

// ---- Lamps and layers

void Slot1::startLamp(s32 lamp, bool blinking, s32 line) {
    // The line is kept in the word, so `runBlinkers` and `lampOff` find the same layers again
    // without being told the line.
    u16& word = blinks[static_cast<std::size_t>(lamp)];
    word = blink::word(blinking, true, line);
    showLamp(slotLayer, lampLayers(lamp, blink::line(word)), word);
}

void Slot1::lampOff(s32 lamp) {
    u16& word = blinks[static_cast<std::size_t>(lamp)];
    // Only the blinking bit is cleared. The line stays in the word, so the layers hidden are the
    // ones that `startLamp` lit.
    word = static_cast<u16>(word & ~blink::kBlinking);
    showLamp(slotLayer, lampLayers(lamp, blink::line(word)), word, true);
}

void Slot1::bigLampsOff() {
    // All four use HitLamp, and the first three also share BigLamp, so they are put out as a
    // group.
    for (const s32 lamp : {SevenLamps, BarLamps, TicketLamps, Hit}) {
        lampOff(lamp);
    }
}

void Slot1::runBlinkers() {
    for (s32 lamp = 0; lamp < static_cast<s32>(blinks.size()); ++lamp) {
        u16& word = blinks[static_cast<std::size_t>(lamp)];
        const bool lineLamp = lamp == Windows || lamp == LineNumber;
        if (blink::step(word, kPeriods[lamp], lineLamp)) {
            showLamp(slotLayer, lampLayers(lamp, blink::line(word)), word);
        }
    }
    if (blink::step(bonusBlink, kBonusLampPeriod, false)) {
        showLamp(slotLayer, kBonusLamp, bonusBlink);
    }
}

void Slot1::startBonusDisplay() {
    show(BonusShown, true);
    show(BonusShownB, true);
    for (const s32 layer : {BonusFlashA, BonusExtraA, BonusExtraB, BonusFlashB}) {
        show(layer, false);
    }
    // Both displays start from 0 together, because `runBonusDisplay` checks only the first one's
    // position when it wraps the pair.
    for (const ObjRef<cObj>& display : bonusDisplay) {
        if (cObj* object = display.get()) {
            object->pos->x = 0;
        }
    }
    flag |= BonusDisplay;
}

void Slot1::stopBonusDisplay() {
    for (const s32 layer : {BonusShown, BonusFlashA, BonusExtraA, BonusExtraB, BonusShownB, BonusFlashB}) {
        show(layer, false);
    }
    flag &= ~BonusDisplay;
}

void Slot1::runBonusDisplay() {
    cObj* first = bonusDisplay[0].get();
    cObj* second = bonusDisplay[1].get();
    if (!has(BonusDisplay) || !first || !second) {
        return;
    }
    // Each call moves both displays by 1. The position runs from 0 to -130 and returns to 0 on the
    // 131st call, when it would be -131. The flash layers show from -59 to -51, nine calls in each
    // round, since both bounds are exclusive.
    first->pos->x -= kBonusScroll;
    second->pos->x -= kBonusScroll;
    if (first->pos->x < kBonusWrap) {
        first->pos->x = 0;
        second->pos->x = 0;
    }
    const bool flash = first->pos->x > kBonusFlashFrom && first->pos->x < kBonusFlashTo;
    show(BonusFlashA, flash);
    show(BonusFlashB, flash);
}

void Slot1::showPanel(bool visiting) {
    // Every layer is blanked first, lamps and windows included, so whatever should be lit beside
    // the panel has to be shown after this call.
    for (s32 layer = 0; layer < LayerCount; ++layer) {
        show(layer, false);
    }
    show(visiting ? VisitPanel : IdlePanel, true);
}

void Slot1::relightLines() {
    // `betCount` indexes a table of four and must be 0 to 3. Two coins open 3 lines, layers 13 to
    // 15: the centre, upper and lower rows.
    for (s32 k = 0; k < LineCount; ++k) {
        show(FirstLineLamp + k, k < kLinesOpen[betCount]);
    }
}

// ---- The visit

void Slot1::visitLampsOff() {
    for (const s32 lamp : {StopLampL, StopLampC, StopLampR}) {
        lampOff(lamp);
    }
    bigLampsOff();
}

void Slot1::runLamps() {
    runBlinkers();
    runBonusDisplay();
}

void Slot1::debugOverlay() {
    if (repeated(kUp | kDown)) {
        debugCursor = static_cast<s16>(debugCursor ^ 1);
    }
    const s16 turn = repeated(kLeft) ? -1 : repeated(kRight) ? 1 : 0;
    if (turn != 0) {
        if (debugCursor == 0) {
            flag ^= SlowMode;
        } else {
            // Adding the count first keeps the remainder from going negative: left from 0 gives (0
            // - 1 + 8) % 8 = 7, the last name.
            debugPick = static_cast<s16>((debugPick + turn + kDebugEntries) % kDebugEntries);
        }
    }
    printf(32, 32, kDebugColor, 0, "SLOW_MODE:%s", has(SlowMode) ? "ON" : "OFF");
    printf(32, 48, kDebugColor, 0, "ATARI    :%s", kDebugNames[debugPick]);
    printf(21, 32 + 16 * debugCursor, kDebugColor, 0, ">");
}

// ---- State 0: betting

void Slot1::newGameLamps() {
    for (const s32 lamp : {StopLampL, StopLampC, StopLampR, LineNumber, Hit}) {
        lampOff(lamp);
    }
    for (s32 layer = FirstWindow; layer <= LineShown; ++layer) {
        show(layer, false);
    }
    bonusBlink = static_cast<u16>(bonusBlink & ~blink::kBlinking);
    showLamp(slotLayer, kBonusLamp, bonusBlink, true);
}

// ---- State 1: the lottery and the spin

void Slot1::spin() {
    // Sub-state 0 runs once to draw and pull the lever. Later calls only poll `spinUp`, so a spin
    // cannot draw twice.
    if (subState != 0) {
        if (SlotSteps::spinUp(*this)) {
            SlotSteps::enter(*this, Stopping);
        }
        return;
    }
    // A symbol still set from an earlier game skips all the draws, so the hit rates have no say
    // until it is cleared.
    if (winSymbol == P::None) {
        for (const Draw& draw : kDraws) {
            // A draw hits when the random number divides evenly by n. A rate of 100 becomes 50
            // during the bonus period; a rate of 1 becomes 0, is raised to 1 and hits every time.
            s32 n = hitRate[static_cast<std::size_t>(draw.rate)];
            if (has(Bonus)) {
                n /= 2;
            }
            // A rate below 1 would divide by 0: the draw wins.
            n = std::max(n, 1);
            if (irand() % static_cast<u32>(n) != 0) {
                continue;
            }
            if (draw.symbol == P::None) {
                // Adds 0 to 3 to Vardu, which relies on the four small symbols having consecutive
                // values.
                winSymbol = static_cast<P>(P::Vardu + static_cast<s32>(irand() & 3));
            } else {
                winSymbol = draw.symbol;
                g_ps2.Pad_act_set(PadActRequest(PadActType::SmallMotor | PadActType::LargeMotor, 0xff),
                                  PadActTiming(10) << Sys.is60);
            }
            break;
        }
        const bool big = winSymbol == P::Seven || winSymbol == P::Bar || winSymbol == P::TreasureBox;
        // A small symbol leaves the announcing lamps as they are, and a game that draws nothing
        // leaves both the lamps and the slide limits untouched.
        if (big) {
            for (const Announce& lamp : kAnnounce) {
                show(lamp.layer, lamp.symbol == winSymbol);
            }
        }
        if (winSymbol != P::None) {
            for (SlotReel1& reel : reels) {
                reel.slideLimit = big ? kBigSlide : kSmallSlide;
            }
        }
    }
    lever.state = SlotLever::Pull;
    subState = 1;
}

// ---- State 2: the player stops the reels

void Slot1::aim(s32 reelIndex) {
    SlotReel1& reel = reels[static_cast<std::size_t>(reelIndex)];
    const auto planned = [this](s32 other) -> const std::array<P, 3>* {
        // The flag is set when the stop key is taken, not when the reel halts, so `planned` may be
        // read while that reel is still moving. Shifting LeftStopped by 0, 1 or 2 gives the left,
        // centre or right flag.
        return has(LeftStopped << other) ? &reels[static_cast<std::size_t>(other)].planned : nullptr;
    };
    const bool first = !has(LeftStopped | CentreStopped | RightStopped);
    if (first) {
        aimFirst(reel, winSymbol);
    } else if (reelIndex == 1) {
        aimCentre(reel, winSymbol, planned(0), planned(2));
    } else {
        // 2 - `reelIndex` is the opposite outer reel: 0 gives 2, and 2 gives 0.
        aimOuter(reel, winSymbol, planned(1), planned(2 - reelIndex));
    }
}

void Slot1::stopping() {
    static constexpr Flags<Key> kStopKeys[kReels] = {Key::Square, Key::Triangle, Key::Circle};
    switch (subState) {
        case 0:
            // Flags left from the last game would make `aim` treat the first stop as a later one
            // and steer by old rows.
            flag &= ~(LeftStopped | CentreStopped | RightStopped);
            for (const s32 lamp : {StopLampL, StopLampC, StopLampR}) {
                startLamp(lamp, true);
            }
            subState = 1;
            break;
        case 1:
            for (s32 r = 0; r < kReels; ++r) {
                SlotReel1& reel = reels[static_cast<std::size_t>(r)];
                if (pressed(kStopKeys[r]) && reel.has(SlotReelBase::Stoppable)) {
                    // `aim` must run before this reel's flag is set. Otherwise the first stop
                    // would not count as first, and an outer reel would be aimed with two null
                    // pointers. The `break` allows one stop per call, so when several keys are
                    // pressed together the leftmost stoppable reel is taken.
                    aim(r);
                    reel.state = SlotReelBase::Stop;
                    startLamp(StopLampL + r, false);
                    menuSe(kSeConfirm);
                    flag |= LeftStopped << r;
                    break;
                }
            }
            // Waits for the reels themselves and not for the third key, since a reel may still
            // slide after its key is taken.
            if (SlotSteps::reelsHave(*this, SlotReelBase::Halted)) {
                stopLoop(spinSe);
                subState = 2;
            }
            break;
        default: SlotSteps::dispatchTo(*this, 0); break;
    }
}

// ---- State 5: the win check (state 3, its dispatcher, is shared)

void Slot1::winCheck() {
    const WinFound found = findWin(SlotSteps::rows(*this), betCount, kTriples);
    winLine = found.line;
    // The selector is relative to WinCheck. Without a triple it is 15 - 5 = 10, which leads to
    // NoWin.
    SlotSteps::dispatchTo(*this, found.triple != 0 ? found.triple : NoWin - WinCheck);
}

// ---- The wins

void Slot1::showPayout(s32 symbol) {
    startLamp(LineNumber, true, winLine);
    startLamp(symbol == P::Seven ? SevenLamps : symbol == P::Bar ? BarLamps : Hit, true);
}

void Slot1::payoutLampsOff() {
    lampOff(LineNumber);
    bigLampsOff();
}

u16 Slot1::ticketText(bool first) {
    return first ? kFirstTicketText : kManyTicketsText;
}

void Slot1::showTicketWin() {
    SetEffect(eEffDataType::Room, 2);
    startLamp(LineNumber, true, winLine);
    startLamp(TicketLamps, true);
}

void Slot1::ticketLampsOff() {
    lampOff(LineNumber);
    lampOff(TicketLamps);
}

void Slot1::bonusStartWin() {
    switch (step) {
        case 0:
            // A second bonus start during the period sets the count back to 10 but leaves the
            // running display alone, so its scroll does not jump.
            bonusCount = kBonusGames;
            if (!has(Bonus)) {
                startBonusDisplay();
                flag |= Bonus;
            }
            step = 1;
            break;
        case 1:
            startLamp(LineNumber, true, winLine);
            bonusBlink = blink::word(true, true);
            showLamp(slotLayer, kBonusLamp, bonusBlink);
            timer = kBonusWait;
            step = 2;
            break;
        case 2:
            if (!card_table::waiting(timer)) {
                lampOff(LineNumber);
                step = 3;
            }
            break;
        default: SlotSteps::enter(*this, Betting); break;
    }
}

void Slot1::bonusEndWin() {
    switch (step) {
        case 0:
            bonusCount = 0;
            // Also drops a symbol carried over from a missed game, so the next spin draws anew.
            // Step 2 hides the announcing lamps to match.
            winSymbol = P::None;
            flag &= ~Bonus;
            stopBonusDisplay();
            step = 1;
            break;
        case 1:
            startLamp(LineNumber, true, winLine);
            startLamp(Windows, true, winLine);
            timer = kBonusEndWait;
            step = 2;
            break;
        case 2:
            if (!card_table::waiting(timer)) {
                bigLampsOff();
                for (const s32 layer : {SevenLampA, BarLampA, TicketLampA}) {
                    show(layer, false);
                }
                lampOff(LineNumber);
                lampOff(Windows);
                step = 3;
            }
            break;
        default: SlotSteps::enter(*this, Betting); break;
    }
}

// A missed symbol stays drawn for the next game, with its lamp and slide limits.
void Slot1::noWin() {
    // The test for a positive count keeps it at 0 outside the bonus period. This state takes one
    // off for each game without a win, and reaching 0 ends the period.
    if (bonusCount > 0 && --bonusCount == 0) {
        flag &= ~Bonus;
        stopBonusDisplay();
    }
    SlotSteps::enter(*this, Betting);
}
