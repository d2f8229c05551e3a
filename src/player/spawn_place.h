// What the hero's moves create in the room: a shot, a summoned prop, the paper on his back, a projectile, a conjured
// weapon. Each is created by id, set up, and put at a point with its previous position there too, so that its first
// frame of movement starts from where it was placed.
#pragma once

#include "object/game_obj.h"

// Null when the id has no class, the class is not a `T`, or its set-up fails; nothing is left in the room then.
cGameObj* SpawnAndPlace(eObjId id, const cVec& position, const cVec& rotation = {});

template <typename T>
T* SpawnAndPlaceAs(eObjId id, const cVec& position, const cVec& rotation = {}) {
    return dynamic_cast<T*>(SpawnAndPlace(id, position, rotation));
}

// "The first frame of a cue": a one-shot that an action arms when it starts and that fires on the first frame in which
// its cue (a motion window, a flag) holds, and never again until it is armed anew.
struct CueLatch {
    void arm() { armed = true; }
    void disarm() { armed = false; }
    bool fire(bool cue) {
        if (!cue || !armed) {
            return false;
        }
        armed = false;
        return true;
    }

    bool armed = false;
};
