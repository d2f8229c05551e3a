// Small pieces of body that several enemy classes share: the drawing test of the roster, a part that swings on a damped
// spring, and the step that keeps a walker out of walls and on the ground.
#pragma once

#include "object/game_obj.h"

// Not drawn while enemies are hidden, when the object's own test says so, or while the event figures are switched off.
// `self` runs `cGameObj::isClip`, not its own override.
bool RosterIsClip(cGameObj& self);

// One part that hangs and swings behind the body, such as a ponytail or a strap.
struct SwingPart {
    enum class Kind : u8 {
        Bystander,  // a short tip
        Rider,      // a longer one
        Figure,     // stands still: the body's own movement does not drive it, and the push is not scaled by speed
    };

    // Nothing when the body has no such part. Runs after the body's parts are computed and before `prevPos` is set.
    void swing(cGameObj& body, s32 partNumber, Kind kind);

    cVec swingTip;  // in the world, as of the last frame
    f32 swingSpeed = 0;
};

// Pushes the body out of the walls (when `walls`), then lets it fall onto the ground within 10 below (when `falls`).
void WalkOnGround(cGameObj& body, f32 gravity, f32& fallSpeed, bool walls = true, bool falls = true);

// Hangs the model's root part on a part of another model, at an offset and with angles in that part's frame; motions
// then leave the root's position and rotation alone. False, and no change, when the rider has no root. The carrier's
// part must outlive the link: take the root down before the next `calcParts` once the carrier is gone.
bool HangRootOn(cModel& rider, cParts& carrier, const cVec& offset, const cVec& angles);
// Gives the root back to its own model, at its rest position.
void TakeRootDown(cModel& rider);

// Puts the rider at `offset` in the frame of the owner's part, with the owner's rotation, opacity and see-through
// drawing. False, and no change, when the owner has no such part.
bool FollowOwnerPart(cGameObj& rider, const cGameObj& owner, s32 part, const cVec& offset);

class cObj;
class cObjBase;
class cOmbe;
// Runs a created shot's set-up and sends it from `muzzle` (also its previous position, with no rotation) for the
// shooter, with that velocity and shot type. False, and the shot released, when its set-up fails.
bool LaunchShot(cOmbe& shot, cGameObj* shooter, const cVec& muzzle, const cVec& velocity, s32 type);
// A new shot for `LaunchShot`, or null when there is none to be had.
cOmbe* CreateShot();
// Creates a prop, runs its `Initialize` and puts it at `at` (also its previous position) with no rotation. Null, and
// nothing left in the object list, when it cannot be created, is no `T` or fails its set-up.
cObjBase* SpawnPropObject(eObjId id, const cVec& at, bool (*isWanted)(const cObj&));
template <typename T>
T* SpawnProp(eObjId id, const cVec& at) {
    return static_cast<T*>(
        SpawnPropObject(id, at, [](const cObj& object) { return dynamic_cast<const T*>(&object) != nullptr; }));
}
