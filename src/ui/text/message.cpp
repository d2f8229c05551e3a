/*
 * Looks texts up in the message banks and runs a fixed pool of works that show them. A work waits
 * on `free` until `create` links it into `active`; `move` steps it there and `remove` hands it
 * back once it has finished. Both lists run through the works' own `next`. `systemInit` or
 * `roomInit` must come first, as `create` finds no free work before the lists are built.
 */
#include "ui/text/message.h"

#include <utility>

#include "core/package.h"
#include "core/sys.h"
#include "platform/kernel/log.h"
#include "ui/text/font.h"
#include "ui/text/mess_common.h"

cMessage Message;

namespace {

constexpr u16 kEmptyText[] = {ControlWord(MessCommand::End)};

// Keeps a text's typing time within 32 bits.
constexpr std::size_t kMaxTextWords = 0x4000;

// Steps from code to code, so a parameter that looks like an end code is not taken for one. A
// control word of length 0 counts as the end before its size is used to advance.
bool reachesEnd(std::span<const u16> codes) {
    for (std::size_t at = 0; at < codes.size(); at += cMessCommon::getCodeSize(codes[at])) {
        if (MessCode(&codes[at]).is(MessCommand::End)) {
            return true;
        }
    }
    return false;
}

// An entry's length is read only if its whole header fits. The end mark is one word and may stand
// where no header fits any more, so it is tested again after the loop.
bool reachesRubyEnd(std::span<const u16> codes) {
    std::size_t at = 0;
    while (at + kRubyHeaderWords <= codes.size() && codes[at] != kRubyEnd) {
        at += RubyEntrySize(&codes[at]);
    }
    return at < codes.size() && codes[at] == kRubyEnd;
}

}  // namespace

void cMessage::systemInit() {
    roomRelease();
    bindBank(MessBank::System, SearchData(Sys.langBin, "MSD", 0));
    bindBank(MessBank::Cockpit, SearchData(Sys.langBin, "MSD", 1));
    typeSpeed = cMessCommon::kFrameTime;
    keepCamera = false;
}

void cMessage::roomInit() {
    const u32 occurrence = Sys.language == Language::Korean ? 0 : base::toNumber(Sys.language);
    bindBank(MessBank::Room, SearchData(Sys.roomPackage, "MSD", occurrence));
    resetWorks();
}

void cMessage::roomRelease() {
    resetWorks();
    unbindBank(MessBank::Room);
    unbindBank(MessBank::Layout);
}

void cMessage::resetWorks() {
    active = free = nullptr;
    for (auto each = work.rbegin(); each != work.rend(); ++each) {
        *each = {};
        each->next = free;
        free = &*each;
    }
    nextWorkId = 1;
}

void cMessage::bindBank(MessBank number, Bytes data) {
    bank[base::toNumber(number)] = data;
}

// Removes the works while the bank is still bound, as they hold pointers into its text. The loop
// ends when the search answers null.
void cMessage::unbindBank(MessBank number) {
    while (remove(findWork([number](const cMessWork& each) { return BankOf(each.messNo) == number; }))) {
    }
    bank[base::toNumber(number)] = {};
}

// From the text that a table entry names to the end of the bank.
std::span<const u16> cMessage::codesAt(u16 messNo, u32 MessBankEntry::*offset) const {
    const u32 number = base::toNumber(BankOf(messNo));
    const Bytes data = number < kMessBankCount ? bank[number] : Bytes();
    const std::size_t entry = sizeof(MessBankHeader) + MessIndexOf(messNo) * sizeof(MessBankEntry);
    const u32 start = data.read<MessBankEntry>(entry).*offset;
    // An offset short of this entry's own end means no text, which covers 0. The entry of message
    // 0x1002 lies at 4 + 2 * 8 = 20, so its text starts at 28 or later.
    if (start < entry + sizeof(MessBankEntry)) {
        return {};
    }
    const Bytes text = data.from(start);
    return text.array<const u16>(0, std::min(text.size() / sizeof(u16), kMaxTextWords));
}

const u16* cMessage::getMessageAddr(u16 messNo) const {
    const auto codes = codesAt(messNo, &MessBankEntry::text);
    if (reachesEnd(codes)) {
        return codes.data();
    }
    if (!codes.empty()) {
        platform::logBadData(bank[base::toNumber(BankOf(messNo))], "message text");
    }
    return kEmptyText;
}

const u16* cMessage::getRubyAddr(u16 messNo) const {
    const auto codes = codesAt(messNo, &MessBankEntry::ruby);
    return IsAsianLanguage() && reachesRubyEnd(codes) ? codes.data() : nullptr;
}

u16 cMessage::getRoomMessNo(u16 index) const {
    // The sum must stay within 12 bits, because the bank is merged in above it: base 5 and index 2
    // give 0x1007.
    const u16 first = bank[base::toNumber(MessBank::Room)].read<MessBankHeader>().roomBase;
    return MessNo(MessBank::Room, index + first);
}

s32 cMessage::getNumber(u16 variable) const {
    return variable < numVar.size() ? std::max(numVar[variable], 0) : 0;
}

u16 cMessage::create(u32 messNo, cObj* speaker, u8 windowGroup, s16 priority) {
    closeWindowGroup(windowGroup);
    // Closing a group does not free its works at once, so a full pool still answers kNoWork here.
    cMessWork* opened = free;
    if (!opened) {
        return kNoWork;
    }
    free = opened->next;
    *opened = {};

    cMessWork** link = &active;
    // Stops at an equal priority too, so a new 3 among 5, 3, 1 goes straight after the 5.
    while (*link && (*link)->priority > priority) {
        link = &(*link)->next;
    }
    opened->next = *link;
    *link = opened;

    // The remainder keeps kNoWork from being an id: 0xfffe is followed by 0.
    nextWorkId = (nextWorkId + 1) % kNoWork;
    opened->workId = nextWorkId;
    opened->priority = priority;
    opened->start(static_cast<u16>(messNo), speaker, windowGroup);
    return opened->workId;
}

// Null is accepted, so search results can be passed straight in. Any other target must be on the
// active list, or the walk runs off its end.
bool cMessage::remove(cMessWork* target) {
    if (!target) {
        return false;
    }
    cMessWork** link = &active;
    while (*link != target) {
        link = &(*link)->next;
    }
    *link = target->next;
    target->release();
    target->next = free;
    free = target;
    return true;
}

template <typename Test>
cMessWork* cMessage::findWork(Test test) const {
    cMessWork* each = active;
    while (each && !test(*each)) {
        each = each->next;
    }
    return each;
}

cMessWork* cMessage::searchWorkId(u16 id) const {
    return findWork([id](const cMessWork& each) { return each.workId == id; });
}

cMessWork* cMessage::searchMessNo(u16 messNo) const {
    return findWork([messNo](const cMessWork& each) { return each.messNo == messNo; });
}

s32 cMessage::countWindowGroup(u8 group) const {
    s32 count = 0;
    for (const cMessWork* each = active; each; each = each->next) {
        count += each->group == group ? 1 : 0;
    }
    return count;
}

bool cMessage::closeMessNo(u16 messNo) {
    cMessWork* found = searchMessNo(messNo);
    if (found) {
        found->close();
    }
    return found;
}

void cMessage::closeWindowGroup(u8 group) {
    for (cMessWork* each = active; each; each = each->next) {
        if (each->group == group) {
            each->close();
        }
    }
}

void cMessage::closeAll() {
    for (cMessWork* each = active; each; each = each->next) {
        each->close();
    }
}

void cMessage::deleteAll() {
    while (remove(active)) {
    }
}

void cMessage::move() {
    if (Sys.objFlags.has(StopFlag::Messages)) {
        return;
    }
    for (cMessWork* each = active; each;) {
        each->move();
        // Moves on before the removal, which points the finished work's `next` into the free list.
        cMessWork* stepped = std::exchange(each, each->next);
        if (stepped->phase == cMessWork::Phase::Finished) {
            remove(stepped);
        }
    }
}

void cMessage::trans() {
    for (cMessWork* each = active; each; each = each->next) {
        each->draw();
    }
}
