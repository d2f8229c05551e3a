// What the two card tables share besides the deck: the frame timer, the pad words, the menu and card sounds, the card
// slides, the table camera and the gold count-out.
#pragma once

#include <type_traits>

#include "core/input/pad_work.h"
#include "minigame/cards/trump_slot.h"

class cCamera;

namespace card_table {

inline constexpr Flags<Key> kConfirm = Key::Decide;
inline constexpr Flags<Key> kCancel = Key::Cancel;
inline constexpr Flags<Key> kSelect = Key::Select;
inline constexpr Flags<Key> kRight = Key::Right | Key::RightStickRight | Key::LeftStickRight;
inline constexpr Flags<Key> kLeft = Key::Left | Key::RightStickLeft | Key::LeftStickLeft;
inline constexpr Flags<Key> kUp = Key::Up | Key::RightStickUp | Key::LeftStickUp;
inline constexpr Flags<Key> kDown = Key::Down | Key::RightStickDown | Key::LeftStickDown;
inline constexpr Flags<Key> kUpDown = kUp | kDown;
inline constexpr Flags<Key> kLeftRight = kLeft | kRight;

// Menu sounds.
inline constexpr s16 kSeConfirm = 350;
inline constexpr s16 kSeCursor = 351;
inline constexpr s16 kSeCancel = 353;
// Card sounds, in the room's block.
inline constexpr s16 kSeCardLaid = 0;
inline constexpr s16 kSeCardTurns = 1;

inline constexpr s32 kBetStep = 100;
inline constexpr s32 kCountOutStep = 10;

bool pressed(Flags<Key> keys);
bool repeated(Flags<Key> keys);
// The table's debug aids work only with the debug bit.
bool debugOn();

void menuSe(s16 number);
void cardSe(cOmTrump* card, s16 number);

// A wait of n frames: true while it runs, counting down; the first call that finds it 0 answers false.
inline bool waiting(s32& timer) {
    if (timer == 0) {
        return false;
    }
    --timer;
    return true;
}

// A table's next sub-step, after a wait of `frames`.
template <typename SubStep>
void stepOn(SubStep& subStep, s32& timer, std::type_identity_t<SubStep> next, s32 frames) {
    timer = frames;
    subStep = next;
}

// Takes the next sub-step once the running wait is over.
template <typename SubStep>
void stepOnAfterWait(SubStep& subStep, s32& timer, std::type_identity_t<SubStep> next) {
    if (!waiting(timer)) {
        subStep = next;
    }
}

// Where a card slid over `frames` stands with `timer` frames to go; exactly `to` at 0.
inline f32 slide(f32 from, f32 to, s32 timer, s32 frames) {
    return timer == 0 ? to : from + (to - from) * static_cast<f32>(frames - timer) / static_cast<f32>(frames);
}

// One frame of the gold count-out in tens. With `skip`, or once the count runs out, adds the rest at once and answers
// true.
bool countOut(s32& count, bool skip);

// The sub-screen camera, aimed; answers it.
cCamera* setCamera(const cVec& eye, const cVec& target);
void clearCamera();

}  // namespace card_table
