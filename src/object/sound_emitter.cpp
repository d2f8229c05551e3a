/*
 * Tests a position against four shapes and drives each emitter's sound from the answer. Once a
 * frame, `move` either fades the sound out or lets `control` run; that calls At_ck for the hero's
 * position and then takes one step of the state machine. The normal round is Idle, Start, Playing,
 * Leaving and back to Idle, one step per call, while Reset is the way back after a mute or after a
 * sound that ended. `handle` ties an emitter to its playing sound, and 0 means that it has none.
 */
#include "object/sound_emitter.h"

#include "core/objects/player_place.h"
#include "player/pl00.h"
#include "render/screen/debug_draw.h"
#include "sound/snd.h"

namespace {

constexpr f32 kHeroMargin = 1.5f;
constexpr s16 kMuteFrames = 10;
constexpr s16 kLeaveFrames = 30;

void report(f32* distanceOut, cVec* nearestOut, f32 distance, const cVec& nearest) {
    if (distanceOut) {
        *distanceOut = distance;
    }
    if (nearestOut) {
        *nearestOut = nearest;
    }
}

// `inSection` tests the position's x and y in a frame whose z axis runs along the segment.
template <typename SectionTest>
bool checkAlongSegment(const cVec& start, const cVec& end, const cVec& position, f32* distance, cVec* nearest,
                       SectionTest inSection) {
    // The frame starts at `start` and is pitched and turned, but not rolled, so the x axis of a
    // box stays level however steep the segment is.
    const cVec run = end - start;
    const cVec angles{-kelVu0Atan2(run.y, kelVu0MagnitudeXZ(end, start)), VecHeading(start, end), 0};
    cMatrix frame;
    MtxInitCoord(frame, start, angles, V1111);
    cMatrix intoFrame;
    MtxInverseRigid(intoFrame, frame);

    const cVec local = cVec{position.x, position.y, position.z} * intoFrame;
    const f32 offAxis = kelVu0Length({local.x, local.y, 0});
    // The margin widens the section but does not lengthen the segment, whose ends are flat. A
    // segment of length zero contains nothing, since z cannot be both above and below 0.
    if (!(local.z > 0 && local.z < kelVu0Length(run) && inSection(local, offAxis))) {
        return false;
    }
    // The nearest point lies on the axis, not on the surface. For a segment from the origin to z =
    // 10 and a position of (3, 4, 6), the distance is 5 and the point is (0, 0, 6).
    report(distance, nearest, offAxis, cVec{0, 0, local.z} * frame);
    return true;
}

}  // namespace

bool AreaTubeCheck(const cVec& start, const cVec& end, const cVec& position, f32 radius, f32 margin, f32* distance,
                   cVec* nearest) {
    const bool inside = checkAlongSegment(start, end, position, distance, nearest,
                                          [&](const cVec&, f32 offAxis) { return offAxis < radius + margin; });
    if (Sys.debug.has(DebugFlag::ShowObjectGuides)) {
        drawCircleLine(start, end, inside ? radius + 1 : radius, inside ? 0xffff : 0xffffffff);
    }
    return inside;
}

bool AreaBoxCheck(const cVec& start, const cVec& end, const cVec& position, f32 halfWidth, f32 halfHeight, f32 margin,
                  f32* distance, cVec* nearest) {
    // The reported distance is still measured from the axis, so near a corner it exceeds both half
    // sizes: 5 at x = 3, y = 4.
    return checkAlongSegment(start, end, position, distance, nearest, [&](const cVec& local, f32) {
        return std::fabs(local.x) < halfWidth + margin && std::fabs(local.y) < halfHeight + margin;
    });
}

bool AreaSphereCheck(const cVec& centre, const cVec& position, f32 radius, f32 margin, f32* distance, cVec* nearest) {
    const f32 away = kelVu0LengthAB(centre, position);
    // Reported before the test, so the outputs are valid for a position outside too, unlike those
    // of the tube and the box.
    report(distance, nearest, away, centre);
    return away < radius + margin;
}

bool AreaCylinderCheck(const cVec& centre, const cVec& position, f32 radius, f32 halfHeight, f32 margin, f32* distance,
                       cVec* nearest) {
    // Height counts only for the test below. The distance is horizontal: a hero straight above the
    // centre is at distance 0.
    const f32 away = kelVu0MagnitudeXZ(centre, position);
    report(distance, nearest, away, centre);
    return std::fabs(centre.y - position.y) <= halfHeight + margin && away < radius + margin;
}

bool cSescr::At_ck(const cVec& position, f32 margin, cVec* nearest) {
    // Starts from the old value because the tube and the box write nothing for a position outside;
    // `distance` then keeps what it was when the hero was last inside.
    f32 away = distance;
    cVec point;
    switch (shape) {
        case Shape::Tube: inside = AreaTubeCheck(start, end, position, radius, margin, &away, &point); break;
        case Shape::Box: inside = AreaBoxCheck(start, end, position, radius, halfHeight, margin, &away, &point); break;
        case Shape::Sphere: inside = AreaSphereCheck(start, position, radius, margin, &away, &point); break;
        case Shape::Cylinder:
            inside = AreaCylinderCheck(start, position, radius, halfHeight, margin, &away, &point);
            break;
        default: inside = false; break;
    }
    distance = base::toInt<u16>(away);
    if (inside && nearest) {
        *nearest = point;
    }
    return inside;
}

void cSescr::move() {
    // `hold` is looked at only in this branch, so a mute or a disabled emitter fades a held sound
    // as well. fadeOut clears the handle, which keeps the other branch from asking for the fade
    // again on the next frame.
    if (enabled && !Snd.IsSeMute()) {
        if (!hold) {
            control();
        }
    } else if (handle != 0) {
        fadeOut(kMuteFrames);
        state = State::Reset;
    }
}

void cSescr::control() {
    const pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    cVec nearest;
    // Comes before the switch so that each state acts on this frame's `inside`. `nearest` is
    // filled in only when the hero is inside, and followHero reads it only then.
    At_ck(*hero->pos, kHeroMargin, &nearest);
    switch (state) {
        case State::Idle: state = inside ? State::Start : State::Idle; break;
        // `inside` is not asked again here: a hero who has left since the last call still starts
        // the sound, and the next call moves on to Leaving.
        case State::Start: startSound(); break;
        case State::Playing: followHero(nearest); break;
        case State::Leaving:
            fadeOut(kLeaveFrames);
            state = State::Idle;
            break;
        // The handle is dropped without a fade, since the sound has already ended or is fading.
        // With the hero still inside, this call leads to Idle, the next to Start, and the third
        // plays the sound again.
        case State::Reset:
            handle = 0;
            state = State::Idle;
            break;
    }
}

void cSescr::startSound() {
    if (!silent) {
        handle = Snd.SeCall(static_cast<eSeBlk>(block), number, &start, SeFlag::Emitter);
        // A refused sound switches the emitter off instead of being tried every frame. The state
        // stays at Start, so once enabled again it tries at once.
        if (handle == 0) {
            enabled = inside = false;
            return;
        }
    }
    state = State::Playing;
}

void cSescr::followHero(const cVec& nearest) {
    if (!inside) {
        state = State::Leaving;
    } else if (silent) {
        return;
    } else if (cSeReq* sound = Snd.GetPlayingSe(handle)) {
        sound->position = nearest;
        sound->fixedDistance = distance;
    } else {
        // The sound is no longer playing although the hero is inside; going through Reset starts
        // it anew.
        state = State::Reset;
    }
}

void cSescr::fadeOut(s16 frames) {
    if (!silent) {
        Snd.SeFadeOut(handle, frames);
    }
    handle = 0;
}
