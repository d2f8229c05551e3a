/*
 * Acts on the timed records that go with a motion: it picks the playback rate, starts sounds,
 * collects window bits and lists effects. A call describes the latest step by the frame reached
 * and the distance covered, and tests cues and windows against that. Frame and rate are saved
 * last, because the next call needs them to notice a standstill and to work out its own step.
 */
#include "object/motion/sequence.h"

#include "object/math/file_vec.h"
#include "object/obj_base.h"
#include "platform/kernel/log.h"

namespace {

using Header = SEQ_DATA_HEADER_1;

template <typename Record>
Record readRecord(Bytes sequence, Header::Table Header::*table, u8 Header::*version, u32 index) {
    // A table of another version reads as all-zero records. The index is not compared with the
    // table's count; the loops that call this keep to it.
    const auto header = sequence.read<Header>();
    if (header.*version != Header::kVersion) {
        return std::bit_cast<Record>(std::array<u8, sizeof(Record)>{});
    }
    return sequence.read<Record>((header.*table).offset + index * sizeof(Record));
}

template <typename Record>
bool fits(Bytes sequence, Header::Table table) {
    return table.count == 0 || sequence.hasArray(table.offset, table.count, sizeof(Record));
}

// The stretch of frames that this update stands for.
struct Playhead {
    f32 frame = 0;
    f32 advance = 0;  // negative in reverse

    // At frame 10 with an advance of 2, cues 9 and 10 are reached, while 8 belonged to the step
    // before. An advance of zero or less reaches none, so cues do not fire in reverse.
    bool reaches(u16 cue) const { return cue <= frame && frame < cue + advance; }

    // Also when the last step went right over the window.
    bool touches(const SeqWindow& window) const {
        // A step of 3 that ends at 7 has crossed a window from 5 to 6, since 5 <= 7 < 8.
        if (frame > window.end) {
            return reaches(window.start);
        }
        // The last test can hold only in reverse: a step of -3 that ends at 4 began at 7, so it
        // crossed the window from 5 to 6.
        return frame >= window.start || window.end + advance < frame;
    }
};

f32 rateAt(Bytes sequence, u32 count, f32 frame) {
    // Rate 1 applies outside all records. Where records overlap, the last one wins.
    f32 rate = 1;
    for (u32 i = 0; i < count; ++i) {
        if (const SeqSpeed speed = Motion_seq_readSpdData(sequence, i); speed.start <= frame && frame < speed.end) {
            rate = speed.rate;
        }
    }
    return rate;
}

void playSounds(cObjBase& object, Bytes sequence, u32 count, const Playhead& head) {
    SequenceState& state = object.sequence;
    state.lastSound = {};
    // While the frame stands still no sound starts, so a cue is not repeated in each update.
    for (u32 i = 0; i < count && head.frame != state.prevFrame; ++i) {
        if (const SeqSound sound = Motion_seq_readSeData(sequence, i); head.reaches(sound.frame)) {
            // Noted even if the sound is then held back for being past the first pass.
            state.lastSound = sound;
            if (!sound.flags.has(SeqSoundFlag::FirstPassOnly) || object.motion.endCount == 0) {
                PlaySeqSound(object, sound);
            }
        }
    }
}

SeqBits openWindows(Bytes sequence, u32 count, const Playhead& head) {
    SeqBits bits;
    for (u32 i = 0; i < count; ++i) {
        if (const SeqWindow window = Motion_seq_readFlagData(sequence, i); head.touches(window)) {
            bits.set(SeqBits(window.bits));
        }
    }
    return bits;
}

void gatherEffects(SequenceState& state, Bytes sequence, u32 count, const Playhead& head) {
    for (u32 i = 0; i < count && state.effectCount < SequenceState::kMaxEffects; ++i) {
        const SeqEffect effect = Motion_seq_readEffectData(sequence, i);
        if (head.reaches(effect.frame) && !state.fired[state.effectCount]) {
            state.fired[state.effectCount] = true;
            state.effects[state.effectCount++] = effect;
        }
    }
}

}  // namespace

SeqSpeed Motion_seq_readSpdData(Bytes sequence, u32 index) {
    return readRecord<SeqSpeed>(sequence, &Header::speeds, &Header::speedVersion, index);
}

SeqSound Motion_seq_readSeData(Bytes sequence, u32 index) {
    return readRecord<SeqSound>(sequence, &Header::sounds, &Header::soundVersion, index);
}

SeqWindow Motion_seq_readFlagData(Bytes sequence, u32 index) {
    return readRecord<SeqWindow>(sequence, &Header::windows, &Header::windowVersion, index);
}

SeqEffect Motion_seq_readEffectData(Bytes sequence, u32 index) {
    return readRecord<SeqEffect>(sequence, &Header::effects, &Header::effectVersion, index);
}

bool Motion_seq_checkHeader(Bytes sequence) {
    if (sequence.read<decltype(Header::magic)>() != Header().magic) {
        return false;
    }
    const auto header = sequence.read<Header>();
    bool sound = sequence.has(0, sizeof header) && fits<SeqSpeed>(sequence, header.speeds) &&
                 fits<SeqSound>(sequence, header.sounds) && fits<SeqWindow>(sequence, header.windows) &&
                 fits<SeqEffect>(sequence, header.effects);
    // Testing `sound` here keeps records from being read out of a table that does not fit.
    for (u32 i = 0; sound && i < header.speeds.count; ++i) {
        sound = IsPlausible(Motion_seq_readSpdData(sequence, i).rate);
    }
    if (!sound) {
        platform::logBadData(sequence, "motion sequence");
    }
    return sound;
}

void Motion_seq_ctr(cObjBase* object, Bytes sequence) {
    SequenceState& state = object->sequence;
    // Comes before the return, so that the last call's effects are not still listed when there is
    // no sequence.
    state.effectCount = 0;
    if (!sequence) {
        return;
    }
    const auto header = sequence.read<Header>();
    // Uses the rate saved by the previous call; the one picked below first counts in the next
    // call's step. Speed 1, saved rate 2 and a time step of 1 give an advance of 2.
    const Playhead head{object->motionFrame, object->motion.speed * object->lastMotionSpeed * MotionTimeStep()};
    if (!object->motionPlayFlag.has(MotionFlag::IgnoreSpeedRecords)) {
        state.fired = {};
        if (header.speeds.count != 0) {
            object->motion.rate = rateAt(sequence, header.speeds.count, head.frame);
        }
    }
    if (header.sounds.count != 0) {
        playSounds(*object, sequence, header.sounds.count, head);
    }
    // Runs without windows too, which clears the bits of the update before.
    object->motSeqFlag = openWindows(sequence, header.windows.count, head);
    if (!object->seqMute) {
        gatherEffects(state, sequence, header.effects.count, head);
    }
    state.prevFrame = head.frame;
    object->lastMotionSpeed = object->motion.rate;
}
