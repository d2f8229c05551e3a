// The pages for the two reverbs and the system volumes. Both can still play the current entry, to judge the change by.
#include <utility>

#include "sound/test/test_params.h"
#include "sound/test/test_screen.h"

using platform::audio::EffectType;

namespace {

// Tested against the frame counter, this bit is set for 16 frames and clear for the next 16.
constexpr u32 kBlinkBit = 0x10;

constexpr const char* kEffectNames[] = {"OFF     ", "ROOM    ", "STUDIO_A", "STUDIO_B", "STUDIO_C",
                                        "HALL    ", "SPACE   ", "ECHO    ", "DELAY   ", "PIPE    "};

constexpr int topRowOf(s32 core) {
    return SDE_TEST_PARAM::kFirstRow + 12 * core;
}

// The cursor must lie inside the list of the selected core, as the index is not checked.
const SDE_TEST_PARAM& effectParam(const SdeTestWork& work) {
    return SdeTestEffectParams(work.effectCore)[work.effectCursor];
}

// True means that the cursor moved, and the caller then leaves out the edit for this frame.
bool SdeTestEfxCursor(SdeTestWork& work) {
    const auto rows = static_cast<s32>(SdeTestEffectParams(work.effectCore).size());
    return TestStepCursor(work.effectCursor, work.pad.vertical(), rows);
}

// Changes only the tool's own copy of the effect. The driver gets it when SdeTestEfxSet runs, and
// until then effectChanged marks it as waiting.
void SdeTestEfxEdit(SdeTestWork& work) {
    const SDE_TEST_PARAM& param = effectParam(work);
    if (param.kind != SDE_TEST_PARAM::Kind::Number || param.stepped(work.pad) == param.value.get()) {
        return;
    }
    param.value.set(param.stepped(work.pad));
    work.effectChanged = true;
    SDE_EFX& effect = work.effects[work.effectCore];
    // The edited field may have been the type, and the size follows from the type, so it is worked
    // out again after every change.
    effect.workSize = SdeEffectWorkSize(effect.type);
}

void SdeTestEfxSet(SdeTestWork& work) {
    // The exchange reads and clears the mark in one step, so pressing the button again without a
    // new edit sends nothing.
    if (std::exchange(work.effectChanged, false)) {
        SdeEffectSet(work.effectCore, work.effects[work.effectCore]);
    }
}

// Unlike an edited number, switching off goes to the driver at once.
void SdeTestEfxOff(SdeTestWork& work) {
    work.effects[work.effectCore].type = EffectType::Off;
    SdeEffectSet(work.effectCore, work.effects[work.effectCore]);
}

// One action per frame, in this order of precedence: change core, set, off, step to another entry.
// Only when none of them applies do playing, cursor and edit get their turn.
void SdeTestEfxInput(SdeTestWork& work) {
    if (work.pad.repeat.has(PadButton::L1)) {
        work.effectCore ^= 1;
        // The cursor belongs to the parameter list of the core just left, so it starts again at
        // the top.
        work.effectCursor = 0;
    } else if (work.pad.triggered.has(PadButton::Triangle)) {
        SdeTestEfxSet(work);
    } else if (work.pad.triggered.has(PadButton::Square)) {
        SdeTestEfxOff(work);
    } else if (!SdeTestStep(work)) {
        // SdeTestWithRecord takes a plain function pointer, so the lambda can't capture and gets
        // the work back as its argument.
        SdeTestWithRecord(work, [](SdeTestWork& same) {
            if (!SdeTestEfxCursor(same)) {
                SdeTestEfxEdit(same);
            }
        });
    }
}

void drawCore(s32 core, const SDE_EFX& effect, bool selected) {
    const int top = topRowOf(core);
    // Delay and feedback stay visible for the other effect types, but in grey.
    const bool repeats = effect.type == EffectType::Echo || effect.type == EffectType::Delay;
    const TextColumn title{29, selected ? ink::kCyan : ink::kWhite};
    const TextColumn line = title.in(selected ? ink::kWhite : ink::kGrey);
    const TextColumn echoLine = repeats ? line : line.in(ink::kGrey);

    title(top, "CORE %d   : %s", core, TestNameOf(kEffectNames, base::toNumber(effect.type)));
    line(top + 2, "EFX TYPE : %3d", base::toNumber(effect.type));
    line(top + 3, "EFX FLAG : %3d", effect.flags);
    line(top + 4, "DEPTH L  : %3d", effect.depthLeft);
    line(top + 5, "DEPTH R  : %3d", effect.depthRight);
    echoLine(top + 6, "DELAY    : %3d", effect.delay);
    echoLine(top + 7, "FEEDBACK : %3d", effect.feedback);
    line(top + 8, "EFX SIZE : %08XH", effect.workSize);
    // The end address is the last byte of the work area, hence the minus one: size 0x100 with end
    // 0x1FFFF gives top 0x1FF00. With size 0 nothing is subtracted and both lines show the same
    // address.
    line(top + 9, "TOP ADRS : %08XH", effect.endAddress - (effect.workSize != 0 ? effect.workSize - 1 : 0));
    line(top + 10, "END ADRS : %08XH", effect.endAddress);
}

void SdeTestEfxDraw(const SdeTestWork& work) {
    for (s32 core = 0; core < platform::audio::kCoreCount; ++core) {
        drawCore(core, work.effects[core], core == work.effectCore);
    }
    const int top = topRowOf(work.effectCore);
    // A parameter's row counts from the top of its core's block, so the markers follow the
    // selected core.
    const int row = top + effectParam(work).row;
    TestDrawMarkers(row, 27, 44);
    TestDrawCursorBar(row, 224, 352);
    TestDrawBox(212, top * kTestCell - 4, 404, top * kTestCell + 92, 0x80006000);
}

void SdeTestEfxInfo(const SdeTestWork& work) {
    SdeTestParamValues(effectParam(work));
    kLeftColumn(22, "STATUS : ");
    // A waiting edit hides the state of the effect. The other two texts follow the type in the
    // tool's copy.
    if (work.effectChanged) {
        printf(12, 22, ink::kCyan, "%s", (work.frame & kBlinkBit) != 0 ? "NOW CHANGING" : "");
    } else if (work.effects[work.effectCore].type != EffectType::Off) {
        printf(12, 22, ink::kGreen, "EXECUTE");
    } else {
        printf(12, 22, ink::kGrey, "STOP");
    }
    kLeftColumn(24, "|      : EFX SET");
    kLeftColumn(25, "{      : EFX OFF");
}

bool SdeTestVolCursor(SdeTestWork& work) {
    return SdeTestCursor(work.pad, work.volumeCursor, SdeTestVolumeParams());
}

void SdeTestVolEdit(SdeTestWork& work) {
    // The driver's volumes are fetched before the edit, so that the comparison and the set below
    // start from the current values and do not write back stale ones.
    SdeSystemVolGet(work.volumes);
    const SDE_TEST_PARAM& param = SdeTestVolumeParams()[work.volumeCursor];
    if (const s32 volume = param.edited(work.pad); volume != param.value.get()) {
        param.value.set(volume);
        // The system volumes must be stored first, then the reset is asked for across all sound
        // families. An unchanged value skips both.
        SdeSystemVolSet(work.volumes);
        SdePlayVolReset(SdeFamily::All);
    }
}

void SdeTestVolInput(SdeTestWork& work) {
    if (!SdeTestStep(work)) {
        SdeTestWithRecord(work, [](SdeTestWork& same) {
            if (!SdeTestVolCursor(same)) {
                SdeTestVolEdit(same);
            }
        });
    }
}

void SdeTestVolDraw(const SdeTestWork& work) {
    constexpr TextColumn line{27};
    // The upper lines show the tool's copy, the OUT lines read the driver's output values
    // directly. The effect of an edit can be compared on one page.
    const SDE_VOL& volumes = work.volumes;
    line.in(ink::kCyan)(3, "- SYSTEM VOLUME TEST -");
    line(5, "MASTER  BGM VOL : %3d", volumes.masterMusic);
    line(6, "MASTER  SE  VOL : %3d", volumes.masterEffects);
    line(8, "ADJ ISS SE  VOL : %3d", volumes.issEffects);
    line(10, "ADJ STR BGM VOL : %3d", volumes.streamMusic);
    line(11, "ADJ STR SE  VOL : %3d", volumes.streamEffects);
    line(13, "ADJ SSQ BGM VOL : %3d", volumes.sequenceMusic);
    line(14, "ADJ SSQ SE  VOL : %3d", volumes.sequenceEffects);
    line.in(ink::kCyan)(16, "-----------------------");
    line(18, "OUT ISS SE  VOL : %04XH", Sde_sys.out.issEffects);
    line(20, "OUT STR BGM VOL : %04XH", Sde_sys.out.streamMusic);
    line(21, "OUT STR SE  VOL : %04XH", Sde_sys.out.streamEffects);
    line(23, "OUT SSQ BGM VOL : %04XH", Sde_sys.out.sequenceMusic);
    line(24, "OUT SSQ SE  VOL : %04XH", Sde_sys.out.sequenceEffects);
    TestDrawMarkers(SDE_TEST_PARAM::kFirstRow + SdeTestVolumeParams()[work.volumeCursor].row, 25, 49);
}

}  // namespace

// Loads the settings of both cores from the driver, so edits that were never set are dropped when
// the page opens. The selected core is kept.
void SdeTestEfxOpen(SdeTestWork& work) {
    for (s32 core = 0; core < platform::audio::kCoreCount; ++core) {
        SdeEffectGet(core, work.effects[core]);
    }
    work.effectCursor = 0;
    work.effectChanged = false;
}

// Input comes before drawing, so the page shows a change in the frame in which it was made.
void SdeTestEfxFrame(SdeTestWork& work) {
    SdeTestEfxInput(work);
    SdeTestHeader(work);
    SdeTestEfxDraw(work);
    SdeTestEfxInfo(work);
}

void SdeTestVolFrame(SdeTestWork& work) {
    SdeTestVolInput(work);
    SdeTestHeader(work);
    SdeTestVolDraw(work);
}
