// `SlotScreen`: the flat overlay of both slot machines, from layout package "idslot": the gold counter, a help
// highlight, the pay table with the room's payouts, and a message window for the ticket messages. Screen 0 serves the
// first machine, screen 1 the second; screen 2 is the window. The machine owns it and calls it from its visit.
#pragma once

#include "minigame/layout_panel.h"

namespace slot_item {
inline constexpr s32 Gold = 0, Help = 1, FirstPay = 2, LastPayTable = 8, Caption = 9, Count = 10, All = 10;
inline constexpr s32 Frame = 0, Text = 1, WindowCount = 2, BothWindowItems = 2;
}  // namespace slot_item

class SlotScreen {
public:
    // A file that cannot be read leaves the screen closed, and every operation harmless.
    bool Open(eIdNo screen);
    void Close();
    void Update();
    void Draw();

    void ShowItem(s32 item, bool on);
    void ShowWindowItem(s32 item, bool on);
    void SetPayValue(s32 symbol, s32 value);
    // 0 off, 1 fades in, 2 fades out.
    void HelpLook(s32 kind);
    void PayTable(bool on);
    void Message(u16 number, bool on);
    void SetGold(s32 gold) { machine[slot_item::Gold].SetNumber(gold); }

    LayoutPanel<slot_item::Count> machine;
    LayoutPanel<slot_item::WindowCount> window;
    LayoutPackageFile file;
};
