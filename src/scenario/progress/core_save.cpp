// The plain fields of the progress record.
#include "scenario/progress/core_save.h"

#include <algorithm>
#include <utility>

#include "base/bit_set.h"
#include "core/sys.h"

cCoreSave CoreSave;

namespace {

constexpr s32 kBaseVital = 100;
constexpr s32 kVitalPerItem = 20;
constexpr u8 kMaxVitalItem = 13;
constexpr u8 kMaxTensionItem = 5;
constexpr u16 kMaxClearNum = 99;
constexpr u16 kLastStage = 8;
constexpr u32 kRingFlagCount = 128;
constexpr u32 kStageClearBit = 0x1;
constexpr u16 kOptionBit = 0x1;

constexpr u32 withBit(u32 word, u32 mask, bool on) {
    return on ? word | mask : word & ~mask;
}

// A loaded record may hold anything, so sums are taken in 64 bits.
s32 clampedSum(s32 value, s64 change, s32 max) {
    // The s64 change widens the whole sum: 2147483647 + 1 gives 2147483648 here and is then cut to
    // max, where 32 bits would overflow.
    return static_cast<s32>(std::clamp<s64>(value + change, 0, max));
}

// Without a change this just forces a stored count into 0 to 9, so 12 reads as 9 and -3 as 0.
s32 digit(s32 value, s32 change = 0) {
    return clampedSum(value, change, 9);
}

// Takes the wide value, so that a sum such as 250 + 10 is still 260 when it is compared and
// doesn't wrap to 4 first.
u8 capped(u32 value, u8 max) {
    return static_cast<u8>(std::min<u32>(value, max));
}

// The index is signed and 64 bits wide, so that -1 and large unsigned numbers alike fail the test
// and give the fallback.
template <typename Array>
auto elementOr(const Array& array, s64 index, typename Array::value_type fallback = {}) {
    return index >= 0 && index < std::ssize(array) ? array[index] : fallback;
}

// Any counter number above 3 falls back to counter 0, so the result can always be used as an
// index.
u32 pickupIndex(u32 counter) {
    return counter < 4 ? counter : 0;
}

// Only the first reelItem slots may be filled. The level is cut to the array's size, as a loaded
// one may be larger.
template <typename Record>
auto usableKyrItems(Record& record) {
    return std::span(record.kyrItem).first(std::min<u32>(record.reelItem, kKyrItemSlots));
}

// kNoCommand itself is excluded, as it marks an empty reel slot.
bool isCommand(eCommandNo command) {
    return command >= 0 && command < kNoCommand;
}

bool isSkill(PL_SKILL skill) {
    return skill >= 0 && skill < kSkillCount;
}

}  // namespace

// Without a record, readers see a blank one, so most getters need no test for null.
const ProgressRecord& cCoreSave::view() const {
    static const ProgressRecord blank;
    return record ? *record : blank;
}

// Without a record, writes land in a scratch copy that is blanked on every call, so they are lost
// and no later caller sees them. The assignment belongs to the last branch only; a real record is
// returned untouched.
ProgressRecord& cCoreSave::edit() {
    static ProgressRecord discarded;
    return record ? *record : discarded = {};
}

// clang-format off

// Flags

bool cCoreSave::ckGameFlag(ProgressFlag flag) const { return view().gameFlag.has(flag); }
void cCoreSave::setGameFlag(ProgressFlag flag, bool on) { edit().gameFlag.set(flag, on); }
void cCoreSave::requestStageClear() { edit().stageClearReq |= kStageClearBit; }
EventWork* cCoreSave::getEventFlagAddr() { return record ? &record->eventWork : nullptr; }

// The two flag words are read as one row of 64 bits, gameFlag first. setProgressFlag has to keep
// the same order when it splits them again.
bool cCoreSave::ckProgressFlag(u32 number) const {
    return BitSet<64>{{view().gameFlag.word(), view().gameFlag2}}.has(number);
}

void cCoreSave::setProgressFlag(u32 number, bool on) {
    BitSet<64> bits{{view().gameFlag.word(), view().gameFlag2}};
    bits.set(number, on);
    edit().gameFlag = Flags<ProgressFlag>::fromWord(bits.words[0]);
    edit().gameFlag2 = bits.words[1];
}

// Clears the request while reading it, so each request is reported once; other bits of the word
// stay.
bool cCoreSave::takeStageClearReq() {
    const bool requested = (view().stageClearReq & kStageClearBit) != 0;
    edit().stageClearReq &= ~kStageClearBit;
    return requested;
}

// Money

void cCoreSave::setGold(s32 gold) { edit().gold = gold; }
void cCoreSave::initAddGold() { edit().addGoldNum = 0; }
s32 cCoreSave::getAddGold(s32 index) const { return std::clamp(elementOr(view().addGold, index), -kMaxGold, kMaxGold); }
// The limit at both ends lets addGold use the result directly as an index.
s32 cCoreSave::getAddGoldNum() const { return std::clamp<s32>(view().addGoldNum, 0, view().addGold.size()); }
bool cCoreSave::ckMoneyFull() const { return view().gold >= kMaxGold; }

// Not const, because the endless-money switch writes the full amount into the record, where it
// remains after the switch goes off.
s32 cCoreSave::getGold() {
    if (Sys.debug.has(TestFlag::EndlessMoney)) {
        setGold(kMaxGold);
    }
    return std::clamp(view().gold, 0, kMaxGold);
}

void cCoreSave::addGold(s32 gain, bool reset) {
    // A gain is listed only while the list has room; when it is full, the money below is still
    // credited.
    if (const s32 count = getAddGoldNum(); count < std::ssize(view().addGold)) {
        edit().addGold[count] = gain;
        edit().addGoldNum = count + 1;
    }
    if (reset) {
        initAddGold();
    }
    changeGold(gain);
}

// Widened before the sign is changed, as the smallest s32 has no positive counterpart in 32 bits.
void cCoreSave::subGold(s32 cost) { changeGold(-s64{cost}); }

void cCoreSave::changeGold(s64 change) {
    // The sum stays between 0 and kMaxGold, so a cost of 700 with 500 in hand leaves 0 and reports
    // nothing. Callers must compare the price themselves.
    setGold(Sys.debug.has(TestFlag::EndlessMoney) ? kMaxGold : clampedSum(view().gold, change, kMaxGold));
}

// Counters of 0..9

void cCoreSave::setKeyCardNum(s32 count) { edit().keyCardNum = digit(count); }
// The counters are limited on reading as well as on writing, because a loaded value may lie
// outside 0 to 9. Adding works on the limited value: 9 plus 3 stays 9, and 2 minus 5 gives 0.
s32 cCoreSave::getKeyCardNum() const { return digit(view().keyCardNum); }
void cCoreSave::addKeyCardNum(s32 count) { setKeyCardNum(digit(getKeyCardNum(), count)); }
void cCoreSave::setKeyNum(s32 count) { edit().keyNum = digit(count); }
s32 cCoreSave::getKeyNum() const { return digit(view().keyNum); }
void cCoreSave::addKeyNum(s32 count) { setKeyNum(digit(getKeyNum(), count)); }
void cCoreSave::setPickupNum(u32 counter, s32 count) { edit().pickupNum[pickupIndex(counter)] = digit(count); }
s32 cCoreSave::getPickupNum(u32 counter) const { return digit(view().pickupNum[pickupIndex(counter)]); }
void cCoreSave::addPickupNum(u32 counter, s32 count) { setPickupNum(counter, digit(getPickupNum(counter), count)); }
void cCoreSave::setCasinoTicketNum(s32 count) { edit().casinoTicket = digit(count); }
s32 cCoreSave::getCasinoTicketNum() const { return digit(view().casinoTicket); }
void cCoreSave::addCasinoTicket(s32 count) { setCasinoTicketNum(digit(getCasinoTicketNum(), count)); }

// Kyr items and item levels

void cCoreSave::clearKyrItem() { edit().kyrItem = {}; }
u8 cCoreSave::getKyrItem() const { return view().kyrItem[0]; }

bool cCoreSave::addKyrItem(u8 kind) {
    // Takes the first empty slot among the usable ones and returns false when none is left. Kind 0
    // means empty, so it can't be stored as an item.
    for (u8& slot : usableKyrItems(edit())) {
        if (slot == 0) {
            slot = kind;
            return true;
        }
    }
    return false;
}

s32 cCoreSave::getKyrItemNum() const {
    return static_cast<s32>(std::ranges::count_if(usableKyrItems(view()), [](u8 kind) { return kind != 0; }));
}

void cCoreSave::useKyrItem() {
    if (!Sys.debug.has(DebugFlag::EndlessPower)) {
        // The first item is the one used up. shift_left returns the position after the last moved
        // entry, which is the final slot, and zero is written there: 3, 5, 7 becomes 5, 7, 0.
        auto& items = edit().kyrItem;
        *std::shift_left(items.begin(), items.end(), 1) = 0;
    }
}

void cCoreSave::initVitalItem(u8 level) { edit().vitalItem = capped(level, kMaxVitalItem); }
// The sum is formed as an int and capped afterwards, so level 12 plus 3 gives 13.
void cCoreSave::addVitalItem(u8 levels) { initVitalItem(capped(view().vitalItem + levels, kMaxVitalItem)); }
void cCoreSave::initTensionItem(u8 level) { edit().tensionItem = capped(level, kMaxTensionItem); }
void cCoreSave::addTensionItem(u8 levels) { initTensionItem(capped(view().tensionItem + levels, kMaxTensionItem)); }
// Stored without a limit; usableKyrItems cuts it to the number of slots when it is used.
void cCoreSave::InitReelItem(u8 slots) { edit().reelItem = slots; }
void cCoreSave::addReelItem(u8 slots) { edit().reelItem += slots; }
u8 cCoreSave::getVitalItem() { return capped(itemLevel(&ProgressRecord::vitalItem, kMaxVitalItem), kMaxVitalItem); }
u8 cCoreSave::getTensionItem() { return capped(itemLevel(&ProgressRecord::tensionItem, kMaxTensionItem), kMaxTensionItem); }
u8 cCoreSave::getReelItem() { return itemLevel(&ProgressRecord::reelItem, kKyrItemSlots); }
u8 cCoreSave::getItemNum(s32 item) const { return elementOr(view().itemNum, item); }

// The member pointer picks which level is read. With the switch on, the full level is written to
// the record and not just reported.
u8 cCoreSave::itemLevel(u8 ProgressRecord::*level, u8 full) {
    if (Sys.debug.has(StartFlag::FullItemLevels)) {
        edit().*level = full;
    }
    return view().*level;
}

bool cCoreSave::addItemNum(s32 item, u8 count) {
    if (!record || item < 0 || item >= std::ssize(record->itemNum)) {
        return false;
    }
    const u32 sum = record->itemNum[item] + count;
    // On overflow the count still rises to 255, and false tells that part was lost: 250 plus 10
    // stores 255 and returns false. An invalid item or a missing record also gives false but
    // changes nothing.
    record->itemNum[item] = capped(sum, 255);
    return sum <= 255;
}

// Vital

s32 cCoreSave::getVital() const { return record ? record->vital : kBaseVital; }
// Without a record both vital getters give the base of 100 instead of a blank record's value.
s32 cCoreSave::getVitalMax() const { return record ? record->vitalMax : kBaseVital; }
void cCoreSave::setVital(s32 vital) { edit().vital = vital; }
// Derived from the item level each time: level 0 gives 100, and level 13, the highest, gives 100 +
// 20 * 13 = 360.
void cCoreSave::updateVitalMax() { edit().vitalMax = kBaseVital + kVitalPerItem * getVitalItem(); }

// Skills and combos

void cCoreSave::setSkill(PL_SKILL skill, s8 level) {
    if (isSkill(skill)) {
        edit().skill[skill] = level;
    }
}

s8 cCoreSave::getSkill(PL_SKILL skill) const {
    // Tests the record itself, so that a missing one reads as "not learned" and not as a blank
    // record's level.
    if (!record || !isSkill(skill)) {
        return kSkillNotLearned;
    }
    return Sys.debug.has(TestFlag::NoSkillLevels) ? s8{0} : record->skill[skill];
}

// The combo's length isn't changed here. A step written beyond it stays invisible to getCombo
// until setComboMax covers it.
void cCoreSave::setCombo(u32 string, u32 step, PL_SKILL skill, s8 level) {
    if (string < kComboCount && step < kComboSteps) {
        edit().combo[string].skill[step] = skill;
        edit().combo[string].level[step] = level;
    }
}

PL_SKILL cCoreSave::getCombo(u32 string, u32 step) const {
    // getComboMax gives 0 for an invalid combo, so this one comparison guards both indices before
    // the array is read.
    return step < static_cast<u32>(getComboMax(string)) ? view().combo[string].skill[step] : 0;
}

s8 cCoreSave::getComboLv(u32 string, u32 step) const {
    return step < static_cast<u32>(getComboMax(string)) ? view().combo[string].level[step] : s8{0};
}

s32 cCoreSave::getComboMax(u32 string) const {
    return string < kComboCount ? std::clamp<s32>(view().combo[string].length, 0, kComboSteps) : 0;
}

void cCoreSave::setComboMax(u32 string, s32 length) {
    if (string < kComboCount) {
        edit().combo[string].length = std::clamp<s32>(length, 0, kComboSteps);
    }
}

// A value outside 1 to kComboCount is ignored and the old stock stays, whereas addComboST limits
// its sum.
void cCoreSave::setComboST(u8 stock) {
    if (stock >= 1 && stock <= kComboCount) {
        edit().comboST = stock;
    }
}

void cCoreSave::addComboST(u8 stock) { edit().comboST = capped(view().comboST + stock, kComboCount); }

u8 cCoreSave::getComboST() {
    if (Sys.debug.has(TestFlag::FullComboStock)) {
        setComboST(kComboCount);
    }
    return capped(view().comboST, kComboCount);
}

void cCoreSave::setSpareValue(s16 value) {
    if (value >= 0 && value < 1000) {
        edit().spareValue = value;
    }
}

// Roulette moves

void cCoreSave::setKyrReel(eCommandNo command) {
    if (!isCommand(command)) {
        return;
    }
    edit().kyrReel |= 1u << command;
    // Owning a move and having it on the reel are separate: the bit above is always set, but the
    // move gets a slot only if one is free.
    if (const s32 slot = findFreeReelSlot(); slot >= 0) {
        setReelSlot(slot, command);
    }
}

bool cCoreSave::ckKyrReel(eCommandNo command) const {
    // The shift binds tighter than the "&", so this takes the command's bit from the word.
    return record && isCommand(command) && (Sys.debug.has(TestFlag::OwnEverything) || (record->kyrReel >> command & 1));
}

void cCoreSave::setReelSlot(u8 slot, u8 command) {
    if (slot < kReelSlotCount) {
        edit().reelSlot[slot] = command;
    }
}

u8 cCoreSave::getReelSlot(u8 slot) const {
    // An invalid slot number and a stored value above kNoCommand both read as empty.
    return record ? capped(elementOr(record->reelSlot, slot, kNoCommand), kNoCommand) : kNoCommand;
}

bool cCoreSave::ckReelSlot(eCommandNo command) const { return record && std::ranges::count(record->reelSlot, command); }

// The caller must test for -1 before passing the result to setReelSlot, whose u8 parameter would
// turn it into 255.
s32 cCoreSave::findFreeReelSlot() const {
    const auto& slots = view().reelSlot;
    const auto free = std::ranges::find(slots, kNoCommand);
    return free != slots.end() ? static_cast<s32>(free - slots.begin()) : -1;
}

// Tallies

void cCoreSave::clearKillEmNum() { edit().killEmNum = {}; }
// Levels count from 1, so level 1 reads entry 0 and level 0 falls outside and gives 0. Subtracting
// in 64 bits keeps even the smallest s32 from overflowing.
s32 cCoreSave::getKillEmNum(s32 level) const { return elementOr(view().killEmNum, s64{level} - 1); }
void cCoreSave::clearKillNpcNum() { edit().killNpcNum = 0; }
s32 cCoreSave::getKillNpcNum() const { return view().killNpcNum; }
void cCoreSave::initContinueNum() { setContinueNum(0); }
u16 cCoreSave::getContinueNum() const { return view().continueNum; }
void cCoreSave::setContinueNum(u16 count) { edit().continueNum = count; }
s32 cCoreSave::getAllKillEmNum(s32 level) const { return elementOr(view().allKillEmNum, s64{level} - 1); }
s32 cCoreSave::getAllKillNpcNum() const { return view().allKillNpcNum; }
s32 cCoreSave::getAllContinueNum() const { return view().allContinueNum; }
void cCoreSave::addAllStageTime(u32 time) { edit().allStageTime += time; }

// Each kill enters two tallies: killEmNum, which clearKillEmNum empties, and allKillEmNum, which
// no method here resets. The kills of NPCs and the continues are kept in the same way.
void cCoreSave::addKillEmNum() {
    if (record) {
        ++record->killEmNum[getGameLevel() - 1];
        ++record->allKillEmNum[getGameLevel() - 1];
    }
}

void cCoreSave::addKillNpcNum() {
    ++edit().killNpcNum;
    ++edit().allKillNpcNum;
}

void cCoreSave::addContinueNum() {
    ++edit().continueNum;
    ++edit().allContinueNum;
}

void cCoreSave::getAllStageTime(u32* hours, u32* minutes, u32* seconds) const {
    const u32 total = view().allStageTime / 30;
    // The time is kept in thirtieths of a second. A value of 111690 gives 3723 seconds, which is 1
    // hour, 2 minutes and 3 seconds. A null pointer leaves its part out.
    for (const auto& [out, value] : {std::pair{hours, total / 3600}, {minutes, total / 60 % 60}, {seconds, total % 60}}) {
        if (out) {
            *out = value;
        }
    }
}

// Clears

void cCoreSave::setClearNum(u16 count) { edit().clearNum = std::min(count, kMaxClearNum); }
// Marks this stage and all before it, and drops any mark above: stage 2 gives binary 111. From 31
// on every bit is set without a shift, since shifting by 32 or more is undefined.
void cCoreSave::setClearStage(u16 stage) { edit().clearStage = stage < 31 ? (2u << stage) - 1 : ~0u; }
void cCoreSave::SetFightingRingEmListNo(s32 list) { edit().ringEmListNo = list; }
s32 cCoreSave::GetFightingRingEmListNo() const { return view().ringEmListNo; }

u16 cCoreSave::getClearNum() const {
    // The switch only lifts a count of zero to 1; a real count is returned as it is.
    return record && record->clearNum == 0 && Sys.debug.has(BootFlag::Cleared) ? u16{1} : view().clearNum;
}

bool cCoreSave::ckClearStage(u16 stage) const {
    return record && stage <= kLastStage && (Sys.debug.has(BootFlag::AllStagesCleared) || (record->clearStage >> stage & 1));
}

// Finds the first stage from 1 up that isn't cleared, so after setClearStage(3) it gives 4. It
// stops at 8 even when all are cleared, and gives 0 without a record.
s32 cCoreSave::getNextStage() const {
    u16 stage = 1;
    while (stage < kLastStage && ckClearStage(stage)) {
        ++stage;
    }
    return record ? stage : 0;
}

void cCoreSave::SetFightingRingClearFlag(u32 battle, bool cleared) {
    if (battle < kRingFlagCount) {
        // Each word holds 32 battles: battle 70 is bit 6 of word 2.
        u32& word = edit().ringClear[battle / 32];
        word = withBit(word, 1u << battle % 32, cleared);
    }
}

bool cCoreSave::GetFightingRingClearFlag(u32 battle) const {
    return battle < kRingFlagCount && (view().ringClear[battle / 32] >> battle % 32 & 1);
}

// Costumes, extras and options

u8 cCoreSave::getCostumeNo() const { return view().costumeNo; }
u8 cCoreSave::getOldCostumeNo() const { return view().oldCostumeNo; }
// The exchange yields the costume worn until now, which becomes the old one. initCostumeNo sets
// both alike, so no change shows between them.
void cCoreSave::setCostumeNo(u8 costume) { edit().oldCostumeNo = std::exchange(edit().costumeNo, costume); }
void cCoreSave::initCostumeNo(u8 costume) { edit().oldCostumeNo = edit().costumeNo = costume; }
void cCoreSave::SetMeraneCostumeNo(u32 costume) { edit().meraneCostumeNo = costume; }
u32 cCoreSave::GetMeraneCostumeNo() const { return view().meraneCostumeNo; }
void cCoreSave::setPaper() { edit().paper = 1; }
void cCoreSave::clearPaper() { edit().paper = 0; }
bool cCoreSave::ckPaper() const { return view().paper != 0; }
// Numbers wrap at 32, which keeps the shift within the word; ckPhotoView wraps them the same way.
void cCoreSave::setPhotoView(u32 photo) { edit().photoView |= 1u << photo % 32; }
bool cCoreSave::ckPhotoView(u32 photo) const { return view().photoView >> photo % 32 & 1; }
void cCoreSave::setOptionFlag() { edit().optionFlag |= kOptionBit; }
// Only the lowest bit is used by these three methods; the other bits of the word are kept.
void cCoreSave::clearOptionFlag() { edit().optionFlag &= ~kOptionBit; }
bool cCoreSave::ckOptionFlag() const { return (view().optionFlag & kOptionBit) != 0; }

// clang-format on
