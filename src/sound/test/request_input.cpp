// Choosing, playing and editing an entry of the driver's tables.
#include "sound/test/stream_calls.h"
#include "sound/test/test_params.h"

using enum PadButton;

namespace {

// Any direction of the right stick switches between sounds and sequences. True means that the page
// has changed.
bool SdeTestKindToggle(SdeTestWork& work) {
    if (!work.pad.triggered.has(RightStickUp | RightStickDown | RightStickLeft | RightStickRight)) {
        return false;
    }
    const TestKind before = work.kind;
    // The search below goes by work.kind, so the new kind is set first and put back when none of
    // its blocks has entries.
    work.kind = work.page == TestPage::Iss ? TestKind::Sequence : TestKind::Iss;
    if (!SdeTestBlockFind(work, work.place().block, 1)) {
        work.kind = before;
        return false;
    }
    // This cast needs TestPage and TestKind to number sounds and sequences alike.
    work.page = TestPage{base::toNumber(work.kind)};
    return true;
}

// False when there is no such entry.
bool SdeTestRecGet(SdeTestWork& work) {
    const SdeTestWork::Place& at = work.place();
    switch (work.kind) {
        case TestKind::Iss: return SdeIssTblGet(at.block, at.number, work.iss) == kSdeOk;
        case TestKind::Stream: return SdeStrTblGet(at.block, at.number, work.stream) == kSdeOk;
        default: return SdeSsqTblGet(at.block, at.number, work.sequence) == kSdeOk;
    }
}

// Writes the whole record into the driver's table in memory. The indexes are not checked here:
// SdeTestWithRecord calls it only after SdeTestRecGet has found the same entry.
void SdeTestRecPut(const SdeTestWork& work) {
    const SdeTestWork::Place& at = work.place();
    switch (work.kind) {
        case TestKind::Iss: Sde_iss_hed[at.block].sounds[at.number] = work.iss; break;
        case TestKind::Stream: Sde_str_hed[at.block].entries[at.number] = work.stream; break;
        default: Sde_ssq_hed[at.block].sequences[at.number] = work.sequence; break;
    }
}

void SdeTestStrPlay(SdeTestWork& work) {
    // A two-channel stream also needs the slot after its first one, and the last hardware voice
    // has none after it.
    const bool lacksSecondSlot =
        work.stream.format.channelCount == 2 && work.stream.firstSlot == kSdeHardwareVoices - 1;
    if (SdeStrStatus(0).any() || lacksSecondSlot) {
        return;
    }
    // Starting and playing are two calls. An id of 0 means that the start failed, and then there
    // is nothing to play.
    work.soundId = SdeStrStart(0, work.stream);
    if (work.soundId != 0) {
        SdeStrPlay(0);
    }
}

void SdeTestSsqPlay(SdeTestWork& work) {
    if (SdeTestSsqFits(work.sequence)) {
        work.soundId = SdeSsqPlay(work.sequence);
    }
}

// Cross wins over Circle. The result tells that a button was used, not that something sounds, so a
// refused start also keeps the frame from editing.
bool SdeTestPlayStop(SdeTestWork& work) {
    if (work.pad.triggered.has(Cross)) {
        SdeTestStopAll(work.kind);
    } else if (work.pad.triggered.has(Circle)) {
        switch (work.kind) {
            case TestKind::Iss: work.soundId = SdeIssPlay(work.iss, 0); break;
            case TestKind::Stream: SdeTestStrPlay(work); break;
            default: SdeTestSsqPlay(work); break;
        }
    }
    return work.pad.triggered.has(Cross | Circle);
}

// The three keep the other fields in line with the number that has just been edited.
void SdeTestIssFix(SDE_ISS& iss, const TestField& edited) {
    // The field just edited keeps its value and its partner gives way. A low pitch raised from 3
    // to 8 lifts a high pitch of 5 to 8. The first slot plus poly may not pass the last slot: with
    // the first slot at kLastSlot - 2, poly is cut to 2.
    constexpr s32 kLastSlot = kSdeHardwareVoices - 1;
    if (edited.is(iss.curveRow)) {
        iss.flags.set(SdeEntryFlag::NoCurves, iss.curveRow == -1);
    } else if (edited.is(iss.randPitchLow)) {
        iss.randPitchHigh = std::max(iss.randPitchHigh, iss.randPitchLow);
    } else if (edited.is(iss.randPitchHigh)) {
        iss.randPitchLow = std::min(iss.randPitchLow, iss.randPitchHigh);
    } else if (edited.is(iss.firstSlot)) {
        iss.poly = static_cast<s8>(std::min<s32>(iss.poly, kLastSlot - iss.firstSlot));
    } else if (edited.is(iss.poly)) {
        iss.firstSlot = static_cast<s8>(std::min<s32>(iss.firstSlot, kLastSlot - iss.poly));
    }
}

void SdeTestStrFix(SDE_STR_ENTRY& stream, const TestField& edited) {
    // The volume is sent to the sounding stream only while it plays. Otherwise the edit stays in
    // the record and is heard at the next start.
    if (edited.is(stream.steVol) && SdeStrStatus(0).has(SdeStrState::Playing)) {
        stream.changeMask = SdeChange::StereoVolume;
        SdeStrParamSet(0, stream);
    }
}

void SdeTestSsqFix(SDE_SSQ& sequence, const TestField& edited, u32 soundId) {
    // The id is tested before the driver is asked for its status, as 0 stands for no sound. A
    // sequence that has ended gets no update.
    if (edited.is(sequence.steVol) && soundId != 0 && SdeSsqStatus(soundId) != SdeStatus::Gone) {
        sequence.changeMask = SdeChange::StereoVolume;
        SdeSsqParamSet(soundId, sequence);
    } else if (edited.is(sequence.curveRow)) {
        sequence.flags.set(SdeEntryFlag::NoCurves, sequence.curveRow == -1);
    }
}

void SdeTestEdit(SdeTestWork& work) {
    const SDE_TEST_PARAM& param = SdeTestCurrentParam(work);
    // Flags answer to left and right only, and numbers to up and down as well.
    if (param.kind == SDE_TEST_PARAM::Kind::Flag && work.pad.repeat.has(Left | Right)) {
        param.toggle();
    }
    if (param.kind != SDE_TEST_PARAM::Kind::Number || !work.pad.repeat.has(Left | Right | Up | Down)) {
        return;
    }
    // The value has to be stored before the fix-up, because the three functions compare the fields
    // as they stand in the record.
    param.value.set(param.edited(work.pad));
    switch (work.kind) {
        case TestKind::Iss: SdeTestIssFix(work.iss, param.value); break;
        case TestKind::Stream: SdeTestStrFix(work.stream, param.value); break;
        default: SdeTestSsqFix(work.sequence, param.value, work.soundId); break;
    }
}

// A frame that moves the cursor does not edit, so one press can't change the row it has just
// reached.
void moveCursorOrEdit(SdeTestWork& work) {
    if (!SdeTestCursor(work.pad, work.place().cursor, SdeTestRequestParams(work.kind))) {
        SdeTestEdit(work);
    }
}

}  // namespace

s32 SdeTestEntryCount(TestKind kind, s32 block) {
    switch (kind) {
        case TestKind::Iss: return static_cast<s32>(Sde_iss_hed[block].sounds.size());
        case TestKind::Stream: return static_cast<s32>(Sde_str_hed[block].entries.size());
        default: return static_cast<s32>(Sde_ssq_hed[block].sequences.size());
    }
}

// Looks at each block once, the start included, and wraps at both ends: with 4 blocks, start 3 and
// step 1 the order is 3, 0, 1, 2. The start may lie one outside the range. Nothing is found when
// all blocks are empty or there are none.
std::optional<s32> SdeTestBlockFind(const SdeTestWork& work, s32 start, s32 step) {
    const s32 count = work.place().blockCount;
    for (s32 tries = 0, block = start; tries < count; ++tries, block += step) {
        block = TestWrap(block, 0, count - 1);
        if (SdeTestEntryCount(work.kind, block) != 0) {
            return block;
        }
    }
    return std::nullopt;
}

bool SdeTestStep(SdeTestWork& work) {
    const TestPad& pad = work.pad;
    SdeTestWork::Place& at = work.place();
    // Holding R1 makes the step ten entries.
    const s32 step = pad.axis(L2 | LeftStickLeft, R2 | LeftStickRight) * (pad.held.has(R1) ? 10 : 1);
    if (TestStepCursor(at.number, step, SdeTestEntryCount(work.kind, at.block))) {
        return true;
    }
    if (!pad.triggered.has(LeftStickUp | LeftStickDown)) {
        return false;
    }
    const s32 direction = pad.triggered.has(LeftStickUp) ? 1 : -1;
    // The search can come round to the block it left, when no other block has entries. That counts
    // as no step, so the rest of the input still gets its turn.
    const s32 block = SdeTestBlockFind(work, at.block + direction, direction).value_or(at.block);
    if (block == at.block) {
        return false;
    }
    at.block = block;
    // The old number may not exist in the new block. Entry 0 does, since only blocks with entries
    // are found.
    at.number = 0;
    return true;
}

// A sequence takes as many slots in a row as SDE_SEQ has tracks, and the last of them must still
// be a hardware voice.
bool SdeTestSsqFits(const SDE_SSQ& sequence) {
    return sequence.firstSlot + s32{std::tuple_size_v<decltype(SDE_SEQ::tracks)>} <= kSdeHardwareVoices;
}

void SdeTestStopAll(TestKind kind) {
    switch (kind) {
        case TestKind::Iss: SdeIssStop(0, kSdeKeyOff); break;
        case TestKind::Stream: SdeStrStop(kSdeBothStreams, 0, kSdeKeyOff, kSdeAllTracks); break;
        default: SdeSsqStop(0, 0, kSdeKeyOff); break;
    }
}

// Loads the record, then plays or edits the copy in work, then stores it. Loading first means that
// both act on what the table holds now. An entry that can't be loaded is never written back, and a
// null edit leaves only play and stop.
void SdeTestWithRecord(SdeTestWork& work, void (*edit)(SdeTestWork&)) {
    const bool found = SdeTestRecGet(work);
    if (!SdeTestPlayStop(work) && edit) {
        edit(work);
    }
    if (found) {
        SdeTestRecPut(work);
    }
}

void SdeTestReqInput(SdeTestWork& work) {
    // The order matters: a switch of kind or a step ends the input, so the old record is not
    // edited under the new place.
    if (!SdeTestKindToggle(work) && !SdeTestStep(work)) {
        SdeTestWithRecord(work, moveCursorOrEdit);
    }
}

void SdeTestStrInput(SdeTestWork& work) {
    if (SdeTestStep(work)) {
        return;
    }
    if (work.pad.triggered.has(L1)) {
        work.showStreamState = !work.showStreamState;
    } else {
        // The state view hides the fields, so it passes no edit and only playing and stopping
        // remain.
        SdeTestWithRecord(work, work.showStreamState ? nullptr : moveCursorOrEdit);
    }
}
