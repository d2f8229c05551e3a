/*
 * Runs the shop's page on two nested states: a mode (tabs, sliding panel, one of three lists,
 * leaving) and, within a list, a phase (browsing, confirming, asking to set the purchase).
 * `control()` turns keys into changes of these states and of `CoreSave` and `SkillList`, while
 * `move()` recounts the lines, advances the slide and writes the picture into the layouts anew. A
 * line number indexes `SkillList`, `reelLines` or `itemLines`, depending on the tab.
 * `SubScr->shopKind` switches between buying and selling throughout. `open()` has to come first,
 * as it binds the layouts that the other methods write to.
 */
#include "ui/subscreen/shop_main.h"

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/pl00.h"
#include "scenario/progress/core_save.h"
#include "sound/se_numbers.h"
#include "ui/cockpit/cockpit.h"
#include "ui/skill/skill_list.h"
#include "ui/subscreen/page_texts.h"
#include "ui/subscreen/sub_scr.h"
#include "ui/text/system_messages.h"

namespace {

using Id = ShopId;
using Panel = ShopPanelId;
using Mode = cSubScrShopMain::Mode;
using Phase = cSubScrShopMain::Phase;
using Tab = cSubScrShopMain::Tab;
using RowState = cSubScrShopMain::RowState;

constexpr cVec kLookAt{-1.42412f, 1.15232f, 1.27033f};
constexpr f32 kSlideStep = 100;
constexpr f32 kLeaveTabScale = 0.67f;
constexpr f32 kFrenchSkillTabScale = 0.85f;
constexpr f32 kItalianQuestionShrink = 0.04f;
constexpr s32 kHalf = 2;  // selling pays half the price
constexpr s8 kYes = 0;
constexpr s32 kTenthSlot = 9;
constexpr s32 kLastStageNumber = 9;

constexpr Flags<HideFlag> kShopHides = HideFlag::Enemies | HideFlag::RoomObjects | HideFlag::Effects |
                                       HideFlag::Scenery | HideFlag::Filters | HideFlag::Cockpit | HideFlag::Models;
// The hero shows only while his skills are listed.
constexpr Flags<HideFlag> kHeroHides = HideFlag::Hero | HideFlag::Costume;

// The items that raise health, tension, reel slots and the combo's length, by item id.
constexpr s32 kLastHealthItem = 6;
// `buyItem()` tests these bounds in rising order, so each one also closes the range before it: up
// to 7 health, 8 to 11 tension, 12 to 15 reel slots.
constexpr s32 kHealthAndTensionItem = 7;
constexpr s32 kLastTensionItem = 11;
constexpr s32 kLastReelItem = 15;
struct ComboItemRow {
    s32 item;
    PL_SKILL skill;  // put into the combo's step
    u32 step;
};
// Steps count from 0, so item 16 fills the combo's fifth step and item 17 its sixth.
constexpr ComboItemRow kComboItems[] = {{.item = 16, .skill = 26, .step = 4}, {.item = 17, .skill = 32, .step = 5}};

// The scale of a reel category's title, by language.
constexpr f32 kCategoryScale[kLanguageCount] = {0.7f, 0.6f, 0.6f, 0.54f, 0.45f, 0.7f, 0.65f, 0.6f};

// The first index is 0 for buying and 1 for selling. Places past the selling page's two tabs hold
// `Leave`, so that every clamped index yields a valid kind.
constexpr Tab kTabs[2][kShopTabCount] = {
    {Tab::Skills, Tab::Reels, Tab::Items, Tab::Leave},
    {Tab::Skills, Tab::Leave, Tab::Leave, Tab::Leave},
};

s32 languageIndex() {
    return std::clamp(static_cast<s32>(Sys.language), 0, kLanguageCount - 1);
}

// The chain of levels that an item continues, or the entry itself when it starts a line.
const ShopItemRow* prerequisiteRow(const ShopItemRow& row) {
    // Gives the row of the item that has to be bought before this one, or null when no row sells
    // it.
    const auto found = std::ranges::find(kShopItems, row.prerequisite, &ShopItemRow::item);
    return found != kShopItems.end() ? &*found : nullptr;
}

// Two rows belong to one line when the later one requires the earlier one and both carry the same
// name. A row that requires an item of another name starts a line of its own.
bool continuesLine(const ShopItemRow& row) {
    const ShopItemRow* before = prerequisiteRow(row);
    return before && before->name == row.name;
}

// A skill that the hero fights with cannot be sold: a step of the standard combo, as long as it may be, or a special
// move.
bool fightsWith(PL_SKILL skill) {
    // Only steps below the combo's present length count; a skill stored beyond it does not block a
    // sale.
    for (u32 stepNo = 0; stepNo < CoreSave.getComboST(); ++stepNo) {
        if (CoreSave.getCombo(0, stepNo) == skill) {
            return true;
        }
    }
    // List 0 is the standard combo handled above. Each further list is judged by its step 0 alone.
    for (u32 list = 1; list < kComboCount; ++list) {
        if (CoreSave.getCombo(list, 0) == skill) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Stage -1 marks goods that are not for sale at all. Otherwise goods appear once the next stage is
// past theirs: with a next stage of 4, those of stages up to 3 are sold. After one clear of the
// game the stage no longer matters.
bool cSubScrShopMain::IsSold(s32 stage) {
    return stage != -1 && (stage < CoreSave.getNextStage() || CoreSave.getClearNum() != 0);
}

bool cSubScrShopMain::IsItemBought(s32 item) {
    return CoreSave.getItemNum(item) != 0;
}

// `maxDifficulty` is the highest difficulty at which the item is still offered. The prerequisite
// must be bought already, which is what reveals a line's levels one at a time.
bool cSubScrShopMain::IsItemSold(const ShopItemRow& row) {
    return IsSold(row.stage) && row.item != kDisabledShopItem &&
           row.maxDifficulty >= base::toNumber(CoreSave.getGameDifficulty()) &&
           (row.prerequisite == kNoShopItem || IsItemBought(row.prerequisite));
}

s32 cSubScrShopMain::reset() {
    cSubScrBase::reset();
    step = {};
    preview = {};
    return sub_scr_request::kCloseAll;
}

void cSubScrShopMain::open() {
    cSubScrBase::open();
    // Without any of its three layouts the shop cannot be used, and the visit closes.
    if (bindFile(kShopFile, shop_set::kShop)) {
        setPackedMessData(kShopFile.slot, shop_set::kTexts);
        panel.initialize(kShopFile.slot, shop_set::kPanel);
        popupLayout.initialize(kShopFile.slot, shop_set::kPopups);
        popupLayout.resetAnim();
        if (panel.work && popupLayout.work) {
            request = RequestOf(eSubScrId::ShopMain);
        }
    }
    restartAnim();
    panel.restartAnim();
    cIDWork& root = panel.element(Panel::Root);
    // The panel waits 350 to the left of its place, where `slidePanel()` picks it up.
    root.localX = root.param->x - kShopPanelAway;
    SetText(*this, Id::Title, Id::TitleShadow, shop_message::kWelcome);
    SetText(*this, Id::ConfirmText, Id::ConfirmShadow, shop_message::kConfirm);
    element(Id::ConfirmChoices).messNo = shop_message::kYesNo;
    listCursor = listTop = 0;
    confirmChoice = kYes;

    preview.begin(kLookAt);
    Sys.objFlags2.set(kShopHides);
    Sys.objFlags.clear(StopFlag::Hero);
    setMode(Mode::Start);
    // The menu key can leave the page with a purchase still flagged, so the flags are cleared
    // here, or the next visit would ask about an old purchase.
    boughtFlags = 0;
}

void cSubScrShopMain::close() {
    cSubScrBase::close();
    Cockpit->printData.resetGold();
    Cockpit->plBar.initData();
    preview.end();
    // Both layouts were initialized on the shop file's slot, so they are released before the file
    // is unbound.
    popupLayout.release();
    panel.release();
    popupLayout.init();
    panel.init();
    unbindFile(kShopFile);
}

bool cSubScrShopMain::selling() const {
    return SubScr->shopKind == 1;
}

s32 cSubScrShopMain::tabCount() const {
    return selling() ? 2 : kShopTabCount;
}

cSubScrShopMain::Tab cSubScrShopMain::tabKind() const {
    return kTabs[selling() ? 1 : 0][std::clamp<s32>(tab, 0, kShopTabCount - 1)];
}

s32 cSubScrShopMain::countReelLines() {
    lineCount.reels = 0;
    for (s32 entry = 0; entry < kShopReelCount; ++entry) {
        if (IsSold(kShopReels[entry].stage)) {
            // Lines hold indices into `kShopReels`, not commands; price, stage and command are
            // looked up through them.
            reelLines[lineCount.reels++] = static_cast<u8>(entry);
        }
    }
    return lineCount.reels;
}

// A chain shows its first level not yet bought, or its last once all are bought.
s32 cSubScrShopMain::countItemLines() {
    lineCount.items = 0;
    for (s32 head = 0; head < kShopItemCount; ++head) {
        // Later levels are reached from their line's first row, so they must not open a second
        // line.
        if (continuesLine(kShopItems[head])) {
            continue;
        }
        s32 shown = -1;
        // The walk ends at the first level that is not sold. With three levels and the first one
        // bought, level two is sold and level three still lacks its prerequisite, so level two is
        // shown. This relies on the levels of a line standing next to each other in `kShopItems`.
        for (s32 level = head; level < kShopItemCount && IsItemSold(kShopItems[level]); ++level) {
            shown = level;
            const s32 next = level + 1;
            if (next >= kShopItemCount || !continuesLine(kShopItems[next]) ||
                kShopItems[next].prerequisite != kShopItems[level].item) {
                break;
            }
        }
        // A line whose first level is not sold yet leaves no entry.
        if (shown >= 0) {
            itemLines[lineCount.items++] = static_cast<u8>(shown);
        }
    }
    return lineCount.items;
}

s32 cSubScrShopMain::listLength() const {
    switch (tabKind()) {
        case Tab::Skills: return SkillList.getListNum();
        case Tab::Reels: return lineCount.reels;
        case Tab::Items: return lineCount.items;
        case Tab::Leave: return 0;
    }
    return 0;
}

// Null on the other tabs, so callers there must not read through the result.
const SkillRecord* cSubScrShopMain::skillAt(s32 line) const {
    return tabKind() == Tab::Skills ? SkillList.getListRecord(line) : nullptr;
}

s32 cSubScrShopMain::linePrice(s32 line) const {
    // The range check comes first because the cases below index the line tables and read the
    // skill's record unchecked.
    if (line < 0 || line >= listLength()) {
        return 0;
    }
    switch (tabKind()) {
        case Tab::Skills: return selling() ? skillAt(line)->price / kHalf : skillAt(line)->price;
        case Tab::Reels: return kShopReels[reelLines[line]].price;
        case Tab::Items: return kShopItems[itemLines[line]].price;
        case Tab::Leave: return 0;
    }
    return 0;
}

// Selling, a skill in one of the combos is grey; buying, what is owned is grey, and so is what costs too much.
cSubScrShopMain::RowState cSubScrShopMain::lineState(s32 line) const {
    // A line outside the list counts as owned, so deciding on an empty list does nothing.
    if (line < 0 || line >= listLength()) {
        return RowState::Owned;
    }
    bool owned = false;
    switch (tabKind()) {
        case Tab::Skills: {
            const PL_SKILL skill = skillAt(line)->technique;
            if (selling()) {
                return fightsWith(skill) ? RowState::Owned : RowState::Buyable;
            }
            owned = CoreSave.getSkill(skill) != cSkillList::kNotOwned;
            break;
        }
        case Tab::Reels: owned = CoreSave.ckKyrReel(kShopReels[reelLines[line]].command); break;
        case Tab::Items: owned = IsItemBought(kShopItems[itemLines[line]].item); break;
        case Tab::Leave: return RowState::Owned;
    }
    if (owned) {
        return RowState::Owned;
    }
    // A price equal to the player's gold can still be paid. `controlList()` opens the question on
    // `Buyable` lines only, so this is the check that keeps a purchase within the gold at hand.
    return linePrice(line) > CoreSave.getGold() ? RowState::TooDear : RowState::Buyable;
}

// Marks what the player has not seen offered before.
bool cSubScrShopMain::isNew(s32 line) const {
    if (selling() || lineState(line) == RowState::Owned) {
        return false;
    }
    const bool neverCleared = CoreSave.getClearNum() == 0;
    switch (tabKind()) {
        case Tab::Skills: {
            const s32 stage = skillAt(line)->stage;
            // A skill of stage 3 keeps its mark on the first playthrough until `ckClearStage(4)`
            // holds, that is, until the stage after its own is cleared.
            const bool stageNew = neverCleared && !CoreSave.ckClearStage(static_cast<u16>(stage + 1));
            // Stage 9 gets a second rule, since its goods are still fresh when the next
            // playthrough begins: after exactly one clear of the game the mark stays until stage 1
            // is cleared again.
            const bool lastStageAgain =
                stage == kLastStageNumber && CoreSave.getClearNum() == 1 && !CoreSave.ckClearStage(1);
            return stage != 0 && (stageNew || lastStageAgain);
        }
        case Tab::Reels:
            return neverCleared && !CoreSave.ckClearStage(static_cast<u16>(kShopReels[reelLines[line]].stage + 1));
        case Tab::Items: {
            const ShopItemRow& row = kShopItems[itemLines[line]];
            // Only items without a prerequisite are marked, so the later levels of a line appear
            // without one.
            return neverCleared && row.prerequisite == kNoShopItem &&
                   !CoreSave.ckClearStage(static_cast<u16>(row.stage + 1));
        }
        case Tab::Leave: return false;
    }
    return false;
}

void cSubScrShopMain::control() {
    switch (mode()) {
        case Mode::Tabs: controlTabs(); break;
        case Mode::Skills:
        case Mode::Reels:
        case Mode::Items: controlList(); break;
        default: break;
    }
    // Tested after the handlers and in every mode, so the menu key overrides whatever mode they
    // have just set, even with a question open or the panel sliding.
    if (pressed(kMenuKey)) {
        sound(CoreSe::Cancel);
        setMode(Mode::Leave);
    }
}

void cSubScrShopMain::controlTabs() {
    if (!pressed(Key::Decide) && pressed(kLeftKeys | kRightKeys)) {
        sound(CoreSe::Cursor);
        const s32 count = tabCount();
        // Adding the count before the remainder keeps a step left from 0 positive: with four tabs,
        // (0 - 1 + 4) % 4 gives 3.
        tab = static_cast<s8>((tab + (pressed(kRightKeys) ? 1 : -1) + count) % count);
    }
    if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        if (tabKind() == Tab::Leave) {
            setMode(Mode::Leave);
        } else {
            listCursor = listTop = 0;
            // Only the skill list is built on entry. The reel and item lines are recounted by
            // every `move()`.
            if (tabKind() == Tab::Skills) {
                SkillList.buildList(selling() ? SkillFilter::Sellable : SkillFilter::ForSale);
                SkillList.sortList();
            }
            setPhase(Phase::Start);
            setMode(Mode::SlideIn);
        }
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        setMode(Mode::Leave);
    }
}

void cSubScrShopMain::controlList() {
    switch (phase()) {
        case Phase::Start:
            listCursor = listTop = 0;
            setPhase(Phase::Browse);
            break;
        case Phase::Browse:
            moveListCursor();
            if (pressed(Key::Decide)) {
                // Owned lines and those that cost too much ignore the key without a sound.
                if (lineState(listIndex()) == RowState::Buyable) {
                    sound(CoreSe::Decide);
                    confirmChoice = kYes;
                    setPhase(Phase::Confirm);
                }
            } else if (pressed(Key::Cancel)) {
                sound(CoreSe::Cancel);
                setPhase(Phase::Done);
            }
            break;
        case Phase::Confirm: controlConfirm(); break;
        case Phase::SetNow: controlSetNow(); break;
        case Phase::Done: finishList(); break;
    }
}

// Six rows are shown of the n lines.
void cSubScrShopMain::moveListCursor() {
    constexpr s16 kRows = kShopListRows;
    const auto n = static_cast<s16>(listLength());
    // Negative for lists shorter than six lines; the correction at the end of this method brings
    // such positions back into range.
    const auto lastPage = static_cast<s16>(n - kRows);
    bool backward = false;
    if (repeated(kDownKeys)) {
        // The cursor moves within the window first, and the window scrolls only once the cursor
        // stands on the last row. With ten lines, down from top 4 and row 5 would need top 5, and
        // 5 + 6 passes 10, so both return to 0.
        if (++listCursor > kRows - 1) {
            listCursor = kRows - 1;
            if (++listTop + kRows > n) {
                listCursor = listTop = 0;
            }
        }
    } else if (repeated(kUpKeys)) {
        backward = true;
        if (--listCursor < 0) {
            listCursor = 0;
            if (--listTop < 0) {
                listCursor = kRows - 1;
                listTop = lastPage;
            }
        }
    } else if (repeated(kRightKeys)) {
        listTop = static_cast<s16>(listTop + kRows);
        if (listTop + kRows > n) {
            const bool wasLast = listCursor == kRows - 1;
            listTop = wasLast ? 0 : lastPage;
            listCursor = wasLast ? 0 : kRows - 1;
        }
    } else if (repeated(kLeftKeys)) {
        backward = true;
        listTop = static_cast<s16>(listTop - kRows);
        // The mirror of the step right: stop on the first line, then wrap to the last page from
        // there.
        if (listTop < 0) {
            const bool wasFirst = listCursor == 0;
            listTop = wasFirst ? lastPage : 0;
            listCursor = wasFirst ? kRows - 1 : 0;
        }
    } else {
        return;
    }
    sound(CoreSe::Cursor);
    // Catches lists shorter than the window. With three lines, up from the first sets row 5 and
    // top -3, which becomes row 2 and top 0; a forward move past the end lands on row 0 instead.
    if (listCursor >= n) {
        listCursor = backward ? static_cast<s16>(std::max(n - 1, 0)) : 0;
        listTop = 0;
    }
    listTop = std::max<s16>(listTop, 0);
}

void cSubScrShopMain::controlConfirm() {
    if (repeated(kLeftKeys | kRightKeys)) {
        sound(CoreSe::Cursor);
        confirmChoice = static_cast<s8>(1 - confirmChoice);
    }
    if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        setPhase(Phase::Browse);
    } else if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        // Both answers return to browsing, so several purchases can follow one another. The
        // question whether to set them waits until the list is left.
        setPhase(Phase::Browse);
        if (confirmChoice == kYes) {
            selling() ? sell() : buy();
        }
    }
}

// Asked after a purchase: whether to go and set it now.
void cSubScrShopMain::controlSetNow() {
    if (pressed(kLeftKeys | kRightKeys)) {
        sound(CoreSe::Cursor);
        confirmChoice = static_cast<s8>(1 - confirmChoice);
    }
    if (pressed(Key::Decide)) {
        sound(CoreSe::Decide);
        // Every answer clears the flags. Otherwise `finishList()` would find them set and ask the
        // same question again without end.
        boughtFlags = 0;
        if (confirmChoice != kYes) {
            setPhase(Phase::Done);
            return;
        }
        // Only skills and reels set a flag in `boughtFlags`, and the tab cannot change inside a
        // list, so anything but skills means reels here.
        request = RequestOf(tabKind() == Tab::Skills ? eSubScrId::Waza : eSubScrId::KyrReel);
        setMode(Mode::Start);
    } else if (pressed(Key::Cancel)) {
        sound(CoreSe::Cancel);
        boughtFlags = 0;
        // The first cancel only moves the choice to no; a second one, made on no, leaves the list.
        if (confirmChoice == kYes) {
            confirmChoice = 1;
        } else {
            setPhase(Phase::Done);
        }
    }
}

void cSubScrShopMain::finishList() {
    // The list is finished in two passes when something was flagged: this one puts the question,
    // and the answer leads back here with the flags cleared, so that the panel slides out.
    if (boughtFlags != 0) {
        confirmChoice = kYes;
        setPhase(Phase::SetNow);
        return;
    }
    if (mode() == Mode::Skills) {
        // `move()` stops clearing these flags once the mode is no longer `Skills`, so the hero is
        // hidden again as his list closes.
        Sys.objFlags2.set(kHeroHides | HideFlag::Models);
        if (pl00* hero = Getplayer()) {
            hero->SubscreenMode(true);
        }
    }
    setMode(Mode::SlideOut);
}

void cSubScrShopMain::buy() {
    // The price is taken before the purchase is entered, because `buySkill()` rebuilds and sorts
    // the list, after which the same line may hold another skill.
    CoreSave.subGold(linePrice(listIndex()));
    switch (tabKind()) {
        case Tab::Skills: buySkill(); break;
        case Tab::Reels: buyReel(); break;
        case Tab::Items: buyItem(kShopItems[itemLines[listIndex()]]); break;
        case Tab::Leave: break;
    }
}

void cSubScrShopMain::buySkill() {
    // The level is written through the line number, so it has to happen before the list is
    // rebuilt.
    SkillList.setListLevel(listIndex(), cSkillList::kNew);
    SkillList.buildList(SkillFilter::ForSale);
    SkillList.sortList();
    boughtFlags |= kBoughtSkill;
}

void cSubScrShopMain::buyReel() {
    // Read before the command is entered, so the flag tells whether the tenth slot was already
    // taken. Only then is the player asked about setting the reel.
    if (CoreSave.getReelSlot(kTenthSlot) != kNoCommand) {
        boughtFlags |= kBoughtReelWhileFull;
    }
    CoreSave.setKyrReel(kShopReels[reelLines[listIndex()]].command);
}

void cSubScrShopMain::buyItem(const ShopItemRow& row) {
    // This count is what `IsItemBought()` reads, and so what unlocks the next level of the line.
    CoreSave.addItemNum(row.item, 1);
    if (row.item <= kHealthAndTensionItem) {
        CoreSave.addVitalItem(row.amount);
        if (row.item == kHealthAndTensionItem) {
            CoreSave.addTensionItem(1);
        }
        // The maximum is recomputed from the items first and then used to refill health. The live
        // hero keeps his own copies of both values, which have to follow the save.
        CoreSave.updateVitalMax();
        CoreSave.setVital(CoreSave.getVitalMax());
        if (pl00* hero = Getplayer()) {
            hero->vitalMax = static_cast<s16>(CoreSave.getVitalMax());
            hero->vital = hero->vitalMax;
        }
    } else if (row.item <= kLastTensionItem) {
        CoreSave.addTensionItem(row.amount);
    } else if (row.item <= kLastReelItem) {
        CoreSave.addReelItem(row.amount);
    } else if (const auto* combo = std::ranges::find(kComboItems, row.item, &ComboItemRow::item);
               combo != std::end(kComboItems)) {
        // The combo grows by the row's amount and the skill is placed in its new step. Within that
        // length `fightsWith()` finds the skill, which keeps it from being sold.
        CoreSave.addComboST(row.amount);
        SkillList.setSkill(combo->skill, cSkillList::kNew);
        CoreSave.setCombo(0, combo->step, combo->skill, 0);
    }
    static_assert(kLastHealthItem < kHealthAndTensionItem);
}

void cSubScrShopMain::sell() {
    // As in `buy()`, the price is read while the line still names the skill; `removeList()` comes
    // next.
    CoreSave.addGold(linePrice(listIndex()), true);
    SkillList.removeList(listIndex());
    SkillList.buildList(SkillFilter::Sellable);
    SkillList.sortList();
    const s32 length = SkillList.getListNum();
    // Keeps the window full after the list shrinks. Selling the last of ten lines at top 4 leaves
    // nine, so top becomes 3 and row 5 shows the new last line.
    if (length < listTop + kShopListRows && listTop != 0) {
        --listTop;
    }
    // Happens only with fewer than six lines left, where the whole list fits from top 0. An
    // emptied list puts the cursor on row 0.
    if (listCursor >= length) {
        listCursor = static_cast<s16>(std::max(length - 1, 0));
        listTop = 0;
    }
}

void cSubScrShopMain::move() {
    // Hidden anew on every move; only the `Skills` case below lifts it, so the hero disappears as
    // soon as another mode takes over.
    Sys.objFlags2.set(kHeroHides);
    element(Id::Money).number = CoreSave.getGold();
    element(Id::SellBanner).show(selling());
    // Recounted before anything is drawn, so an item just bought gives way to its next level in
    // the same move.
    countReelLines();
    countItemLines();

    switch (mode()) {
        case Mode::Start: setMode(Mode::Tabs); break;
        case Mode::SlideIn:
        case Mode::SlideOut: slidePanel(); break;
        case Mode::Skills: Sys.objFlags2.clear(kHeroHides | HideFlag::Models); break;
        case Mode::Leave: request = sub_scr_request::kBack; break;
        default: break;
    }
    showTabs();
    showRows();
    showTitle();
    showConfirm();
    demonstrate();
    preview.update();
    cIDBase::move();
    panel.move();
    popupLayout.move();
}

void cSubScrShopMain::slidePanel() {
    cIDWork& root = panel.element(Panel::Root);
    const f32 home = root.param->x;
    if (mode() == Mode::SlideOut) {
        // Steps of 100 over a distance of 350 take four moves, the last one cut short at the
        // waiting place.
        root.localX = std::max(root.localX - kSlideStep, home - kShopPanelAway);
        if (root.localX <= home - kShopPanelAway) {
            setMode(Mode::Tabs);
        }
        return;
    }
    // Coming in, the offset goes from -350 through -250, -150 and -50; the fourth move would
    // overshoot, so the panel is set exactly on its place and the list opens.
    if (root.localX + kSlideStep < home) {
        root.localX += kSlideStep;
        return;
    }
    root.localX = home;
    // Indexed by the tab's number, so `Tab` has to begin with skills, reels and items in this
    // order. `Leave` has no entry, and `controlTabs()` does not slide the panel in for it.
    constexpr Mode kListModes[] = {Mode::Skills, Mode::Reels, Mode::Items};
    setMode(kListModes[base::toNumber(tabKind())]);
}

void cSubScrShopMain::showTabs() {
    const Tab kind = tabKind();
    cIDWork& cursor = element(Id::TabCursor);
    cursor.localX = kShopTabX[std::clamp<s32>(tab, 0, kShopTabCount - 1)];
    cursor.setScale(kind == Tab::Leave ? kLeaveTabScale : 1.0f);
    for (s32 index = 0; index < kShopTabCount; ++index) {
        cIDWork& title = element(Nth(Id::TabTitles, index));
        cIDWork& shadow = element(Nth(Id::TabShadows, index));
        const Tab shownKind = kTabs[selling() ? 1 : 0][index];
        const bool shown = index < tabCount();
        title.show(shown);
        shadow.show(shown);
        u16 message = shownKind == Tab::Leave ? shop_message::kLeaveTab
                                              : static_cast<u16>(shop_message::kTabs + base::toNumber(shownKind));
        if (shownKind == Tab::Skills && selling()) {
            message = shop_message::kSellTab;
        }
        title.messNo = shadow.messNo = message;
        const f32 scale = shownKind == Tab::Skills && Sys.language == Language::French ? kFrenchSkillTabScale : 1.0f;
        // Scaled from the layout's own value rather than the current one, or the factor would
        // build up with every move.
        title.scaleX = shadow.scaleX = title.param->scaleX * scale;
    }
}

void cSubScrShopMain::showRows() {
    const s32 n = listLength();
    for (s32 row = 0; row < kShopListRows; ++row) {
        const s32 line = listTop + row;
        const bool filled = line < n;
        // Stays -1 for a row without a line. Otherwise it holds the technique for a skill, and an
        // index into the shop's table for a reel or an item.
        rowEntry[row] = -1;
        cIDWork& name = panel.element(Nth(Panel::Names, row));
        cIDWork& number = panel.element(Nth(Panel::Numbers, row));
        cIDWork& price = panel.element(Nth(Panel::Prices, row));
        number.show(filled && tabKind() == Tab::Skills);
        // Rows past the end keep their old price and number, so both are hidden here and only the
        // name is replaced by the empty text.
        price.show(filled);
        const RowState state = lineState(line);
        // `lineState()` also answers `Owned` past the end of the list, hence the test of `filled`.
        // When selling, that state means a skill in use, which gets no owned mark.
        panel.element(Nth(Panel::OwnedMarks, row)).show(filled && state == RowState::Owned && !selling());
        panel.element(Nth(Panel::NewMarks, row)).show(filled && isNew(line));
        if (!filled) {
            name.messNo = system_message::kEmptyRow;
            name.texNo = kGreyTextCode;
            continue;
        }
        name.texNo = state == RowState::Buyable ? kNormalTextCode : kGreyTextCode;
        price.number = linePrice(line);
        number.number = line + 1;
        switch (tabKind()) {
            case Tab::Skills:
                rowEntry[row] = skillAt(line)->technique;
                name.messNo = static_cast<u16>(system_message::kSkillNames + skillAt(line)->nameNo);
                break;
            case Tab::Reels:
                rowEntry[row] = reelLines[line];
                name.messNo = static_cast<u16>(system_message::kReelNames + kShopReels[reelLines[line]].command);
                break;
            case Tab::Items:
                rowEntry[row] = itemLines[line];
                name.messNo = kShopItems[itemLines[line]].name;
                break;
            case Tab::Leave: break;
        }
    }
    panel.element(Panel::ListCursor).localY = kShopRowY[std::clamp<s32>(listCursor, 0, kShopListRows - 1)];
    PlaceScrollBar(panel.element(Panel::ScrollBar), kShopListRows, n, listTop);
}

void cSubScrShopMain::showTitle() {
    const bool listing = mode() == Mode::Skills || mode() == Mode::Reels || mode() == Mode::Items;
    const s32 line = listIndex();
    const bool onLine = listing && line < listLength();
    u16 title = shop_message::kWelcome;
    u16 text = 0;
    f32 titleScale = element(Id::Title).param->scaleX;
    const SkillRecord* skill = onLine ? skillAt(line) : nullptr;
    if (listing && tabKind() == Tab::Skills) {
        // Here the skill's own text takes the title's place: technique 5 gives 0x200c + 5 =
        // 0x2011. Without a record the list is empty, and the message depends on the side of the
        // counter.
        title = skill       ? static_cast<u16>(shop_message::kSkillTexts + skill->technique)
                : selling() ? shop_message::kNothingToSell
                            : shop_message::kNothingToBuy;
    } else if (onLine && tabKind() == Tab::Reels) {
        const ShopReelRow& reel = kShopReels[reelLines[line]];
        title = static_cast<u16>(shop_message::kReelCategories + reel.group);
        titleScale = kCategoryScale[languageIndex()];
        text = static_cast<u16>(shop_message::kReelTexts + reel.command);
    } else if (onLine && tabKind() == Tab::Items) {
        title = kShopItems[itemLines[line]].name;
        text = kShopItems[itemLines[line]].text;
    }
    SetText(*this, Id::Title, Id::TitleShadow, title);
    element(Id::Title).scaleX = element(Id::TitleShadow).scaleX = titleScale;
    // Message 0 stands for no description, as for skills and the tabs, and hides both text
    // elements.
    element(Id::Description).show(text != 0);
    element(Id::DescriptionShadow).show(text != 0);
    SetText(*this, Id::Description, Id::DescriptionShadow, text);
    ShowAttributeTags(*this, base::toNumber(Id::Tags), base::toNumber(Id::TagPlates), kShopMostTags, skill);
}

void cSubScrShopMain::showConfirm() {
    const bool asking = phase() == Phase::Confirm || phase() == Phase::SetNow;
    const bool listing = mode() == Mode::Skills || mode() == Mode::Reels || mode() == Mode::Items;
    for (const Id id : {Id::Confirm, Id::ConfirmText, Id::ConfirmShadow, Id::ConfirmChoices, Id::ConfirmCursor}) {
        // The mode is tested as well because the phase can outlast the list: the menu key leaves
        // during a question without resetting it.
        element(id).show(asking && listing);
    }
    element(Id::ConfirmCursor).localX = kShopConfirmX[confirmChoice == kYes ? 0 : 1];
    u16 question = shop_message::kConfirm;
    f32 scale = element(Id::ConfirmText).param->scaleX;
    if (phase() == Phase::SetNow) {
        question = tabKind() == Tab::Skills ? shop_message::kSetSkillNow : shop_message::kSetReelNow;
        if (tabKind() == Tab::Reels && Sys.language == Language::Italian) {
            scale -= kItalianQuestionShrink;
        }
    }
    SetText(*this, Id::ConfirmText, Id::ConfirmShadow, question);
    element(Id::ConfirmText).scaleX = element(Id::ConfirmShadow).scaleX = scale;
}

void cSubScrShopMain::demonstrate() {
    // In `Done` the list is closing and `finishList()` may already have hidden the hero, so no
    // further move is started.
    if (mode() != Mode::Skills || phase() == Phase::Done) {
        return;
    }
    if (const SkillRecord* skill = skillAt(listIndex())) {
        preview.demonstrate(skill->technique);
    }
}

void cSubScrShopMain::trans() {
    // The popups belong to the skill demonstration, which runs in this mode only.
    if (mode() == Mode::Skills) {
        preview.drawPopups(popupLayout);
    }
    // Drawn first, the page lies over the panel, so that a question covers the list.
    cIDBase::trans();
    panel.trans();
    DrawPreviewBackdrop(kShopFile.slot, kShopBackdropTexture);
}
