/*
 * Ends a play that has run out of time by going to black, stopping the world and requesting a soft
 * reset. The game loop calls the `check` of an enabled limit once a frame; it watches the clock,
 * then walks the ending step by step. `init` rewinds that walk, so an ending can run again after
 * the reset.
 */
#include "game/demo_limit.h"

#include "core/debug/debug_text.h"
#include "core/flow/world_time.h"
#include "core/input/pad.h"
#include "core/system/display.h"
#include "player/pl00.h"
#include "render/screen/fade.h"

cShow g_Show;
cE3 g_E3;

namespace {

constexpr u32 kFadeFrames = 60;
constexpr f32 kEndingInvincibility = 100;
constexpr Flags<StopFlag> kWholeWorld = StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects |
                                        StopFlag::Scenery | StopFlag::EventObjects | StopFlag::Camera |
                                        StopFlag::Lights;

struct Setting {
    s32 step;
    s32 lowest;
    s32 highest;
};

constexpr Setting kTimeLimit{.step = 1, .lowest = 0, .highest = 120};
constexpr Setting kBossVital{.step = 100, .lowest = 100, .highest = 1500};

const PAD_PORT& menuPad() {
    return Sys.pad.port[1];
}

s32 edited(s32 value, const Setting& setting) {
    // Each test counts as 0 or 1, so Left and Right together cancel out.
    const s32 steps = menuPad().repeatB.has(PadButton::Right) - menuPad().repeatB.has(PadButton::Left);
    return std::clamp(value + steps * setting.step, setting.lowest, setting.highest);
}

template <typename... Values>
void showSetting(const char* format, Values... values) {
    printf(10, 16, 50, 50, 0, 0, format, values...);
}

}  // namespace

void cDemoLimit::init() {
    state = State::Watching;
    endStep = EndStep::StartFade;
}

bool cDemoLimit::isWatched() {
    const bool jumping = Sys.eventFlags.has(EventFlag::RoomJump) && !Sys.eventFlags.has(EventFlag::Title);
    return Sys.currentRoom != kStartRoom && !jumping && !Sys.debug.has(DebugFlag::Halt);
}

bool cDemoLimit::isTimeUp() const {
    // Whole minutes: a limit of 20 is reached when the quotient becomes 20. The first test also
    // keeps a limit below 1 away from the unsigned cast.
    return timeLimit >= 1 && WorldTime.globalCount / cWorldTime::kCountsPerMinute >= static_cast<u32>(timeLimit);
}

// Leaves `endStep` alone and relies on `init` having set it to StartFade. Running also makes the
// game flow count the player as out of control, so a missing controller cannot hold up the ending.
void cDemoLimit::beginEnding(bool fade) {
    Sys.eventFlags.set(EventFlag::Running | EventFlag::SoftEvent);
    Sys.objFlags.set(StopFlag::PlayTime | StopFlag::Prompts | StopFlag::Triggers);
    KeyStop();
    if (Sys.player) {
        Sys.player->mutekiTimer = kEndingInvincibility;
    }
    fadeOut = fade;
    state = State::Ending;
}

void cDemoLimit::stepEnding() {
    switch (endStep) {
        case EndStep::StartFade:
            // Without a fade both colours are black, but the next step still waits for Reached.
            Fade.start(0, kFadeAndHold, FadeBlend::Mix, fadeOut ? kFadeClear : kFadeBlack, kFadeBlack, kFadeFrames);
            endStep = EndStep::AwaitBlack;
            [[fallthrough]];
        case EndStep::AwaitBlack:
            if (Fade.status().has(FadeFlag::Reached)) {
                // The world stops only now, behind black, so this step does not freeze it while
                // the fade is still seen.
                Sys.objFlags.set(kWholeWorld);
                Set_bg_mode(BgMode::Clear);
                endStep = EndStep::Reset;
            }
            break;
        case EndStep::Reset: Sys.gameFlags.set(GameFlag::ResetRequested); break;
    }
}

void cDemoLimit::editTimeLimit() {
    if (timeLimit < 1) {
        showSetting("TIME LIMIT = unlimited");
    } else {
        showSetting("TIME LIMIT = %d [min]", timeLimit);
    }
    timeLimit = static_cast<s8>(edited(timeLimit, kTimeLimit));
}

// Either switch turns this on, but TestStart alone brings just the vital menu: `check` and the
// time limit need DebugStart.
bool cShow::isEnabled() {
    return Sys.debug.has(BootFlag::DebugStart | BootFlag::TestStart);
}

void cShow::check() {
    if (!Sys.debug.has(BootFlag::DebugStart)) {
        return;
    }
    if (state == State::Ending) {
        stepEnding();
    } else if (isWatched() && isTimeUp()) {
        setEnding(true);
    }
}

void cShow::setEnding(bool fade) {
    beginEnding(fade);
    Sys.objFlags.set(StopFlag::Scenario);
}

void cShow::menu() {
    if (!isEnabled() || !menuPad().ready) {
        return;
    }
    if (Sys.debug.has(BootFlag::DebugStart)) {
        editTimeLimit();
        return;
    }
    showSetting("GRUSK VITAL = %d", bossVital);
    bossVital = static_cast<s16>(edited(bossVital, kBossVital));
}

bool cE3::isEnabled() {
    return Sys.debug.has(TestFlag::ShowDemo);
}

void cE3::check() {
    if (state == State::Watching) {
        if (isWatched() && (isTimeUp() || Sys.gameFlags.has(GameFlag::GameOver))) {
            setEnding(true);
        }
        return;
    }
    // The step on entry tells two frames apart: the one that arrives at Reset kills the fade, and
    // the next, which requests the reset, clears the game over.
    const EndStep before = endStep;
    stepEnding();
    if (before == EndStep::Reset) {
        Sys.gameFlags.clear(GameFlag::GameOver);
    } else if (endStep == EndStep::Reset) {
        Fade.kill();
    }
}

void cE3::setEnding(bool fade) {
    beginEnding(fade);
    Sys.gameFlags.set(GameFlag::GameOver);
}

void cE3::menu() {
    if (isEnabled() && menuPad().ready) {
        editTimeLimit();
    }
}
