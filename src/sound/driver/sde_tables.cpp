// The registered banks: their entries and their distance curves.
#include "base/float_math.h"
#include "platform/kernel/log.h"
#include "sound/driver/sde_work.h"

using platform::audio::DriverCall;

// Binds sound and sequence tables to numbered blocks and answers lookups from them. Registering a
// table parses its header into views of the table's own memory, so that memory must stay in place
// until the block is cleared. A lookup copies an entry out, and the copy can then be adjusted for
// distance and direction without touching the bank. Clearing a block deals with its users first
// and drops the views last.
std::array<SDE_HED, kSdeBlockCount> Sde_iss_hed;
std::array<SDE_HED, kSdeBlockCount> Sde_ssq_hed;
std::array<StreamTable, kSdeBlockCount> Sde_stream_tbl;

namespace {

// The cast turns a negative block into a large number, so one comparison rejects both ends: -1
// becomes 0xffffffff.
bool isBlock(s32 block) {
    return static_cast<u32>(block) < kSdeBlockCount;
}

// Offset 0 marks a part that the table lacks and gives empty Bytes; it must not be read as the
// start of the table, where the header lies.
Bytes optionalPart(Bytes table, u32 offset) {
    return offset != 0 ? table.from(offset) : Bytes();
}

SDE_HED bindHeader(Bytes table, u32 iopAddress = 0, u32 spuAddress = 0) {
    const auto header = table.read<SoundTableHeader>();
    return {.sounds = optionalPart(table, header.soundsOffset).array<SDE_ISS>(0, header.soundCount),
            .iopAddress = iopAddress,
            .spuAddress = spuAddress,
            .curves = optionalPart(table, header.curvesOffset),
            .sequences = optionalPart(table, header.sequencesOffset).array<SDE_SSQ>(0, header.sequenceCount),
            .sequenceData = optionalPart(table, header.sequenceDataOffset)};
}

template <typename Entry>
void clearEntry(s32 block, s32 number, Entry& record) {
    record = {.block = static_cast<s16>(block), .number = static_cast<s16>(number), .flags = SdeEntryFlag::Empty};
}

template <typename Entry>
s32 getEntry(std::span<Entry> entries, s32 block, s32 number, Entry& record) {
    // An entry marked Empty counts as absent, just like a number past the end. The cast sends
    // negative numbers the same way.
    if (static_cast<u32>(number) >= entries.size() || entries[number].flags.has(SdeEntryFlag::Empty)) {
        clearEntry(block, number, record);
        return kSdeError;
    }
    record = entries[number];
    // The caller's block and number replace those stored in the bank, since SdeIssDistance later
    // finds the curves through record.block.
    record.block = static_cast<s16>(block);
    record.number = static_cast<s16>(number);
    return kSdeOk;
}

std::optional<u16> curveValue(Bytes curves, u32 descriptorsOffset, s8 curve, s32 distance) {
    const auto descriptor = curves.from(descriptorsOffset).read<CurveDescriptor>(curve * sizeof(CurveDescriptor));
    const std::span<const CurvePoint> points = curves.array<CurvePoint>(descriptor.pointsOffset, descriptor.pointCount);
    if (points.empty()) {
        platform::logBadData(curves, "distance curve");
        return std::nullopt;
    }
    if (distance < 0) {
        return std::nullopt;
    }
    // From the last point on, the curve stays flat. Past this test the last point lies beyond the
    // distance, so the search below always finds one. Points must be sorted by rising distance.
    if (distance >= points.back().distance) {
        return points.back().value;
    }
    const auto next = std::ranges::find_if(points, [=](const CurvePoint& point) { return point.distance >= distance; });
    if (next == points.begin() || next->distance == distance) {
        return next->value;
    }
    const CurvePoint& previous = *(next - 1);
    // Signed 16-bit differences let pitch curves cross zero. Between (100, 127) and (300, 27) the
    // slope is 0.5, so distance 150 gives 127 - 25 = 102.
    const f32 slope = base::divide(static_cast<s16>(previous.value - next->value),
                                   static_cast<s16>(next->distance - previous.distance));
    return static_cast<u16>(previous.value - base::toInt<s16>(slope * static_cast<f32>(distance - previous.distance)));
}

}  // namespace

bool SdeTblCheck(Bytes table) {
    const auto header = table.tryRead<SoundTableHeader>();
    const SDE_HED bound = bindHeader(table);
    return header && bound.sounds.size() == header->soundCount && bound.sequences.size() == header->sequenceCount &&
           (header->curvesOffset == 0 || bound.curves.has(0, sizeof(CurveTableHeader)));
}

void SdeIssTblSet(s32 block, Bytes table, u32 iopAddress, u32 spuAddress, const StreamTable& streams) {
    if (isBlock(block)) {
        Sde_iss_hed[block] = bindHeader(table, iopAddress, spuAddress);
        Sde_stream_tbl[block] = streams;
        SdeRpcSendTable(DriverCall::SoundTable, block, Sde_iss_hed[block]);
    }
}

void SdeSsqTblSet(s32 block, Bytes table, u32 iopAddress, u32 spuAddress) {
    if (isBlock(block)) {
        Sde_ssq_hed[block] = bindHeader(table, iopAddress, spuAddress);
        SdeRpcSendTable(DriverCall::SequenceTable, block, Sde_ssq_hed[block]);
    }
}

void SdeIssTblClear(s32 block) {
    if (!isBlock(block)) {
        return;
    }
    // Pending starts go first; the next SdeVoiceRequestRun would otherwise start a voice from a
    // bank that is no longer there.
    for (SDE_REQ& request : Sde_req) {
        if (request.isStartOf(VoiceKind::Iss) && request.entry.block == block) {
            request = {};
        }
    }
    for (const SDE_SLOT& slot : Sde_slot) {
        if (slot.voice && slot.block == block) {
            SdeVoiceOff(*slot.voice, kSdeStopNow);
        }
    }
    // The views go last, after the channels that play from the stream table have been halted.
    Sde_iss_hed[block] = {};
    Sde_stream_tbl[block] = {};
}

void SdeSsqTblClear(s32 block) {
    if (isBlock(block)) {
        SdeSsqReleaseBlock(block);
        Sde_ssq_hed[block] = {};
    }
}

s32 SdeIssTblGet(s32 block, s32 number, SDE_ISS& record) {
    return getEntry(isBlock(block) ? Sde_iss_hed[block].sounds : std::span<SDE_ISS>(), block, number, record);
}

s32 SdeSsqTblGet(s32 block, s32 number, SDE_SSQ& record) {
    return getEntry(isBlock(block) ? Sde_ssq_hed[block].sequences : std::span<SDE_SSQ>(), block, number, record);
}

void SdeIssEntryClear(s32 block, s32 number, SDE_ISS& record) {
    clearEntry(block, number, record);
}

void SdeSsqEntryClear(s32 block, s32 number, SDE_SSQ& record) {
    clearEntry(block, number, record);
}

// Adjusts a looked-up copy in place. The volume is multiplied, so a second call on the same record
// would apply the curve twice.
s32 SdeIssDistance(SDE_ISS& record, s32 distance) {
    const Bytes curves = isBlock(record.block) ? Sde_iss_hed[record.block].curves : Bytes();
    if (!curves || record.flags.has(SdeEntryFlag::NoCurves) || record.curveRow < 0) {
        return kSdeOk;
    }
    const auto header = curves.read<CurveTableHeader>();
    const auto row = curves.from(header.rowsOffset).tryRead<CurveRow>(record.curveRow * sizeof(CurveRow));
    if (!row) {
        platform::logBadData(curves, "distance curve");
        return kSdeError;
    }

    const bool surround = Sde_sys.outMode == SdeOutMode::Surround;
    // A negative curve number means no curve, and the record's own value stays.
    if (const s8 curve = surround ? row->surroundVolume : row->volume; curve >= 0) {
        const auto value = curveValue(curves, header.volumeCurvesOffset, curve, distance);
        if (!value) {
            return kSdeError;
        }
        // 127 leaves the volume as it is; 100 with a curve value of 64 gives 50. Both volumes come
        // from steVol, and the old srdVol is not used.
        record.steVol = record.srdVol = static_cast<s16>(record.steVol * *value / 127);
    }
    if (const s8 curve = surround ? row->surroundPitch : row->pitch; curve >= 0) {
        const auto value = curveValue(curves, header.pitchCurvesOffset, curve, distance);
        if (!value) {
            return kSdeError;
        }
        record.pitchOfs = static_cast<s16>(*value);
    }
    return kSdeOk;
}

s32 SdeIssDirection(SDE_ISS& record, s32 angle) {
    if (!record.flags.has(SdeEntryFlag::FixedPan)) {
        record.stePan = SdeAnglePan(angle);
    }
    if (!record.flags.has(SdeEntryFlag::FixedDirection)) {
        record.srdDir = static_cast<s16>(angle);
    }
    return kSdeOk;
}
