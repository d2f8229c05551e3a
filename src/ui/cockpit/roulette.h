// The command roulette: a reel of icons that the player rolls and stops. The action prompts open it and poll its
// result.
#pragma once

#include <array>

#include "ui/cockpit/widget.h"

class cCockRoulette : public cCockBase {
public:
    static constexpr s32 kMaxEntries = 35;
    static constexpr u8 kNotSelectable = 0x1;  // an entry flag
    static constexpr s32 kIdle = -2;
    static constexpr s32 kRunning = -1;

    void init() override;
    void roomInit() override;
    void move() override;
    void trans() override;

    // Opens the reel at the next `move`, with entry `start` highlighted (entry 0 when that is `count`). The icons must
    // outlive the opening.
    void set(const Bytes* icons, const s16* values, const u8* entryFlags, s32 count, u16 start);
    // The highlighted entry's value for the one frame after the reel has stopped; else kIdle or kRunning.
    s32 getResult() const;
    // The entry above the highlighted one. One more than this, as `start`, reopens the reel where it stood.
    s16 currentIndex() const { return current; }

    // The row of the highlighted entry, below the top one.
    const cIDBase& highlightedRow() const { return rows[1]; }

    void requestStop() { requests.set(Request::Stop); }
    void requestClose() { requests.set(Request::Close); }

private:
    static constexpr s32 kRowCount = 5;
    static constexpr s16 kCountdownFrames = 95;

    enum class State : s16 { Idle, Opening, Turning, Decided, Closing };
    enum class Request : u32 { Stop = 0x10000000, Close = 0x20000000, Open = 0x40000000 };

    struct Entry {
        Bytes icon;
        s16 value = 0;
        bool selectable = false;
        s16 number = 0;
    };

    void enter(State newState);
    void layOut();
    void moveOpening();
    void moveTurning();
    void moveDecided();
    void moveClosing();
    void moveCountdown();
    void decide();
    void refuse();
    void fadeRows();
    void fadeBurst();
    void placeRows();
    void showIcons(s32 first);
    void showEntries();
    void setPlateScales(f32 share);
    void finish();
    void setIconScale(f32 scale);
    void drawCountdownRing() const;
    cIDWork& plate(s32 row) const { return rows[row].element(RouletteRowId::Plate); }
    bool sliding() const { return scroll > 1; }
    Entry entryAt(s32 index) const;

    std::array<cIDBase, kRowCount> rows;
    std::array<IdPoint, kRowCount> rowPos;
    cIDBase panel;
    cIDBase panelFrame;

    std::array<Entry, kMaxEntries> entries;
    s32 entryCount = 0;
    s16 current = 0;
    State state = State::Idle;
    s16 step = 0;
    Flags<Request> requests;
    f32 scroll = 0;
    f32 ease = 0;
    COL rowFade = kPlainColor;
    s16 refusal = 0;  // frames left of the shake with which the highlighted row turns down a stop
    COL burstFade = kPlainColor;
    s16 countdown = kCountdownFrames;
};
