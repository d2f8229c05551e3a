/*
 * Runs the jukebox as one blocking call inside a scenario: it fades the game out, loops over the
 * screen one frame at a time until the player leaves, then fades the game back in. Each frame a
 * state handler reads the pad, moves the cursor or changes the album, and the whole layout is then
 * set from that state. Choosing a track does not start it at once; it sets a short delay, and the
 * running state starts the music when the delay is over and starts it again whenever it is no
 * longer playing.
 */
#include "minigame/jukebox/jukebox.h"

#include <span>

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "core/system/display.h"
#include "player/pl00.h"
#include "render/screen/fade.h"
#include "scenario/scenario.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"

namespace {

constexpr char kLayoutName[] = "idJukebox";
constexpr eIdNo kScreenSet = 0;
constexpr eIdNo kTextSet = 1;
constexpr s32 kTitleBase = 0x2000;  // + the request number: the screen's own texts
constexpr s32 kColumnSize = 6;
constexpr f32 kFirstMarkY = 153;
constexpr f32 kMarkStep = 40.2f;
constexpr s32 kLeftPlayingX = 236;  // at the right end of each column's plates
constexpr s32 kRightPlayingX = 468;
constexpr s32 kStartDelay = 10;
constexpr f32 kMusicFade = 20;

// Items of the screen
enum Item : s32 {
    kTab = 0,
    kTabHighlight = 4,
    kLeftMark = 8,
    kRightMark = 9,
    kExitMark = 10,
    kPlayingMark = 14,  // beside the title of the track that plays
    // Plates, highlights and titles each take 12 consecutive elements, 16 to 27, 28 to 39 and 48
    // to 59, indexed like the tracks of an album.
    kPlate = 16,
    kHighlight = 28,
    kTitle = 48,
};

// The order is the order on the screen, first the left column and then the right. An album can
// have at most 12 tracks, since there are no plates for more.
constexpr u8 kAlbum0[] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x1a, 0x34, 0x35};
constexpr u8 kAlbum1[] = {0x00, 0x0a, 0x1d, 0x21, 0x2f, 0x20, 0x23, 0x24, 0x25, 0x27, 0x2a, 0x2b};
constexpr u8 kAlbum2[] = {0x0b, 0x0c, 0x0e, 0x0f, 0x10, 0x14, 0x16, 0x1b, 0x26, 0x30, 0x01, 0x2e};
constexpr u8 kAlbum3[] = {0x13, 0x1e, 0x0d, 0x15, 0x11, 0x17, 0x12, 0x2c, 0x18, 0x19, 0x36, 0x37};
constexpr std::array<std::span<const u8>, JukeBox::kAlbumCount> kAlbums{kAlbum0, kAlbum1, kAlbum2, kAlbum3};

constexpr GameFlag2 kAlbumBits[] = {GameFlag2::Album0, GameFlag2::Album1, GameFlag2::Album2, GameFlag2::Album3};

constexpr Flags<StopFlag> kStopWhileOpen = Flags<StopFlag>::fromWord(0xf00c0000);
constexpr Flags<HideFlag> kHideWhileOpen = Flags<HideFlag>::fromWord(0xfe200000);

constexpr Flags<Key> kUp = Key::Up | Key::RightStickUp | Key::LeftStickUp;
constexpr Flags<Key> kDown = Key::Down | Key::RightStickDown | Key::LeftStickDown;
constexpr Flags<Key> kSideways =
    Key::Left | Key::Right | Key::RightStickLeft | Key::RightStickRight | Key::LeftStickLeft | Key::LeftStickRight;

void fade(u32 from, u32 to, u32 frames) {
    Fade.start(0, kFadeAndHold, FadeBlend::Mix, from, to, frames);
}

void beep(s16 sound) {
    Snd.SeCall(eSeBlk::Core, sound);
}

}  // namespace

s32 JukeBox::trackCount() const {
    return static_cast<s32>(kAlbums[static_cast<std::size_t>(album)].size());
}

s32 JukeBox::trackAt(s32 index) const {
    return kAlbums[static_cast<std::size_t>(album)][static_cast<std::size_t>(index)];
}

void JukeBox::Execute() {
    constexpr u32 kFadeFrames = 15;
    // Kept so that the background can be put back at the end.
    const u32 background = Sys.bgColor;
    Sys.objFlags.set(StopFlag::Lights);
    Set_bg_mode(BgMode::Clear, 0, 0, 0);
    fade(kFadeClear, kFadeBlack, kFadeFrames);
    cScenario::sleep(kFadeFrames);

    if (pl00* hero = Getplayer()) {
        hero->reset();
    }
    // Set only after the fade has reached black, so the player does not see the scene vanish.
    Sys.objFlags2.set(kHideWhileOpen);
    Sys.objFlags.set(kStopWhileOpen);

    // When the layout cannot be opened the loop is skipped, but everything below still runs, so
    // the game comes back from black with its flags restored.
    if (open()) {
        while (!exit) {
            step();
            cScenario::sleep(1);
        }
    }

    close();
    Snd.BattleBgmAllResume(kMusicFade);
    Sys.objFlags2.clear(kHideWhileOpen);
    fade(kFadeBlack, kFadeClear, kFadeFrames);
    cScenario::sleep(kFadeFrames);
    Fade.kill();
    Sys.bgColor = background;
    Set_bg_mode(BgMode::Clear, background & 0xff, background >> 8 & 0xff, background >> 16 & 0xff);
    // The room lights' bit too, which would otherwise stay set.
    Sys.objFlags.clear(kStopWhileOpen | StopFlag::Lights);
}

bool JukeBox::open() {
    if (!file.load(kLayoutName, eIdData::Jukebox)) {
        return false;
    }
    const bool built = screen.build(eIdData::Jukebox, kScreenSet);
    if (!built || !screen.layout.setPackedMessData(eIdData::Jukebox, kTextSet)) {
        return false;
    }
    track = kNoTrack;
    startDelay = kStartDelay;
    exit = startPending = step0 = step1 = 0;
    cursor = 0;
    for (s32 i = 0; i < kAlbumCount; ++i) {
        unlocked[static_cast<std::size_t>(i)] = Sys.gameFlags2.has(kAlbumBits[i]) ? 1 : 0;
    }
    album = 1;
    previousAlbum();
    mainState = MainState::Opening;
    return true;
}

// Also called after a failed open, so it has to cope with a screen that was only partly set up.
void JukeBox::close() {
    if (track != kNoTrack) {
        Snd.BgmEventFade(track, kMusicFade, 0, -1);
    }
    screen.release();
    file.release(true);
}

void JukeBox::step() {
    using Handler = void (JukeBox::*)();
    // Indexed by the number of the state, so the order must match MainState.
    static constexpr Handler kStates[] = {&JukeBox::opening, &JukeBox::running, &JukeBox::closing};
    (this->*kStates[base::toNumber(mainState)])();
    screen.move();
    screen.draw();
}

void JukeBox::opening() {
    constexpr u32 kFrames = 10;
    screen.layout.restartAnim();
    row = Row::Tracks;
    mainState = MainState::Running;
    fade(kFadeBlack, kFadeClear, kFrames);
    cScenario::sleep(kFrames);
}

// Ends on black, which is where the last fade in Execute begins.
void JukeBox::closing() {
    constexpr u32 kFrames = 10;
    fade(kFadeClear, kFadeBlack, kFrames);
    cScenario::sleep(kFrames);
    exit = 1;
}

void JukeBox::running() {
    row == Row::Tracks ? trackRows() : exitRow();
    // Has to come after the row handlers. From the tracks, the first press only moves to the exit
    // row and a second one closes; checked earlier, a single press would do both in the same
    // frame.
    if (Sys.pad.key.keysPressed.has(Key::Cancel)) {
        row = Row::Exit;
    }
    showAll();
    // The frame of the choice already counts down from 10 to 9, so the music starts ten frames
    // after it. From then on the value stays negative and the check below runs every frame.
    if (--startDelay >= 0) {
        return;
    }
    // Nothing is started or faded while no track has been chosen.
    if (track == kNoTrack) {
        return;
    }
    // A newly chosen track is started without asking whether it is playing; later frames ask, and
    // start it again once it has ended.
    if (startPending) {
        startPending = 0;
        Snd.BgmEventStart(track, 0, 0);
    } else if (!Snd.IsBgmReqPlay(track)) {
        Snd.BgmEventStart(track, 0, 0);
    }
}

void JukeBox::chooseTrack() {
    const s32 chosen = trackAt(cursor);
    if (chosen == track) {
        return;
    }
    // The game's own music is paused only on the first choice, as `track` does not return to
    // kNoTrack while the screen is open. Later choices fade out the previous track instead.
    if (track == kNoTrack) {
        Snd.BattleBgmAllPause(kMusicFade);
    } else {
        Snd.BgmEventFade(track, kMusicFade, 0, -1);
    }
    track = chosen;
    startPending = 1;
    startDelay = kStartDelay;
}

void JukeBox::trackRows() {
    const Flags<Key> repeat = Sys.pad.key.keysRepeatB;
    const s32 last = trackCount() - 1;
    if (Sys.pad.key.keysPressed.has(Key::Decide)) {
        chooseTrack();
        return;
    }
    // Left and right do the same, since there are just two columns. From 3 the cursor goes to 9
    // and back; in an album of 11 tracks, 5 leads to 10, the last track, because there is no 11.
    if (repeat.has(kSideways) && trackCount() > kColumnSize) {
        cursor = cursor < kColumnSize ? std::min(cursor + kColumnSize, last) : cursor - kColumnSize;
    } else if (repeat.has(kDown)) {
        // The bottom of either column leads to the exit row; in a short right column that is the
        // last track.
        if (cursor == kColumnSize - 1 || cursor == last) {
            row = Row::Exit;
        } else {
            ++cursor;
        }
    } else if (repeat.has(kUp)) {
        if (cursor == 0 || cursor == kColumnSize) {
            row = Row::Exit;
        } else {
            --cursor;
        }
    } else if (repeat.has(Key::L1)) {
        previousAlbum();
        // Albums differ in length: cursor 11 becomes 10 when the new album has 11 tracks.
        cursor = std::min(cursor, trackCount() - 1);
    } else if (repeat.has(Key::R1)) {
        nextAlbum();
        cursor = std::min(cursor, trackCount() - 1);
    } else {
        return;
    }
    beep(CoreSe::Cursor);
}

void JukeBox::exitRow() {
    const Flags<Key> repeat = Sys.pad.key.keysRepeatB;
    if (Sys.pad.key.keysPressed.has(Key::Decide | Key::Cancel)) {
        mainState = MainState::Closing;
        beep(CoreSe::Buzzer);
        return;
    }
    // The exit row joins the two ends of the left column: down goes to its top, up to its bottom.
    if (repeat.has(kDown)) {
        row = Row::Tracks;
        cursor = 0;
    } else if (repeat.has(kUp)) {
        row = Row::Tracks;
        cursor = std::min(kColumnSize - 1, trackCount() - 1);
    } else if (repeat.has(Key::L1)) {
        // The cursor need not be fitted to the new album here, because both ways back to the
        // tracks set it anew.
        previousAlbum();
    } else if (repeat.has(Key::R1)) {
        nextAlbum();
    } else {
        return;
    }
    beep(CoreSe::Cursor);
}

// Looks for the nearest unlocked album below, then wraps to the highest one above. With only 0 and
// 2 unlocked, going back from 0 gives 2. If no other album is unlocked, the current one stays,
// though the caller's cursor sound still plays.
void JukeBox::previousAlbum() {
    for (s32 below = album - 1; below >= 0; --below) {
        if (unlocked[static_cast<std::size_t>(below)]) {
            album = below;
            return;
        }
    }
    for (s32 above = kAlbumCount - 1; above > album; --above) {
        if (unlocked[static_cast<std::size_t>(above)]) {
            album = above;
            return;
        }
    }
}

void JukeBox::nextAlbum() {
    for (s32 above = album + 1; above < kAlbumCount; ++above) {
        if (unlocked[static_cast<std::size_t>(above)]) {
            album = above;
            return;
        }
    }
    for (s32 from = 0; from < album; ++from) {
        if (unlocked[static_cast<std::size_t>(from)]) {
            album = from;
            return;
        }
    }
}

// Sets the visibility of the tabs, plates, titles and marks anew every frame, so the handlers only
// have to change the state and never touch the elements.
void JukeBox::showAll() {
    const bool onTracks = row == Row::Tracks;
    for (s32 i = 0; i < kAlbumCount; ++i) {
        screen.show(kTab + i, unlocked[static_cast<std::size_t>(i)] != 0);
        screen.show(kTabHighlight + i, album == i);
    }
    const s32 count = trackCount();
    for (s32 k = 0; k < 2 * kColumnSize; ++k) {
        screen.show(kPlate + k, k < count);
        screen.show(kTitle + k, k < count);
        // Past the album's end there is no track to look up; the plate and title there are hidden.
        if (k < count) {
            screen[kTitle + k].SetMessNo(kTitleBase + trackAt(k));
        }
        screen.show(kHighlight + k, onTracks && k == cursor);
    }
    const bool right = cursor >= kColumnSize;
    screen.show(kLeftMark, onTracks && !right);
    screen.show(kRightMark, onTracks && right);
    // The row within the column sets the height: cursor 8 is row 2 of the right column, at 153 + 2
    // * 40.2 = 233.4 before conversion to a whole number.
    screen[right ? kRightMark : kLeftMark].SetLocalPosY(
        base::toInt(kFirstMarkY + kMarkStep * static_cast<f32>(cursor % kColumnSize)));
    screen.show(kExitMark, !onTracks);
    showPlaying(count);
}

// The mark stands at the playing track's plate while the shown album holds it.
void JukeBox::showPlaying(s32 count) {
    // Stays -1 when no track has been chosen or the shown album does not hold it; the mark is then
    // hidden and keeps its old position.
    s32 playing = -1;
    for (s32 k = 0; k < count; ++k) {
        if (track != kNoTrack && trackAt(k) == track) {
            playing = k;
        }
    }
    screen.show(kPlayingMark, playing >= 0);
    if (playing >= 0) {
        screen[kPlayingMark].SetLocalPosX(playing < kColumnSize ? kLeftPlayingX : kRightPlayingX);
        screen[kPlayingMark].SetLocalPosY(
            base::toInt(kFirstMarkY + kMarkStep * static_cast<f32>(playing % kColumnSize)));
    }
}
