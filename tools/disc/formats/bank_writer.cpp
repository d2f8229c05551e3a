/*
 * Collects samples, curves, sequences and entries, and joins them into one bank when build() is
 * called. The add methods answer positions in their lists, which entries then use as references.
 * Each part is built in a writer of its own, so the offsets inside it count from that part's
 * start, and the bank's header holds where each part begins. Headers are put first as placeholders
 * and patched at the end.
 */
#include "disc/formats/bank_writer.h"

#include "platform/audio/sample_directory.h"
#include "sound/effect/bank_format.h"

namespace disc {

using platform::audio::SampleDirectoryHeader;
using platform::audio::SampleRecord;

namespace {

template <typename Entry>
void setEntry(std::vector<Entry>& entries, s16 number, const Entry& entry) {
    // Setting number 5 in an empty table makes six entries, with 0 to 4 marked empty. A lower
    // number later leaves the length alone, and a repeated one replaces the entry. The number must
    // not be negative.
    entries.resize(std::max<std::size_t>(entries.size(), number + 1), {.flags = SdeEntryFlag::Empty});
    entries[number] = entry;
}

s8 addCurve(std::vector<BankWriter::Curve>& curves, BankWriter::Curve curve) {
    if (curve.empty()) {
        // No curve is stored, and -1 stands for its absence in the row.
        return -1;
    }
    curves.push_back(std::move(curve));
    return static_cast<s8>(curves.size() - 1);
}

// Answers the offset of their descriptors.
u32 putCurves(ByteWriter& out, const std::vector<BankWriter::Curve>& curves) {
    std::vector<CurveDescriptor> descriptors;
    for (const BankWriter::Curve& curve : curves) {
        // All points are written before the descriptors, because a descriptor needs the offset of
        // its points and the descriptors must follow one another.
        descriptors.push_back({.pointsOffset = out.putAll(curve), .pointCount = static_cast<u16>(curve.size())});
    }
    return out.putAll(descriptors);
}

// Answers 0 for an empty part.
template <typename Records>
u32 putPart(ByteWriter& out, const Records& part) {
    if (part.empty()) {
        // Zero can stand for absence because a header lies at offset 0 in each writer that uses
        // this, so no real part begins there.
        return 0;
    }
    out.align(16);
    return out.putAll(part);
}

}  // namespace

SDE_ISS soundEntry(s16 sample) {
    return {.sample = sample,
            .poly = platform::audio::kVoicesPerCore - 1,
            .priority = 64,
            .surroundType = SurroundType::Update,
            .flags = SdeEntryFlag::LastWins,
            .steVol = kSdeFullVolume,
            .srdVol = kSdeFullVolume,
            .stePan = kSdeCentrePan,
            .srdDir = 90,
            .curveRow = -1,
            .streamPart = SDE_ISS::kNotStreamed};
}

s16 BankWriter::addSample(Pcm pcm) {
    samples_.push_back(std::move(pcm));
    return static_cast<s16>(samples_.size() - 1);
}

s8 BankWriter::addCurveRow(Curve volume, Curve pitch) {
    const s8 volumeCurve = addCurve(volumeCurves_, std::move(volume));
    const s8 pitchCurve = addCurve(pitchCurves_, std::move(pitch));
    // The volume and pitch pair is entered twice. A first row with a volume curve alone becomes 0,
    // -1, 0, -1. Numbers are held in an s8, so 127 is the highest that fits for curves and rows.
    curveRows_.push_back({volumeCurve, pitchCurve, volumeCurve, pitchCurve});
    return static_cast<s8>(curveRows_.size() - 1);
}

s16 BankWriter::addSequenceData(std::vector<SeqEvent> events) {
    sequenceEvents_.push_back(std::move(events));
    return static_cast<s16>(sequenceEvents_.size() - 1);
}

void BankWriter::setSound(s16 number, const SDE_ISS& entry) {
    setEntry(sounds_, number, entry);
}

void BankWriter::setSequence(s16 number, const SDE_SSQ& entry) {
    setEntry(sequences_, number, entry);
}

void BankWriter::setStreams(Blob table, std::string archivePath) {
    streamTable_ = std::move(table);
    archivePath_ = std::move(archivePath);
}

Blob BankWriter::curveTables() const {
    // Without rows the result is empty, and the sound table then records offset 0 for it.
    if (curveRows_.empty()) {
        return {};
    }
    ByteWriter out;
    CurveTableHeader header;
    out.put(header);
    header.rowsOffset = out.putAll(curveRows_);
    header.volumeCurvesOffset = putCurves(out, volumeCurves_);
    header.pitchCurvesOffset = putCurves(out, pitchCurves_);
    out.patch(0, header);
    return out.take();
}

Blob BankWriter::sequenceData() const {
    ByteWriter out;
    // A table of one u32 per sequence comes first and is filled in as the events are written. With
    // two sequences the first events begin at offset 8.
    out.putZeros(static_cast<u32>(sequenceEvents_.size() * sizeof(u32)));
    for (u32 index = 0; index < sequenceEvents_.size(); ++index) {
        out.patch(index * sizeof(u32), out.putAll(sequenceEvents_[index]));
    }
    return out.take();
}

Blob BankWriter::soundTable() const {
    ByteWriter out;
    // The counts include the empty entries that fill gaps, since readers index by number.
    SoundTableHeader header{.soundCount = static_cast<u16>(sounds_.size()),
                            .sequenceCount = static_cast<u16>(sequences_.size())};
    out.put(header);
    header.soundsOffset = putPart(out, sounds_);
    header.curvesOffset = putPart(out, curveTables());
    header.sequencesOffset = putPart(out, sequences_);
    header.sequenceDataOffset = putPart(out, sequenceData());
    out.patch(0, header);
    return out.take();
}

Blob BankWriter::build() const {
    ByteWriter directory;
    ByteWriter waveforms;
    // Without samples the directory stays empty too, so both sizes and both offsets come out as 0.
    if (!samples_.empty()) {
        directory.put(SampleDirectoryHeader{.sampleCount = static_cast<u32>(samples_.size())});
    }
    for (const Pcm& pcm : samples_) {
        // Waveforms follow each other without padding, and the offset counts from the start of the
        // waveforms: after a first sample of 1000 bytes, the second lies at 1000.
        directory.put(SampleRecord{.offset = waveforms.putAll(pcm.samples),
                                   .length = pcm.frames(),
                                   .rate = pcm.rate,
                                   .loopStart = pcm.loopStart.value_or(SampleRecord::kNoLoop)});
    }

    ByteWriter out;
    // The sizes must be read here, before take() moves the bytes out of both writers.
    BankHeader header{.bankId = bankId_, .directorySize = directory.size(), .waveformsSize = waveforms.size()};
    out.put(header);
    header.soundTableOffset = putPart(out, soundTable());
    header.streamTableOffset = putPart(out, streamTable_);
    if (!archivePath_.empty()) {
        // One byte more than the path's length leaves a terminating zero.
        header.archiveNameOffset = out.putText(archivePath_, static_cast<u32>(archivePath_.size() + 1));
    }
    header.directoryOffset = putPart(out, directory.take());
    header.waveformsOffset = putPart(out, waveforms.take());
    out.patch(0, header);
    return out.take();
}

}  // namespace disc
