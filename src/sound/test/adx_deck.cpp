/*
 * Runs one deck of the play tool: it loads a host file, finds out what stream it holds, plays it
 * and applies volume, pan, mute and balance. `load` and `stepEntry` start a preview that
 * `runPreview` carries on, one step a call, until `selected` holds the stream's header. `play`
 * relies on that header to choose between the single-track and the multi-track player. Edits
 * change `levels_` first, then go through `share` where tracks can be linked, and reach the player
 * in `sendLevels`.
 */
#include "sound/test/adx_deck.h"

#include <utility>

#include "platform/audio/stream_format.h"
#include "platform/disc/host_service.h"
#include "platform/kernel/log.h"
#include "sound/music/adx.h"

using namespace platform::audio;

namespace {

constexpr s32 kHostPartition = 255;
constexpr std::size_t kArchiveTableSize = 796;
constexpr std::size_t kBlankBytes = 16;
constexpr s32 kPanRange = StreamPlayer::kPanRange;

// Needs a table in rising order and a volume no higher than its last entry. A tie goes to the
// louder entry: between neighbours -30 and -20, -25 gives the index of -20 and -26 that of -30.
s32 nearestVolumeIndex(s32 volume) {
    const auto above = std::ranges::lower_bound(deciBelTbl, volume);
    const auto index = static_cast<s32>(above - deciBelTbl.begin());
    return index == 0 || volume >= above[0] - (above[0] - above[-1]) / 2 ? index : index - 1;
}

// The default pan lies between the two ends.
s32 steppedPan(s32 pan, s32 step) {
    // Expects a step of 1 or -1. Going up from the default enters at -kPanRange, going down enters
    // at +kPanRange, and a step past either end comes back to the default.
    if (pan == DeckLevels::kDefaultPan) {
        return -step * kPanRange;
    }
    return std::abs(pan + step) > kPanRange ? DeckLevels::kDefaultPan : pan + step;
}

}  // namespace

void cAdxDeck::load(std::string hostPath) {
    unload();
    name = std::move(hostPath);
    entry = 0;
    entryIsBlank = false;
    selector_ = 0;
    // A multi-track file or an archive leaves the levels and the balance as they were set for the
    // file before it.
    if (kind == DeckKind::Adx || kind == DeckKind::Acx) {
        levels_ = {};
        balance = 0;
    }
    error = kind == DeckKind::Afs ? loadArchive() : kind == DeckKind::Acx ? loadContainer() : TestError::None;
    if (error != TestError::None) {
        // `unload` leaves `error` alone, so the reason is still there for the caller to show.
        unload();
    } else if (kind == DeckKind::Afs) {
        // Nothing is read yet. The next `runPreview` opens the first entry.
        preview_ = Preview::Archive;
    } else {
        beginPreview();
    }
}

void cAdxDeck::unload() {
    player.release();
    previewPlayer_.release();
    closeEntry();
    TestFree(contents_);
    preview_ = Preview::None;
}

TestError cAdxDeck::loadArchive() {
    // An archive deck never reads this block, but `isLoaded` takes its presence as the sign of a
    // loaded archive.
    contents_ = TestAllocate(kArchiveTableSize, "ptinfo");
    if (!contents_) {
        return TestError::Memory;
    }
    if (!platform::loadPartition(kHostPartition, platform::openHostServiceFile(name))) {
        platform::log("%s: missing or bad archive", name.c_str());
        return TestError::Read;
    }
    nameStreamArchive(kHostPartition, name);
    entryCount = static_cast<s32>(platform::partitionEntryCount(kHostPartition));
    return TestError::None;
}

TestError cAdxDeck::loadContainer() {
    const platform::FileRange container = platform::openHostServiceFile(name);
    if (!container) {
        platform::log("File not found : %s", name.c_str());
        return TestError::Read;
    }
    contents_ = TestAllocate(container.size(), "ptinfo");
    if (!contents_) {
        return TestError::Memory;
    }
    if (!container.read(0, contents_.span())) {
        return TestError::Read;
    }
    // The count in the file is limited to the records that could fit in it, so `entry` can't be
    // stepped past the end. A count of 40 in a file with room for 12 gives 12.
    const std::size_t room = contents_.size() / sizeof(StreamListItem);
    entryCount = static_cast<s32>(std::min<std::size_t>(contents_.read<StreamListHeader>().count, room));
    return TestError::None;
}

bool cAdxDeck::isLoaded() const {
    // A single-stream deck counts as loaded even without a name. A multi-track deck needs a name,
    // the other two their contents.
    return hasEntries() ? bool(contents_) : kind == DeckKind::Adx || !name.empty();
}

StreamFile cAdxDeck::file() const {
    switch (kind) {
        case DeckKind::Afs: return StreamFile::fromPartition(kHostPartition, entry);
        case DeckKind::Acx: return StreamFile::fromList(contents_, entry, name);
        // A plain stream is read whole on each call, so once for the preview and again for `play`.
        default: return {.name = name, .bytes = platform::openHostServiceFile(name).readAll()};
    }
}

void cAdxDeck::stepEntry(s32 step) {
    if (step != 0) {
        TestStepCursor(entry, step, entryCount);
        // The next entry may have fewer tracks, so the selection goes back to the one for all
        // tracks.
        selector_ = 0;
        beginPreview();
    }
}

void cAdxDeck::beginPreview() {
    kind == DeckKind::Afs ? readFirstSector() : startPreviewPlayer(kind == DeckKind::Aix);
}

// Call it only while no entry is open, since `openEntry_` and `sector_` are overwritten. An entry
// may be a single stream or a multi-track one, and its first sector tells which before a player is
// made.
void cAdxDeck::readFirstSector() {
    openEntry_ = platform::openEntry(kHostPartition, entry);
    sector_ = TestAllocate(platform::kSectorSize, "pTafs_Info->adxf_ptr", 64);
    if (!openEntry_ || !sector_) {
        error = openEntry_ ? TestError::Memory : TestError::Read;
        closeEntry();
        return;
    }
    platform::startRead(*openEntry_, 1, sector_);
    preview_ = Preview::Sector;
}

void cAdxDeck::examineFirstSector() {
    const platform::ReadStatus status = platform::pollRead(*openEntry_);
    if (status == platform::ReadStatus::Reading) {
        return;
    }
    // Both answers are taken here because `closeEntry` frees the sector. An entry that begins with
    // 16 zero bytes is blank: it gets no preview player, `selected` keeps the header of an earlier
    // entry, and `play` refuses it.
    entryIsBlank = std::ranges::count(sector_.span().first(kBlankBytes), 0) == kBlankBytes;
    const bool multiTrack = sector_.read<StreamListHeader>().magic == StreamListHeader::kMultiTrackMagic;
    closeEntry();
    if (status != platform::ReadStatus::Done) {
        error = TestError::Read;
    } else if (!entryIsBlank) {
        // Looking at a single stream takes the single-track player.
        if (!multiTrack && !player.isMultiTrack()) {
            player.release();
        }
        startPreviewPlayer(multiTrack);
    }
}

void cAdxDeck::closeEntry() {
    platform::closeEntry(std::exchange(openEntry_, nullptr));
    TestFree(sector_);
    preview_ = Preview::None;
}

void cAdxDeck::startPreviewPlayer(bool multiTrack) {
    error = previewPlayer_.start(file(), multiTrack);
    // Without a player there is no header to wait for, so the preview ends at once and `error`
    // tells why.
    preview_ = previewPlayer_ ? Preview::Header : Preview::None;
}

void cAdxDeck::runPreview() {
    switch (preview_) {
        case Preview::None: break;
        case Preview::Archive: readFirstSector(); break;
        case Preview::Sector: examineFirstSector(); break;
        // A frame after its start a player knows the header, and has not sounded yet. A bad file leaves zeros.
        case Preview::Header:
            selected = previewPlayer_.header();
            previewPlayer_.release();
            preview_ = Preview::None;
            // A file without entries has just one stream, so its times can be shown before it is
            // played. With entries, `playing` stays with the entry last started.
            if (!hasEntries()) {
                playing = selected;
            }
            break;
    }
}

void cAdxDeck::play() {
    if (entryIsBlank) {
        return;
    }
    error = player.start(file(), selected.multiTrack);
    // `playing` and `playedEntry` change only when a player was made. The levels are sent at once
    // because they belong to the deck, and the new player has not been given them.
    if (player) {
        playing = selected;
        playedEntry = entry;
        sendLevels();
    }
}

void cAdxDeck::dropEndedPlayer() {
    // A multi-track player is kept when it goes idle.
    if (!player.isMultiTrack() && player.state() == TestPlayer::State::Idle) {
        player.release();
    }
}

void cAdxDeck::dropFailedPlayer() {
    // The code is fetched before the release, since it belongs to the player that is let go.
    if (const s32 code = player.errorCode(); code != 0) {
        player.release();
        error = code == -1 ? TestError::Read : TestError::SoundBlock;
    }
}

void cAdxDeck::refresh() {
    // Without a player the last progress stays, so the screen keeps showing where the stream
    // stopped.
    if (player) {
        progress = player.progress();
    }
}

void cAdxDeck::stepTrack(s32 step) {
    if (step != 0 && trackCount() != 0) {
        // Position 0 is all tracks, so 6 tracks make 7 positions, and position 3 is track 2.
        TestStepCursor(selector_, step, 1 + trackCount());
    }
}

std::optional<s32> cAdxDeck::selectedTrack() const {
    return selector() != 0 ? std::optional(selector() - 1) : std::nullopt;
}

// After an edit: the entry for all tracks hands its field on, and with `gather` it takes one that they all agree on.
void cAdxDeck::share(auto fieldOf, bool gather) {
    // The selected entry must already hold the new value, and `fieldOf` must return a reference,
    // as it is also written through. The first branch fills the whole array, not just the tracks
    // in use. In the second, three tracks with a pan of -30 give entry 0 that pan too; if one
    // differs, entry 0 keeps its old value.
    const auto value = fieldOf(levels_[selector()]);
    const auto agrees = [&](DeckLevels& track) { return fieldOf(track) == value; };
    if (selector() == 0 && hasTracks()) {
        std::ranges::for_each(levels_, [&](DeckLevels& track) { fieldOf(track) = value; });
    } else if (gather && std::ranges::all_of(std::span(levels_).subspan(1, trackCount()), agrees)) {
        fieldOf(levels_[0]) = value;
    }
}

void cAdxDeck::editVolume(const TestPad& pad) {
    DeckLevels& levels = levels_[selector()];
    const s32 size = pad.held.has(PadButton::R2) ? 10 : 1;
    // The stick moves the volume itself and looks up the nearest index; the other direction input
    // moves the index and takes the volume from the table. The stick wins when both are used. With
    // R2 held, one step up from -5 gives 5, which is clamped to 0.
    if (const s32 fine = pad.axis(PadButton::LeftStickLeft, PadButton::LeftStickRight); fine != 0) {
        levels.volume = std::clamp(levels.volume + fine * size, kSilentVolume, 0);
        levels.volumeIndex = nearestVolumeIndex(levels.volume);
    } else if (pad.horizontal() != 0) {
        levels.volumeIndex = std::clamp<s32>(levels.volumeIndex + pad.horizontal() * size, 0, deciBelTbl.size() - 1);
        levels.volume = deciBelTbl[levels.volumeIndex];
    } else {
        return;
    }
    // No gathering here: when one track is edited, the volume for all tracks stays as it was, even
    // if the tracks now agree.
    share([](DeckLevels& each) -> s32& { return each.volume; }, false);
    share([](DeckLevels& each) -> s32& { return each.volumeIndex; }, false);
    sendLevels();
}

void cAdxDeck::editPan(s32 channel, s32 step) {
    if (step == 0) {
        return;
    }
    s32& pan = levels_[selector()].pans[channel];
    pan = steppedPan(pan, step);
    share([channel](DeckLevels& each) -> s32& { return each.pans[channel]; }, true);
    sendLevels();
}

void cAdxDeck::editBalance(s32 step) {
    // There is one balance for the deck and none per track, so nothing is shared.
    balance = TestWrap(balance + step, -kPanRange, kPanRange);
    sendLevels();
}

void cAdxDeck::toggleMute() {
    levels_[selector()].muted ^= true;
    share([](DeckLevels& each) -> bool& { return each.muted; }, true);
    sendLevels();
}

void cAdxDeck::sendLevels() {
    const auto send = [](StreamPlayer& track, const DeckLevels& levels, bool muted) {
        // Muting sends silence and leaves `levels.volume` alone, so unmuting brings the old volume
        // back.
        track.setVolume(muted ? kSilentVolume : levels.volume);
        track.setPan(0, levels.pans[0]);
        track.setPan(1, levels.pans[1]);
    };
    if (player.isMultiTrack()) {
        // Tracks beyond those in the file are sent their levels too. Entry 0 is never sent here;
        // its values get to the tracks through `share`.
        for (s32 track = 0; track < MultiTrackPlayer::kMaxTracks; ++track) {
            send(player.track(track), levels_[1 + track], levels_[1 + track].muted);
        }
    } else if (player) {
        // A single stream ignores the mute flag and has a balance in its place.
        send(player.track(0), levels_[0], false);
        player.track(0).setBalance(balance);
    }
}
