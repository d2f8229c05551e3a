/*
 * Shows the choice between continuing and quitting, then acts on it. ContinueSequence is the
 * driver: its step resets the screen, then moves and draws it on each frame until the screen's
 * state reads Done, and finally reads the choice to pick the next room. The screen itself goes
 * from wiping in to choosing to confirming, and a patience timer gets it past an animation that
 * doesn't end. In an arena battle a second layout plays its own timed show beside these states and
 * waits for one of them. Extra games and special battles skip the screen and just fade out.
 */
#include "ui/cockpit/game_over.h"

#include "core/sys.h"
#include "core/system/console.h"
#include "game/game.h"
#include "minigame/casino_work.h"
#include "render/screen/fade.h"
#include "scenario/door/room_jump.h"
#include "scenario/progress/core_save.h"
#include "scenario/room_table.h"
#include "scenario/scenario.h"
#include "sound/se_numbers.h"
#include "sound/snd.h"

namespace {

using Id = GameOverId;
using Extra = ExtraGameOverId;

constexpr f32 kWipeSpeed = 0.03f;
constexpr u16 kHintDelay = 16;
constexpr COL kBright = 0x80d0d0d0;

constexpr s16 kPlayOnFrames = 150;  // for which the world runs on behind the screen
constexpr s16 kFadeFrames = 30;
constexpr s16 kSoundFadeFrames = 10;

// True from the first call that finds the timer run out.
template <typename Timer>
bool ranOut(Timer& timer) {
    // The test comes before the decrement, so a timer of 8 gives false eight times and true on the
    // ninth call. It then stays at 0 and keeps giving true.
    if (timer <= 0) {
        return true;
    }
    --timer;
    return false;
}

// showScreen calls this on each frame once its timer has run out, so whatever is added here must
// bear being repeated.
void stopWorld() {
    Sys.objFlags.set(StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects |
                     StopFlag::EventObjects | StopFlag::AllObjects);
    g_ps2.Pad_act_all_stop();
    for (s32 block = 0; block < kSeBlockCount; ++block) {
        Snd.SeStopBlk(eSeBlk{block}, kSoundFadeFrames);
    }
}

}  // namespace

void cCockGameOver::init() {
    initSystemLayout(system_set::kGameOver);
    extraLayout.initialize(eIdData::System, system_set::kExtraGameOver);
    state = State::WipeIn;
}

void cCockGameOver::roomInit() {
    state = State::WipeIn;
    continues = true;
    patience.renew();
    for (s32 id = 0; id < base::toNumber(Id::Count); ++id) {
        resetIDWork(id);
        restartWorkAnim(getIDWork(id));
    }
    restartAnim();
    // Scale and texture edge both start from 0 because wipeIn grows them together.
    element(Id::Wipe).scaleX = element(Id::Wipe).uRight = 0;
    cIDBase::move();

    extraLayout.resetIDWorks(base::toNumber(Extra::Count));
    extraLayout.restartAnim();
    // Each control is cleared and bound anew to the work of the same index, and stays hidden until
    // moveExtraShow brings it in.
    for (s32 id = 0; id < std::ssize(controls); ++id) {
        controls[id] = {};
        controls[id].Initialize(extraLayout.getIDWork(id));
        controls[id].SetDisp(false);
    }
    showStep = ShowStep::Start;
    showTimer = 0;
}

// The layout's animations are timed for the extra moves that the states make.
void cCockGameOver::move() {
    if (state == State::WipeIn) {
        wipeIn();
    } else if (state == State::Choosing) {
        choose();
    } else if (state == State::Confirming && (element(Id::Banner).finished() || patience.runsOut())) {
        // Reached when the banner has finished or the patience renewed by decide runs out,
        // whichever is first.
        state = State::Done;
        cIDBase::move();
    }
    if (CoreSave.ckArenaBattle()) {
        // The hiding comes after the state's step, so it overrides what that step did to these
        // three.
        for (const Id id : {Id::TitleGlow, Id::Wipe, Id::Banner}) {
            element(id).hide();
        }
        moveExtraShow();
    }
    std::ranges::for_each(controls, &CustomIDWork::Main);
    extraLayout.move();
    cIDBase::move();
}

void cCockGameOver::wipeIn() {
    cIDWork& wipe = element(Id::Wipe);
    wipe.scaleX += kWipeSpeed;
    // The texture edge grows in step with the scale, so the picture is uncovered instead of
    // stretched: at half scale it shows half of its texture width.
    wipe.uRight += kWipeSpeed * wipe.param->uRight;
    // At 0.03 a frame the scale is 0.99 after 33 frames and passes 1 on the 34th. A missing wipe
    // ends the state at once.
    if (wipe.scaleX < 1 && !wipe.missing() && !patience.runsOut()) {
        return;
    }
    // Takes back the overshoot, since the last step leaves the scale at about 1.02.
    wipe.scaleX = wipe.param->scaleX;
    wipe.uRight = wipe.param->uRight;
    animOn = true;
    for (const Id id : {Id::Choices, Id::TitleGlow, Id::ContinueMark}) {
        restart(id);
    }
    state = State::Choosing;
    cIDBase::move();
}

void cCockGameOver::choose() {
    const Flags<Key> pressed = Sys.pad.key.keysPressed;
    // Right counts only while continuing is selected and left only while quitting is, so the
    // cursor doesn't wrap round and its sound is heard only on a real change.
    if (continues && pressed.has(Key::Right | Key::LeftStickRight)) {
        select(false);
    } else if (!continues && pressed.has(Key::Left | Key::LeftStickLeft)) {
        select(true);
    }
    // Tested after the cursor keys, so a direction and the decide key pressed in the same frame
    // confirm the new choice.
    if (pressed.has(Key::Decide)) {
        decide();
    }
    const cIDWork& title = element(Id::TitleGlow);
    // While this holds, the layout moves a second time on each frame, on top of the call that ends
    // move.
    if (title.colorFrame >= kHintDelay && title.shown()) {
        element(Id::Hint).show();
        cIDBase::move();
    }
}

void cCockGameOver::select(bool toContinue) {
    continues = toContinue;
    replay(continues ? Id::ContinueMark : Id::QuitMark);
    element(continues ? Id::QuitMark : Id::ContinueMark).hide();
    Snd.SeCall(eSeBlk::Core, CoreSe::Cursor);
}

void cCockGameOver::decide() {
    animOn = true;
    Snd.SeCall(eSeBlk::Core, CoreSe::Decide);
    // Continuing raises two counts, one through CoreSave and one in Game; quitting raises neither.
    if (continues) {
        CoreSave.addContinueNum();
        ++Game.continueCount;
    }
    replay(continues ? Id::ContinueChosen : Id::QuitChosen);
    element(continues ? Id::ContinueMark : Id::QuitMark).hide();
    element(Id::Glow).flags.clear(IdFlag::OwnColor);
    restart(Id::Glow);
    replay(Id::Banner);
    state = State::Confirming;
    // Renewed so that time spent on the wipe doesn't shorten the wait for the banner.
    patience.renew();
    cIDBase::move();
}

void cCockGameOver::moveExtraShow() {
    // The timer is counted down before AwaitChoice is looked at, and that step then holds until
    // the player has decided. A step that sets no timer is followed by the next one on the very
    // next call.
    if (showStep == ShowStep::Over || !ranOut(showTimer) ||
        (showStep == ShowStep::AwaitChoice && state != State::Confirming)) {
        return;
    }
    switch (showStep) {
        // With 8 set on the first call, calls 2 to 9 count down and Flash comes on call 10.
        case ShowStep::Start: showTimer = 8; break;
        case ShowStep::Flash:
            control(Extra::Flash).SetColorAnimNormal(kPlainColor, 1);
            control(Extra::Flash).SetDisp(true);
            break;
        case ShowStep::Uncover:
            // The wait equals the length of the cover's scaling, so Light starts only after the
            // cover has shrunk away.
            showTimer = 20;
            control(Extra::Title).SetDisp(true);
            control(Extra::Cover).SetDisp(true);
            control(Extra::Cover).SetScaleAnimFrom(1, 0, 20);
            break;
        case ShowStep::Light:
            showTimer = 6;
            control(Extra::Flash).SetColorAnimNormal(kPlainColor, WithAlpha(kBright, 0), 15);
            control(Extra::Glow).SetDisp(true);
            control(Extra::Glow).SetColorAnimNormal(0, kPlainColor, 6);
            break;
        case ShowStep::Pulse: control(Extra::Glow).SetColorAnimSin(kPlainColor, kBright, 6); break;
        case ShowStep::Blackout:
            control(Extra::Blackout).SetDisp(true);
            control(Extra::Blackout).SetColorAnimNormal(WithAlpha(kPlainColor, 0), kPlainColor, 30);
            break;
        // AwaitChoice ends up here: it has no effect of its own and only moves on to Blackout.
        default: break;
    }
    // The order of the enumerators is the order of the show, so a new step has to be put in its
    // place in ShowStep.
    showStep = Nth(showStep, 1);
}

void cCockGameOver::trans() {
    if (Sys.eventFlags.has(EventFlag::SubScreenOpen | EventFlag::RoomJump)) {
        return;
    }
    if (CoreSave.ckArenaBattle()) {
        extraLayout.trans();
    }
    cIDBase::trans();
}

void ContinueSequence::step(cCockGameOver& screen) {
    switch (state) {
        case State::Start: return start(screen);
        case State::Screen: return showScreen(screen);
        case State::Leave: return leave(screen.continues);
        case State::EndExtraGame:
        case State::EndSpecialBattle: return endSideGame();
        case State::Ended: return;
    }
}

void ContinueSequence::start(cCockGameOver& screen) {
    screen.roomInit();
    if (g_Sce->extraGame || g_CasinoWork.flags.has(CasinoFlag::SpecialBattle)) {
        Fade.start(0, kFadeAndHold, FadeBlend::Mix, kFadeClear, kFadeBlack, kFadeFrames);
        // Equal to the length of the fade, so endSideGame acts only when the picture is black.
        timer = kFadeFrames;
        state = g_Sce->extraGame ? State::EndExtraGame : State::EndSpecialBattle;
    } else {
        timer = kPlayOnFrames;
        state = State::Screen;
    }
}

void ContinueSequence::showScreen(cCockGameOver& screen) {
    if (ranOut(timer)) {
        stopWorld();
    }
    screen.move();
    screen.trans();
    if (screen.state == cCockGameOver::State::Done) {
        // Goes from black to black in one frame, which keeps the picture covered while the room is
        // changed.
        Fade.start(0, kFadeAndHold, FadeBlend::Mix, kFadeBlack, kFadeBlack, 1);
        state = State::Leave;
    }
}

void ContinueSequence::leave(bool continues) {
    Game.setState(cGame::State::RoomRelease);
    const cRoomJump jump;
    if (continues) {
        // Continuing sets no destination here, so the one already in Sys stands.
        Sys.gameFlags.set(GameFlag::Continuing);
    } else if (CoreSave.ckArenaBattle()) {
        // Position and angle are saved and put back around setNextPos, so that quitting an arena
        // battle changes the room but keeps both.
        const cVec position = Sys.nextPos;
        const f32 angle = Sys.nextAngle;
        jump.setNextPos(kCasinoRoom, 0);
        Sys.nextPos = position;
        Sys.nextAngle = angle;
    } else {
        jump.setNextPos(kStartRoom, 0);
    }
    Sys.debug.start.set(StartFlag::SkipMap);
    Sys.gameFlags.clear(GameFlag::GameOver);
    // Makes the next game over begin with start, and so with a fresh roomInit.
    state = State::Start;
}

void ContinueSequence::endSideGame() {
    if (!ranOut(timer)) {
        return;
    }
    stopWorld();
    Sys.gameFlags.clear(GameFlag::GameOver);
    // Must be read before state is overwritten, as it decides which ending is called.
    const bool extraGame = state == State::EndExtraGame;
    state = State::Ended;
    extraGame ? g_Sce->endExtraGame() : g_Sce->endKurohukuBattle();
}
