/*
 * Works out where plain sprites stand, and for some how strongly they show, before handing them to
 * the drawing in `espBase`. Setup fixes what must hold from birth, update moves the node, and draw
 * may shift it once more for the frame at hand. Tuning values come from the record through
 * `params`. Positions that depend on the camera, a target or an owner's part are worked out afresh
 * from those, so a part that has gone is noticed in the next update or draw.
 */
#include "effect/classes/placed.h"

#include "collision/level/level_query.h"
#include "core/random.h"
#include "effect/data/class_params.h"
#include "object/obj.h"
#include "render/camera/camera.h"

namespace {

// Zero counts as "not given", so a record can't ask for zero itself: a `groundDepth` of 0 becomes
// 10, while 25 stays 25.
constexpr f32 orDefault(f32 value, f32 fallback) {
    return value != 0 ? value : fallback;
}

}  // namespace

// Starting above the point lets one that lies exactly on the floor still find it. `ground` is read
// only after a hit, and a miss leaves the fallback to the caller.
std::optional<cVec> FindGroundUnder(const cVec& point, f32 depth) {
    cVec ground;
    const bool found = ChkLine(point + V0101, point - cVec{0, depth + 1, 0},
                               {.hitPos = &ground, .categories = SurfaceCategory::Floor, .ignore = {}});
    return found ? std::optional(ground) : std::nullopt;
}

void esp15::draw() {
    const cVec onScreen = pCamWork->getScreenPos(getWorldTranslation());
    if (onScreen.z > 0) {
        // The flag is down only during `drawAt`, which must take these coordinates as screen ones.
        // It goes up again because the particle still lives in the world.
        flags.clear(EspFlag::InWorld);
        drawAt(onScreen);
        flags.set(EspFlag::InWorld);
    }
}

bool esp26::setup(const tagEFF_PARAM&) {
    const auto drop = params<OnGroundParams>();
    // The ground point is a world position but is stored as the local one, so the detaching comes
    // first.
    detachStep();
    const cVec birth = getWorldTranslation();
    const std::optional<cVec> ground = FindGroundUnder(birth, orDefault(drop.groundDepth, 10));
    // Without a floor the particle stays at its birthplace, and `height` is not added.
    setLocalTranslation(ground ? *ground + cVec{0, drop.height, 0} : birth);
    return true;
}

// ---- Homing

bool esp29::setup(const tagEFF_PARAM& param) {
    const auto homing = params<HomingParams>();
    arrivalFrame = homing.arrivalFrame;
    // The test keeps a zero out of the remainder. With an arrival at 30 and a random range of 10,
    // a remainder of 4 gives frame 26; the result stops at 0.
    if (homing.arrivalRandom != 0) {
        arrivalFrame = std::max(arrivalFrame - static_cast<s32>(irand() % std::abs(homing.arrivalRandom)), 0);
    }
    // The target is chosen in order: the object passed in, then the owner's part that the record
    // names, then no object at all, in which case the offset itself is the point to reach.
    if (!param.reserved1.wasGiven(nullptr)) {
        targetObj = param.reserved1;
        targetPart = param.reserved0;
        targetOffset.setXYZ(param.reserved2);
        return true;
    }
    if (record->partsIndex >= 0) {
        targetObj = origin.owner;
        targetPart = static_cast<u8>(record->partsIndex);
    }
    targetOffset = homing.targetOffset;
    return true;
}

// Nothing when the target has gone, or lacks the part.
std::optional<cVec> esp29::targetPoint() const {
    if (targetObj.wasGiven(nullptr)) {
        return targetOffset;
    }
    const cParts* part = targetObj ? targetObj->getPart(targetPart) : nullptr;
    return part ? std::optional(targetOffset * part->worldMatrix) : std::nullopt;
}

void esp29::update() {
    const std::optional<cVec> target = targetPoint();
    // Measured in this one frame, before the base update; the curve below scales this distance
    // down to nothing.
    if (target && age() == arrivalFrame) {
        startDist = kelVu0LengthAB(*target, getLocalTranslation());
    }
    espBase::update();
    if (!target || age() <= arrivalFrame) {
        return;
    }
    const auto homing = params<HomingParams>();
    arrivalFrame = static_cast<u8>(homing.arrivalFrame);
    // Points from the target to the particle, so a positive speed below leads away from the target
    // and a negative one towards it.
    const cVec away = VecUnit(getLocalTranslation() - *target);
    if (homing.lineStartFrame != 0 && homing.lineStartFrame < age()) {
        const auto frames = static_cast<f32>(age() - homing.lineStartFrame);
        const f32 speed = frames * homing.lineSpeedStep * 0.025f + homing.lineSpeedBase * 0.5f;
        setLocalTranslation(getLocalTranslation() + away * speed);
    } else {
        // With a life of 60 and an arrival at 20, age 40 gives a progress of 0.5, which leaves
        // 0.75 of the starting distance. At the end of its life the particle is on the target.
        const f32 progress =
            1 - base::divide(static_cast<f32>(now.life - age()), static_cast<f32>(now.life - arrivalFrame));
        setLocalTranslation(*target + away * (startDist * (1 - progress * progress)));
    }
}

// ---- Between two parts

bool esp30::setup(const tagEFF_PARAM&) {
    return origin.ownerPart(record->partsIndex) && origin.ownerPart(params<BetweenPartsParams>().secondPart);
}

void esp30::draw() {
    const cParts* first = origin.ownerPart(record->partsIndex);
    const cParts* second = origin.ownerPart(params<BetweenPartsParams>().secondPart);
    const cVec kept = getLocalTranslation();
    if (first && second) {
        // Adds half the way from the first part to the second: parts at x 10 and 30 shift the
        // sprite by 10.
        setWorldTranslation(getWorldTranslation() + (*second->pos - *first->pos) * 0.5f);
    }
    espBase::draw();
    // Without this the shift would be added again in the next frame.
    setLocalTranslation(kept);
}

// ---- Towards the camera

bool esp33::setup(const tagEFF_PARAM&) {
    basePos = getWorldTranslation();
    return true;
}

void esp33::update() {
    // The share is in hundredths and counts from the birthplace, so 25 means a quarter of the way
    // however long the particle lives.
    const cVec pulled = VecLerp(basePos, pCamWork->position, params<TowardCameraParams>().pullShare * 0.01f);
    setLocalTranslation({pulled.x, basePos.y, pulled.z});
    espBase::update();
}

// ---- Weather

bool esp35::setup(const tagEFF_PARAM&) {
    const auto weather = params<WeatherParams>();
    boxHalf = std::fabs(weather.boxHalf);
    fadeBand = std::fabs(weather.fadeBand);
    u32 boxSeed = seed;
    const auto inBox = [&] { return frandSeed(boxSeed, -boxHalf, boxHalf); };
    const cVec& centre = weather.centreMode != 0 ? pCamWork->target : pCamWork->position;
    // Braces evaluate from left to right, so x, y and z take their numbers from the seed in a
    // fixed order.
    setWorldTranslation(centre + cVec{inBox(), inBox(), inBox()});
    return true;
}

void esp35::update() {
    cVec place = getWorldTranslation();
    for (int axis = 0; axis < 3; ++axis) {
        const f32 low = pCamWork->position[axis] - boxHalf;
        const f32 high = pCamWork->position[axis] + boxHalf;
        // A particle that leaves goes to the opposite face, however far it overshot. With the
        // camera at 100 and a half size of 50, 47 becomes 150.
        place[axis] = place[axis] < low ? high : place[axis] > high ? low : place[axis];
    }
    setWorldTranslation(place);
    espBase::update();
}

void esp35::draw() {
    const auto fadeAt = [&](f32 offset) {
        const f32 margin = boxHalf - std::fabs(offset);
        // With a half size of 50 and a band of 10, an offset of 45 gives 0.5. A band of zero never
        // reaches the division.
        return margin >= fadeBand ? 1 : margin > 0 ? margin / fadeBand : 0;
    };
    const cVec fromCamera = getWorldTranslation() - pCamWork->position;
    drawFaded(fadeAt(fromCamera.x) * fadeAt(fromCamera.z));
}

// ---- Blob shadow

void esp38::update() {
    if (!origin.ownerPart(params<BlobShadowParams>().shadowPart)) {
        espEnd();
        return;
    }
    // Draw leaves the node on the ground, so each update starts again from here.
    setLocalTranslation(V0001);
    espBase::update();
}

void esp38::draw() {
    const auto shadow = params<BlobShadowParams>();
    const cParts* part = origin.ownerPart(shadow.shadowPart);
    if (!part) {
        return;
    }
    const std::optional<cVec> ground = FindGroundUnder(*part->pos, orDefault(shadow.groundDepth, 30));
    setLocalTranslation(ground ? *ground + cVec{0, shadow.height, 0} : V0001);
    // The rise counts from the shadow's own place. With the defaults, a part 23 above it is 20
    // past the start and gives 0.5.
    const f32 overStart = part->pos->y - getLocalTranslation().y - orDefault(shadow.fadeStart, 3);
    drawFaded(overStart < 0 ? 0.9f : 1 - overStart / orDefault(shadow.fadeRange, 40));
}
