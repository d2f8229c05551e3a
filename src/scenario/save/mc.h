// `Mc`: the game's side of the memory-card module. For the boot check, a save or a load it reads and links the module,
// runs it in a global task, and frees it again.
#pragma once

#include "base/bytes.h"
#include "core/disc/dvd.h"

namespace platform {
struct Module;
}

struct CardModule;

// Where a save was asked for.
enum class eSavePoint : s32 {
    Unchanged = -1,
    Menu = 0,  // the map or the pause menu
    InRoom = 1,
};

class cMc {
public:
    void IopLoad();

    void DllLoad(bool keepSceneMoving);
    void DllRelease();

    // Keep the room alive under the module's screens.
    static void Move();
    static void Trans();

    // SaveFlag::CardTaskRunning is set until the task has done.
    static void SaveStart(int slot);
    static void LoadStart(int slot);
    // A task body: the check at start-up, after which the task goes on to the opening movie.
    static void BootTask();

    bool isLinked() const { return module != nullptr; }

    const CardModule* module = nullptr;
    eSavePoint savePoint = eSavePoint::Unchanged;
    s32 lastSlot = -1;  // the module's to use; the menus open at the same place each time and leave it alone

private:
    Bytes image_;
    eDvdId readId_ = eDvdId::None;
    platform::Module* code_ = nullptr;
};

extern cMc Mc;
