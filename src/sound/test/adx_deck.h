// A deck of the play tool: one chosen host file, the player that plays it and the levels that it is played at. An
// archive or a container has entries, and each is previewed for its header when it is selected.
#pragma once

#include "platform/disc/archive.h"
#include "sound/test/test_pad.h"
#include "sound/test/test_player.h"

// A stream, a multi-track stream, an archive and a container in memory.
enum class DeckKind { Adx, Aix, Afs, Acx };

struct DeckLevels {
    static constexpr s32 kDefaultPan = platform::audio::StreamPlayer::kDefaultPan;

    s32 volume = 0;         // tenths of a decibel
    s32 volumeIndex = 127;  // the nearest in deciBelTbl
    std::array<s32, 2> pans{kDefaultPan, kDefaultPan};
    bool muted = false;
};

class cAdxDeck {
public:
    cAdxDeck() = default;
    explicit cAdxDeck(DeckKind deckKind) : kind(deckKind) {}
    ~cAdxDeck() { unload(); }

    // Both start a preview. What goes wrong is left in `error`.
    void load(std::string hostPath);
    void stepEntry(s32 step);
    // One step of the preview.
    void runPreview();
    bool isPreviewing() const { return preview_ != Preview::None; }

    void play();
    // Lets go of a single-track player that has reached its end, or that has failed.
    void dropEndedPlayer();
    void dropFailedPlayer();
    void refresh();

    void stepTrack(s32 step);
    void editVolume(const TestPad& pad);
    void editPan(s32 channel, s32 step);
    void editBalance(s32 step);
    void toggleMute();

    bool isLoaded() const;
    bool hasEntries() const { return kind == DeckKind::Afs || kind == DeckKind::Acx; }
    // Whether the controls act on tracks: by what plays, or else by what is selected.
    bool hasTracks() const { return player ? player.isMultiTrack() : selected.multiTrack; }
    // Nothing while the controls act on all of them.
    std::optional<s32> selectedTrack() const;
    const DeckLevels& selectedLevels() const { return levels_[selector()]; }

    const DeckKind kind = DeckKind::Adx;
    std::string name;
    TestError error = TestError::None;
    s32 entryCount = 0;
    s32 entry = 0;
    s32 playedEntry = 0;
    bool entryIsBlank = false;
    TestStreamHeader selected;
    TestStreamHeader playing;
    TestPlayer player;
    TestProgress progress;
    s32 balance = 0;

private:
    enum class Preview { None, Archive, Sector, Header };

    void unload();
    TestError loadArchive();
    TestError loadContainer();
    platform::audio::StreamFile file() const;

    void beginPreview();
    void readFirstSector();
    void examineFirstSector();
    void closeEntry();
    void startPreviewPlayer(bool multiTrack);

    s32 trackCount() const { return player.isMultiTrack() ? playing.tracks : selected.tracks; }
    s32 selector() const { return hasTracks() ? selector_ : 0; }
    void share(auto fieldOf, bool gather);
    void sendLevels();

    // The first stands for all tracks, and is a single stream's own.
    std::array<DeckLevels, 1 + platform::audio::MultiTrackPlayer::kMaxTracks> levels_;
    s32 selector_ = 0;  // into `levels_`

    Preview preview_ = Preview::None;
    TestPlayer previewPlayer_;
    Bytes contents_;  // an archive's table, or a container's whole file
    platform::ArchiveFile* openEntry_ = nullptr;
    Bytes sector_;
};
