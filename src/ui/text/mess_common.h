// The rules of the code stream that typing and drawing share.
#pragma once

#include "ui/text/message_format.h"

class cMessCommon {
public:
    // In typing units.
    static constexpr s32 kCharTime = 30;
    static constexpr s32 kFrameTime = 900;

    static u32 getCodeSize(u16 code) { return MessCode(&code).size(); }
    static bool isPageEndCode(u16 code);
    static bool isLineEndCode(u16 code);
    // Timing an AutoPage code also sets the standard wait of all messages.
    static u16 getCodeTime(const u16* code);
    static s32 getDigitNum(s32 number);
    // In characters.
    static s32 getMessLength(u16 messNo);
};
