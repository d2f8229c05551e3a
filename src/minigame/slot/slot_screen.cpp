/*
 * Loads one layout package, builds two panels from it and keeps them in step, with the window
 * going before the machine panel in each update and draw. Opening leaves the gold counter and the
 * caption visible, and everything else appears through the show calls. Those take an item index,
 * or the number one past the last item for the whole panel.
 */
#include "minigame/slot/slot_screen.h"

namespace {

using namespace slot_item;

constexpr const char* kLayoutName = "idslot";
constexpr eIdData kSlot = eIdData::SlotMachine;
constexpr eIdNo kWindowSet = 2;
constexpr u16 kFirstTicketText = 0x1001;
constexpr COL kHelpClear = 0x00808080;
constexpr COL kHelpLit = 0x48808080;
constexpr u16 kHelpFrames = 2;
constexpr s32 kPayValues = 6;

}  // namespace

bool SlotScreen::Open(eIdNo screen) {
    if (!file.load(kLayoutName, kSlot)) {
        return false;
    }
    machine.build(kSlot, screen);
    window.build(kSlot, kWindowSet);
    window[Text].SetMessNo(kFirstTicketText);
    SetGold(0);
    ShowItem(All, false);
    ShowWindowItem(BothWindowItems, false);
    ShowItem(Gold, true);
    ShowItem(Caption, true);
    return true;
}

// The window was built last and goes first.
void SlotScreen::Close() {
    window.release();
    machine.release();
    file.release(true);
}

void SlotScreen::Update() {
    window.move();
    machine.move();
}

void SlotScreen::Draw() {
    window.draw();
    machine.draw();
}

void SlotScreen::ShowItem(s32 item, bool on) {
    if (item == All) {
        machine.showRange(0, Count - 1, on);
    } else {
        machine.show(item, on);
    }
}

void SlotScreen::ShowWindowItem(s32 item, bool on) {
    if (item == BothWindowItems) {
        window.showRange(Frame, Text, on);
    } else {
        window.show(item, on);
    }
}

void SlotScreen::SetPayValue(s32 symbol, s32 value) {
    // The six values sit on items 2 to 7, so symbol 5 lands on item 7. Item 8 belongs to the pay
    // table but gets no number here.
    if (symbol >= 0 && symbol < kPayValues) {
        machine[FirstPay + symbol].SetNumber(value);
    }
}

void SlotScreen::HelpLook(s32 kind) {
    CustomIDWork& help = machine[Help];
    switch (kind) {
        case 0:
            help.ResetColorAnim();
            help.SetDisp(false);
            break;
        case 1:
            help.SetDisp(true);
            help.SetColorAnimNormal(kHelpClear, kHelpLit, kHelpFrames);
            break;
        case 2:
            help.SetDisp(true);
            // The item stays displayed after this fade; only kind 0 switches it off.
            help.SetColorAnimNormal(kHelpClear, kHelpFrames);
            break;
        default: break;
    }
}

void SlotScreen::PayTable(bool on) {
    machine.showRange(FirstPay, LastPayTable, on);
}

void SlotScreen::Message(u16 number, bool on) {
    // The text is set even when the window is being hidden.
    window[Text].SetMessNo(number);
    ShowWindowItem(BothWindowItems, on);
}
