/*
 * Writes the header, then a record for each sequence, then the keys of all sequences in one run,
 * gathered meanwhile in a second writer.
 */
#include "disc/formats/vibration_writer.h"

namespace disc {

Blob writeVibration(const std::vector<VibrationSequence>& sequences) {
    ByteWriter out;
    ByteWriter keys;
    out.put(VIB_HEADER{.sequenceCount = static_cast<u16>(sequences.size())});
    for (const VibrationSequence& sequence : sequences) {
        // firstKey counts keys, not bytes, and is taken before this sequence's keys are added:
        // after one with 3 large and 2 small keys, the next starts at 5.
        out.put(VIB_SEQUENCE{.largeKeyCount = static_cast<u8>(sequence.large.size()),
                             .smallKeyCount = static_cast<u8>(sequence.small.size()),
                             .firstKey = static_cast<u16>(keys.size() / sizeof(VIB_KEY))});
        keys.putAll(sequence.large);
        keys.putAll(sequence.small);
    }
    out.putAll(keys.take());
    return out.take();
}

}  // namespace disc
