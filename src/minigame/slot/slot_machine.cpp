/*
 * Judges the reels' result, runs the lamps, and handles the reel loops and tickets, all in free
 * functions that keep no state of their own. Callers own the blink words, layer tables and sound
 * handles and pass them in. blink::step advances a lamp's word by a frame, and showLamp turns the
 * phase in that word into layers shown or hidden.
 */
#include "minigame/slot/slot_machine.h"

#include <algorithm>

#include "core/objects/scroll_layer.h"
#include "core/sys.h"
#include "scenario/progress/core_save.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

namespace slot {

namespace {

// A line and the coins that open it.
struct LineCheck {
    Line line;
    u16 coins;
};

}  // namespace

WinFound findWin(const ReelRows& rows, u16 coins, std::span<const Symbol> triples) {
    static constexpr LineCheck kCheckOrder[] = {
        {FallingLine, 3}, {RisingLine, 3}, {UpperLine, 2}, {LowerLine, 2}, {CentreLine, 1},
    };
    for (const LineCheck& check : kCheckOrder) {
        // One coin opens the centre line, two add the upper and lower, three the diagonals. The
        // search ends at the first paying line, so a second one goes unreported; three equal
        // symbols missing from `triples` do not end it.
        if (coins < check.coins) {
            continue;
        }
        const auto& on = kLineRows[static_cast<std::size_t>(check.line)];
        const Symbol left = rows[0][static_cast<std::size_t>(on[0])];
        if (left != rows[1][static_cast<std::size_t>(on[1])] || left != rows[2][static_cast<std::size_t>(on[2])]) {
            continue;
        }
        const auto found = std::ranges::find(triples, left);
        if (found != triples.end()) {
            return {static_cast<s32>(found - triples.begin()) + 1, check.line};
        }
    }
    return {};
}

namespace blink {

bool step(u16& word, u16 period, bool lineLamp) {
    if ((word & kBlinking) == 0) {
        return false;
    }
    const u16 counterBits = lineLamp ? 0x3ff : 0x3fff;
    const u16 count = static_cast<u16>((word & counterBits) + 1);
    if (count < period) {
        word = static_cast<u16>((word & ~counterBits) | count);
        return false;
    }
    // Restarts the count at 0 and keeps bit 15. With period 8, 0xC007 counts to 8 and becomes
    // 0x8000, still blinking but dark. A line lamp also keeps its line bits.
    word = static_cast<u16>((word & ~counterBits) ^ kLit);
    return true;
}

}  // namespace blink

void showLayer(std::span<const s32> layers, s32 index, bool on) {
    if (index >= 0 && index < static_cast<s32>(layers.size())) {
        displayScrollLayer(static_cast<u32>(layers[static_cast<std::size_t>(index)]), on);
    }
}

void showLamp(std::span<const s32> layers, const LampLayers& lamp, u16 word, bool off) {
    const bool litPhase = !off && blink::lit(word);
    for (const s8 index : lamp.lit) {
        showLayer(layers, index, litPhase);
    }
    for (const s8 index : lamp.dark) {
        showLayer(layers, index, !off && !litPhase);
    }
}

eSndId reelLoop(const SlotReelBase& reel, s16 number) {
    const objScroll* drum = reel.drum.get();
    return drum ? Snd.SeCall(eSeBlk::Room, number, drum->pos) : Snd.SeCall(eSeBlk::Room, number);
}

void stopLoop(eSndId& sound) {
    if (sound != 0) {
        Snd.SeStop(sound);
        sound = 0;
    }
}

void debugGold() {
    if (debugOn() && repeated(kShoulders)) {
        CoreSave.addGold(kDebugGold, false);
    }
}

bool giveTicket() {
    // Must be read before the flag is set below, or no ticket would count as the first.
    const bool first = !CoreSave.ckGameFlag(ProgressFlag::FirstTicket);
    CoreSave.setGameFlag(ProgressFlag::FirstTicket);
    CoreSave.addCasinoTicket(1);
    if (Cockpit) {
        Cockpit->item.ticketCount = CoreSave.getCasinoTicketNum();
    }
    return first;
}

}  // namespace slot
