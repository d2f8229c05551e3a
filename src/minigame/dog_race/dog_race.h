// `DogRace`: the casino's dog race. Five dogs, one a lane, each with a drawn running profile; the player previews
// them with their odds, bets gold on one in steps of 500, watches the race from a camera that follows the leader, and
// is paid bet × odds / 10 when his dog wins. The hall's module builds one for the room's lifetime, sets `trigger`,
// calls `Initialize` once and `SetActBtn` whenever the prompt is to be offered; a visit runs as a scenario task.
#pragma once

#include "minigame/dog_race/dog_race_screens.h"
#include "minigame/dog_race/dog_runner.h"
#include "sound/sound_ids.h"

class cCamera;
class objScroll;

class DogRace {
public:
    enum Flag : u32 {
        EndOfVisit = 0x1,
        FirstGateOpen = 0x2,     // lanes 0 to 4 in bits 1 to 5
        FirstGateMoving = 0x40,  // in bits 6 to 10
        LeaderSprinted = 0x800,
    };

    enum State : s32 { SelectAndBet, Race, Result, End, StateCount };

    static constexpr s32 kStake = 500;
    static constexpr s32 kMaxBet = 1000;
    static constexpr s32 kClearedMaxBet = 2000;
    static constexpr s32 kCountStep = 10;

    DogRace();
    void Initialize();
    void SetActBtn();

    // The visit's parts. Public for tests, which have no task to run the visit in.
    void setUp();
    void frame();
    void release();

    // Opening sets the moving bit and clears the open bit; closing sets both. Without animation the gates stand
    // where they end at once.
    void openGates(bool animated);
    void closeGates(bool animated);
    void moveGates();

    s32 word0 = 0;
    s32 state = SelectAndBet;
    s32 subState = 0;
    s32 timerA = 0;
    s32 timerB = 0;
    s32 countSteps = 0;
    u32 flag = 0;
    DogRunners runners{};
    FinishingOrder order{};
    u16 trigger = 0xffff;
    s32 lane = 0;  // the previewed, then the backed dog
    s32 bet = 0;
    s32 maxBet = 0;
    s32 winnings = 0;
    std::array<ObjRef<objScroll>, 10> gates{};  // lane 0's right and left half first
    std::array<ObjRef<objScroll>, dog_race::kLanes> markers{};
    cCamera* camera = nullptr;
    dog_race::DogRaceBetScreen betScreen;
    dog_race::DogRaceStartScreen startScreen;
    dog_race::DogRaceResultScreen resultScreen;
    eSndId crowdSe = 0;
    eSndId gateSe = 0;
    eSndId sprintSe = 0;
    LayoutPackageFile file;

private:
    using Handler = void (DogRace::*)();
    static const std::array<Handler, StateCount> kHandlers;

    bool has(u32 bit) const { return (flag & bit) != 0; }
    void enter(s32 next);
    void selectAndBet();
    void race();
    void result();
    void end();

    void preview(bool onlyBacked);
    void showDog();
    void betChanged();
    void raceFrame();
    void followLeader(const cOm71& leader);
    void markBackedDog();
    void showResult();
    const DogRunner* leader() const;
    bool allFinished() const;
    bool fadeDone() const;
    const cVec* eye() const;
};
