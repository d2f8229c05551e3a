// Writes a bank of sound effects, a ".ses" file.
#pragma once

#include <string>

#include "disc/formats/stream_writer.h"
#include "sound/driver/sde_format.h"

namespace disc {

// An entry that plays the sample as it is, in the middle, on any slot of the first core.
SDE_ISS soundEntry(s16 sample);

class BankWriter {
public:
    using Curve = std::vector<CurvePoint>;

    explicit BankWriter(s32 bankId = 0) : bankId_(bankId) {}

    // These three answer the number by which an entry refers to what was added. Samples are mono; an empty curve is
    // none.
    s16 addSample(Pcm pcm);
    s8 addCurveRow(Curve volume, Curve pitch = {});
    s16 addSequenceData(std::vector<SeqEvent> events);

    // Numbers that are passed over stay empty.
    void setSound(s16 number, const SDE_ISS& entry);
    void setSequence(s16 number, const SDE_SSQ& entry);

    // For streamed sounds: a table from writeStreamTable, and the path of its archive if it has one.
    void setStreams(Blob table, std::string archivePath = {});

    Blob build() const;

private:
    Blob soundTable() const;
    Blob curveTables() const;
    Blob sequenceData() const;

    s32 bankId_;
    std::vector<Pcm> samples_;
    std::vector<SDE_ISS> sounds_;
    std::vector<CurveRow> curveRows_;
    std::vector<Curve> volumeCurves_;
    std::vector<Curve> pitchCurves_;
    std::vector<SDE_SSQ> sequences_;
    std::vector<std::vector<SeqEvent>> sequenceEvents_;
    Blob streamTable_;
    std::string archivePath_;
};

}  // namespace disc
