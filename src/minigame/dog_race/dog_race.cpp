/*
 * Runs a visit as a scenario task: `begin` starts `visit`, which calls `setUp`, then `frame` once
 * a tick until `EndOfVisit` is set, then `release`. `frame` picks a handler by `state`; the
 * handler walks through its own `subState` cases, and `enter` moves on to the next state. Gold
 * leaves the record while the stake is chosen and comes back only through a cancel or a win.
 * `lane` and `order` carry the choice and the finish from one state to the next, while the gates
 * swing on bits of `flag` whatever the state.
 */
#include "minigame/dog_race/dog_race.h"

#include <algorithm>
#include <cmath>

#include "core/objects/scroll_layer.h"
#include "core/sys.h"
#include "minigame/arena/arena_timing.h"
#include "minigame/cards/card_table.h"
#include "object/model/model_format.h"
#include "object/placed/obj_scroll.h"
#include "render/camera/camera.h"
#include "render/scroll_array.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "scenario/trigger/trigger_manager.h"
#include "sound/snd.h"
#include "ui/cockpit/cockpit.h"

using namespace dog_race;

namespace {

constexpr u32 kRaceLayer = 1;
// Lane 0 owns the pair numbered 5 and lane 4 the pair numbered 1. Within a pair the right half
// comes first, so a lane's halves sit at 2 * lane and 2 * lane + 1, which `moveGates` relies on.
constexpr std::array<const char*, 10> kGateNames{"_5door_r", "_5door_l", "_4door_r", "_4door_l", "_3door_r",
                                                 "_3door_l", "_2door_r", "_2door_l", "_1door_r", "_1door_l"};
constexpr std::array<const char*, kLanes> kMarkerNames{"poly1", "poly2", "poly3", "poly4", "poly5"};

// The three masks belong together: the first two joined give 0xfe200000, so the clear at the end
// of a visit covers every bit the visit sets. Clearing the second from the first leaves 0xc2200000
// set during the race.
constexpr Flags<HideFlag> kPictureHides = Flags<HideFlag>::fromWord(0xde200000);
constexpr Flags<HideFlag> kRaceShows = Flags<HideFlag>::fromWord(0x3c000000);
constexpr Flags<HideFlag> kVisitHides = Flags<HideFlag>::fromWord(0xfe200000);
// The race later clears only `NoTravel`, so `Racing` stays set from the preview on.
constexpr Flags<RunFlag> kPreviewFlags = RunFlag::Racing | RunFlag::NoTravel;

constexpr Flags<Key> kUp = Key::Up | Key::RightStickUp | Key::LeftStickUp;
constexpr Flags<Key> kDown = Key::Down | Key::RightStickDown | Key::LeftStickDown;
constexpr Flags<Key> kShoulders = Key::L1 | Key::L2 | Key::R1 | Key::R2;
constexpr s32 kDebugGold = 1000;

constexpr eScePriority kPromptPriority = 4;
constexpr f32 kMusicPause = 20;
constexpr f32 kMusicFade = 15;

constexpr s16 kSeConfirm = 350;
constexpr s16 kSeCursor = 351;
constexpr s16 kSeCancel = 353;
constexpr s16 kSeWin = 53;
constexpr s16 kSeLose = 56;
// Of the room's block.
constexpr s16 kSeGateOpen = 0;
constexpr s16 kSeCrowd = 1;
constexpr s16 kSeGates = 2;
constexpr s16 kSeSprint = 3;

constexpr eBgmReqNo kRaceMusic = 35;
constexpr eBgmReqNo kLoseMusic = 36;
constexpr eBgmReqNo kWinMusic = 37;

constexpr s32 kGoalWait = 30;
constexpr s32 kAfterGoalWait = 60;
constexpr s32 kResultWait = 60;

// A tenth of pi a frame, so the quarter turn to `kGateOpen` takes about five frames.
constexpr f32 kGateStep = 0.31415927f;
constexpr f32 kGateOpen = 1.5707964f;

// The race camera: the look-at follows the leader, first with the eye a fixed way ahead, then on its own.
constexpr f32 kCameraFollowUntil = -35;
constexpr f32 kCameraShare = 0.1f;
// Negative z is towards the finish, so the eye stands ahead of the look-at and sees the dogs from
// the front.
constexpr f32 kEyeLead = -3.8f;
constexpr f32 kLateLookAhead = -1.5f;
constexpr f32 kLateEyeShare = 0.001f;

// The marker over the backed dog: the point above it, by lane, and where it is no longer shown.
constexpr std::array<f32, kLanes> kMarkerHeight{0.6f, 0.5f, 0.4f, 0.4f, 0.4f};
constexpr f32 kMarkerAhead = 0.2f;
constexpr f32 kMarkerUntil = -55.55f;

void se(s16 number) {
    Snd.SeCall(eSeBlk::Core, number);
}

bool pressed(Flags<Key> keys) {
    return Sys.pad.key.keysPressed.has(keys);
}

bool repeated(Flags<Key> keys) {
    return Sys.pad.key.keysRepeatB.has(keys);
}

// An id of 0 means that nothing was started. Zeroing it after the stop makes a second call do
// nothing.
void stop(eSndId& sound) {
    if (sound != 0) {
        Snd.SeStop(sound);
        sound = 0;
    }
}

void begin(void* race);
void visit(void* race);

}  // namespace

// Indexed by `state`, so the order must match the `State` enum.
const std::array<DogRace::Handler, DogRace::StateCount> DogRace::kHandlers{&DogRace::selectAndBet, &DogRace::race,
                                                                           &DogRace::result, &DogRace::end};

DogRace::DogRace() = default;

// Looks the scenery up once for the room. A piece may be absent later, so each user tests its
// reference before touching it.
void DogRace::Initialize() {
    displayScrollLayer(kRaceLayer, false);
    for (s32 lane = 0; lane < kLanes; ++lane) {
        markers[static_cast<std::size_t>(lane)] = scrArray.SearchScroll(PackName(kMarkerNames[lane]));
    }
    for (std::size_t gate = 0; gate < gates.size(); ++gate) {
        gates[gate] = scrArray.SearchScroll(PackName(kGateNames[gate]));
    }
}

// The prompt, and then the task, keep a bare pointer to this object, so it has to stay in place
// until the visit is over.
void DogRace::SetActBtn() {
    g_ActBtn.set(kPromptPriority, eActType::DogRace, eActBtnType::Circle, &begin, this);
}

namespace {

void begin(void* arg) {
    auto& game = *static_cast<DogRace*>(arg);
    // The trigger is off from here until `visit` turns it on again as one of its last steps, so it
    // stays off throughout a visit.
    g_SceAt.SetDisable(game.trigger);
    g_Sce->taskExec(&visit, &game, cScenario::kAnySlot);
}

void visit(void* arg) {
    auto& game = *static_cast<DogRace*>(arg);
    g_Sce->startSoftEvent(eSoftEventType::Freeze);
    // The choice of dog and stake reads the pad, so its stop is lifted once the freeze has been
    // started.
    Sys.objFlags.clear(StopFlag::Pad);
    startArenaFade(true);
    while (!arenaFadeDone()) {
        // Gives the frame back; without it the loop would spin with no chance for the fade to
        // advance.
        cScenario::sleep(1);
    }
    // Runs only after the fade has ended, so the layer, the dogs and the camera change behind it.
    game.setUp();
    Sys.objFlags2.set(kPictureHides);
    // `end` sets the bit inside `frame`, so the loop leaves after one more sleep.
    while (!(game.flag & DogRace::EndOfVisit)) {
        game.frame();
        cScenario::sleep(1);
    }
    Sys.objFlags2.clear(kVisitHides);
    // `End` is entered only once a fade started by a handler is done, so the release is covered as
    // the set-up was.
    game.release();
    startArenaFade(false);
    while (!arenaFadeDone()) {
        cScenario::sleep(1);
    }
    // Pairs with the pause made when a stake is confirmed; a visit cancelled before that arrives
    // here without one.
    Snd.BattleBgmAllResume(kMusicPause);
    Fade.kill();
    g_SceAt.SetEnable(game.trigger);
    g_Sce->endSoftEvent();
}

}  // namespace

// ---- Set-up and release

void DogRace::setUp() {
    displayScrollLayer(kRaceLayer, true);
    // Clears the gate bits, the sprint mark and the end mark of the last visit together.
    // `winnings` and `countSteps` need no reset, as the result state sets both before it reads
    // them.
    flag = 0;
    state = subState = 0;
    timerA = timerB = 0;
    lane = 0;
    bet = 0;
    // Four steps of 500 once the game or stage 5 has been cleared, two before.
    maxBet = CoreSave.getClearNum() != 0 || CoreSave.ckClearStage(5) ? kClearedMaxBet : kMaxBet;
    order = {};
    for (s32 each = 0; each < kLanes; ++each) {
        runners[static_cast<std::size_t>(each)].Set(static_cast<u8>(each), drawDogProfile(static_cast<u8>(each)));
    }
    // Takes the whole field, so all five profiles have to be drawn first.
    priceRunners(runners);
    closeGates(false);

    file.load("iddograce", kLayoutSlot);
    betScreen.open();
    startScreen.open();
    resultScreen.open();
    camera = card_table::setCamera(kPreviewCamera.eye, kPreviewCamera.lookAt);

    betScreen.maximum(maxBet);
    betScreen.bet(0);
    betScreen.gold(CoreSave.getGold());
    betScreen.view(DogRaceBetScreen::Selection);
    for (s32 each = 0; each < kLanes; ++each) {
        const DogRunner& runner = runners[static_cast<std::size_t>(each)];
        betScreen.name(each, runner.profile.nameMessage);
        betScreen.odds(each, runner.odds);
    }
    betScreen.cursor(lane);
}

void DogRace::release() {
    for (DogRunner& runner : runners) {
        if (cOm71* dog = runner.runner()) {
            // Done before the runner is emptied, because afterwards the dog can no longer be
            // reached from here.
            dog->mode = static_cast<u8>(cOm71::Mode::Removal);
        }
        runner = {};
    }
    // The places point into `runners`, so they are dropped with the dogs.
    order = {};
    // The screens go before the package file, the reverse of the order in `setUp`.
    resultScreen.release();
    startScreen.release();
    betScreen.release();
    file.release(true);
    card_table::clearCamera();
    // `eye` and `followLeader` test for null, so they do without a camera from here on.
    camera = nullptr;
}

// ---- The frame

void DogRace::enter(s32 next) {
    state = next;
    // The new handler begins at its case 0 on the next frame. `timerB` is left alone; each wait
    // sets it beforehand.
    subState = 0;
    timerA = 0;
}

void DogRace::frame() {
    if (state >= 0 && state < StateCount) {
        (this->*kHandlers[static_cast<std::size_t>(state)])();
    }
    // Comes after the handler, so gates told to open make their first step in the same frame.
    moveGates();
}

bool DogRace::fadeDone() const {
    return arenaFadeDone();
}

const cVec* DogRace::eye() const {
    // The camera's position serves as the place of the race sounds; null when there is no camera.
    return camera ? &camera->position : nullptr;
}

// ---- State 0: choosing a dog and a stake

void DogRace::preview(bool onlyBacked) {
    // With false, all the dogs are stood on the one preview point and only the chosen one is
    // shown, so `showDog` merely switches visibility afterwards. With true, the others are hidden
    // where they are and only the backed dog is moved.
    for (DogRunner& runner : runners) {
        cOm71* dog = runner.runner();
        if (!dog) {
            continue;
        }
        const bool backed = runner.lane == lane;
        if (onlyBacked && !backed) {
            dog->objFlag.set(ObjFlag::Hidden);
            continue;
        }
        dog->pos->setXYZ(kPreviewPoint);
        dog->rot.y = kPreviewTurn;
        dog->runFlags.set(kPreviewFlags);
        dog->objFlag.set(ObjFlag::Hidden, !backed);
    }
}

void DogRace::showDog() {
    for (DogRunner& runner : runners) {
        if (cOm71* dog = runner.runner()) {
            dog->objFlag.set(ObjFlag::Hidden, runner.lane != lane);
        }
    }
    betScreen.cursor(lane);
}

void DogRace::betChanged() {
    betScreen.bet(bet);
    betScreen.gold(CoreSave.getGold());
}

void DogRace::selectAndBet() {
    // Cases: 0 prepares the dogs, 1 waits for the fade in, 2 chooses the dog, 3 fades out to
    // leave, 4 sets the stake, 5 fades out to the race.
    switch (subState) {
        case 0:
            for (DogRunner& runner : runners) {
                if (cOm71* dog = runner.runner()) {
                    dog->SetMotionWait();
                }
            }
            preview(false);
            startArenaFade(false);
            subState = 1;
            break;
        case 1:
            if (fadeDone()) {
                subState = 2;
            }
            break;
        case 2:
            if (card_table::debugOn() && repeated(kShoulders)) {
                CoreSave.addGold(kDebugGold, false);
                betScreen.gold(CoreSave.getGold());
            }
            if (repeated(kUp)) {
                // Adding one less than the lane count keeps the remainder from going negative:
                // from lane 0, (0 + 4) % 5 gives lane 4.
                lane = (lane + kLanes - 1) % kLanes;
                showDog();
                se(kSeCursor);
            } else if (repeated(kDown)) {
                lane = (lane + 1) % kLanes;
                showDog();
                se(kSeCursor);
            } else if (pressed(Key::Decide)) {
                betScreen.view(DogRaceBetScreen::Betting);
                se(kSeConfirm);
                subState = 4;
            } else if (pressed(Key::Cancel)) {
                startArenaFade(true);
                se(kSeCancel);
                subState = 3;
            }
            break;
        case 3:
            // Reached only from the dog choice, where the bet is 0, so leaving has no stake to
            // give back.
            if (fadeDone()) {
                enter(End);
            }
            break;
        case 4:
            if (repeated(kUp)) {
                // Gold is taken at each step, so gold and bet together stay constant while
                // choosing. With 1200 gold, two presses leave 200 and a bet of 1000; a refused
                // press makes no sound.
                if (bet < maxBet && CoreSave.getGold() >= kStake) {
                    CoreSave.subGold(kStake);
                    bet += kStake;
                    se(kSeCursor);
                    betChanged();
                }
            } else if (repeated(kDown)) {
                if (bet > 0) {
                    CoreSave.addGold(kStake, false);
                    bet -= kStake;
                    se(kSeCursor);
                    betChanged();
                }
            } else if (pressed(Key::Decide)) {
                // A race needs a stake; with 0 the cancel sound plays and the view stays. Once
                // confirmed, the stake is not refunded.
                if (bet > 0) {
                    Snd.BattleBgmAllPause(kMusicPause);
                    se(kSeConfirm);
                    startArenaFade(true);
                    subState = 5;
                } else {
                    se(kSeCancel);
                }
            } else if (pressed(Key::Cancel)) {
                CoreSave.addGold(bet, false);
                bet = 0;
                se(kSeCancel);
                // The stake's arrows belong to the betting view: the selection view, shown last, hides them.
                betChanged();
                betScreen.view(DogRaceBetScreen::Selection);
                subState = 2;
            }
            break;
        case 5:
            if (fadeDone()) {
                enter(Race);
            }
            break;
        default: break;
    }
    // `enter` may have changed the state above; then the bet screen is left undrawn in this frame.
    if (state == SelectAndBet) {
        betScreen.step();
        betScreen.draw();
    }
}

// ---- State 1: the race

void DogRace::race() {
    switch (subState) {
        case 0:
            Sys.objFlags2.clear(kRaceShows);
            for (DogRunner& runner : runners) {
                cOm71* dog = runner.runner();
                const objScroll* marker = markers[runner.lane].get();
                if (!dog) {
                    continue;
                }
                // Without its marker a dog would start from the preview point, since nothing else
                // here moves it.
                if (marker) {
                    dog->pos->setXYZ(*marker->pos);
                }
                dog->rot.y = kPi;
                dog->objFlag.clear(ObjFlag::Hidden);
                // Held since the preview. The dog may travel from now on, but the run motion
                // starts only when `raceFrame` has counted down its delay.
                dog->runFlags.clear(RunFlag::NoTravel);
                dog->playSpeed = 1;
            }
            camera = card_table::setCamera(kStartCamera.eye, kStartCamera.lookAt);
            // The ids of the race sounds are kept so that case 5 can stop them before the result.
            crowdSe = Snd.SeCall(eSeBlk::Room, kSeCrowd, eye());
            startArenaFade(false);
            subState = 1;
            break;
        case 1:
            if (fadeDone()) {
                Snd.BgmEventStart(kRaceMusic, 0, 0);
                startScreen.startCountdown();
                subState = 2;
            }
            break;
        case 2:
            if (!startScreen.counting()) {
                openGates(true);
                gateSe = Snd.SeCall(eSeBlk::Room, kSeGates, eye());
                subState = 3;
            }
            break;
        case 3: raceFrame(); break;
        // `raceFrame` no longer runs from here on, so the camera stops following and no further
        // stumble or sprint is set off while the rest come in.
        case 4:
            if (!card_table::waiting(timerB)) {
                timerB = kAfterGoalWait;
                subState = 5;
            }
            break;
        case 5:
            // Both must hold: the 60 frame wait is over and the last dog is past the line, so that
            // the order is complete before the result shows it.
            if (!card_table::waiting(timerB) && allFinished()) {
                startArenaFade(true);
                stop(crowdSe);
                stop(gateSe);
                stop(sprintSe);
                subState = 6;
            }
            break;
        case 6:
            if (fadeDone()) {
                enter(Result);
            }
            break;
        default: break;
    }
    // After the switch to the result the race screen is not drawn again.
    if (state != Race) {
        return;
    }
    markBackedDog();
    // Runs in every race frame, also after the first finish. The frame in which the last dog
    // arrives still gets here before the state changes.
    checkArrivals(runners, order);
    startScreen.step();
    startScreen.draw();
}

// The dogs run towards negative z, so the smallest z leads. On a tie the lower lane wins; null
// means that no dog is left.
const DogRunner* DogRace::leader() const {
    const DogRunner* best = nullptr;
    for (const DogRunner& runner : runners) {
        const cOm71* dog = runner.runner();
        if (dog && (!best || dog->pos->z < best->runner()->pos->z)) {
            best = &runner;
        }
    }
    return best;
}

bool DogRace::allFinished() const {
    return std::ranges::all_of(runners, [](const DogRunner& runner) {
        const cOm71* dog = runner.runner();
        // A missing dog counts as finished, or the race would wait for it for ever.
        return !dog || dog->pos->z <= kFinishZ;
    });
}

void DogRace::raceFrame() {
    // The start is tested last, so a dog that starts in this frame has its sprint tested from the
    // next one on.
    bool someoneFinished = false;
    for (DogRunner& runner : runners) {
        cOm71* dog = runner.runner();
        if (!dog) {
            continue;
        }
        const f32 z = dog->pos->z;
        // A point of 0 means no stumble. Position falls during the run, so passing the point is a
        // "less than", and the flag limits it to once.
        if (runner.profile.stumblePoint != 0 && !runner.flags.has(RunnerFlag::StumbleChecked) &&
            z < runner.profile.stumblePoint) {
            dog->SetMotionKokeru();
            runner.flags.set(RunnerFlag::StumbleChecked);
        }
        // The profile's point is an offset from `kSprintBase`, and only a started dog may sprint.
        if (runner.flags.has(RunnerFlag::Started) && !runner.flags.has(RunnerFlag::Sprinting) &&
            z <= kSprintBase + runner.profile.sprintPoint) {
            dog->playSpeed = runner.profile.sprintSpeed;
            runner.flags.set(RunnerFlag::Sprinting);
        }
        // Decremented before the test: a delay of 3 starts the dog on the third call, 0 or 1 on
        // the first. The count uses up the profile itself, which the next `setUp` draws again.
        if (!runner.flags.has(RunnerFlag::Started) && --runner.profile.startDelay <= 0) {
            dog->SetMotionRun();
            dog->playSpeed = runner.profile.runSpeed;
            runner.flags.set(RunnerFlag::Started);
        }
        someoneFinished = someoneFinished || z <= kFinishZ;
    }
    if (const DogRunner* first = leader()) {
        followLeader(*first->runner());
        // The sound waits for the dog in front to sprint, not for just any dog, and the bit keeps
        // it to once a visit.
        if (first->flags.has(RunnerFlag::Sprinting) && !has(LeaderSprinted)) {
            sprintSe = Snd.SeCall(eSeBlk::Room, kSeSprint, eye());
            flag |= LeaderSprinted;
        }
    }
    // Tested after the camera has moved, so the finishing frame still follows the leader.
    if (someoneFinished) {
        startScreen.banner(DogRaceStartScreen::SlideIn);
        timerB = kGoalWait;
        subState = 4;
    }
}

// The look-at moves only towards the finish.
void DogRace::followLeader(const cOm71& dog) {
    if (!camera) {
        return;
    }
    cVec& target = camera->target;
    cVec& position = camera->position;
    const f32 leaderZ = dog.pos->z;
    // With the look-at at -10 and the leader at -20, it moves a tenth of the gap to -11 and the
    // eye goes to -14.8. A leader behind the look-at does not pull it back.
    if (target.z > kCameraFollowUntil) {
        if (leaderZ < target.z) {
            target.z += (leaderZ - target.z) * kCameraShare;
        }
        position.z = target.z + kEyeLead;
        return;
    }
    // The look-at only ever falls, so this second phase is not left again. It now aims past the
    // leader: from -36 with the leader at -40 the aim is -41.5, and the look-at moves to -36.55.
    const f32 aim = leaderZ + kLateLookAhead;
    if (aim < target.z) {
        target.z += (aim - target.z) * kCameraShare;
    }
    // The eye is no longer tied to the look-at and closes only a thousandth of the gap a frame;
    // the limits keep it from crossing to the other side.
    const f32 moved = position.z + (target.z - position.z) * kLateEyeShare;
    position.z = position.z < target.z ? std::min(moved, target.z) : std::max(moved, target.z);
}

void DogRace::markBackedDog() {
    const cOm71* dog = runners[static_cast<std::size_t>(lane)].runner();
    if (!dog) {
        startScreen.marker({}, false);
        return;
    }
    cVec point = *dog->pos;
    point.y += kMarkerHeight[static_cast<std::size_t>(lane)];
    point.z += kMarkerAhead;
    // The limit applies to the shifted point, so the marker goes when the dog itself reaches about
    // -55.75.
    startScreen.marker(point, point.z > kMarkerUntil);
}

// ---- State 2: the result

void DogRace::showResult() {
    const DogRunner& backed = runners[static_cast<std::size_t>(lane)];
    // The order holds pointers into `runners`, so comparing addresses tells whether the backed dog
    // came first. `result` repeats this test and has to agree with it.
    const bool won = order[0] == &backed && !backed.empty();
    if (cOm71* dog = backed.runner()) {
        won ? dog->SetMotion100() : dog->SetMotion102();
    }
    // Odds are in tenths: 25 with a bet of 1500 pays 3750. The stake was already taken, so this is
    // the whole payout. Bets are multiples of 500, so whole odds lose nothing in this division or
    // in the later steps of 10.
    winnings = won ? backed.odds * bet / 10 : 0;
    resultScreen.winnings(winnings);
    resultScreen.gold(CoreSave.getGold());
    resultScreen.panelShown(true, won);
    for (s32 place = 0; place < kLanes; ++place) {
        const DogRunner* runner = order[static_cast<std::size_t>(place)];
        // A place without a runner is left out of the list.
        if (runner) {
            resultScreen.place(place, runner->lane, runner->profile.nameMessage);
        }
        if (runner == &backed) {
            resultScreen.backedPlace(place);
        }
    }
    resultScreen.markerBob(true);
}

void DogRace::result() {
    const DogRunner& backed = runners[static_cast<std::size_t>(lane)];
    const bool won = order[0] == &backed && !backed.empty();
    switch (subState) {
        case 0:
            Sys.objFlags2.set(kPictureHides);
            card_table::setCamera(kPreviewCamera.eye, kPreviewCamera.lookAt);
            // The dog is put back on the preview point first, then `showResult` starts its winning
            // or losing motion.
            preview(true);
            showResult();
            startArenaFade(false);
            subState = 1;
            break;
        case 1:
            if (fadeDone()) {
                Snd.BgmEventStart(won ? kWinMusic : kLoseMusic, 0, 0);
                Snd.SeCall(eSeBlk::Core, won ? kSeWin : kSeLose, eye());
                timerB = kResultWait;
                subState = 2;
            }
            break;
        case 2:
            if (!card_table::waiting(timerB)) {
                // One step is paid each frame, so 3750 takes 375 frames.
                countSteps = winnings / kCountStep;
                subState = 3;
            }
            break;
        case 3:
            // A press pays the rest at once: after 100 of 375 steps it adds 2750, giving the same
            // total. A lost bet has 0 steps and passes straight through.
            if (pressed(Key::Decide | Key::Cancel) || countSteps <= 0) {
                CoreSave.addGold(countSteps * kCountStep, false);
                CoreSave.initAddGold();
                winnings = 0;
                countSteps = 0;
                subState = 4;
            } else {
                CoreSave.addGold(kCountStep, false);
                winnings -= kCountStep;
                --countSteps;
            }
            // Drawn from the values after either branch, so the two figures move together.
            resultScreen.winnings(winnings);
            resultScreen.gold(CoreSave.getGold());
            break;
        case 4:
            if (pressed(Key::Decide | Key::Cancel)) {
                startArenaFade(true);
                subState = 5;
            }
            break;
        case 5:
            if (fadeDone()) {
                enter(End);
            }
            break;
        default: break;
    }
    if (state == Result) {
        resultScreen.step();
        resultScreen.draw();
    }
}

// ---- State 3: the end

void DogRace::end() {
    // The closing work is done once; a further frame in this state changes nothing.
    if (subState != 0) {
        return;
    }
    // Both pieces are faded, as this state does not know which one played, if either did.
    Snd.BgmEventFade(kWinMusic, kMusicFade, 0, -1);
    Snd.BgmEventFade(kLoseMusic, kMusicFade, 0, -1);
    displayScrollLayer(kRaceLayer, false);
    if (Cockpit) {
        Cockpit->printData.resetGold();
    }
    flag |= EndOfVisit;
    subState = 1;
}

// ---- The gates

void DogRace::openGates(bool animated) {
    for (s32 gate = 0; gate < kLanes; ++gate) {
        // Lane 2, for example, uses 0x8 for open and 0x100 for moving. Neither bit means closed,
        // open alone stands open, moving alone is opening, and both together are closing.
        const u32 open = FirstGateOpen << gate;
        const u32 moving = FirstGateMoving << gate;
        flag = animated ? (flag | moving) & ~open : (flag | open) & ~moving;
    }
    if (!animated) {
        for (std::size_t half = 0; half < gates.size(); ++half) {
            if (objScroll* door = gates[half].get()) {
                // Even places hold right halves, which swing to the positive angle; the left
                // halves mirror them.
                door->rot.y = half % 2 == 0 ? kGateOpen : -kGateOpen;
                door->calcParts();
            }
        }
    }
}

void DogRace::closeGates(bool animated) {
    for (s32 gate = 0; gate < kLanes; ++gate) {
        const u32 both = (FirstGateOpen | FirstGateMoving) << gate;
        // The open bit stays set during the swing, as `moveGates` reads the direction from it.
        flag = animated ? flag | both : flag & ~both;
    }
    if (!animated) {
        for (const ObjRef<objScroll>& half : gates) {
            if (objScroll* door = half.get()) {
                door->rot.y = 0;
                door->calcParts();
            }
        }
    }
}

void DogRace::moveGates() {
    for (s32 gate = 0; gate < kLanes; ++gate) {
        const u32 open = FirstGateOpen << gate;
        const u32 moving = FirstGateMoving << gate;
        if (!has(moving)) {
            continue;
        }
        // The swing has no counter of its own: the right half's angle is its progress.
        objScroll* right = gates[static_cast<std::size_t>(2 * gate)].get();
        objScroll* left = gates[static_cast<std::size_t>(2 * gate + 1)].get();
        // The right half leads; a lane without it ends its swing at once.
        const f32 angle = right ? right->rot.y : has(open) ? 0 : kGateOpen;
        bool ended = false;
        f32 next = 0;
        if (!has(open)) {
            // Limited to the end angle, so the last step lands exactly on it and the test below is
            // met.
            next = std::min(angle + kGateStep, kGateOpen);
            ended = next >= kGateOpen;
        } else {
            next = std::max(angle - kGateStep, 0.0f);
            ended = next <= 0;
        }
        for (objScroll* door : {right, left}) {
            if (door) {
                // The left half is set from the same value, so the two cannot drift apart.
                door->rot.y = door == right ? next : -next;
                door->calcParts();
            }
        }
        if (!ended) {
            continue;
        }
        // The open bit still tells the old direction here: clear means that an opening has just
        // ended.
        if (!has(open)) {
            flag = (flag | open) & ~moving;
            // The sound comes at the end of an opening, from the right half; closing ends
            // silently.
            if (right) {
                Snd.SeCall(eSeBlk::Room, kSeGateOpen, right->pos);
            }
        } else {
            flag &= ~(open | moving);
        }
    }
}
