// `g_SaveManager`: the check point, a snapshot of all that a play-through has to get back to. One is taken at every
// room entry and before every extra game or battle. The same image is what the memory card stores.
#pragma once

#include "player/player_place.h"
#include "scenario/progress/progress_record.h"
#include "scenario/save/room_record.h"

struct CheckPointImage {
    ProgressRecord progress;
    RoomRecords rooms{};
    PLAYER_CHECK_POINT player;
};
static_assert(sizeof(CheckPointImage) == 45296 && offsetof(CheckPointImage, player) == 45264);

class cSaveManager {
public:
    void systemInit() { image = {}; }
    static void stageClear();
    void setRoomCheckPoint();

    // Null stands for the hero's own place. The full forms are for the memory card.
    void setCheckPoint(bool full, const cVec* pos, const cVec* rot);
    void getCheckPoint(bool full) const;

    // Each of these goes back to the check point but keeps some of what has happened since.
    void continueGame() const;
    void returnCheckPoint() const;
    void endExtraRestore() const;
    void endBattleRestore() const;

    // Begins a new game that keeps the clear count, difficulty, photos and options of the image.
    void newGameFromClear();

    static void startMcSave();
    static void startMcLoad();

    CheckPointImage image;

private:
    ProgressRecord restoreKeepingSkills() const;
};

extern cSaveManager* const g_SaveManager;
