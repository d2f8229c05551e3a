// `cSubScrWaza`, the technique list: the player arranges the owned skills into the standard combo of up to six steps
// and the five special moves, while the hero shows the skill under the cursor.
#pragma once

#include "ui/subscreen/hero_preview.h"
#include "ui/subscreen/sub_scr_base.h"
#include "ui/subscreen/waza_layout.h"

class cSubScrWaza : public cSubScrBase {
public:
    enum class Mode : u8 { Slots, Skills, Leaving };
    static constexpr s8 kExitRow = -1;

    s32 reset() override;
    void open() override;
    void close() override;
    void move() override;
    void control() override;
    void trans() override;

    Mode mode() const { return static_cast<Mode>(step[0]); }
    // The technique in a slot of the column, or none.
    static std::optional<PL_SKILL> SlotSkill(u8 column, s32 row);
    // Where a technique is used: list and step.
    static std::optional<std::pair<u32, u32>> FindInCombos(PL_SKILL technique);

    cIDBase panel;
    cIDBase popupLayout;
    u8 column = 0;  // 0 the standard combo, 1 the special moves
    s8 slotRow = 0;
    u8 stepCount = 0;
    s16 listCursor = 0;
    s16 listTop = 0;
    s8 filter = 0;
    cSubScrHeroPreview preview;

private:
    void setMode(Mode next) { step[0] = static_cast<u8>(next); }
    s32 listIndex() const { return listTop + listCursor; }
    std::optional<PL_SKILL> listSkill() const;
    void rebuildList();

    void controlSlots();
    void limitSlotRow();
    void openList();
    void controlSkills();
    void moveListCursor();
    void choose();
    void leave();

    void showSlots();
    void showPanel();
    void showTags(std::optional<PL_SKILL> technique);
    void showInUse();
    void demonstrate();
};
