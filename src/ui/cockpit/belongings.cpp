/*
 * Counts the money on screen towards the saved amount, and shows keys and casino tickets by
 * number. New gains go from CoreSave into slots, where each first stands still and holds its
 * amount back from the counter's target, then sinks towards the counter and fades. The money
 * widget's move must therefore read the listed gains before it calls initAddGold, and its trans
 * draws the slots that are still active. Key numbers are read afresh on each move, while the
 * ticket count is a public field that the widget just reads.
 */
#include "ui/cockpit/belongings.h"

#include "core/sys.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "ui/text/system_messages.h"

namespace {

constexpr s16 kGainFrames = 20;
constexpr f32 kGainSpacing = 20;

void showNumber(cIDWork& work, s32 number, bool shown) {
    work.number = number;
    work.show(shown);
}

}  // namespace

void cCockPrintData::init() {
    initSystemLayout(system_set::kMoney);
    gainLine.initialize(eIdData::System, system_set::kMoneyGain);
}

void cCockPrintData::roomInit() {
    restartAnim();
    resetGold();
    element(MoneyId::Caption).hide();
    gains = {};
    captionWanted = bossShown = false;
}

void cCockPrintData::resetGold() {
    if (work) {
        element(MoneyId::Counter).number = target = CoreSave.getGold();
        CoreSave.initAddGold();
    }
}

void cCockPrintData::move() {
    count();
    // Must run before the target is read anew: it compares the gold with the target left by the
    // last frame to see that something has changed.
    takeGains();
    target = CoreSave.getGold();
    for (Gain& gain : gains) {
        moveGain(gain);
    }
    CoreSave.initAddGold();

    const bool captioned = captionWanted && !bossShown && !g_Sce->extraGame;
    element(MoneyId::Caption).show(captioned);
    if (captioned) {
        element(MoneyId::Caption).messNo = element(MoneyId::CaptionShadow).messNo = system_message::kCarryCaption;
    }
    captionWanted = bossShown = false;
    cIDBase::move();
}

// A decrease is shown at once.
void cCockPrintData::count() {
    s32& shown = element(MoneyId::Counter).number;
    // Takes the largest step that stays short of the target, so the last digits slow down: from 0
    // to 250 the counter goes 100, 200, then by tens to 240, then by ones.
    s32 stride = 1000;
    while (stride > 1 && shown + stride >= target) {
        stride /= 10;
    }
    shown = std::min(shown + stride, target);
}

void cCockPrintData::takeGains() {
    const s32 listed = CoreSave.getAddGoldNum();
    if (CoreSave.getGold() == target || listed == 0) {
        return;
    }
    replay(MoneyId::GainFlash);
    s32 taken = 0;
    // Gains beyond the free slots get no line, and as nothing holds them back, the counter starts
    // on them in the next frame.
    for (u32 slot = 0; slot < gains.size() && taken < listed; ++slot) {
        if (!gains[slot].active) {
            gains[slot] = {.offset = kGainSpacing * static_cast<f32>(slot + 1),
                           .amount = CoreSave.getAddGold(taken++),
                           .timer = kGainFrames,
                           .alpha = kOpaque,
                           .active = true};
        }
    }
}

// A gain is kept from the counter while it stands still.
void cCockPrintData::moveGain(Gain& gain) {
    if (!gain.active) {
        return;
    }
    if (--gain.timer > 0) {
        target -= gain.amount;
        return;
    }
    // The first slot's offset of 20 falls below 0.1 after eight halvings, which frees the slot.
    gain.offset /= 2;
    gain.alpha = base::toInt<u8>(gain.alpha * 0.8f);
    gain.active = gain.offset >= 0.1f;
}

void cCockPrintData::trans() {
    cIDBase::trans();
    cIDWork& line = gainLine.element(MoneyGainId::Line);
    for (const Gain& gain : gains) {
        if (gain.active) {
            // One layout serves all gains, so it is set, moved and drawn once per active slot.
            line.localY = line.param->y + gain.offset;
            line.setAlpha(gain.alpha);
            line.number = gain.amount;
            gainLine.move();
            gainLine.trans();
        }
    }
}

void cCockItem::init() {
    initSystemLayout(system_set::kKeys);
    roomRelease();
}

void cCockItem::roomInit() {
    restartAnim();
}

bool cCockItem::LoadTicket() {
    if (ticketPackage.load(tickets)) {
        tickets.restartAnim();
    }
    return true;
}

void cCockItem::move() {
    if (!InPlay() || !work) {
        return;
    }
    showNumber(element(KeysId::KeyCards), CoreSave.getKeyCardNum(), CoreSave.getKeyCardNum() > 0);
    showNumber(element(KeysId::Keys), CoreSave.getKeyNum(), CoreSave.getKeyNum() > 0);
    cIDBase::move();
    if (!ticketPackage) {
        return;
    }
    // The ticket layout's animations are timed for two moves a frame.
    showNumber(tickets.element(TicketId::Count), ticketCount, ticketCount != 0);
    tickets.move();
    showNumber(tickets.element(TicketId::SecondCount), ticketCount, showSecondCount);
    tickets.move();
}

void cCockItem::trans() {
    if (!InPlay() || !work) {
        return;
    }
    if (StageOf(Sys.currentRoom) != 0) {
        cIDBase::trans();
    }
    tickets.trans();
}

void cCockGetPoint::init() {
    cCockBase::init();
    for (cIDBase& popup : popups) {
        popup.initialize(eIdData::System, system_set::kPickUp);
    }
}
