// `cAdxTest`, the play tool: it plays stream files straight from the host. It lives while its page of the sound test is
// open. It owns host memory, which is safe only because that page always destroys it and no soft reset can intervene.
#pragma once

#include "sound/test/adx_deck.h"
#include "sound/test/host_dir.h"

class cAdxTest {
public:
    static constexpr s32 kSlotCount = 10;

    cAdxTest();

    // False when the tool is left.
    bool Frame(const TestPad& pad);

    // For single streams, the deck of the current slot.
    cAdxDeck& deck(DeckKind kind);
    const cHostDir& browser() const { return browser_; }

private:
    enum class Mode { Menu, FileSelect, Play };
    enum class SelectState { Refresh, Browse, Preview, FileError, DirectoryError };

    bool Menu(const TestPad& pad);
    void StopAll();

    void PlayMode(const TestPad& pad);
    void playInput(cAdxDeck& current, const TestPad& pad);
    void editRow(cAdxDeck& current, const TestPad& pad);

    // adx_file_select.cpp
    void FileSelect(const TestPad& pad);
    void refreshList();
    void browse(const TestPad& pad);
    void openEntry();
    void awaitPreview();
    void drawFileSelect();

    // adx_screens.cpp
    void drawNotLoaded() const;
    void drawPlayMode(const cAdxDeck& current) const;

    Mode mode_ = Mode::Menu;
    s32 menuCursor_ = 0;
    DeckKind kind_ = DeckKind::Adx;  // of the play mode, or of the file that was opened last
    s32 parameterCursor_ = 0;
    s32 slot_ = 0;
    bool extendedView_ = false;

    SelectState selectState_ = SelectState::Refresh;
    s32 listCursor_ = 0;
    cHostDir browser_;

    std::array<cAdxDeck, kSlotCount> slots_;
    cAdxDeck aix_{DeckKind::Aix};
    cAdxDeck afs_{DeckKind::Afs};
    cAdxDeck acx_{DeckKind::Acx};
};

// Both by DeckKind.
inline constexpr const char* kDeckExtensions[] = {"adx", "aix", "afs", "acx"};
inline constexpr const char* kDeckNames[] = {"ADX", "AIX", "AFS", "ACX"};
