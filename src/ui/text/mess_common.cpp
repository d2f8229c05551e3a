/*
 * Classifies codes as line or page ends and times them in typing units; typing and drawing both
 * add up these times, so they agree on how far a text has come.
 */
#include "ui/text/mess_common.h"

#include "ui/text/message.h"

namespace {

// The last AutoPage code to be timed sets it, and the value outlives that message.
u16 standardWait = 90;  // frames

}  // namespace

bool cMessCommon::isPageEndCode(u16 code) {
    using enum MessCommand;
    constexpr MessCommand kPageEnds[] = {End,    Speaker, FarSpeaker,   TextOnly,   Close,       Chain,
                                         Page,   Reopen,  ChoiceAcross, ChoiceDown, CameraCut,   CameraKeep,
                                         Camera, SpareE2, WaitCut,      WaitFrame,  WaitCutFrame};
    return std::ranges::count(kPageEnds, MessCode(&code).command()) != 0;
}

bool cMessCommon::isLineEndCode(u16 code) {
    return MessCode(&code).is(MessCommand::LineBreak) || isPageEndCode(code);
}

u16 cMessCommon::getCodeTime(const u16* at) {
    const MessCode code(at);
    switch (code.command()) {
        case MessCommand::AutoPage: standardWait = code.param(1); return 0;
        // A number takes time for each digit: 305 takes 3 * 30 = 90 units.
        case MessCommand::Number: return kCharTime * getDigitNum(Message.getNumber(code.param(1)));
        case MessCommand::Insert: return kCharTime * getMessLength(Message.insertMessNo);
        case MessCommand::Pause: return kFrameTime * code.param(1);
        case MessCommand::StandardPause: return kFrameTime * standardWait;
        default: return code.isControl() ? 0 : kCharTime;
    }
}

s32 cMessCommon::getDigitNum(s32 number) {
    // The count starts at 1 so that 0 has a digit too.
    s32 digits = 1;
    for (; number >= 10; number /= 10) {
        ++digits;
    }
    return digits;
}

s32 cMessCommon::getMessLength(u16 messNo) {
    s32 length = 0;
    for (MessCode code(Message.getMessageAddr(messNo)); !code.is(MessCommand::End); ++code) {
        length += code.isControl() ? 0 : 1;
    }
    return length;
}
