/*
 * Runs the reels and the lever as state machines, advanced by one Update a frame. Both reel
 * classes share `run`, which calls back into the concrete reel for its aims and its choice of
 * stop. A stop is chosen once, from the drum's angle and the aims set by then; the drum turns on
 * until that position is less than a frame away and is then set exactly on it. The visible rows
 * are derived afresh from the angle at the end of each frame with a drum bound.
 */
#include "minigame/slot/slot_reel.h"

#include <algorithm>
#include <cmath>

#include "object/math/scalar.h"
#include "sound/snd.h"

namespace {

constexpr s16 kSeLever = 0;               // of the room's block
constexpr f32 kLeverStep = 0.0872665f;    // 5 degrees a frame
constexpr f32 kLeverPulled = 1.7453293f;  // 100 degrees

void spin(objScroll& scroll, f32 radiansPerFrame) {
    scroll.rotSpeed = {radiansPerFrame, 0, 0, 1};
    if (radiansPerFrame != 0) {
        scroll.setBit(objScroll::ScrollFlags::Spinning);
    } else {
        scroll.clearBit(objScroll::ScrollFlags::Spinning);
    }
}

bool isAny(SlotReelBase::ePattId symbol, const std::array<SlotReelBase::ePattId, 3>& list) {
    return std::ranges::find(list, symbol) != list.end();
}

}  // namespace

SlotReelBase::SlotReelBase() {
    // Zero is Seven, a real symbol, so empty places have to be filled with None explicitly.
    strip.fill(None);
    rows.fill(None);
}

bool SlotReelBase::SetStrip(objScroll* scroll, const ePattId* symbols, u16 stripLength) {
    // Tested before anything is stored, so a refused strip leaves the earlier drum and symbols in
    // place.
    if (!scroll || !symbols || stripLength == 0 || stripLength >= kMaxStrip) {
        return false;
    }
    drum = scroll;
    length = stripLength;
    std::copy_n(symbols, std::min<std::size_t>(stripLength, strip.size()), strip.begin());
    UpdateRows();
    return true;
}

f32 SlotReelBase::CurrentAngle() const {
    const objScroll* scroll = drum.get();
    if (!scroll) {
        return 0;
    }
    f32 degrees = scroll->rot.x * kDegreesPerRadian;
    if (degrees < 0) {
        degrees += 360;
    }
    // Position 3 rests at 51.4286 degrees; the trip through radians can return slightly less,
    // which would floor to position 2 without the bias. The bias can also pass 360, so 359.995
    // wraps to 0.005.
    degrees += 0.01f;
    return degrees >= 360 ? degrees - 360 : degrees;
}

// Just below 360 the division can round up to the strip length: the last position it is.
void SlotReelBase::UpdateRows() {
    if (length == 0) {
        return;
    }
    const f32 perSymbol = 360.0f / static_cast<f32>(length);
    const s32 count = length;
    const s32 a = std::min(static_cast<s32>(std::floor(CurrentAngle() / perSymbol)), count - 1);
    rows[Centre] = strip[static_cast<std::size_t>(a)];
    // With 21 symbols each takes 17.14 degrees: at 40 degrees the centre shows strip[2], the upper
    // row strip[3] and the lower strip[1]. As the angle grows, a symbol moves from upper to lower.
    // Adding `count` before subtracting 1 keeps the index from going negative at position 0.
    rows[Upper] = strip[static_cast<std::size_t>((a + 1) % count)];
    rows[Lower] = strip[static_cast<std::size_t>((a + count - 1) % count)];
}

void SlotReelBase::SetSpeed(f32 radiansPerFrame) {
    speed = radiansPerFrame;
    if (objScroll* scroll = drum.get()) {
        spin(*scroll, speed);
    }
}

void SlotReelBase::Accelerate(f32 stepSize, f32 limit) {
    const f32 next = speed + stepSize;
    // The limit's sign tells which way the speed is held: a negative limit is a floor, for turning
    // backwards.
    SetSpeed(limit >= 0 ? std::min(next, limit) : std::max(next, limit));
}

bool SlotReelBase::DrumPos(cVec* out) const {
    const objScroll* scroll = drum.get();
    if (!scroll || !out) {
        return false;
    }
    *out = *scroll->pos;
    return true;
}

s32 SlotReelBase::naturalStop() const {
    const s32 under = std::min(static_cast<s32>(std::floor(CurrentAngle() / kPositionDegrees)), kPositions - 1);
    // Between positions 2 and 3 this gives 3, and after position 20 it wraps to 0. A drum resting
    // on a position gets the next one, so the stop lies ahead of the drum.
    return wrap(under + 1);
}

// Needs a bound drum with its final angle already in rot.x; `run` sees to both before calling.
void SlotReelBase::land() {
    objScroll* scroll = drum.get();
    SetSpeed(0);
    scroll->setRotationOrder(RotOrder::ZXY);
    scroll->calcParts();
}

template <typename Reel>
void SlotReelBase::run(Reel& reel) {
    // The state is left as it is without a drum, so a pending Reset still runs once one is bound.
    if (!bound()) {
        return;
    }
    switch (state) {
        case Reset:
            flag = 0;
            SetSpeed(0);
            reel.stopAngle = 0;
            // Reset wipes the aims and, through `flag`, TargetsIgnored too, so a caller has to set
            // them after this frame.
            reel.clearAims();
            // Armed only here: a SpinUp entered again without a Reset would find the timer at 0
            // and go straight to Spinning.
            timer = kSpinUpFrames;
            flag = Ready;
            state = Idle;
            break;
        case SpinUp:
            if (timer != 0) {
                --timer;
                // From rest, the top speed is reached on the 16th of the 30 steps; the remaining
                // frames hold it.
                Accelerate(kSpinUpStep, maxSpeed);
            } else {
                flag |= Stoppable;
                state = Spinning;
            }
            break;
        case Stop: {
            flag &= ~Stoppable;
            // Aims changed after this frame no longer affect the stop.
            const s32 position = reel.ChooseStop();
            reel.planned = {at(position + 1), at(position), at(position - 1)};
            reel.stopAngle = static_cast<f32>(position) * kPositionDegrees;
            state = Stopping;
            // The chosen position may already be within one frame's turn, so the distance is
            // tested in this same frame; waiting for the next could carry the drum past it and
            // cost a whole turn.
            [[fallthrough]];
        }
        case Stopping: {
            f32 distance = reel.stopAngle - CurrentAngle();
            if (distance < 0) {
                distance += 360;
            }
            // At full speed a frame turns 7.69 degrees. From 40 degrees to a stop at 51.43 there
            // are about 11.4 left, so the drum turns on; a frame later about 3.7 are left and it
            // lands.
            if (distance <= speed * kDegreesPerRadian) {
                drum->rot.x = Adjust_theta(reel.stopAngle / kDegreesPerRadian);
                land();
                flag |= Halted;
                state = Stopped;
            }
            break;
        }
        default: break;
    }
    UpdateRows();
}

void SlotReel1::clearAims() {
    target.fill(None);
    for (auto& row : forbidden) {
        row.fill(None);
    }
    planned.fill(None);
}

void SlotReel1::Update() {
    run(*this);
}

// A target within the slide limit beyond the natural stop is reached; else the reel stops where it would by itself.
// Without a target it avoids the forbidden symbols, and gives up at the natural stop after a whole turn.
s32 SlotReel1::ChooseStop() const {
    const s32 natural = naturalStop();
    const auto aim = [&](ePattId wanted, s32 offset) {
        for (s32 slide = 0; slide <= slideLimit && slide < kPositions; ++slide) {
            // `offset` is where the target's row lies relative to the stop position. For a target
            // on the lower row, natural stop 5 and the symbol at strip position 7, the slide is 3
            // and the reel stops at 8, if slideLimit allows 3.
            if (at(natural + slide + offset) == wanted) {
                return natural + slide;
            }
        }
        return natural;
    };
    if (!has(TargetsIgnored)) {
        // Only the first target set counts, in the order centre, lower, upper. If it is out of
        // reach the natural stop is returned, and the forbidden symbols are not consulted.
        if (target[Centre] != None) {
            return wrap(aim(target[Centre], 0));
        }
        if (target[Lower] != None) {
            return wrap(aim(target[Lower], -1));
        }
        if (target[Upper] != None) {
            return wrap(aim(target[Upper], 1));
        }
    }
    for (s32 slide = 0; slide < kPositions; ++slide) {
        const s32 p = natural + slide;
        // Each row has its own list here. While a list still holds None, stops that would show an
        // empty strip place on that row are passed over as well.
        if (!isAny(at(p + 1), forbidden[Upper]) && !isAny(at(p), forbidden[Centre]) &&
            !isAny(at(p - 1), forbidden[Lower])) {
            return wrap(p);
        }
    }
    return natural;
}

bool SlotReel2::Initialize(objScroll* scroll, const ePattId* symbols, u16 stripLength) {
    // The reset is requested even when the strip is refused; the old flags last until Update
    // carries it out.
    state = Reset;
    subState = step = timer = 0;
    return SetStrip(scroll, symbols, stripLength);
}

void SlotReel2::clearAims() {
    target = None;
    targetRow = 0;
    forbidden.fill(None);
    planned.fill(None);
}

void SlotReel2::Update() {
    run(*this);
}

// The first position from the natural stop that shows the target on its row, or none of the forbidden symbols; after
// a whole turn without one, the natural stop.
s32 SlotReel2::ChooseStop() const {
    const s32 natural = naturalStop();
    for (s32 slide = 0; slide < kPositions; ++slide) {
        const s32 p = natural + slide;
        if (target == None) {
            if (!isAny(at(p + 1), forbidden) && !isAny(at(p), forbidden) && !isAny(at(p - 1), forbidden)) {
                return wrap(p);
            }
            continue;
        }
        // 2 marks a row number outside the three, which ends the search at the natural stop.
        const s32 offset = targetRow == Upper ? 1 : targetRow == Centre ? 0 : targetRow == Lower ? -1 : 2;
        if (offset == 2) {
            return natural;
        }
        // No slide limit applies, so a target present on the strip is reached within one turn.
        // With natural stop 5 and the symbol at 9, an upper-row target stops the reel at 8.
        if (at(p + offset) == target) {
            return wrap(p);
        }
    }
    return natural;
}

void SlotLever::Initialize(objScroll* scroll) {
    lever = scroll;
    state = Reset;
    subState = step = timer = 0;
    flag = 0;
}

void SlotLever::turn(f32 radiansPerFrame) {
    if (objScroll* scroll = lever.get()) {
        spin(*scroll, radiansPerFrame);
    }
}

void SlotLever::setAngle(f32 radians) {
    if (objScroll* scroll = lever.get()) {
        scroll->rot.x = radians;
        scroll->setRotationOrder(RotOrder::ZXY);
        scroll->calcParts();
    }
}

// Each swing lasts 20 frames from the frame that starts it: the pull is complete 20 frames after it began, and the
// lever is ready again 20 frames later.
void SlotLever::Update() {
    if (!lever.get()) {
        return;
    }
    switch (state) {
        case Reset:
            flag = 0;
            turn(0);
            state = Idle;
            break;
        case Pull:
            turn(kLeverStep);
            timer = kSwingFrames;
            Snd.SeCall(eSeBlk::Room, kSeLever, lever->pos);
            state = Pulling;
            break;
        case Pulling:
            if (--timer <= 0) {
                turn(0);
                // Twenty steps of 5 degrees make the 100; setting the angle outright removes any
                // drift from the summed steps.
                setAngle(kLeverPulled);
                // Stays set through the return swing until Reset clears it, so a machine has those
                // frames to read it.
                flag |= kPulled;
                state = Return;
            }
            break;
        case Return:
            turn(-kLeverStep);
            timer = kSwingFrames;
            state = Returning;
            break;
        case Returning:
            if (--timer <= 0) {
                turn(0);
                setAngle(0);
                // Passing through Reset, not straight to Idle, is what clears kPulled before the
                // next pull.
                state = Reset;
            }
            break;
        default: break;
    }
}
