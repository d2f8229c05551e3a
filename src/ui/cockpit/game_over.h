// The game-over screen with its choice of continuing or quitting, and the sequence that acts on that choice.
#pragma once

#include <array>

#include "ui/cockpit/widget.h"
#include "ui/layout/custom_id_work.h"

class cCockGameOver : public cCockBase {
public:
    enum class State : s16 { WipeIn, Choosing, Confirming, Done };

    void init() override;
    // On each entry to the screen.
    void roomInit() override;
    void move() override;
    void trans() override;

    State state = State::WipeIn;
    bool continues = true;

private:
    enum class ShowStep : u8 { Start, Flash, Uncover, Light, Pulse, AwaitChoice, Blackout, Over };

    void wipeIn();
    void choose();
    void select(bool toContinue);
    void decide();
    void moveExtraShow();
    CustomIDWork& control(ExtraGameOverId id) { return controls[base::toNumber(id)]; }

    // What a lost arena battle shows in place of the title.
    cIDBase extraLayout;
    std::array<CustomIDWork, base::toNumber(ExtraGameOverId::Count)> controls;
    ShowStep showStep = ShowStep::Start;
    s32 showTimer = 0;
    Patience patience;
};

// Runs, one step a frame, while the game-over flag is set.
class ContinueSequence {
public:
    void step(cCockGameOver& screen);

private:
    enum class State : u8 { Start, Screen, Leave, EndExtraGame, EndSpecialBattle, Ended };

    void start(cCockGameOver& screen);
    void showScreen(cCockGameOver& screen);
    void leave(bool continues);
    void endSideGame();

    State state = State::Start;
    s16 timer = 0;
};
