// The game level: a rating of the player that the fighting drives up and down.
#include "core/sys.h"
#include "game/game.h"
#include "minigame/casino_work.h"
#include "scenario/progress/core_save.h"

namespace {

// The level is not stored: getGameLevel works it out by comparing the point count with these
// bounds.
struct LevelRow {
    s32 upperBound;  // the first point count of the next level
    // What setGameLevel stores, a count inside the level's own range: 2000 lies in level 2, which
    // runs from 1000 to 2999.
    s16 setPoints;
    f32 gainFactor;
    s32 above;  // where GameLevelUp and GameLevelDown lead
    s32 below;
};

// Level 4 has no points of its own, so it never occurs.
constexpr LevelRow kLevels[kGameLevelCount] = {
    {.upperBound = 1000, .setPoints = 0, .gainFactor = 1.5f, .above = 2, .below = 1},
    {.upperBound = 3000, .setPoints = 2000, .gainFactor = 1.2f, .above = 3, .below = 1},
    {.upperBound = 4000, .setPoints = 3500, .gainFactor = 1.0f, .above = 5, .below = 2},
    {.upperBound = 4000, .setPoints = 3500, .gainFactor = 0.7f, .above = 5, .below = 2},
    {.upperBound = 5000, .setPoints = 5000, .gainFactor = 0.5f, .above = 5, .below = 3},
};

constexpr s32 kTopLevel = kGameLevelCount;
// Points alone cannot lift an Easy game past this level, since they are held at 2999.
constexpr s32 kTopEasyLevel = 2;
constexpr s32 kMaxLoss = 1000;
constexpr f32 kLenience = 0.8f;
constexpr RoomId kLenientRoom = 0x801;

// Clamps the level, so the 0 that getGameLevel gives without a record reads the row of level 1.
const LevelRow& rowOf(s32 level) {
    return kLevels[std::clamp(level, 1, kTopLevel) - 1];
}

// Gains shrink as the level rises, and by a further fifth from the second continue on: 100 points
// count 150 at level 1 but 70 at level 4's factor. Losses ignore the level and are softened only
// in kLenientRoom.
f32 pointFactor(s32 points, s32 level) {
    if (points <= 0) {
        return Sys.currentRoom == kLenientRoom ? kLenience : 1;
    }
    return rowOf(level).gainFactor * (static_cast<u16>(Game.continueCount) >= 2 ? kLenience : 1);
}

}  // namespace

s32 cCoreSave::getGameLevel() const {
    if (!record) {
        return 0;
    }
    s32 level = 1;
    // Levels 3 and 4 share a bound, so 3999 points give level 3 and 4000 pass both rows and give
    // level 5.
    while (level < kTopLevel && record->gameLevelPoint >= rowOf(level).upperBound) {
        ++level;
    }
    return level;
}

f32 cCoreSave::getGameLevelRate() const {
    const s32 level = getGameLevel();
    // The bound of the row before is where this level starts: 2000 points are level 2, (2000 -
    // 1000) / (3000 - 1000) = 0.5.
    const s32 lower = level > 1 ? rowOf(level - 1).upperBound : 0;
    return static_cast<f32>(getGameLevelPoint() - lower) / static_cast<f32>(rowOf(level).upperBound - lower);
}

void cCoreSave::setGameLevel(s32 level) {
    edit().gameLevelPoint = rowOf(level).setPoints;
    // A level set outright survives two drops through points before a third one counts.
    edit().gameLevelGrace = 2;
}

void cCoreSave::GameLevelUp() {
    if (!Sys.eventFlags.has(EventFlag::GameLevelFrozen) && getGameLevel() < kTopLevel) {
        setGameLevel(rowOf(getGameLevel()).above);
    }
}

void cCoreSave::GameLevelDown() {
    if (isGameLevelFixed()) {
        return;
    }
    // Setting level 1 again would also store 0 points, but it would refill the grace.
    if (getGameLevel() == 1) {
        setGameLevelPoint(0);
    } else {
        setGameLevel(rowOf(getGameLevel()).below);
    }
}

void cCoreSave::addGameLevelPoint(s32 points) {
    if (isGameLevelFixed() || Sys.eventFlags.has(EventFlag::GameLevelFrozen) || Sys.debug.has(BootFlag::TestStart)) {
        return;
    }
    const s32 before = getGameLevel();
    // Only losses are capped, and after scaling, so one call takes away at most 1000 points.
    const s32 change =
        std::max<s32>(base::toInt<s16>(static_cast<f32>(points) * pointFactor(points, before)), -kMaxLoss);
    const s32 topLevel = record->difficulty == eDifficulty::Easy ? kTopEasyLevel : kTopLevel;
    setGameLevelPoint(std::clamp(getGameLevelPoint() + change, 0, rowOf(topLevel).upperBound - 1));

    if (getGameLevel() > before) {
        // A rise earned by points leaves exactly one absorbed drop, even if two were left before.
        record->gameLevelGrace = 1;
    } else if (getGameLevel() < before && record->gameLevelGrace > 0) {
        --record->gameLevelGrace;
        // From level 3 at 3100 points, a loss of 300 gives 2800, which is level 2. With grace
        // left, the count goes back to 3000, so level 3 holds.
        setGameLevelPoint(rowOf(rowOf(before).below).upperBound);  // the lowest count of the old level
    }
}

bool cCoreSave::isGameLevelFixed() const {
    // The null test must come first, as the rest reads the record. In arena battles the level
    // moves only while LevelChanges is set.
    return !record || record->difficulty == eDifficulty::Hard ||
           (ckArenaBattle() && !g_CasinoWork.flags.has(CasinoFlag::LevelChanges));
}

s32 cCoreSave::getGameLevelPoint() const {
    return view().gameLevelPoint;
}

void cCoreSave::setGameLevelPoint(s32 points) {
    edit().gameLevelPoint = static_cast<s16>(points);
}

bool cCoreSave::setGameDifficulty(eDifficulty difficulty) {
    if (!record || difficulty > eDifficulty::Hard) {
        return false;
    }
    record->difficulty = difficulty;
    return true;
}

eDifficulty cCoreSave::getGameDifficulty() const {
    // A loaded record may hold a value beyond Hard, which reads as Normal here.
    return record && record->difficulty <= eDifficulty::Hard ? record->difficulty : eDifficulty::Normal;
}
