/*
 * Holds the tables of editable rows for the sound test's pages and the arithmetic that changes a
 * row's value. Each table binds screen rows to fields of Sde_test_work through TestField, which
 * reads and writes one or two bytes in place. A page picks its table by kind or core and its row
 * by the cursor, which is an index into the table and not a screen row. The stepping methods only
 * compute a number and leave storing it to the caller, while toggle writes the field itself. The
 * last functions print the selected row's value and limits.
 */
#include "sound/test/test_params.h"

#include "sound/test/test_screen.h"

namespace {

using Kind = SDE_TEST_PARAM::Kind;

// Such a row has no field behind it: its address is null, so its value must not be read or set.
// Code that handles rows has to check the kind first.
constexpr SDE_TEST_PARAM display(int row) {
    return {.row = row};
}

constexpr SDE_TEST_PARAM number(int row, TestField value, s32 min, s32 max, s32 bigStep = 10) {
    return {.row = row, .kind = Kind::Number, .value = value, .min = min, .max = max, .bigStep = bigStep};
}

constexpr SDE_TEST_PARAM anyByte(int row, TestField value) {
    return number(row, value, -128, 127);
}

// The field must fit in two bytes, which TestField's constructor demands. Without a second bit,
// otherBit is 0 and the row is a plain on and off switch.
template <typename Bit>
constexpr SDE_TEST_PARAM flag(int row, Flags<Bit>& value, Bit bit, Bit otherBit = {}) {
    return {.row = row,
            .kind = Kind::Flag,
            .value = value,
            .bit = base::toNumber(bit),
            .otherBit = base::toNumber(otherBit)};
}

constexpr s32 kLastSlot = kSdeHardwareVoices - 1;
constexpr s32 kSemitone = platform::audio::VoiceRecord::kPitchPerSemitone;

// A constant reference is possible because the work has static storage. Resetting the work assigns
// to it in place, so the addresses in these tables stay valid.
constexpr SDE_ISS& iss = Sde_test_work.iss;
// Gaps in the row numbers are blank lines on the screen, not entries. Cursor 2, for example, is
// the row at 3. The pitch rows step by one unit, or by a whole semitone with R1.
constexpr SDE_TEST_PARAM SdeTestIssParam[] = {
    number(0, iss.sample, 0, 1023),
    number(1, iss.curveRow, -1, 127),
    number(3, iss.steVol, 0, kSdeFullVolume),
    number(4, iss.srdVol, 0, kSdeFullVolume),
    number(5, iss.stePan, 0, kSdeRightPan),
    flag(6, iss.flags, SdeEntryFlag::FixedPan),
    flag(7, iss.funcFlags, VoiceFunction::EffectSend),
    number(9, iss.randPitchLow, -24 * kSemitone, 24 * kSemitone, kSemitone),
    number(10, iss.randPitchHigh, -24 * kSemitone, 24 * kSemitone, kSemitone),
    number(12, iss.firstSlot, 0, kLastSlot),
    number(13, iss.poly, 0, kLastSlot),
    number(14, iss.priority, 0, kSdeTopPriority),
    flag(15, iss.flags, SdeEntryFlag::FirstWins, SdeEntryFlag::LastWins),
    number(17, iss.srdDir, 0, 720),
    number(18, iss.surroundType, 0, 3, 1),
    anyByte(20, iss.seFlagsLow),
    anyByte(21, iss.variantCount),
    anyByte(22, iss.guardFrames),
    anyByte(23, iss.historyDepth),
};

constexpr SDE_STR_ENTRY& stream = Sde_test_work.stream;
// The cursor can also rest on the display rows, for which SdeTestParamValues prints NO-OPERATION.
constexpr SDE_TEST_PARAM SdeTestStrParam[] = {
    display(0),
    flag(1, stream.type, VoiceType::Music, VoiceType::Effect),
    number(2, stream.firstSlot, 0, kLastSlot),
    display(3),
    flag(4, stream.funcFlags, VoiceFunction::EffectSend),
    display(5),
    display(6),
    number(8, stream.steVol, 0, kSdeFullVolume),
    number(9, stream.srdVol, 0, kSdeFullVolume),
    number(10, stream.panL, 0, kSdeRightPan),
    number(11, stream.panR, 0, kSdeRightPan),
    number(13, stream.surroundType, 0, 3, 1),
    display(14),
    display(15),
    anyByte(17, stream.free[0]),
    anyByte(18, stream.free[1]),
    anyByte(19, stream.free[2]),
    anyByte(20, stream.free[3]),
};

constexpr SDE_SSQ& sequence = Sde_test_work.sequence;
constexpr SDE_TEST_PARAM SdeTestSsqParam[] = {
    number(0, sequence.sequence, 0, 1023),
    flag(1, sequence.type, VoiceType::Music, VoiceType::Effect),
    number(2, sequence.player, 0, 7, 1),
    number(4, sequence.steVol, 0, kSdeFullVolume),
    number(5, sequence.stePan, 0, kSdeRightPan),
    number(7, sequence.firstSlot, 0, kLastSlot),
    number(8, sequence.priority, 0, kSdeTopPriority),
    flag(9, sequence.flags, SdeEntryFlag::FirstWins, SdeEntryFlag::LastWins),
    flag(10, sequence.flags, SdeEntryFlag::FixedPan),
    flag(11, sequence.funcFlags, VoiceFunction::EffectSend),
    number(12, sequence.curveRow, -1, 127),
    anyByte(14, sequence.free[0]),
    anyByte(15, sequence.free[1]),
    anyByte(16, sequence.free[2]),
    anyByte(17, sequence.free[3]),
};

constexpr SDE_VOL& volumes = Sde_test_work.volumes;
constexpr SDE_TEST_PARAM SdeTestVolParam[] = {
    number(2, volumes.masterMusic, 0, 127),      number(3, volumes.masterEffects, 0, 127),
    number(5, volumes.issEffects, 0, 127),       number(7, volumes.streamMusic, 0, 127),
    number(8, volumes.streamEffects, 0, 127),    number(10, volumes.sequenceMusic, 0, 127),
    number(11, volumes.sequenceEffects, 0, 127),
};

// Both cores must yield the same number of rows, since the two arrays sit in one std::array and
// the effect page has a single cursor for both. That is why core 0 gets a display row at 3 where
// core 1 has its flags.
constexpr auto effectParams(s32 core) {
    SDE_EFX& effect = Sde_test_work.effects[core];
    return std::array{
        number(2, effect.type, 0, base::toNumber(platform::audio::EffectType::Count) - 1, 1),
        core == 0 ? display(3) : number(3, effect.flags, 0, 1, 1),
        number(4, effect.depthLeft, 0, SDE_EFX::kFullDepth),
        number(5, effect.depthRight, 0, SDE_EFX::kFullDepth),
        number(6, effect.delay, 0, 127),
        number(7, effect.feedback, 0, 127),
    };
}

constexpr std::array SdeTestEfxParam{effectParams(0), effectParams(1)};

void printNumber(int row, const char* label, s32 value) {
    // The cast keeps the hexadecimal form to four digits for negative numbers: -1 prints as
    // -1(FFFFH).
    kLeftColumn(row, "%-7s: %5d(%04XH)", label, value, static_cast<u16>(value));
}

}  // namespace

s32 TestField::get() const {
    const Bytes field(address_, isByte_ ? 1 : 2);
    // The sign is extended, so a byte of FFH reads as -1. Flag words come out negative too when
    // their top bit is set.
    return isByte_ ? field.read<s8>() : field.read<s16>();
}

void TestField::set(s32 value) const {
    const Bytes field(address_, isByte_ ? 1 : 2);
    // The value is cut to the field's width without a check, so a row's min and max have to fit
    // its field.
    isByte_ ? field.write(0, static_cast<s8>(value)) : field.write(0, static_cast<s16>(value));
}

// For number rows only. The wrap does not carry the remainder over: in a range of 0 to 127, 125
// with R1 held goes to 135 and so to 0, and 3 goes back to -7 and so to 127. Even without a press,
// a value outside the range is brought into it.
s32 SDE_TEST_PARAM::stepped(const TestPad& pad) const {
    return TestWrap(value.get() + pad.horizontal() * (pad.held.has(PadButton::R1) ? bigStep : step), min, max);
}

s32 SDE_TEST_PARAM::edited(const TestPad& pad) const {
    if (!pad.held.has(PadButton::Square)) {
        return stepped(pad);
    }
    // These test the fresh press and not the repeat, and up or down wins over right, and right
    // over left. The 0 is not compared with the limits, so a number row's range has to include 0,
    // as those in the tables above do.
    return pad.triggered.has(PadButton::Up | PadButton::Down) ? 0
           : pad.triggered.has(PadButton::Right)              ? max
           : pad.triggered.has(PadButton::Left)               ? min
                                                              : TestWrap(value.get(), min, max);
}

void SDE_TEST_PARAM::toggle() const {
    const s32 word = value.get();
    // Both bits are cleared before one is set, so they are never on together afterwards. With bits
    // 1 and 2, a word of 0DH becomes 0EH and then 0DH again; a word with neither bit gets the
    // first. Other bits are kept.
    value.set((word & ~(bit | otherBit)) | ((word & bit) != 0 ? otherBit : bit));
}

TestParams SdeTestRequestParams(TestKind kind) {
    // In the order of TestKind. The spans point at tables with static storage, so they can be
    // kept.
    constexpr TestParams kByKind[] = {SdeTestIssParam, SdeTestStrParam, SdeTestSsqParam};
    return kByKind[base::toNumber(kind)];
}

TestParams SdeTestVolumeParams() {
    return SdeTestVolParam;
}

TestParams SdeTestEffectParams(s32 core) {
    return SdeTestEfxParam[core];
}

const SDE_TEST_PARAM& SdeTestCurrentParam(const SdeTestWork& work) {
    // The cursor must lie within the table of the current kind. Each kind keeps its own place, so
    // switching to a kind with fewer rows does not carry a larger cursor over.
    return SdeTestRequestParams(work.kind)[work.place().cursor];
}

void SdeTestParamValues(const SDE_TEST_PARAM& param) {
    kLeftColumn.in(ink::kCyan)(15, "-- TABLE PARAMETER --");
    if (param.kind == Kind::Number) {
        printNumber(17, "NOW", param.value.get());
        printNumber(19, "MIN", param.min);
        printNumber(20, "MAX", param.max);
    } else if (param.kind == Kind::Display) {
        kLeftColumn(17, "NO-OPERATION");
    } else if (param.value.isByte()) {
        // The casts drop the extended sign: a byte of 80H is read as -128 and would otherwise
        // print as FFFFFF80.
        kLeftColumn(17, "FLAG   :         %02XH", static_cast<u8>(param.value.get()));
    } else {
        kLeftColumn(17, "FLAG   :       %04XH", static_cast<u16>(param.value.get()));
    }
}

void SdeTestParamInfo(const SDE_TEST_PARAM& param) {
    SdeTestParamValues(param);
    if (param.kind == Kind::Number) {
        kLeftColumn.in(ink::kCyan)(22, "----- CONTROLER -----");
        printNumber(24, "LR", param.step);
        printNumber(25, "LR + R1", param.bigStep);
        kLeftColumn(26, "LR + { :   MIN / MAX");
    }
}
