// Plays a written piece on a few synthesised instruments.
#pragma once

#include <string_view>

#include "disc/formats/stream_writer.h"

namespace disc {

// A bar has eight steps. A pattern has a character for each and repeats: '.' is a rest and '-' holds the note before.
struct Score {
    f32 beatsPerMinute = 120;
    // One for each bar, from the bass note up: "A2,G3,C4,E4 D2,F#3,C4,E4".
    std::string_view chords;
    // Notes and rests with their lengths in steps: "E5:2 .:1 G5:5". Bar lines are for the reader.
    std::string_view melody;

    std::string_view bass;    // '1' is the bass note, '5' its fifth and '8' its octave
    std::string_view keys;    // 'x' is the chord
    std::string_view mallet;  // a digit is that note of the chord, an octave up
    std::string_view drums;   // 'k' kick, 's' snare, 'h' hat
    bool strings = false;     // hold each chord softly
    f32 swing = 0;            // how late the off-beats come, in steps
    bool loops = true;
};

// Stereo.
Pcm perform(const Score& score);

}  // namespace disc
