// `cSubScrKyrReel`, the reel editor: the player fills the ten slots of the roulette with the commands the hero owns.
#pragma once

#include "ui/subscreen/kyr_reel_layout.h"
#include "ui/subscreen/sub_scr_base.h"

class cSubScrKyrReel : public cSubScrBase {
public:
    static constexpr s32 kCandidateCount = 28;
    static constexpr s8 kExitRow = -1;

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override { cIDBase::trans(); }

    // The owned commands that no slot holds, in the order of the candidates.
    void buildList();
    s32 slotNumber() const { return row + kReelSlotsPerPage * page; }

    s8 row = 0;
    u8 page = 0;
    s16 listCursor = 0;
    s16 listTop = 0;
    s16 listCount = 0;
    std::array<u8, kCandidateCount> list{};  // commands

private:
    enum class Mode : u8 { Slots, Commands };

    Mode mode() const { return static_cast<Mode>(step[0]); }
    void setMode(Mode next) { step[0] = static_cast<u8>(next); }
    // The command under the list cursor, or none.
    std::optional<u8> listed() const;

    void showSlots();
    void showList();
    void showCursors();
    void controlSlots();
    void controlList();
    void leave();
};
