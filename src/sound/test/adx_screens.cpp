// The screens of the play tool's four play modes.
#include "base/float_math.h"
#include "sound/test/adx_test.h"
#include "sound/test/test_screen.h"

namespace {

using State = TestPlayer::State;

constexpr TextColumn kHeading = kLeftColumn.in(ink::kCyan);
constexpr TextColumn kRight{32};

// The colons line up at this many characters.
constexpr int kWide = 11;
constexpr int kNarrow = 10;
constexpr int kNarrowest = 9;

// The wide parameter takes signed and unsigned fields alike; the cast back matches the %d.
void drawNumber(const TextColumn& column, int row, int width, const char* label, s64 value) {
    column(row, "%-*s: %d", width, label, static_cast<s32>(value));
}

void drawTime(int row, const char* label, u64 frames, u32 rate) {
    // `t` is in hundredths of a second, and a rate of 0, as in an empty header, gives 0. For
    // example, 3000000 frames at 48000 are 62.5 seconds, so `t` is 6250 and the text is
    // 0:01:02.50.
    const s32 t = rate == 0 ? 0 : base::toInt(static_cast<f32>(frames) / static_cast<f32>(rate) * 100);
    kLeftColumn(row, "%-*s: %d:%02d:%02d.%02d", kWide, label, t / 360000, t / 6000 % 60, t / 100 % 60, t % 100);
}

// Takes three rows for a single stream and four for a multi-track one, counted from `row`. The
// callers must leave that many free in the right column.
void drawFormat(const TestStreamHeader& header, int row, int width) {
    drawNumber(kRight, row, width, "SMPL LATE", header.info.rate);
    if (header.multiTrack) {
        // A multi-track file holds one piece.
        const s32 pieces = header.tracks != 0;
        drawNumber(kRight, row + 1, width, "TRACK NUM", header.tracks);
        drawNumber(kRight, row + 2, width, "PHRASE NUM", pieces);
        drawNumber(kRight, row + 3, width, "SONG NUM", pieces);
    } else {
        drawNumber(kRight, row + 1, width, "CHN NUM", header.info.channels);
        drawNumber(kRight, row + 2, width, "FMT BPS", header.info.bitsPerSample);
    }
}

void drawPlaying(const cAdxDeck& deck, int width) {
    const platform::audio::StreamInfo& info = deck.playing.info;
    drawTime(9, "TOTAL TIME", info.frames, info.rate);
    drawTime(10, "TIME", deck.progress.played, info.rate);
    drawFormat(deck.playing, 7, width);
    // The multi-track format already fills the right column down to row 10, where the remaining
    // time of a single stream goes.
    if (deck.playing.multiTrack) {
        return;
    }
    // The difference can fall below zero when more has been decoded than the header promises, and
    // is then shown as 0. With 96000 frames at 48000 and 72000 decoded, half a second remains.
    const f32 unread = static_cast<f32>(info.frames) - static_cast<f32>(deck.progress.decoded);
    drawTime(11, "DEC TIME", deck.progress.decoded, info.rate);
    kRight(10, "%-*s: %.4g", width, "R_TIME", base::divide(std::max(unread, 0.0f), static_cast<f32>(info.rate)));
    drawNumber(kRight, 11, width, "R_STATUS", deck.progress.reading);
}

const char* errorText(const cAdxDeck& deck) {
    switch (deck.error) {
        case TestError::Memory: return "Memory allocating error!!";
        // With no player left, `hasTracks` goes by the selected header, which is also what `play`
        // used to choose the kind of player.
        case TestError::Create: return deck.hasTracks() ? "Can't create AIXP handle!!" : "Can't create ADXT handle!!";
        case TestError::Read: return "Read error!!";
        default: return "Sound block error!!";
    }
}

void drawStatus(const cAdxDeck& deck, int row, int width) {
    const State state = deck.player.state();
    // Skips the label, its colon and one space, so that the state can have a colour of its own.
    const int column = kLeftColumn.column + width + 2;
    const MojiColor color = state == State::Failed ? ink::kRed : state == State::Running ? ink::kCyan : ink::kGrey;
    kLeftColumn(row, "%-*s:", width, "STATUS");
    printf(column, row, color, "%s", deck.player.statusName());
    if (deck.player.isPaused()) {
        printf(column + 8, row, ink::kYellow, "PAUSE");
    }
    if (deck.player.errorCode() != 0) {
        printf(20, 7, ink::kCyan, "e_code = %d", deck.player.errorCode());
    }
    // The deck's error is shown only once the player is gone. `dropFailedPlayer` brings this
    // about: it releases the player and then sets the error.
    if (state == State::Empty && deck.error != TestError::None) {
        printf(15, 22, ink::kYellow, "%s", errorText(deck));
        printf(19, 23, ink::kWhite, "Press \x01,\x02,\x03,\x04 key.");
    }
}

void drawLevels(const cAdxDeck& deck, int row, int width) {
    // A chosen track is named in the labels, as in VOL[2]. Without a suffix the values are those
    // for all tracks, or a single stream's own.
    const std::optional<s32> track = deck.selectedTrack();
    const std::string suffix = track ? '[' + std::to_string(*track) + ']' : "";
    const auto label = [&](const char* name) { return name + suffix; };
    const DeckLevels& levels = deck.selectedLevels();
    // The first number is in tenths of a decibel, so -125 is 12.5 dB down. The second is the index
    // in the volume table.
    kLeftColumn(row, "%-*s: %4d db / %3d", width, label("VOL").c_str(), levels.volume, levels.volumeIndex);
    kLeftColumn(row + 1, "%-*s: %3d", width, label("PAN_L").c_str(), levels.pans[0]);
    kLeftColumn(row + 2, "%-*s: %3d", width, label("PAN_R").c_str(), levels.pans[1]);
    // The fourth row follows what `sendLevels` applies: mute works on tracks only, balance on a
    // single stream only.
    if (deck.hasTracks()) {
        kLeftColumn(row + 3, "%-*s: %s", width, label("MUTE").c_str(), levels.muted ? "ON" : "OFF");
    } else {
        drawNumber(kLeftColumn, row + 3, width, "BALANCE", deck.balance);
    }
}

void drawEntry(const cAdxDeck& deck, int row, s32 entry, const TestStreamHeader& header) {
    // Only an archive's entries are marked, since they can be of either kind.
    const char* format = deck.kind != DeckKind::Afs ? "" : header.multiTrack ? "[AIX]" : "[ADX]";
    kLeftColumn(row, "ID         : %d   %s", entry, format);
}

// The upper block describes the entry that was played last, the lower one the entry under the
// selection. They differ when the selection moves on during playback.
void drawEntries(const cAdxDeck& deck) {
    kHeading(7, "< PREVIEW INFO >");
    drawEntry(deck, 8, deck.playedEntry, deck.playing);
    drawPlaying(deck, kWide);
    drawStatus(deck, 12, kWide);
    kHeading(14, "< SELECT INFO >");
    drawEntry(deck, 15, deck.entry, deck.selected);
    drawTime(16, "TOTAL TIME", deck.selected.info.frames, deck.selected.info.rate);
    // Starts beside the heading, so that even the four rows of a multi-track entry end at row 17,
    // above the parameter heading on row 18.
    drawFormat(deck.selected, 14, kWide);
}

// A player holds its whole file, so no buffer is ever in use.
void drawBuffers() {
    kRight(12, "IBUFF     : %4d", 0);
    kRight(13, "EE        : %6d", 0);
    kRight(14, "IOP       : %6d", 0);
}

}  // namespace

void cAdxTest::drawNotLoaded() const {
    printf(14, 10, ink::kYellow, "The %s file is not loaded.", kDeckNames[base::toNumber(kind_)]);
    printf(13, 12, ink::kWhite, "PUSH \x01 or \x02 or \x03 or \x04 BUTTON");
}

void cAdxTest::drawPlayMode(const cAdxDeck& current) const {
    constexpr int kStatusWidth = 7;
    const char* kindName = kDeckNames[base::toNumber(kind_)];
    // Decks with entries show two blocks of information, so their parameters start lower.
    const int firstRow = current.hasEntries() ? 20 : 15;
    printf(17, 3, ink::kCyan, "-- %s PLAY MODE --", kindName);
    kHeading(firstRow - 2, "------ PARAMATER --------");
    // The bar is placed by counting rows from `firstRow`, so the parameters below must be drawn in
    // the order in which `parameterCursor_` numbers them.
    TestDrawCursorBar(firstRow + parameterCursor_, 24, 224);

    if (kind_ == DeckKind::Adx) {
        kLeftColumn(5, "ADX[%d] : %s", slot_, current.name.c_str());
        drawStatus(current, 7, kStatusWidth);
        drawPlaying(current, kNarrow);
        // The slot is a parameter of its own and takes the first row, which moves the levels down
        // by one.
        kLeftColumn(firstRow, "BLK       : %d / %d", slot_, kSlotCount);
        drawLevels(current, firstRow + 1, kNarrow);
        if (extendedView_) {
            drawBuffers();
        }
        return;
    }
    kLeftColumn(5, "%s : %s", kindName, current.name.c_str());
    if (kind_ == DeckKind::Aix) {
        drawStatus(current, 7, kStatusWidth);
        drawPlaying(current, kWide);
        // A multi-track deck has neither slot nor entry to choose, so its levels begin on the
        // first parameter row.
        drawLevels(current, firstRow, kNarrowest);
    } else {
        drawEntries(current);
        kLeftColumn(firstRow, "%s_ID    : %d / %d", kindName, current.entry, current.entryCount);
        drawLevels(current, firstRow + 1, kNarrow);
    }
}
