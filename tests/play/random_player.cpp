/*
 * Turns one seeded random stream into a controller state per call. A whim is drawn, shapes the
 * input for a random number of frames, and is replaced once its count runs out. While choosingWay
 * or leavingMenus is set, fixed taps take over and the whim's countdown stands still. Adding or
 * reordering a draw changes all later play for a seed.
 */
#include "play/random_player.h"

#include "core/sys.h"
#include "player/pl00.h"

using platform::Button;
using platform::ControllerInput;
using platform::kFullTilt;

namespace {

constexpr Flags<Button> kResetChord =
    Button::L1 | Button::L2 | Button::R1 | Button::R2 | Button::Select | Button::Start;

}  // namespace

s8 RandomPlayer::anyTilt() {
    switch (below(4)) {
        case 0: return 0;
        case 1: return kFullTilt;
        case 2: return -kFullTilt;
        default: return static_cast<s8>(static_cast<s32>(below(2 * kFullTilt + 1)) - kFullTilt);
    }
}

// Mostly one, and mostly a face button.
Flags<Button> RandomPlayer::someButtons() {
    constexpr Button kFace[] = {Button::Square, Button::Triangle, Button::Cross, Button::Circle};
    Flags<Button> buttons;
    do {
        buttons.set(below(2) == 0 ? kFace[below(4)] : static_cast<Button>(1 << below(16)));
    } while (below(3) == 0);
    return buttons;
}

void RandomPlayer::takeWhim() {
    constexpr Whim kWhims[] = {Whim::Rest, Whim::Roam, Whim::Roam, Whim::Hammer, Whim::Hammer, Whim::Flail, Whim::Seek};
    // With resetOdds at 0 nothing is drawn for the reset, and the modulo by zero is avoided. Roam
    // and Hammer stand twice in the table, so each has two chances in seven.
    whim_ = resetOdds != 0 && below(resetOdds) == 0 ? Whim::Reset : kWhims[below(std::size(kWhims))];
    framesLeft_ = 20 + below(60);
    held_ = {.buttons = someButtons(), .leftX = below(2) == 0 ? anyTilt() : s8{0}, .leftY = anyTilt()};
    if (whim_ == Whim::Seek && !landmarks.empty()) {
        goal_ = landmarks[below(static_cast<u32>(landmarks.size()))];
        framesLeft_ = 300;
    }
}

// Runs to the goal, and tries the action button all the way.
ControllerInput RandomPlayer::seek() {
    ControllerInput input{.buttons = framesLeft_ % 8 == 0 ? Button::Circle : Flags<Button>()};
    const pl00* hero = Sys.player;
    if (!hero || landmarks.empty()) {
        return input;
    }
    const cVec way = goal_ - *hero->pos;
    if (std::hypot(way.x, way.z) < 1) {
        // Cuts the whim short on arrival; the minimum keeps later frames near the goal from
        // extending it again.
        framesLeft_ = std::min(framesLeft_, 20u);
    }
    const f32 turn = Adjust_theta(kelVu0Atan2(way.x, way.z) - hero->rot.y);
    // A turn of 0.5 steers while running, a turn of 2 steers on the spot, and one under 0.15 runs
    // straight, which stops him swinging from side to side.
    input.leftX = std::abs(turn) < 0.15f ? 0 : turn > 0 ? -kFullTilt : kFullTilt;
    input.leftY = std::abs(turn) < 1 ? kFullTilt : 0;
    return input;
}

ControllerInput RandomPlayer::nextInput() {
    constexpr u32 kTapGap = 15;
    ++frames_;
    if (choosingWay) {
        // One cycle is 30 calls: Down at beat 0, Circle at 15, and nothing between, so that each
        // is a separate press.
        const u32 beat = framesChoosing_++ % (2 * kTapGap);
        return {.buttons = beat == 0 ? Button::Down : beat == kTapGap ? Button::Circle : Flags<Button>()};
    }
    if (leavingMenus) {
        // START closes most pages, the cancel key the others.
        const bool eastern = Sys.language == Language::Japanese || Sys.language == Language::Korean;
        const Button cancel = eastern ? Button::Cross : Button::Triangle;
        const u32 beat = frames_ % (2 * kTapGap);
        return {.buttons = beat == 0 ? Button::Start : beat == kTapGap ? cancel : Flags<Button>()};
    }
    if (framesLeft_ == 0) {
        takeWhim();
    }
    // Cannot wrap below zero, as a new whim lasts at least 20 frames.
    --framesLeft_;
    ControllerInput input;
    switch (whim_) {
        case Whim::Rest: break;
        case Whim::Roam: input = held_; break;
        case Whim::Hammer:
            input = {.buttons = below(3) == 0 ? held_.buttons : Flags<Button>(), .leftY = held_.leftY};
            break;
        case Whim::Flail:
            if (below(3) == 0) {
                held_ = {someButtons(), anyTilt(), anyTilt(), anyTilt(), anyTilt()};
            }
            input = held_;
            break;
        case Whim::Seek: input = seek(); break;
        // Returns before the shunned buttons are cleared, so the chord stays whole even where
        // Start is shunned.
        case Whim::Reset: return {.buttons = kResetChord};
    }
    input.buttons.clear(shunned);
    return input;
}
