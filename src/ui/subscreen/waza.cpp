/*
 * Keeps the page's cursor state and edits the combos straight in CoreSave, with no copy of its
 * own. Each visit starts in open(); control() then reads the keys according to mode(), move()
 * rewrites the elements from the state, and trans() draws. Deciding on a slot goes through
 * openList() into Skills mode, where choose() writes the pick to the save. List 0 of the save is
 * the standard combo and lists 1 to 5 hold one special move each at step 0. The rows of the panel
 * come from the shared SkillList, so listTop and listCursor only mean something against the filter
 * rebuildList() last applied.
 */
#include "ui/subscreen/waza.h"

#include "base/float_math.h"
#include "core/sys.h"
#include "scenario/progress/core_save.h"
#include "sound/se_numbers.h"
#include "ui/layout/id_manager.h"
#include "ui/skill/skill_list.h"
#include "ui/subscreen/page_texts.h"
#include "ui/text/system_messages.h"

namespace {

using Id = WazaId;
using Panel = WazaPanelId;

struct FilterRow {
    SkillFilter listFilter;
    u16 title;
    u32 tag;  // whose scale the title takes; 0 for the layout's own
};

// Indexed by filter, so the order of the rows is the order in which L1 and R1 step through them.
constexpr FilterRow kFilters[kWazaFilterCount] = {
    {SkillFilter::Owned, 0x30f9, 0},          {SkillFilter::OwnedSpecial, 0x30fa, 0x80},
    {SkillFilter::OwnedPlain, 0x30fb, 0x100}, {SkillFilter{7}, 0x30c6, 0x8},
    {SkillFilter{8}, 0x30c7, 0x10},           {SkillFilter{9}, 0x30c8, 0x20},
    {SkillFilter{10}, 0x30c9, 0x40},          {SkillFilter{13}, 0x30cc, 0x200},
    {SkillFilter{14}, 0x30cd, 0x400},         {SkillFilter{15}, 0x30ce, 0x800},
    {SkillFilter{16}, 0x30cf, 0x1000},
};

// The layout has room for two: Tags begins at id 40 with InUseFrame at 42, and TagPlates at 53
// with HelpPlate at 55.
constexpr s32 kMostTags = 2;

constexpr UvRect kStandardFrameUv{0.5f, 0, 0.75f, 0.25f};
constexpr UvRect kButtonUv[kSpecialMoves] = {
    {0.25f, 0, 0.5f, 0.25f}, {0.75f, 0, 1.0f, 0.25f}, {0.5f, 0, 0.75f, 0.25f},
    {0.25f, 0, 0.5f, 0.25f}, {0.75f, 0, 1.0f, 0.25f},
};
constexpr cVec kLookAt{-1.74894f, 0.75f, 0.1001f};
constexpr s8 kSecondUnseen = 2;
// Rows count from zero, so these are the fifth and sixth steps. The first four can be replaced but
// not erased.
constexpr s32 kEraseRows[] = {4, 5};

u16 nameOf(PL_SKILL technique) {
    const SkillRecord* record = SkillList.getRecord(technique);
    return record ? static_cast<u16>(system_message::kSkillNames + record->nameNo) : system_message::kEmptyRow;
}

}  // namespace

// Turns a place on the page into a place in the save. Row 3 of column 0 is list 0, step 3; row 3
// of column 1 is list 4, step 0.
std::optional<PL_SKILL> cSubScrWaza::SlotSkill(u8 column, s32 row) {
    const u32 list = column == 0 ? 0 : static_cast<u32>(row + 1);
    const u32 stepNo = column == 0 ? static_cast<u32>(row) : 0;
    // The test for a negative row comes first because of kExitRow: in column 1, row -1 would
    // otherwise become list 0, step 0, the first step of the standard combo.
    if (row < 0 || static_cast<s32>(stepNo) >= CoreSave.getComboMax(list)) {
        return std::nullopt;
    }
    return CoreSave.getCombo(list, stepNo);
}

// The standard combo counts in full, the special moves by their one step.
std::optional<std::pair<u32, u32>> cSubScrWaza::FindInCombos(PL_SKILL technique) {
    // The standard combo is searched first, so it wins if a technique is also set as a special
    // move.
    for (u32 stepNo = 0; stepNo < static_cast<u32>(CoreSave.getComboMax(0)); ++stepNo) {
        if (CoreSave.getCombo(0, stepNo) == technique) {
            return std::pair(0u, stepNo);
        }
    }
    for (u32 list = 1; list <= kSpecialMoves; ++list) {
        if (CoreSave.getComboMax(list) > 0 && CoreSave.getCombo(list, 0) == technique) {
            return std::pair(list, 0u);
        }
    }
    return std::nullopt;
}

s32 cSubScrWaza::reset() {
    cSubScrBase::reset();
    preview = {};
    return sub_scr_request::kCloseAll;
}

void cSubScrWaza::open() {
    cSubScrBase::open();
    // Without its panel or its popups the page cannot be used, and the visit closes.
    if (bindFile(kWazaFile)) {
        resetAnim();
        panel.initialize(kWazaFile.slot, waza_set::kPanel);
        panel.resetAnim();
        popupLayout.initialize(kWazaFile.slot, waza_set::kPopups);
        popupLayout.resetAnim();
        // A zero step[0] is Mode::Slots, so each visit begins on the slots.
        step = {};
        if (panel.work && popupLayout.work) {
            request = RequestOf(eSubScrId::Waza);
        }
    }
    restartAnim();
    panel.restartAnim();
    filter = 0;
    // Needs filter to be set already, and writes the title into the panel's elements.
    rebuildList();
    column = 0;
    slotRow = 0;
    listCursor = listTop = 0;
    // Read once per visit. It bounds the rows the cursor may reach, while getComboMax(0) tells how
    // many of them are filled.
    stepCount = CoreSave.getComboST();

    preview.begin(kLookAt);
    Sys.objFlags2.set(HideFlag::Enemies | HideFlag::RoomObjects | HideFlag::Effects | HideFlag::Scenery |
                      HideFlag::Filters | HideFlag::Cockpit);
    Sys.objFlags2.clear(HideFlag::Hero | HideFlag::Costume);
    Sys.objFlags.clear(StopFlag::Hero);
}

// The preview ends before popupLayout goes, since trans() lends it that layout. Both layouts were
// set up from the file's slot, so they are released before the file is unbound.
void cSubScrWaza::close() {
    cSubScrBase::close();
    preview.end();
    popupLayout.release();
    panel.release();
    popupLayout.init();
    panel.init();
    unbindFile(kWazaFile);
}

// Leaves listCursor and listTop alone. Callers zero them afterwards, because an index into the old
// list says nothing about the new one.
void cSubScrWaza::rebuildList() {
    SkillList.buildList(kFilters[filter].listFilter);
    SkillList.sortList();
    const u32 tag = kFilters[filter].tag;
    // Tags 0x80 and 0x100 keep the layout's scale in the three languages named here and take the
    // tag's scale elsewhere. A tag such as 0x8 takes its own scale in every language.
    const bool ownScale = tag == 0 || ((tag == 0x80 || tag == 0x100) &&
                                       (Sys.language == Language::Japanese || Sys.language == Language::UsEnglish ||
                                        Sys.language == Language::Korean));
    for (const Panel id : {Panel::FilterTitle, Panel::FilterShadow}) {
        cIDWork& work = panel.element(id);
        work.messNo = kFilters[filter].title;
        // The layout's scale is written back from param because an earlier filter may have left a
        // tag's scale in scaleX.
        work.scaleX = ownScale ? work.param->scaleX : AttributeTagScale(tag);
    }
}

std::optional<PL_SKILL> cSubScrWaza::listSkill() const {
    const SkillRecord* record = SkillList.getListRecord(listIndex());
    return record ? std::optional<PL_SKILL>(record->technique) : std::nullopt;
}

void cSubScrWaza::control() {
    if (mode() == Mode::Slots) {
        controlSlots();
    } else if (mode() == Mode::Skills) {
        controlSkills();
    }
    // Read after the mode's own keys and in every mode, so it overrides a mode or request they set
    // in the same frame.
    if (pressed(kMenuKey)) {
        sound(CoreSe::Cancel);
        setMode(Mode::Leaving);
        request = param == 1 ? sub_scr_request::kBack : sub_scr_request::kCloseAll;
    }
}

void cSubScrWaza::controlSlots() {
    if (repeated(kDownKeys | kUpKeys)) {
        sound(CoreSe::Cursor);
        // May step one past either end; limitSlotRow() below brings it back into range.
        slotRow = static_cast<s8>(slotRow + (repeated(kDownKeys) ? 1 : -1));
    } else if (pressed(kLeftKeys | kRightKeys)) {
        sound(CoreSe::Cursor);
        column = static_cast<u8>(1 - column);
    }
    // Needed after a change of column too: row 5 of the standard combo has no partner among the
    // five special moves and becomes the exit row.
    limitSlotRow();
    if (column == 0 && pressed(kEraseKey) && std::ranges::count(kEraseRows, slotRow) != 0) {
        sound(CoreSe::Cancel);
        // Erasing shortens the combo from the cursor on, so row 4 drops the fifth step and the
        // sixth with it. The cursor then stands on the first empty step, which is still a valid
        // row.
        if (slotRow == 4) {
            CoreSave.setComboMax(0, 4);
        } else if (CoreSave.getComboMax(0) != 4) {
            CoreSave.setComboMax(0, 5);
        }
    }
    if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        if (slotRow == kExitRow) {
            request = sub_scr_request::kBack;
            setMode(Mode::Leaving);
        } else {
            openList();
        }
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        request = sub_scr_request::kBack;
        setMode(Mode::Leaving);
    }
}

// The cursor reaches every set step and the first empty one.
void cSubScrWaza::limitSlotRow() {
    // The exit row, -1, lies between the last row and the first. Going up from it gives -2, which
    // wraps to the last row; going down past the last row gives the exit row.
    if (column == 1) {
        slotRow = slotRow < kExitRow            ? static_cast<s8>(kSpecialMoves - 1)
                  : slotRow > kSpecialMoves - 1 ? kExitRow
                                                : slotRow;
        return;
    }
    const s32 set = CoreSave.getComboMax(0);
    // With 3 steps set of 4 allowed, going up from the exit row lands on row 3, the empty one.
    // With all 4 set it also lands on row 3, now the last step.
    if (slotRow < kExitRow) {
        slotRow = static_cast<s8>(set < stepCount ? set : stepCount - 1);
    } else if (slotRow > stepCount - 1 || slotRow > set) {
        slotRow = kExitRow;
    }
}

// Opens the list on the skill the slot already holds. If the slot is empty, or the current filter
// leaves its skill out, the list opens at the top.
void cSubScrWaza::openList() {
    const std::optional<PL_SKILL> current = SlotSkill(column, slotRow);
    listCursor = listTop = 0;
    for (s32 index = 0; current && index < SkillList.getListNum(); ++index) {
        if (SkillList.getListRecord(index)->technique == *current) {
            // Scrolls no further than needed to show the skill. Index 10 gives listTop 3 and
            // listCursor 7, the bottom row; index 5 gives 0 and 5.
            listTop = static_cast<s16>(index > kWazaPanelRows - 1 ? index - (kWazaPanelRows - 1) : 0);
            listCursor = static_cast<s16>(index - listTop);
            break;
        }
    }
    setMode(Mode::Skills);
}

void cSubScrWaza::controlSkills() {
    if (pressed(Key::L1 | Key::R1)) {
        // The count is added before the remainder because % keeps the sign in C++. From filter 0,
        // L1 gives (0 - 1 + 11) % 11 = 10, the last one.
        filter = static_cast<s8>((filter + (pressed(Key::R1) ? 1 : -1) + kWazaFilterCount) % kWazaFilterCount);
        sound(CoreSe::Cursor);
        rebuildList();
        listCursor = listTop = 0;
    }
    // Runs before Decide is read, so a press in the same frame takes the row the cursor has just
    // reached.
    moveListCursor();
    if (pressed(Key::Decide)) {
        choose();
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        setMode(Mode::Slots);
    }
}

// Eight rows are shown of the n skills.
void cSubScrWaza::moveListCursor() {
    constexpr s16 kRows = kWazaPanelRows;
    const auto n = static_cast<s16>(SkillList.getListNum());
    const auto lastPage = [&] { return static_cast<s16>(std::max(n - kRows, 0)); };
    const auto lastRow = [&] { return static_cast<s16>(n < kRows ? std::max(n - 1, 0) : kRows - 1); };
    if (repeated(kDownKeys)) {
        sound(CoreSe::Cursor);
        // At the bottom row the window scrolls instead. A short list also ends up here: with n =
        // 3, leaving row 2 makes listTop 1, and 1 + 8 > 3 wraps to the start.
        if (++listCursor > kRows - 1 || listCursor >= n) {
            listCursor = kRows - 1;
            if (++listTop + kRows > n) {
                listCursor = listTop = 0;
            }
        }
    } else if (repeated(kUpKeys)) {
        sound(CoreSe::Cursor);
        if (--listCursor < 0) {
            listCursor = 0;
            if (--listTop < 0) {
                // With n = 20 this shows skills 12 to 19 with the cursor on row 7; with n = 3 it
                // gives top 0 and row 2. An empty list stays at 0 and 0.
                listTop = lastPage();
                listCursor = lastRow();
            }
        }
    } else if (repeated(kRightKeys)) {
        sound(CoreSe::Cursor);
        listTop = static_cast<s16>(listTop + kRows);
        // With n = 20 and listTop going from 8 to 16, a whole page no longer fits. The view stops
        // at listTop 12 with the cursor on the last row, and the next press wraps to the start.
        if (n < listTop + kRows) {
            if (listCursor == kRows - 1 || listCursor == n - 1) {
                listCursor = listTop = 0;
            } else {
                listTop = lastPage();
                listCursor = n == kRows ? 0 : lastRow();
            }
        } else if (n == listTop + kRows) {
            listCursor = listTop = 0;
        }
    } else if (repeated(kLeftKeys)) {
        sound(CoreSe::Cursor);
        listTop = static_cast<s16>(listTop - kRows);
        if (listTop < 0) {
            // Paging left past the start first goes to the top skill; only from there does another
            // press wrap to the last page.
            if (listCursor != 0) {
                listCursor = listTop = 0;
            } else {
                listTop = lastPage();
                listCursor = lastRow();
            }
        }
    }
}

// Puts the skill under the list cursor into the slot being edited. In the standard combo the list
// stays open and the cursor goes on to the next step, so several steps can be filled in a row.
void cSubScrWaza::choose() {
    const std::optional<PL_SKILL> chosen = listSkill();
    if (!chosen) {
        return;
    }
    const s32 set = CoreSave.getComboMax(0);
    const bool firstEmpty = column == 0 && slotRow == set;
    const std::optional<std::pair<u32, u32>> usedAt = FindInCombos(*chosen);
    // The first empty step has nothing to give in exchange, so a skill that is already in use is
    // refused there.
    if (firstEmpty && usedAt) {
        sound(CoreSe::Cancel);
        return;
    }
    sound(CoreSe::Decide);
    // Swaps rather than duplicates: with A at step 0 and B at step 2, choosing B for step 0 first
    // writes A to step 2. This must happen before the slot itself is written, since SlotSkill()
    // reads the old skill from the save.
    if (const std::optional<PL_SKILL> edited = SlotSkill(column, slotRow); usedAt && edited) {
        CoreSave.setCombo(usedAt->first, usedAt->second, *edited, 0);
    }
    if (column == 1) {
        CoreSave.setCombo(static_cast<u32>(slotRow + 1), 0, *chosen, 0);
        setMode(Mode::Slots);
    } else {
        // Filling the first empty step lengthens the combo by one: with 3 set, row 3 makes it 4.
        if (firstEmpty) {
            CoreSave.setComboMax(0, slotRow + 1);
        }
        CoreSave.setCombo(0, static_cast<u32>(slotRow), *chosen, 0);
        if (++slotRow > stepCount - 1) {
            slotRow = 0;
            setMode(Mode::Slots);
        }
    }
    // Neither the list nor its cursor has moved above, so listIndex() still names the chosen
    // skill. A refused choice returns earlier and is not marked.
    SkillList.setListSeen(listIndex());
}

void cSubScrWaza::move() {
    showSlots();
    showPanel();
    const std::optional<PL_SKILL> shownSkill = mode() == Mode::Skills ? listSkill() : SlotSkill(column, slotRow);
    showTags(shownSkill);
    showInUse();
    demonstrate();
    preview.update();
    cIDBase::move();
    panel.move();
    popupLayout.move();
}

void cSubScrWaza::showSlots() {
    const s32 set = CoreSave.getComboMax(0);
    const bool specials = column == 1;
    for (s32 row = 0; row < kStandardSteps; ++row) {
        element(Nth(Id::StepNumbers, row)).number = row + 1;
        cIDWork& text = element(Nth(Id::StandardRows, row));
        text.messNo = row < set ? nameOf(CoreSave.getCombo(0, static_cast<u32>(row))) : system_message::kEmptyRow;
        // Rows up to the cursor are bright and later ones grey. On the exit row, -1, and in the
        // special column the whole combo is grey.
        text.texNo = specials || row > slotRow ? kSlotGreyTextCode : kSlotTextCode;
        if (row < kStandardSteps - 1) {
            // A link joins two steps, so 4 allowed steps show 3 links. They are hidden while a
            // special move is picked, because the panel then sits at x 10, over this column.
            element(Nth(Id::Links, row)).show(row < stepCount - 1 && !(specials && mode() == Mode::Skills));
        }
        const std::optional<PL_SKILL> skill = SlotSkill(0, row);
        element(Nth(Id::LevelMarks, row)).show(skill && CoreSave.getSkill(*skill) == kSecondUnseen);
    }
    for (s32 move = 0; move < kSpecialMoves; ++move) {
        const std::optional<PL_SKILL> skill = SlotSkill(1, move);
        cIDWork& text = element(Nth(Id::SpecialRows, move));
        text.messNo = skill ? nameOf(*skill) : system_message::kEmptyRow;
        text.texNo = specials && move == slotRow ? kSlotTextCode : kSlotGreyTextCode;
        element(Nth(Id::SpecialIcons, move)).setUv(kButtonUv[move]);
        element(Nth(Id::LevelMarks, kStandardSteps + move)).show(skill && CoreSave.getSkill(*skill) == kSecondUnseen);
    }

    cIDWork& cursor = element(Id::SlotCursor);
    cursor.show(slotRow != kExitRow);
    // Row 2 of column 1 lies at x 195, y 30 + 40 * 2 = 110.
    cursor.setPos(kWazaSlotX[column], kWazaSlotTop + kWazaSlotStep * static_cast<f32>(slotRow));
    element(Id::ExitHighlight).show(slotRow == kExitRow);
    const bool listing = mode() == Mode::Skills;
    SetText(*this, Id::Help, Nth(Id::Help, 1), listing ? waza_message::kHelpSkills : waza_message::kHelpSlots);
    SetText(*this, Nth(Id::Help, 2), Nth(Id::Help, 3), waza_message::kHelpBack);
    // The same test as in controlSlots(), so the erase hint appears where the key is read.
    const bool erases = !listing && column == 0 && std::ranges::count(kEraseRows, slotRow) != 0;
    SetText(*this, Id::Hints, Nth(Id::Hints, 1), erases ? waza_message::kHelpErase : waza_message::kHint);
}

void cSubScrWaza::showPanel() {
    // The panel covers the column that is not being edited.
    panel.element(Panel::Root).localX = kWazaPanelX[column];
    const s32 count = SkillList.getListNum();
    for (s32 row = 0; row < kWazaPanelRows; ++row) {
        const s32 index = listTop + row;
        const SkillRecord* record = SkillList.getListRecord(index);
        cIDWork& number = panel.element(Nth(Panel::Numbers, row));
        cIDWork& name = panel.element(Nth(Panel::Names, row));
        number.show(record != nullptr);
        if (record) {
            number.number = record->sortKey + 1;
            name.messNo = static_cast<u16>(system_message::kSkillNames + record->nameNo);
            name.texNo = FindInCombos(record->technique) ? kInUseTextCode : kSlotTextCode;
        } else {
            name.messNo = system_message::kEmptyRow;
            name.texNo = kSlotGreyTextCode;
        }
        // Rows past the end of the list have no record, and the marks below test for that before
        // they trust the level.
        const s8 level = SkillList.getListLevel(index);
        panel.element(Nth(Panel::NewMarks, row)).show(record && level == cSkillList::kNew);
        panel.element(Nth(Panel::SecondMarks, row)).show(record && level == kSecondUnseen);
    }
    panel.element(Panel::ListCursor).localY = kWazaPanelRowY[listCursor];
    PlaceScrollBar(panel.element(Panel::ScrollBar), kWazaPanelRows, count, listTop);
}

void cSubScrWaza::showTags(std::optional<PL_SKILL> technique) {
    ShowAttributeTags(*this, base::toNumber(Id::Tags), base::toNumber(Id::TagPlates), kMostTags,
                      technique ? SkillList.getRecord(*technique) : nullptr);
}

void cSubScrWaza::showInUse() {
    cIDWork& frame = element(Id::InUseFrame);
    // Hidden afresh each frame, so the frame shows only while the listed skill is in a combo.
    frame.hide();
    const std::optional<PL_SKILL> skill = listSkill();
    if (mode() != Mode::Skills || !skill) {
        return;
    }
    if (const std::optional<std::pair<u32, u32>> usedAt = FindInCombos(*skill)) {
        const bool standard = usedAt->first == 0;
        // A special move's row is its list less one: list 3 is row 2, at y 110, with kButtonUv[2].
        const f32 row = static_cast<f32>(standard ? usedAt->second : usedAt->first - 1);
        frame.show();
        frame.setPos(kWazaSlotX[standard ? 0 : 1], kWazaSlotTop + kWazaSlotStep * row);
        frame.setUv(standard ? kStandardFrameUv : kButtonUv[usedAt->first - 1]);
    }
}

void cSubScrWaza::demonstrate() {
    if (slotRow == kExitRow || mode() == Mode::Leaving) {
        preview.returnToPose();
        return;
    }
    // An empty slot makes no call, so the preview is left as it was.
    if (const std::optional<PL_SKILL> skill = mode() == Mode::Skills ? listSkill() : SlotSkill(column, slotRow)) {
        preview.demonstrate(*skill);
    }
}

void cSubScrWaza::trans() {
    preview.drawPopups(popupLayout);
    // The panel is drawn only while choosing, though move() keeps it up to date in every mode.
    if (mode() == Mode::Skills) {
        panel.trans();
    }
    cIDBase::trans();
    DrawPreviewBackdrop(kWazaFile.slot, kWazaBackdropTexture);
}
