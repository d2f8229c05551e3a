// `JukeBox`: the music screen that the casino's jukebox opens. It shows the unlocked albums, plays the chosen track as
// event music while the room's music waits, repeats it, and gives the room back when the player leaves. A room module
// builds it and calls `Execute` from a task of its own; `Execute` returns once the screen has closed.
#pragma once

#include "minigame/layout_panel.h"

class JukeBox {
public:
    enum class MainState : u8 { Opening, Running, Closing };
    enum class Row : u8 { Tracks = 1, Exit = 2 };

    static constexpr s32 kAlbumCount = 4;
    static constexpr s32 kNoTrack = -2;
    static constexpr s32 kItemCount = 60;

    JukeBox() = default;
    void Execute();

    MainState mainState = MainState::Opening;
    Row row = Row::Tracks;
    u8 step0 = 0;
    u8 step1 = 0;
    u8 exit = 0;
    u8 startPending = 0;
    s32 startDelay = 0;
    s32 album = 0;
    std::array<s32, kAlbumCount> unlocked{};
    s32 cursor = 0;
    s32 track = kNoTrack;  // the music request playing, or kNoTrack
    LayoutPanel<kItemCount> screen;
    LayoutPackageFile file;

    // One frame of the open screen. Public for tests, which have no task to sleep in.
    void step();
    bool open();
    void close();
    s32 trackCount() const;
    s32 trackAt(s32 index) const;
    void showPlaying(s32 count);

private:
    void opening();
    void running();
    void closing();
    void trackRows();
    void exitRow();
    void showAll();
    void chooseTrack();
    void previousAlbum();
    void nextAlbum();
};
