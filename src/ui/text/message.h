// `Message` finds texts by their number in the four banks, and owns the works that show them in windows.
#pragma once

#include <array>

#include "ui/text/mess_work.h"

class cMessage {
public:
    static constexpr u16 kNoWork = 0xffff;

    void systemInit();
    void roomInit();
    // Drops every work and forgets the banks that lie in the room's memory.
    void roomRelease();
    void bindBank(MessBank number, Bytes data);
    // For when the bank's package goes: the works that show its messages go too.
    void unbindBank(MessBank number);

    // Never null, and always reaches an end code: a message that is missing or cut off is empty.
    const u16* getMessageAddr(u16 messNo) const;
    // Null outside Japanese and Korean.
    const u16* getRubyAddr(u16 messNo) const;
    u16 getRoomMessNo(u16 index) const;
    // What a number code prints for a variable.
    s32 getNumber(u16 variable) const;

    // Closes the group's other messages. Answers the new work's id, or kNoWork.
    u16 create(u32 messNo, cObj* speaker = nullptr, u8 windowGroup = 0, s16 priority = 0);
    cMessWork* searchWorkId(u16 id) const;
    cMessWork* searchMessNo(u16 messNo) const;
    bool ckMessage(u16 messNo) const { return searchMessNo(messNo); }
    s32 countWindowGroup(u8 group) const;

    // Closing plays the window's animation first; deleting is immediate.
    bool closeMessNo(u16 messNo);
    void closeWindowGroup(u8 group);
    void closeAll();
    bool deleteWorkId(u16 id) { return remove(searchWorkId(id)); }
    bool deleteMessNo(u16 messNo) { return remove(searchMessNo(messNo)); }
    void deleteAll();

    bool getKeepCamera() const { return keepCamera; }
    void clearKeepCamera() { keepCamera = false; }

    void move();
    void trans();

    s16 typeSpeed = 0;  // typing units a frame
    std::array<s32, 4> numVar{};
    s16 choice = 0;  // of the last choice window
    u16 insertMessNo = 0;
    bool keepCamera = false;  // the next message that closes leaves its camera in place

private:
    void resetWorks();
    bool remove(cMessWork* target);
    template <typename Test>
    cMessWork* findWork(Test test) const;
    std::span<const u16> codesAt(u16 messNo, u32 MessBankEntry::*offset) const;

    std::array<Bytes, kMessBankCount> bank;
    cMessWork* active = nullptr;  // highest priority first
    cMessWork* free = nullptr;
    std::array<cMessWork, 16> work;
    u16 nextWorkId = 1;
};

extern cMessage Message;
