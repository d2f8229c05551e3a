// The sample disc's music table: a few pieces, shared out among all of its numbers.
#include "disc/sample/sample_disc.h"
#include "disc/sample/sound/band.h"
#include "sound/music/room_music_table.h"

namespace disc {

namespace {

// Renders a few written scores to sampled streams and builds the table that gives each music
// number one of them. addMusic performs every score once, in the order of Piece, so one index
// names a score, its stream and its record in `pieces`. pieceFor then picks a record for each
// number, and numbers may share a stream. A new piece needs an enumerator before PieceCount and a
// row at the same position in kScores.
enum Piece : u16 { Title, Street, Battle, Lounge, Fanfare, Defeat, Found, PieceCount };

// Rows are found by position, so they must stand in the order of Piece; the compiler does not
// notice two swapped ones. The lengths in a melody add up to 8 for each chord: Title opens with 3
// + 1 + 3 + 1 over its first chord. The last bars of Fanfare and Defeat stop short, at 7 and 6.
constexpr Score kScores[PieceCount] = {
    {
        // Title
        .beatsPerMinute = 80,
        .chords =
            "D2,A3,D4,F4 Bb1,A3,D4,F4 F2,A3,C4,F4 C2,G3,C4,E4 | G2,Bb3,D4,F4 Bb1,Bb3,D4,F4 D2,A3,D4,F4 A1,A3,C#4,E4",
        .melody = "A4:3 D5:1 F5:3 E5:1 | D5:6 .:2 | C5:3 F5:1 A5:3 G5:1 | E5:6 .:2 | "
                  "G5:3 F5:1 D5:2 Bb4:2 | D5:3 F5:1 G5:2 A5:2 | F5:4 E5:2 D5:2 | E5:6 .:2",
        .bass = "1-----5-",
        .mallet = "1232.32.",
        .strings = true,
    },
    {
        // Street
        .beatsPerMinute = 106,
        .chords =
            "A1,G3,C4,E4 D2,F#3,C4,E4 A1,G3,C4,E4 D2,F#3,C4,E4 | F2,A3,C4,E4 E2,G3,B3,D4 D2,F3,A3,C4 E2,G#3,B3,D4 | "
            "A1,G3,C4,E4 D2,F#3,C4,E4 A1,G3,C4,E4 D2,F#3,C4,E4 | F2,A3,C4,E4 G2,G3,B3,D4 A1,G3,C4,E4 E2,G#3,B3,D4",
        .melody = ".:2 E5:1 G5:1 A5:2 G5:1 E5:1 | F#5:3 D5:3 .:2 | .:2 C5:1 D5:1 E5:2 G5:1 E5:1 | D5:5 .:3 | "
                  "C5:2 E5:1 A5:3 G5:2 | G5:2 E5:1 B4:3 .:2 | D5:2 F5:1 A5:2 F5:1 D5:2 | E5:6 .:2 | "
                  ".:8 | .:4 A4:1 C5:1 D5:1 C5:1 | E5:4 .:4 | .:4 F#5:1 E5:1 D5:1 C5:1 | "
                  "A4:2 C5:1 E5:3 C5:2 | D5:2 B4:1 G5:3 D5:2 | E5:2 C5:1 A4:5 | .:8",
        .bass = "1-.1.5-81-.15-8.",
        .keys = "x-.x-.....x..x-.",
        .mallet = "................................1.23.2..3.21.2..",
        .drums = "khshhkshkhshkksh",
        .swing = 0.16f,
    },
    {
        // Battle
        .beatsPerMinute = 148,
        .chords =
            "E2,G3,B3,E4 E2,G3,B3,E4 C2,G3,C4,E4 D2,F#3,A3,D4 | E2,G3,B3,E4 G2,G3,B3,D4 A1,A3,C4,E4 B1,F#3,B3,D#4",
        .melody = "E5:3 B4:1 E5:1 F#5:1 G5:2 | F#5:1 E5:1 D5:1 E5:5 | G5:3 E5:1 G5:1 A5:1 G5:2 | F#5:3 D5:3 A4:2 | "
                  "E5:3 B4:1 E5:1 G5:1 B5:2 | A5:1 G5:1 D5:1 G5:5 | A5:3 E5:3 C5:2 | B4:2 D#5:2 F#5:4",
        .bass = "11811518",
        .keys = "x-.x-.x.",
        .mallet = "1323",
        .drums = "khskkhshkhskhkss",
    },
    {
        // Lounge
        .beatsPerMinute = 116,
        .chords = "C2,G3,B3,E4 A1,G3,C4,E4 D2,F3,A3,C4 G2,F3,B3,D4 | E2,G3,B3,D4 A1,G3,C#4,E4 D2,F3,A3,C4 G2,F3,B3,E4",
        .melody = ".:1 E5:2 G5:1 B4:4 | .:1 C5:2 E5:1 G5:4 | F5:3 E5:1 D5:2 A4:2 | B4:5 .:3 | "
                  ".:1 G5:2 E5:1 D5:4 | C#5:2 E5:1 G5:3 E5:2 | F5:3 A5:1 F5:2 D5:2 | E5:2 D5:4 .:2",
        .bass = "1-5-8-5-",
        .keys = "x-.x....",
        .drums = "k.hhk.hh",
        .swing = 0.3f,
    },
    {
        // Fanfare
        .beatsPerMinute = 150,
        .chords = "G2,G3,B3,D4 C2,G3,C4,E4",
        .melody = "G4:1 B4:1 D5:1 G5:2 F5:1 G5:1 B5:1 | C6:7",
        .bass = "1-.1-.5-1-------",
        .keys = "x-.x-.x-x-------",
        .drums = "k..s.sssk.......",
        .loops = false,
    },
    {
        // Defeat
        .beatsPerMinute = 104,
        .chords = "E2,G#3,B3,D4 A1,A3,C4,E4",
        .melody = "F5:2 E5:2 D5:2 B4:2 | A4:6",
        .bass = "1-------",
        .strings = true,
        .loops = false,
    },
    {
        // Found
        .beatsPerMinute = 190,
        .chords = "F2,A3,C4,F4",
        .melody = ".:3 A5:1 C6:4",
        .keys = "...x----",
        .mallet = "1233....",
        .loops = false,
    },
};

Piece pieceFor(eBgmReqNo number) {
    // Matched singly, not as the ends of a range: a lounge number beyond these two needs its own
    // case.
    constexpr eBgmReqNo kFirstLounge = 31;
    constexpr eBgmReqNo kLastLounge = 32;
    switch (number) {
        case Bgm::Title: return Title;
        case Bgm::Fanfare: return Fanfare;
        case Bgm::Defeat: return Defeat;
        case Bgm::Found: return Found;
        case Bgm::Scene:
        case kFirstLounge:
        case kLastLounge: return Lounge;
        // Reached just by numbers without a case. The range takes in FirstStage but not HeatMode,
        // so Battle serves the numbers from HeatMode up and also those below FirstStage.
        default: return number >= Bgm::FirstStage && number < Bgm::HeatMode ? Street : Battle;
    }
}

}  // namespace

void addMusic(SampleDisc& disc) {
    std::vector<Blob> streams;
    std::vector<SDE_PART> pieces;
    for (u16 piece = 0; piece < PieceCount; ++piece) {
        const Pcm pcm = perform(kScores[piece]);
        streams.push_back(writeStream(pcm));
        // The reference holds until the next emplace_back, which may move the records, so it must
        // not outlive this pass.
        SDE_PART& part = pieces.emplace_back(streamPart(piece, pcm));
        part.baseVolume = part.surroundVolume = 100;
        // A piece that plays once starts without a fade, which would swallow its first notes.
        part.fadeUpFrames = kScores[piece].loops ? 10 : 0;
        part.fadeDownFrames = 20;
        part.stopAtEvents = kScores[piece].loops;
        part.quickChange = piece == Title || !kScores[piece].loops;  // these end with their room
    }

    std::vector<SDE_PART> table;
    for (eBgmReqNo number = 0; number < kBgmCount; ++number) {
        // Pushed in rising order, so a record's position is its music number. Each number gets its
        // own copy.
        table.push_back(pieces[pieceFor(number)]);
    }
    // Changes the copy for Scene alone; the two other Lounge numbers keep the flag set above.
    table[Bgm::Scene].stopAtEvents = 0;
    disc.addFile("bgm/bgm00.afd", writeStreamTable(table));
    disc.addFile("bgm/bgm00.afs", writeArchive(streams));
}

}  // namespace disc
