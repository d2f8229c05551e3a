/*
 * Moves a square platform along a straight track and takes along what is near its centre.
 * `shuttle` advances the position and returns the step really made, which `carryHero` and
 * `carryObjects` then add to the riders. `initMove` must be called while the platform stands where
 * it should pause, because it records that place before jumping to a random point of the track.
 */
#include "roomobj/stage/platform.h"

#include <cmath>

#include "collision/level/collision_scroll.h"
#include "core/objects/object_list.h"
#include "core/objects/player_place.h"
#include "core/random.h"
#include "player/pl00.h"
#include "roomobj/stage/stage_common.h"

namespace {

constexpr u32 kWallsPerSquare = 4;
constexpr f32 kWallHeight = 2.0f;
constexpr f32 kInnerWallWidth = 3.95f;
constexpr f32 kOuterWallWidth = 5.4f;
constexpr f32 kFloorSide = 3.7f;
constexpr cVec kInnerWallAt{0, 1.0f, -1.85f};
constexpr cVec kOuterWallAt{0, 1.0f, -2.7f};
constexpr AK_HIT_INFO kWallInfo{.category = SurfaceCategory::Wall};
constexpr AK_HIT_INFO kFloorInfo{.material = GroundMaterial::Rock, .category = SurfaceCategory::Floor};

constexpr eObjId kHeroId = 0x100;
constexpr eObjId kPlatformId = 0x421;

// Squared and without height, so no root is needed: a range of 3.8 is a circle of about 1.95, and
// 5.3 one of about 2.3.
f32 groundDistance2(const cVec& a, const cVec& b) {
    const f32 x = a.x - b.x;
    const f32 z = a.z - b.z;
    return x * x + z * z;
}

f32 along(const cVec& v, bool z) {
    return z ? v.z : v.x;
}

}  // namespace

cOl21::~cOl21() {
    for (cCollisionScrollBoard*& wall : walls) {
        if (wall) {
            g_CollScr.DelSolid(wall);
            wall = nullptr;
        }
    }
    if (floor) {
        g_CollScr.DelSolid(floor);
        floor = nullptr;
    }
}

bool cOl21::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    for (u32 k = 0; k < kWallsPerSquare; ++k) {
        // Quarter turns close each square: walls 0 to 3 are the inner one, 4 to 7 the outer. The
        // floor's side of 3.7 is twice the inner distance of 1.85.
        const cVec facing{0, k * (kPi / 2) - kPi, 0};
        walls[k] =
            g_CollScr.AddBoard(this, &worldMatrix, kInnerWallAt, facing, kWallInfo, kInnerWallWidth, kWallHeight);
        walls[k + kWallsPerSquare] =
            g_CollScr.AddBoard(this, &worldMatrix, kOuterWallAt, facing, kWallInfo, kOuterWallWidth, kWallHeight);
    }
    floor = g_CollScr.AddBoard(this, &worldMatrix, {0, 0, 0}, {-kPi / 2, 0, 0}, kFloorInfo, kFloorSide, kFloorSide);
    return true;
}

void cOl21::initMove(const cVec& start, const cVec& end, f32 frames) {
    pausePoint = *getPos();
    trackStart = start;
    trackEnd = end;
    // A track of no frames has nowhere to go.
    velocity = frames > 0 ? cVec{(end.x - start.x) / frames, 0, (end.z - start.z) / frames} : cVec{0, 0, 0};
    // With a track from x 0 to 12 in 120 frames the velocity is 0.1, and a random 0.25 places the
    // platform at frame 30, x 3.
    const f32 at = fRand0_1() * frames;
    pos->x = start.x + velocity.x * at;
    pos->z = start.z + velocity.z * at;
    if (Rnd() % 2 == 0) {
        velocity = -velocity;
    }
}

void cOl21::setCollisionActive(bool active, f32) {
    for (cCollisionScrollBoard* wall : walls) {
        if (wall) {
            wall->setActive(active);
        }
    }
}

void cOl21::move() {
    if (!moveCheck()) {
        return;
    }
    switch (mode.as<Mode>()) {
        case Mode::Shuttle: {
            const cVec step = shuttle();
            carryHero(step);
            carryObjects(step);
            break;
        }
        case Mode::Die: dieCommon(); break;
    }
    moveCommon();
}

bool cOl21::alongZ() const {
    return std::fabs(trackEnd.z - trackStart.z) > std::fabs(trackEnd.x - trackStart.x);
}

void cOl21::turnAtEnds() {
    const bool z = alongZ();
    const f32 low = std::min(along(trackStart, z), along(trackEnd, z));
    const f32 high = std::max(along(trackStart, z), along(trackEnd, z));
    const f32 at = along(*pos, z);
    const f32 heading = along(velocity, z);
    // Pointing back inward, rather than flipping each frame, keeps a change of speed at an end from trapping it.
    if ((at <= low && heading < 0) || (at >= high && heading > 0)) {
        velocity = -velocity;
    }
}

cVec cOl21::shuttle() {
    const f32 rate = StageSpeedRate();
    if (action == Action::Pausing) {
        pauseTimer -= rate;
        if (pauseTimer <= 0) {
            action = Action::Moving;
            // Makes the platform travel for 60 frames before it may pause again; otherwise it
            // would stop at once, still beside the pause point.
            pauseTimer = kPauseFrames;
        }
        return {0, 0, 0};
    }
    const cVec step = velocity * rate;
    *pos += step;
    turnAtEnds();
    pauseTimer -= rate;
    const bool z = alongZ();
    // Looks one normal frame ahead, since an exact match would be stepped over. At 5.85 with speed
    // 0.1 and a pause point of 6, the next place is 5.95, only 0.05 off, so it stops.
    const f32 passing = std::fabs(along(pausePoint, z) - (along(*pos, z) + along(velocity, z)));
    if (pauseTimer <= 0 && passing <= std::fabs(along(velocity, z))) {
        action = Action::Pausing;
        pauseTimer = kPauseFrames;
    }
    return step;
}

void cOl21::carryHero(const cVec& step) {
    pl00* hero = Getplayer();
    if (!hero) {
        return;
    }
    if (hero->ckEventPose()) {
        recentred = 0;
        return;
    }
    cVec& at = *hero->pos;
    if (groundDistance2(at, *pos) <= kCarryRange2) {
        at += step;
        hero->prevPos = at;
        hero->setCarryDelta(step);
    }
    // Done once at the start and once after each event pose: a hero 2 away is pulled to 1 away.
    // The chance is spent even if he is out of range.
    if (!recentred) {
        if (groundDistance2(at, *pos) <= kRecentreRange2) {
            at += (*pos - at) * 0.5f;
            hero->prevPos = at;
        }
        recentred = 1;
    }
}

void cOl21::carryObjects(const cVec& step) {
    for (cObj* object : objbaseArray) {
        // The hero already got the step in `carryHero` and would move twice. Platforms, this one
        // included, keep to their own tracks.
        if (object->objId == kPlatformId || object->objId == kHeroId || object->isReleased()) {
            continue;
        }
        if (groundDistance2(*object->pos, *pos) <= kCarryRange2) {
            *object->pos += step;
        }
    }
}
