// The pages for sounds, driver streams and sequences, and the header that the mixer's pages show too.
#include "sound/test/stream_calls.h"
#include "sound/test/test_params.h"
#include "sound/test/test_screen.h"

namespace {

constexpr TextColumn kFields{27};
constexpr int kStatusRow = 4;

// One text of the status line, shown while its bit is set. Several bits may be set together, so
// words that can appear side by side need columns that do not overlap.
struct StatusWord {
    u32 bit;
    int column;
    MojiColor color;
    const char* text;
};

// Sounds and sequences share these words, so the bits must mean the same in both of their status
// values. "PLAY" ends at column 15, right before "FADE".
constexpr StatusWord kSoundWords[] = {
    {0x01, 12, ink::kCyan, "STAND-BY"},
    {0x02, 12, ink::kGreen, "PLAY"},
    {0x04, 16, ink::kCyan, "FADE"},
};

// Each word is two letters wide and three columns from the next, so the states from MV to ER can
// all be read at once.
constexpr StatusWord kStreamWords[] = {
    {base::toNumber(SdeStrState::StandBy), 12, ink::kCyan, "STAND-BY"},
    {base::toNumber(SdeStrState::InUse), 12, ink::kWhite, "MV"},
    {base::toNumber(SdeStrState::Ready), 15, ink::kWhite, "RD"},
    {base::toNumber(SdeStrState::Playing), 18, ink::kGreen, "PL"},
    {base::toNumber(SdeStrState::Fading), 21, ink::kCyan, "FD"},
    {base::toNumber(SdeStrState::Held), 24, ink::kRed, "ER"},
};

// STOP stands for a status of 0 alone. A status whose bits are not in the list leaves the line
// empty after its label.
void drawStatus(u32 status, std::span<const StatusWord> words) {
    kLeftColumn(kStatusRow, "STATUS :");
    if (status == 0) {
        printf(12, kStatusRow, ink::kGrey, "STOP");
    }
    for (const StatusWord& word : words) {
        if ((status & word.bit) != 0) {
            printf(word.column, kStatusRow, word.color, "%s", word.text);
        }
    }
}

void SdeTestIssStatus(u32 soundId) {
    // An id of 0 means that nothing was started, so the driver is not asked and the line shows
    // STOP.
    drawStatus(soundId != 0 ? base::toNumber(SdeIssStatus(soundId)) : 0, kSoundWords);
}

void SdeTestStrStatus() {
    drawStatus(SdeStrStatus(0).word(), kStreamWords);
}

void SdeTestSsqStatus(u32 soundId) {
    drawStatus(base::toNumber(SdeSsqStatus(soundId)), kSoundWords);
}

void number(int row, const char* label, s32 value) {
    // The value ends in column 44: 27 for the start, 10 for the label, 3 for the colon and blanks,
    // then 5 digits. word() has one blank less and six characters, so it ends in the same column.
    kFields(row, "%-10s:  %5d", label, value);
}

void word(int row, const char* label, const char* value) {
    kFields(row, "%-10s: %6s", label, value);
}

void onOrOff(int row, const char* label, bool on) {
    word(row, label, on ? "ON" : "OFF");
}

void curveRow(int row, s32 curve) {
    // -1 is no row of the table but the mark for an entry without curves, the same value that sets
    // NoCurves when edited.
    curve == -1 ? word(row, "TBL_IDX", "FIX") : number(row, "TBL_IDX", curve);
}

void priorityMode(int row, Flags<SdeEntryFlag> flags) {
    word(row, "PRIO_MODE", flags.has(SdeEntryFlag::FirstWins) ? "F" : "B");
}

void surroundType(int row, SurroundType type) {
    constexpr const char* kNames[] = {"OFF", "DIRECT", "UPDATE", "ONCE"};
    word(row, "SRD_TYPE", TestNameOf(kNames, base::toNumber(type)));
}

// The template takes arrays of any byte type. The cast shows them as signed numbers, so 0xFF
// appears as -1.
template <typename Byte>
void freeBytes(int row, const Byte (&bytes)[4]) {
    for (int i = 0; i < 4; ++i) {
        kFields(row + i, "FREE[%d]   :  %5d", i, static_cast<s8>(bytes[i]));
    }
}

// True when it was an empty entry.
bool drawDummy(Flags<SdeEntryFlag> flags) {
    // The callers stop after the notice. An empty entry therefore shows neither fields nor cursor.
    if (!flags.has(SdeEntryFlag::Empty)) {
        return false;
    }
    constexpr TextColumn kNotice = kFields.in(ink::kCyan);
    kNotice(3, "--------------");
    kNotice(4, "- DUMMY DATA -");
    kNotice(5, "--------------");
    return true;
}

void SdeTestParamMark(const SDE_TEST_PARAM& param) {
    // The columns lie just outside the fields, which fill 27 to 44.
    TestDrawMarkers(SDE_TEST_PARAM::kFirstRow + param.row, 25, 46);
}

void drawCursor(const SdeTestWork& work) {
    SdeTestParamMark(SdeTestCurrentParam(work));
    SdeTestParamInfo(SdeTestCurrentParam(work));
}

// False when a streamed sound's part is missing.
bool drawIssVolumes(const SDE_ISS& iss) {
    if (!iss.isStreamed()) {
        number(6, "STE_VOL", iss.steVol);
        number(7, "SRD_VOL", iss.srdVol);
        return true;
    }
    // A streamed sound also depends on its part's volumes, so the part is looked up first, and
    // without one no volume is drawn.
    const SDE_PART* part = Sde_stream_tbl[iss.block].part(iss.streamPart);
    if (!part) {
        return false;
    }
    // The two volumes are scaled on a base of 127 before the table lookup: 100 with a base of 64
    // gives 6400 / 127 = 50. The clamp keeps the index inside 0 to 127 for products that are
    // negative or too large.
    const auto decibels = [](s32 volume, s32 base) { return deciBelTbl[std::clamp(volume * base / 127, 0, 127)]; };
    kFields(6, "STE_VOL   :  %5d(%4d)", iss.steVol, decibels(iss.steVol, part->baseVolume));
    kFields(7, "SRD_VOL   :  %5d(%4d)", iss.srdVol, decibels(iss.srdVol, part->surroundVolume));
    return true;
}

void SdeTestIssDraw(const SdeTestWork& work) {
    const SDE_ISS& iss = work.iss;
    if (drawDummy(iss.flags)) {
        return;
    }
    number(3, "SMP_NO", iss.sample);
    curveRow(4, iss.curveRow);
    // A missing part ends the page here, with the sample and curve rows already drawn and no
    // cursor.
    if (!drawIssVolumes(iss)) {
        return;
    }
    number(8, "STE_PAN", iss.stePan);
    word(9, "PAN_FLAG", iss.flags.has(SdeEntryFlag::FixedPan) ? "FIX" : "SOFT");
    onOrOff(10, "EFX_FLAG", iss.funcFlags.has(VoiceFunction::EffectSend));
    number(12, "RND_PCH_L", iss.randPitchLow);
    number(13, "RND_PCH_H", iss.randPitchHigh);
    number(15, "CH_NO", iss.firstSlot);
    number(16, "POLY", iss.poly);
    number(17, "PRIO_NO", iss.priority);
    priorityMode(18, iss.flags);
    number(20, "SRD_DIR", iss.srdDir);
    surroundType(21, iss.surroundType);
    // Four separate fields of the record are gathered into one array here, so they must share a
    // type for the template to accept them.
    freeBytes(23, {iss.seFlagsLow, iss.variantCount, iss.guardFrames, iss.historyDepth});
    drawCursor(work);
}

void SdeTestStrDraw(const SdeTestWork& work) {
    const SDE_STR_ENTRY& stream = work.stream;
    if (drawDummy(stream.flags)) {
        return;
    }
    number(3, "STR_NO", stream.stream);
    word(4, "STR_TYPE", stream.type.has(VoiceType::Music) ? "BGM" : "SE");
    number(5, "CH_NO", stream.firstSlot);
    onOrOff(6, "LOOP", stream.funcFlags.has(VoiceFunction::Loop));
    onOrOff(7, "EFX_FLAG", stream.funcFlags.has(VoiceFunction::EffectSend));
    number(8, "TRK_MAX", static_cast<s32>(stream.format.channelCount));
    number(9, "SMP_RATE", static_cast<s32>(stream.format.words[0]));
    number(11, "STE_VOL", stream.steVol);
    number(12, "SRD_VOL", stream.srdVol);
    number(13, "STE_PAN_L", stream.panL);
    number(14, "STE_PAN_R", stream.panR);
    surroundType(16, stream.surroundType);
    number(17, "SRD_DIR_L", stream.srdDirL);
    number(18, "SRD_DIR_R", stream.srdDirR);
    freeBytes(20, stream.free);
    drawCursor(work);
}

void SdeTestSsqDraw(const SdeTestWork& work) {
    const SDE_SSQ& sequence = work.sequence;
    if (drawDummy(sequence.flags)) {
        return;
    }
    number(3, "SSQ_NO", sequence.sequence);
    word(4, "SSQ_TYPE", sequence.type.has(VoiceType::Music) ? "BGM" : "SE");
    number(5, "PL_ID", sequence.player);
    number(7, "STE_VOL", sequence.steVol);
    number(8, "STE_PAN", sequence.stePan);
    kFields(10, "CH_NO     :");
    // Written apart from number() because of its colour: red marks a first slot that leaves too
    // few voices, and SdeTestSsqPlay refuses to start such an entry. Column 40 is where number()
    // puts its digits.
    printf(40, 10, SdeTestSsqFits(sequence) ? ink::kWhite : ink::kRed, "%5d", sequence.firstSlot);
    number(11, "PRIO_NO", sequence.priority);
    priorityMode(12, sequence.flags);
    word(13, "PAN_FLAG", sequence.flags.has(SdeEntryFlag::FixedPan) ? "SSQ" : "SOFT");
    onOrOff(14, "EFX_FLAG", sequence.funcFlags.has(VoiceFunction::EffectSend));
    curveRow(15, sequence.curveRow);
    freeBytes(17, sequence.free);
    drawCursor(work);
}

// The I/O processor's status block is its own business; the numbers are byte offsets into it.
void SdeTestStrState() {
    // Two sources stand side by side: the driver's own record of stream 0, and the status block
    // that the I/O processor reports. Both belong to stream 0, the one that SdeTestStrPlay uses.
    const SDE_STR& stream = Sde_str[0];
    const Bytes block(&SdeGetLink().statuses.streams[0], sizeof(platform::audio::StreamStatus));
    // The three readers differ in width and sign. Bytes are signed, so a -1 shows as such, while
    // halves and words are unsigned.
    const auto byte = [block](int at) { return block.read<s8>(at); };
    const auto half = [block](int at) { return block.read<u16>(at); };
    const auto full = [block](int at) { return block.read<u32>(at); };

    // Without the cast a negative value would be widened to eight hex digits and break the column:
    // -1 shows as FFFF.
    kLeftColumn(16, "FADE VOL : %04XH", static_cast<u16>(stream.tracks[0].level));
    kLeftColumn(17, "FADE END : %04XH", static_cast<u16>(stream.tracks[0].end));
    kLeftColumn(18, "FADE SPD : %04XH", static_cast<u16>(stream.tracks[0].step));
    kLeftColumn(19, "FADE_BIT : %04XH", stream.fadeMask);
    kLeftColumn(21, "STE  VOL : %04XH", static_cast<u16>(stream.steVol));
    kLeftColumn(22, "PLSTEVOL : %04XH", static_cast<u16>(stream.steLevel[0]));
    kLeftColumn(24, "FUNC_BIT : %04XH", half(16));

    constexpr TextColumn right{25};
    // This line and the next show the same pair of values for each processor, so a difference
    // between the two sides is easy to see.
    right(3, "EE  - BE/RNO  : %04XH / %d", stream.state.word(), base::toNumber(stream.phase));
    right(4, "IOP - BE/RNO  : %04XH / %d", half(0), half(18));
    right(6, "PCM FILE OFST : %08XH", full(36));
    right(7, "LOOP TOP ADRS : %08XH", full(44));
    right(8, "LOOP END ADRS : %08XH", full(48));
    right(10, "READ TOP ADRS : %08XH", full(100));
    right(11, "TRNS TOP ADRS : %08XH", full(104));
    right(12, "PLAY TOP ADRS : %08XH", full(108));
    right(13, "PLAY TTL ADRS : %08XH", full(116));
    right(14, "PLAY SPU ADRS : %08XH", full(112));
    right(16, "PLAY NOW/OLD  : %2d / %2d", byte(132), byte(133));
    right(17, "DVD  BUSY/CMP : %02X / %2d", half(148), half(150));
    right(18, "DMA  BUSY/CMP : %02X / %2d", half(200), half(202));
    right(20, "IOP MAX/ENB   : %2d / %2d", byte(134), byte(137));
    right(21, "SPU MAX/ENB   : %2d / %2d", byte(135), byte(138));
    right(23, "IOP DVD/DMA   : %2d / %2d", byte(139), byte(140));
    right(24, "SPU DMA       : %2d", byte(141));
}

// The names are all six characters wide, which keeps the colon of the volume line in place when
// the kind changes.
void drawKind(const char* name, s32 firstVolume, s32 secondVolume) {
    kLeftColumn(3, "TABLE  : %s", name);
    kLeftColumn(13, "%s : %4d / %4d", name, firstVolume, secondVolume);
}

}  // namespace

void SdeTestHeader(const SdeTestWork& work) {
    // These are the driver's volumes, not the copy in work, so the header is right on every page,
    // whether or not the volume page has been used.
    const SDE_VOL& volumes = Sde_sys.vol;
    if (work.kind == TestKind::Iss) {
        drawKind("I.S.S.", volumes.unused, volumes.issEffects);
        SdeTestIssStatus(work.soundId);
    } else if (work.kind == TestKind::Stream) {
        drawKind("STREAM", volumes.streamMusic, volumes.streamEffects);
        SdeTestStrStatus();
    } else {
        drawKind("S.SEQ ", volumes.sequenceMusic, volumes.sequenceEffects);
        SdeTestSsqStatus(work.soundId);
    }
    const SdeTestWork::Place& at = work.place();
    kLeftColumn(6, "BLK_NO : %4d", at.block);
    // The second number is the last valid entry, not the count: 12 entries show 11, and an empty
    // block shows -1.
    kLeftColumn(7, "REQ_NO : %4d / %4d", at.number, SdeTestEntryCount(work.kind, at.block) - 1);
    kLeftColumn(8, "SND_ID :   %08XH", work.soundId);
    kLeftColumn.in(ink::kCyan)(10, "--  SYSTEM VOLUME  --");
    kLeftColumn(12, "MASTER : %4d / %4d", volumes.masterMusic, volumes.masterEffects);
}

// The input has to run first, as it loads the record into work.iss that the page then draws.
void SdeTestIssFrame(SdeTestWork& work) {
    SdeTestReqInput(work);
    SdeTestHeader(work);
    SdeTestIssDraw(work);
}

void SdeTestStrFrame(SdeTestWork& work) {
    SdeTestStrInput(work);
    SdeTestHeader(work);
    // The view follows the switch that L1 has just set, so it changes in the same frame.
    work.showStreamState ? SdeTestStrState() : SdeTestStrDraw(work);
}

// Sequences share their input with sounds, and SdeTestReqInput tells the two apart by work.kind.
// After a switch of kind this frame still draws the sequence page, and work.page has already
// changed.
void SdeTestSsqFrame(SdeTestWork& work) {
    SdeTestReqInput(work);
    SdeTestHeader(work);
    SdeTestSsqDraw(work);
}
