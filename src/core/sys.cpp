/*
 * Holds the shared record and resets it at two depths: clear renews everything, while
 * clearGameState renews the SysGameState part and the game speed, so input, language and debug
 * words survive.
 */
#include "core/sys.h"

SYS_WORK Sys;

void DebugWords::setWord(u32 number, u32 mask) {
    switch (number) {
        case 0: debug.set(Flags<DebugFlag>::fromWord(mask)); break;
        case 1: develop.set(Flags<DevelopFlag>::fromWord(mask)); break;
        case 2: test.set(Flags<TestFlag>::fromWord(mask)); break;
        case 3: start.set(Flags<StartFlag>::fromWord(mask)); break;
        case 4: boot.set(Flags<BootFlag>::fromWord(mask)); break;
    }
}

bool SysGameState::hasDisplayBit(u32 number) const {
    const BitSet<5 * 32> bits{
        {objFlags2.word(), eventFlags.word(), saveFlags.word(), roomBits.words[0], roomBits.words[1]}};
    return bits.has(number);
}

void SYS_WORK::clear() {
    *this = {};
    currentRoom = kStartRoom;
}

void SYS_WORK::clearGameState() {
    static_cast<SysGameState&>(*this) = {};
    // The fresh base has room 0, and gameSpeed lies outside it, so both are set by hand.
    currentRoom = kStartRoom;
    gameSpeed = 1;
}
