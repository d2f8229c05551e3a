/*
 * Runs the arena desk's battle list as a three-state machine: the list itself, the way back to the
 * room, and the jump into a ring. The position is held as list index, screen row and first listed
 * battle, tied together by `cursor == first + row`, and a move refills the rows, the copied record
 * and the status panel from it. Both ways out wait for the fade to black before the layout is
 * released. The chosen battle travels in `g_CasinoWork.battle`, written before the jump begins.
 */
#include "minigame/arena/coliseum_em_select.h"

#include "minigame/arena/arena_timing.h"

#include "core/sys.h"
#include "enemy/em_manage.h"
#include "minigame/arena/coliseum_screen.h"
#include "minigame/casino_work.h"
#include "player/heat.h"
#include "render/screen/fade.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"

namespace {

// Items of the menu layout; r is the row, 0 to 6.
enum Item : s32 {
    kGold = 2,
    kLastFrame = 9,
    kHighlight = 8,
    kHighlightGlow = 9,
    kNotClearedMark = 10,  // + r
    kClearedMark = 17,
    kNumber = 24,
    kLabel = 31,
    kOpponents = 38,
    kMinutes = 45,  // + 3r; the seconds and the separator follow
    kPrize = 66,
    kLock = 73,
    kFirstReelIcon = 80,
    kLastReelIcon = 85,
    kFirstStatus = 86,
    kMaxHealth = 87,
    kHealth = 88,
    kMaxTension = 91,
    kTension = 92,
    kLastStatus = 95,
    kStatusLocked = 96,
    kArrowUp = 97,
    kArrowDown = 98,
    kTrack = 100,
    kThumb = 102,
    kNoLimit = 104,
};

// A message of the casino room's own.
constexpr s32 kNoLimitText = 0x102b;

constexpr s32 kMaxReelIcons = kLastReelIcon - kFirstReelIcon + 1;

struct LabelLook {
    u16 gameLevel;  // 0: any other
    UvRect region;
    s32 width;
    s32 x;  // in Japanese
    s32 xElsewhere;
};

// The level 0 row has to stay last, since `labelFor` falls back on the last row for a level it
// doesn't find.
constexpr LabelLook kLabels[] = {
    {2, {0.3f, 0.36f, 0.41f, 0.46f}, 50, 174, 167},
    {3, {0.17f, 0.48f, 0.27f, 0.58f}, 47, 172, 165},
    {5, {0.3f, 0.48f, 0.41f, 0.59f}, 47, 172, 165},
    {0, {0.17f, 0.35f, 0.27f, 0.46f}, 47, 172, 165},
};

constexpr s32 kHighlightY[] = {158, 187, 215, 246, 274, 305, 332};
constexpr s32 kHighlightGlowY[] = {158, 187, 215, 245, 273, 304, 333};

constexpr COL kLitIcon = 0x80808080;
constexpr COL kDimIcon = 0x626c6c6c;
constexpr UvRect kLitIconRegion{0, 0, 0.57f, 0.56f};
constexpr UvRect kDimIconRegion{0.49f, 0.5f, 1, 1};

struct Arrival {
    u16 room;
    cVec pos;
    f32 yaw;
};

// The last row takes every other room, and goes to 0x4f.
constexpr Arrival kArrivals[] = {
    {0x40, {0.3f, 1.0f, 3.8f}, -3.1415927f}, {0x41, {0.0f, 1.0f, 3.5f}, 3.1415927f},
    {0x42, {0.0f, 1.0f, 3.5f}, 3.1415927f},  {0x4e, {-3.0f, 0.0f, 8.4f}, -3.1415927f},
    {0x4f, {3.6f, 0.0f, 0.6f}, -1.5882496f},
};

const Arrival& arrivalFor(const ColiseumRecord& record) {
    const auto found = std::ranges::find(kArrivals, record.room, &Arrival::room);
    return found != std::end(kArrivals) ? *found : kArrivals[std::size(kArrivals) - 1];
}

constexpr Flags<Key> kUp = Key::Up | Key::RightStickUp | Key::LeftStickUp;
constexpr Flags<Key> kDown = Key::Down | Key::RightStickDown | Key::LeftStickDown;

const LabelLook& labelFor(u16 gameLevel) {
    for (const LabelLook& look : kLabels) {
        if (look.gameLevel == gameLevel) {
            return look;
        }
    }
    return kLabels[std::size(kLabels) - 1];
}

void paint(CustomIDWork& item, COL color, const UvRect& region) {
    if (item.work) {
        item.work->color = color;
    }
    item.SetUV(region.left, region.top, region.right, region.bottom);
}

// Clamps the index, so one past either end still reads a real record: 51 gives the entry at 50.
const ColiseumRecord& battleAt(s32 index) {
    return ColiseumBattleTable()[static_cast<std::size_t>(std::clamp(index, 0, kColiseumBattleCount - 1))];
}

}  // namespace

// With the debug flag every battle is open. Until the game has been cleared, only battles up to 40
// can open, and each needs its `unlockStage` cleared: battle 7 needs stage 2. Afterwards all are
// open but number 51, which waits for the `ArenaAllCleared` flag.
bool ColiseumEmSelect::isAvailable(const ColiseumRecord& battle) {
    constexpr u16 kExtraBattle = 51;
    constexpr u16 kFirstAfterClear = 41;
    if (Sys.debug.has(DebugFlag::MiniGameDebug)) {
        return true;
    }
    if (CoreSave.getClearNum() != 0) {
        return battle.number != kExtraBattle || CoreSave.ckGameFlag(ProgressFlag::ArenaAllCleared);
    }
    return battle.number < kFirstAfterClear && CoreSave.ckClearStage(battle.unlockStage);
}

void ColiseumEmSelect::Initialize() {
    flags.reset();
    cursor = g_CasinoWork.menuCursor;
    first = g_CasinoWork.menuTop;
    // The saved position is taken only if the cursor is in the table and inside the seven-row
    // window: 9 with top 5 gives row 4, while 9 with top 2 is seven rows down and sends both back
    // to 0.
    if (cursor < 0 || cursor >= kColiseumBattleCount || first < 0 || first > cursor || cursor - first >= kRows) {
        cursor = first = 0;
    }
    row = static_cast<s16>(cursor - first);
    record = battleAt(cursor);

    file.load(kColiseumLayoutName, eIdData::Arena);
    menu.build(eIdData::Arena, 0);
    menu[kGold].SetNumber(CoreSave.getGold());
    menu.showRange(0, kLastFrame, true);
    if (Sys.debug.has(DebugFlag::MiniGameDebug)) {
        CoreSave.setGameFlag(ProgressFlag::ArenaAllCleared);  // for good
    }
    // With 50 listed the cursor wraps at index 49, so battle 51 can't be reached. This has to be
    // set before the thumb is sized and placed, as both divide by it.
    count = CoreSave.ckGameFlag(ProgressFlag::ArenaAllCleared) ? kColiseumBattleCount : kColiseumBattleCount - 1;
    fillRows();
    showStatus();

    f32 track = 0;
    menu[kTrack].GetSizeY(&track);
    // The thumb covers the share of the list on screen: 7 of 50 gives 0.14 of the track.
    menu[kThumb].SetSizeY(base::toInt(track * std::min(1.0f, static_cast<f32>(kRows) / static_cast<f32>(count))));
    menu[kArrowUp].SetMoveOffsetPosYSin(-3, 16);
    menu[kArrowDown].SetMoveOffsetPosYSin(3, 16);
    menu[kHighlight].SetMoveOffsetPosXSin(3, 16);
    menu[kHighlightGlow].SetColorAnimSin(0x80808080, 0x80c0c0c0, 4);
    placeHighlight();
    placeThumb();
    state = State::Menu;
    subState = 0;
}

void ColiseumEmSelect::Main() {
    using Handler = void (ColiseumEmSelect::*)();
    static constexpr Handler kStates[] = {&ColiseumEmSelect::menuState, &ColiseumEmSelect::cancelState,
                                          &ColiseumEmSelect::startState};
    (this->*kStates[base::toNumber(state)])();
    // Tested after the handler, because `cancelState` and `startState` can release the layout in
    // this same frame, and the panel must not be moved or drawn after that.
    if (file) {
        menu.move();
        menu.draw();
    }
}

// ---- Fades

void ColiseumEmSelect::startFade(bool toBlack) {
    startArenaFade(toBlack);
    flags.set(Flag::OwnFade);
}

bool ColiseumEmSelect::fadeDone() const {
    return arenaFadeDone();
}

// Kills the fade only if `startFade` began it here, so a fade started elsewhere is left alone and
// a second call does nothing.
void ColiseumEmSelect::endOwnFade() {
    if (flags.has(Flag::OwnFade)) {
        Fade.kill();
        flags.clear(Flag::OwnFade);
    }
}

// ---- State 0: the list

void ColiseumEmSelect::menuState() {
    switch (subState) {
        case 0:
            startFade(false);
            subState = 1;
            break;
        case 1:
            if (fadeDone()) {
                endOwnFade();
                subState = 2;
            }
            break;
        case 2: {
            const Flags<Key> repeat = Sys.pad.key.keysRepeatB;
            const Flags<Key> pressed = Sys.pad.key.keysPressed;
            // Moving wins over cancel, and cancel over decide, when they fall in the same frame;
            // up wins over down. Decide on a locked battle does nothing and makes no sound.
            if (repeat.has(kUp) || repeat.has(kDown)) {
                moveCursor(repeat.has(kUp));
            } else if (pressed.has(Key::Cancel)) {
                startFade(true);
                Snd.SeCall(eSeBlk::Core, CoreSe::Cancel);
                subState = 3;
            } else if (pressed.has(Key::Decide) && isAvailable(record)) {
                CoreSave.SetFightingRingEmListNo(cursor);
                g_EmManage.appearStage = static_cast<u8>(record.arenaLevel);
                menu[kHighlight].ResetMoveOffsetPos();
                menu[kHighlightGlow].ResetColorAnim();
                startFade(true);
                Snd.SeCall(eSeBlk::Core, CoreSe::Decide);
                subState = 4;
            }
            break;
        }
        case 3:
        case 4:
            if (fadeDone()) {
                state = subState == 3 ? State::Cancel : State::Start;
                subState = 0;
            }
            break;
        default: break;
    }
}

// Inside the window only `row` moves with the cursor; at its edge `row` stays and the list
// scrolls. With 50 listed, up from index 0 gives cursor 49, row 6 and first 43, and down from 49
// sets all three to 0. The wrap relies on `count` being at least `kRows`.
void ColiseumEmSelect::moveCursor(bool up) {
    const s16 last = static_cast<s16>(count - 1);
    if (up) {
        if (--cursor < 0) {
            cursor = last;
            row = kRows - 1;
            first = static_cast<s16>(count - kRows);
        } else if (row > 0) {
            --row;
        } else {
            first = cursor;
        }
    } else {
        if (++cursor > last) {
            cursor = row = first = 0;
        } else if (row < kRows - 1) {
            ++row;
        } else {
            first = static_cast<s16>(cursor - (kRows - 1));
        }
    }
    fillRows();
    record = battleAt(cursor);
    showStatus();
    placeHighlight();
    placeThumb();
    Snd.SeCall(eSeBlk::Core, CoreSe::Cursor);
}

// ---- The rows and the panel

void ColiseumEmSelect::fillRows() {
    for (s32 r = 0; r < kRows; ++r) {
        fillRow(r, battleAt(first + r));
    }
}

// A locked battle shows its number and the lock alone. Items of a kind lie side by side, so adding
// `r` to the first one picks the row's.
void ColiseumEmSelect::fillRow(s32 r, const ColiseumRecord& battle) {
    const bool open = isAvailable(battle);
    const bool cleared = CoreSave.GetFightingRingClearFlag(battle.number);
    const bool timed = battle.timeLimit != 0;

    menu[kNumber + r].SetNumber(battle.number);
    menu.show(kNumber + r, true);
    menu.show(kNotClearedMark + r, open && !cleared);
    menu.show(kClearedMark + r, open && cleared);

    const LabelLook& look = labelFor(battle.gameLevel);
    CustomIDWork& label = menu[kLabel + r];
    label.SetUV(look.region.left, look.region.top, look.region.right, look.region.bottom);
    label.SetSizeX(look.width);
    label.SetLocalPosX(Sys.language == Language::Japanese ? look.x : look.xElsewhere);
    menu.show(kLabel + r, open);

    CustomIDWork& opponents = menu[kOpponents + r];
    opponents.SetNumber(battle.toDefeat);
    opponents.SetOffsetPosX(battle.toDefeat < 10 ? -17 : battle.toDefeat < 100 ? -10 : 0);
    menu.show(kOpponents + r, open);

    // Row 2 has its three items at 51 to 53, and row 6 ends at 65, right before the prizes. A
    // limit of 165 seconds is split into 2 and 45.
    const s32 time = kMinutes + 3 * r;
    menu[time].SetNumber(battle.timeLimit / 60);
    menu[time + 1].SetNumber(battle.timeLimit % 60);
    menu.showRange(time, time + 2, open && timed);
    menu[kNoLimit + r].SetMessNo(kNoLimitText);
    menu.show(kNoLimit + r, open && !timed);

    menu[kPrize + r].SetNumber(cleared ? 0 : battle.prize);
    menu.show(kPrize + r, open);
    menu.show(kLock + r, !open);
}

void ColiseumEmSelect::showStatus() {
    if (!isAvailable(record)) {
        menu.showRange(kFirstReelIcon, kLastStatus, false);
        menu.show(kStatusLocked, true);
        return;
    }
    const s32 maxHealth =
        record.vitalLevel == ColiseumRecord::kKeep ? CoreSave.getVitalMax() : record.vitalLevel * 20 + 100;
    // The panel reads `health` as a percentage, capped at 100: battle 5 has 30, so with a maximum
    // of 200 it lists 60.
    const f32 healthShare = static_cast<f32>(std::min<s16>(record.health, 100)) / 100.0f;
    const f32 maxTension = record.tensionLevel == ColiseumRecord::kKeep
                               ? g_HeatSys.heatGageMax
                               : static_cast<f32>(record.tensionLevel * 30 + 120);
    menu[kMaxHealth].SetNumber(maxHealth);
    menu[kHealth].SetNumber(base::toInt(static_cast<f32>(maxHealth) * healthShare));
    menu[kMaxTension].SetNumber(base::toInt(maxTension));
    menu[kTension].SetNumber(base::toInt(maxTension * std::min(record.tension, 100.0f) / 100.0f));
    menu.showRange(kFirstStatus, kTension, true);

    // There are only six icons, whatever the level.
    const s32 reel = record.reelLevel == ColiseumRecord::kKeep ? CoreSave.getReelItem() : record.reelLevel;
    const s32 icons = std::clamp(reel, 0, kMaxReelIcons);
    for (s32 icon = 0; icon < kMaxReelIcons; ++icon) {
        CustomIDWork& item = menu[kFirstReelIcon + icon];
        // The reel level decides how many icons are shown, and `kyrItems` how many of them,
        // counted from the first, are lit. Battle 6 has 2 and 2: two icons, both lit.
        const bool lit = icon < record.kyrItems;
        paint(item, lit ? kLitIcon : kDimIcon, lit ? kLitIconRegion : kDimIconRegion);
        menu.show(kFirstReelIcon + icon, icon < icons);
    }
    menu.showRange(kTension + 1, kStatusLocked, true);
}

void ColiseumEmSelect::placeHighlight() {
    menu[kHighlight].SetLocalPosY(kHighlightY[row]);
    menu[kHighlightGlow].SetLocalPosY(kHighlightGlowY[row]);
}

// Follows the top row, not the cursor. At the end of a 50-battle list `first` is 43, so the thumb
// starts at 0.86 of the track and, being 0.14 long, ends with it.
void ColiseumEmSelect::placeThumb() {
    f32 track = 0;
    menu[kTrack].GetSizeY(&track);
    menu[kThumb].SetOffsetPosY(base::toInt(track / static_cast<f32>(count) * static_cast<f32>(first)));
}

void ColiseumEmSelect::releaseLayout() {
    menu.release();
    file.release(true);
}

// ---- State 1: back to the room

void ColiseumEmSelect::cancelState() {
    // Waits for the black that `menuState` began. The layout goes while the screen is still
    // covered; then that fade is killed and a new one brings the room back.
    if (subState == 0 && fadeDone()) {
        releaseLayout();
        endOwnFade();
        startFade(false);
        subState = 1;
    } else if (subState == 1 && fadeDone()) {
        g_CasinoWork.menuCursor = g_CasinoWork.menuTop = 0;
        flags.set(Flag::Finished);
        endOwnFade();
        subState = 2;  // done for good, however often it is called
    }
}

// ---- State 2: into the arena

void ColiseumEmSelect::startState() {
    if (subState != 0 || !fadeDone()) {
        return;
    }
    // Kept so that the next `Initialize` opens the list at the same battle; the cancel path resets
    // both to 0.
    g_CasinoWork.menuCursor = cursor;
    g_CasinoWork.menuTop = first;
    releaseLayout();
    g_Sce->endSoftEvent();
    // Has to be copied before the jump, since the arena room takes its battle from here.
    // `endOwnFade` isn't called on this path, so the black is still up when the jump begins.
    g_CasinoWork.battle = record;
    const Arrival* arrival = &arrivalFor(record);
    cScenario::beginRoomJump(arrival->room, arrival->pos, arrival->yaw, 0, JumpFlag::StayCovered, true);
    subState = 1;  // once: the layout is gone and the soft event ended
}

// Goes through `arrivalFor`, so a room without an arrival of its own comes out as 0x4f, the same
// ring the jump goes to.
u16 ColiseumRingOf(const ColiseumRecord& record) {
    return arrivalFor(record).room;
}
