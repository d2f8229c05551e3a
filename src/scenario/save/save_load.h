// `SaveLoad`: runs a save or a load. It freezes the game, waits for the memory-card task, thaws the game, and after a
// load jumps to the loaded room. The screens themselves belong to the memory-card module.
#pragma once

#include "core/sys_flags.h"
#include "scenario/save/mc.h"

class cSaveLoad {
public:
    void systemInit() { reset(); }
    void roomInit() { reset(); }
    void move();

    // SaveFlag::MenuOpen is set until the menu has closed again.
    bool openSave(eSavePoint savePoint);
    bool openLoad();

private:
    enum class State : u8 { Idle, StartLoad, Load, StartSave, Save, Loaded, Close };

    void reset();
    void open(State first);
    void freeze();
    void close();

    State state_ = State::Idle;
    bool loaded_ = false;
    Flags<HideFlag> savedHide_;
    Flags<StopFlag> savedStop_;
    Flags<StopFlagExt> savedStopExt_;
};

extern cSaveLoad* const SaveLoad;
