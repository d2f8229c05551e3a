// The dog race's three flat screens, all from the layout package in slot `DogRace`: the bet screen (element set 0)
// for choosing a dog and a stake, the start screen (set 2) with the countdown, the goal banner and a marker over the
// backed dog, and the result screen (set 1) with the finishing order and the payout. Without the package they run
// blind: their items write to the shared dummy element.
#pragma once

#include <array>

#include "minigame/layout_panel.h"
#include "object/math/vec.h"

namespace dog_race {

inline constexpr eIdData kLayoutSlot = eIdData::DogRace;

// Element indices of the bet screen.
struct BetItem {
    static constexpr s32 kCursor = 0;
    static constexpr s32 kNever = 8;
    static constexpr s32 kFirstName = 9;   // 9 to 13, lanes 0 to 4
    static constexpr s32 kFirstOdds = 14;  // whole part; the tenths follow; lanes three apart
    static constexpr s32 kOddsStride = 3;
    static constexpr s32 kLastOfPanel = 28;
    static constexpr s32 kChooseText = 29;  // and 43
    static constexpr s32 kStakeText = 30;   // and 44
    static constexpr s32 kStakeLeft = 31;
    static constexpr s32 kBet = 32;
    static constexpr s32 kStakeRight = 33;
    static constexpr s32 kMore = 34;
    static constexpr s32 kLess = 35;
    static constexpr s32 kCursorFrame = 36;
    static constexpr s32 kGold = 37;
    static constexpr s32 kFirstShadowName = 38;  // 38 to 42
    static constexpr s32 kChooseShadow = 43;
    static constexpr s32 kStakeShadow = 44;
    static constexpr s32 kCount = 45;
};

// Element indices of the start screen.
struct StartItem {
    static constexpr s32 kFirstCount = 0;  // pictures 0 to 3
    static constexpr s32 kGoal = 4;
    static constexpr s32 kMarker = 5;
    static constexpr s32 kCount = 6;
};

// Element indices of the result screen.
struct ResultItem {
    static constexpr s32 kNever = 0;
    static constexpr s32 kFirstLane = 6;   // lane pictures 6 to 10
    static constexpr s32 kFirstName = 12;  // 12 to 16 and 23 to 27, places 1 to 5
    static constexpr s32 kFirstShadowName = 23;
    static constexpr s32 kWinnings = 18;
    static constexpr s32 kGold = 20;
    static constexpr s32 kWinPanel = 21;
    static constexpr s32 kLosePanel = 22;
    static constexpr s32 kMarker = 28;
    static constexpr s32 kCount = 29;
};

inline constexpr u32 kChooseMessage = 4122;
inline constexpr u32 kStakeMessage = 4123;

// Local y by lane or by place.
inline constexpr std::array<s32, 5> kCursorY{158, 194, 232, 271, 308};
inline constexpr std::array<s32, 5> kCursorFrameY{159, 194, 236, 273, 311};
inline constexpr std::array<s32, 5> kPlaceRowY{0, 37, 75, 113, 150};
inline constexpr std::array<s32, 5> kPlaceMarkerY{2, 40, 76, 115, 153};

class DogRaceBetScreen {
public:
    enum View : s32 { Selection = 0, Betting = 1 };
    static constexpr s32 kAll = BetItem::kCount;  // every element but the one never shown

    bool open();
    void step();  // the elements' movements
    void draw();  // the background, then the screen
    void release();

    void show(s32 index, bool on);
    void cursor(s32 lane);
    void name(s32 lane, u32 message);
    void odds(s32 lane, s32 tenths);
    void view(View mode);
    void bet(s32 amount);
    void maximum(s32 amount) { maxBet = amount; }
    void gold(s32 amount);

    u32 flags = 0;
    LayoutPanel<BetItem::kCount> panel;
    s32 maxBet = 0;

private:
    void reset();
};

class DogRaceStartScreen {
public:
    static constexpr s32 kAll = StartItem::kCount;
    static constexpr u32 kCounting = 0x1;
    enum Banner : s32 { Away = 0, Placed = 1, SlideIn = 2, SlideOut = 3 };

    bool open();
    void step();  // the countdown, then the elements' movements
    void draw() { panel.draw(); }
    void release() { panel.release(); }

    void show(s32 index, bool on);
    void startCountdown();
    bool counting() const { return (flags & kCounting) != 0; }
    void banner(Banner mode);
    // Puts the marker over a point of the world, as the current camera sees it.
    void marker(const cVec& point, bool shown);

    u32 flags = 0;
    LayoutPanel<StartItem::kCount> panel;
    s32 countStep = 0;
    s32 timer = 0;

private:
    void reset();
    void countdown();
    void bringIn(s32 picture);
};

class DogRaceResultScreen {
public:
    static constexpr s32 kAll = ResultItem::kCount;  // every element but the one never shown

    bool open();
    void step() { panel.move(); }
    void draw();
    void release() { panel.release(); }

    void show(s32 index, bool on);
    void winnings(s32 amount) { panel[ResultItem::kWinnings].SetNumber(amount); }
    void gold(s32 amount) { panel[ResultItem::kGold].SetNumber(amount); }
    void panelShown(bool shown, bool win);
    // `place` 1 to 5.
    void place(s32 placeNumber, s32 lane, u32 message);
    void backedPlace(s32 placeNumber);
    void markerBob(bool on);

    u32 flags = 0;
    LayoutPanel<ResultItem::kCount> panel;

private:
    void reset();
};

}  // namespace dog_race
