// `ColiseumEmSelect`: the arena desk's battle list. The casino's module builds it under a soft event, calls
// `Initialize`, then `Main` every frame until `finished()`. Seven of the battles show at a time, each with its number,
// difficulty, opponents, time and prize, beside a panel with the status the hero will fight with. Choosing a battle
// jumps to its arena room; cancelling gives the room back.
#pragma once

#include "minigame/arena/coliseum_record.h"
#include "minigame/layout_panel.h"

class ColiseumEmSelect {
public:
    enum class Flag : u32 { Finished = 0x1, OwnFade = 0x2 };
    enum class State : s32 { Menu, Cancel, Start };

    static constexpr s32 kItemCount = 111;
    static constexpr s16 kRows = 7;

    ColiseumEmSelect() = default;
    void Initialize();
    void Main();
    bool finished() const { return flags.has(Flag::Finished); }

    // Whether the player may fight the battle now.
    static bool isAvailable(const ColiseumRecord& battle);

    State state = State::Menu;
    s32 subState = 0;
    s32 step = 0;
    s32 timer = 0;
    Flags<Flag> flags;
    LayoutPanel<kItemCount> menu;
    ColiseumRecord record;  // the highlighted battle's
    s16 cursor = 0;         // list index
    s16 row = 0;            // on screen, 0 to 6
    s16 first = 0;          // the list index of row 0
    s16 count = 0;          // battles listed: 50, or 51 once 1 to 50 are all cleared
    LayoutPackageFile file;

private:
    void menuState();
    void cancelState();
    void startState();
    void moveCursor(bool up);
    void fillRows();
    void fillRow(s32 r, const ColiseumRecord& battle);
    void showStatus();
    void placeHighlight();
    void placeThumb();
    void releaseLayout();
    void startFade(bool toBlack);
    bool fadeDone() const;
    void endOwnFade();
};

// The ring in which a battle is fought.
u16 ColiseumRingOf(const ColiseumRecord& record);
