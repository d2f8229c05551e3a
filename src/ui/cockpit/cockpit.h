// `Cockpit`, the heads-up display. It owns all widgets for the whole run, moves and draws them in a fixed order, and
// runs the continue sequence in their place after a game over.
#pragma once

#include "ui/cockpit/belongings.h"
#include "ui/cockpit/boss_bars.h"
#include "ui/cockpit/game_over.h"
#include "ui/cockpit/loading.h"
#include "ui/cockpit/notices.h"
#include "ui/cockpit/player_bar.h"
#include "ui/cockpit/prompts.h"
#include "ui/cockpit/radar.h"
#include "ui/cockpit/roulette.h"

class cCockpit {
public:
    void systemInit();
    void roomInit();
    void roomEnd() {}
    void roomRelease();
    void move();
    void trans();

    cCockGameOver gameOver;
    cCockLoading loading;
    cCockPlBar plBar;
    cCockRader rader;
    cCockEmBar emBar;
    cCockRoulette roulette;
    cCockActButton actButton;
    cCockAlert alert;
    cCockMess mess;
    cCockGetPoint getPoint;
    cCockItem item;
    cCockTutorial tutorial;
    cCockPrintData printData;
    cCockScroll scroll;
    cCockBossBar bossBar;
    cCockMiddleBoss middleBoss;
    cCockLastBossBar lastBossBar;

private:
    // The widgets that only some rooms load, and those of every room; each in the order of update and drawing.
    std::array<cCockBase*, 4> roomWidgets() { return {&bossBar, &middleBoss, &lastBossBar, &tutorial}; }
    std::span<cCockBase* const> tableWidgets() const { return {table.data(), registered ? table.size() : 0}; }
    void reportBosses();

    const std::array<cCockBase*, 11> table{&rader, &plBar,    &roulette, &emBar, &actButton, &alert,
                                           &mess,  &getPoint, &scroll,   &item,  &printData};
    bool registered = false;
    ContinueSequence continueSequence;
};

extern cCockpit* Cockpit;
