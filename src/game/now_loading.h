// `cNowLoading`: the task that shows the cockpit's loading widget while a room changes.
#pragma once

class cNowLoading {
public:
    void init() { *this = {}; }

    // Does nothing while the task runs.
    void executeTask();
    void exitTask();

    bool running = false;
    bool exitRequested = false;
};

extern cNowLoading* const NowLoading;
