/*
 * Creates a scene's actors, starts their motions at the cuts that name them, and wakes the objects
 * they replaced once the scene is over. `records_` and `EventMotion.actors` run in parallel, so an
 * index in the file is also the actor's index, which the cues use too. The records must be set
 * before `allocateWork`, which sizes the actor array by them; creation then fills it one call at a
 * time.
 */
#include "event/actors.h"

#include <utility>

#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/package.h"
#include "event/env.h"

cEventActor EventActor;
cEventMotion EventMotion;

namespace {

// Hidden until its first cut.
cObjBase* createActor(const EventActorRecord& record) {
    cObj* const object = CreateEventObj(record.id, record.dataId);
    auto* const actor = dynamic_cast<cObjBase*>(object);
    // The cast gives null both for no object and for one of another class; either ends like a
    // failed `Initialize`.
    if (!actor || !actor->Initialize()) {
        ReleaseObj(object);
        return nullptr;
    }
    actor->objFlag.set(ObjFlag::Hidden);
    return actor;
}

}  // namespace

cObj* cEventMotion::getObjPtr(eObjId id, u8 instance) const {
    for (const Actor& actor : actors) {
        if (actor.record.id == id && actor.record.instance == instance) {
            return actor.object;
        }
    }
    return nullptr;
}

void cEventMotion::start(Actor& actor, const EventActorCut& entry, Bytes file) {
    cObjBase& object = *actor.object;
    object.objFlag.set(ObjFlag::Hidden, entry.flags.has(ActorCutFlag::Hidden));
    // Place and yaw go together: if either is implausible, the actor stays where it was.
    if (!entry.flags.has(ActorCutFlag::KeepPlace) && entry.pos.isPlausible() && IsPlausible(entry.yaw)) {
        *object.pos = entry.pos;
        object.rot = {0, Adjust_theta(entry.yaw), 0};
        object.swingFlag.set(SwingFlag::Reseat);
    }
    // An entry without a motion changes visibility and place alone; the running motion and `loops`
    // stay as they were.
    if (entry.motion == 0 && entry.motionWord == 0) {
        return;
    }
    // An offset into the scene's file comes before a word in the actor's own pack; 0 means not
    // given.
    const Bytes motion = entry.motion != 0 ? file.from(entry.motion) : PackageWord(object.motionPack, entry.motionWord);
    actor.loops = entry.flags.has(ActorCutFlag::Loop);
    setMotionInfo(&object, motion, {}, entry.blend, 1, 0, actor.loops ? Flags<MotionFlag>{} : MotionFlag::NoLoop);
}

// While the clock stands still, a looping motion goes on where the actor is.
void cEventMotion::advance(const Actor& actor) {
    cObjBase& object = *actor.object;
    if (EventEnv.isNewFrame() || actor.loops) {
        moveMotion(&object);
    }
    // This step needs a new frame, so a looping actor does not drift while the clock waits.
    if (EventEnv.isNewFrame()) {
        Add_nullspeedDir(&object, object.rot.y);
    }
}

void cEventActor::setActorInfo(EventTable records) {
    records_ = EntriesOf<EventActorRecord>(records);
}

void cEventActor::setActorCut(EventTable cuts, Bytes file) {
    cuts_ = EntriesOf<EventActorCut>(cuts);
    file_ = file;
}

bool cEventActor::allocateWork() {
    EventMotion.actors = MemDefalutHeapPtr->createArray<Actor>(records_.size());
    suspended_ = MemDefalutHeapPtr->createArray<ObjRef<cObj>>(objbaseArray.size());
    // A span of another size means that the heap did not serve the request; a scene without actors
    // passes.
    return EventMotion.actors.size() == records_.size() && suspended_.size() == objbaseArray.size();
}

// An actor takes the place of the objects with its id; a hero's also that of what he wears.
bool cEventActor::isStoodInFor(const cObj& object) const {
    return std::ranges::any_of(records_, [&](const EventActorRecord& record) {
        const auto isHero = [](eObjId id) { return KindOf(id) == ObjKind::Player; };
        return record.id == object.objId || (isHero(record.id) && isHero(object.objId));
    });
}

void cEventActor::suspendUnneededObj() {
    for (u32 i = 0; i < suspended_.size(); ++i) {
        cObj* const object = objbaseArray[i];
        // What was suspended before is not noted, so `unsuspendAllObj` leaves it suspended.
        if (!object->objFlag.has(ObjFlag::Suspended) && isStoodInFor(*object)) {
            object->setSuspend(true);
            suspended_[i] = object;
        }
    }
}

// One actor a frame, so that the loading screen keeps moving.
bool cEventActor::isEndCreateObj() {
    // With three records the third call returns true. If the second actor fails, the second call
    // does, and `isEndNormal` tells the two cases apart; the failed actor keeps its place with a
    // null object.
    if (created_ < records_.size() && !failed_) {
        const EventActorRecord& record = records_[created_];
        cObjBase* const object = createActor(record);
        EventMotion.actors[created_++] = {.record = record, .object = object};
        if (!object) {
            platform::logBadData(file_, "actor");
            failed_ = true;
        }
    }
    return failed_ || created_ == records_.size();
}

void cEventActor::movePlay() {
    for (const EventActorCut& entry : cuts_) {
        // `objectAt` checks both index and object, so the access below stays in range. Starting
        // comes before advancing, so a new motion already moves in this update.
        if (EventEnv.isNow({.cut = entry.cut}) && EventMotion.objectAt(entry.actor)) {
            cEventMotion::start(EventMotion.actors[entry.actor], entry, file_);
        }
    }
    for (const Actor& actor : EventMotion.actors) {
        if (actor.object) {
            cEventMotion::advance(actor);
            EventEnv.callExtraPlayMoveObj(actor.object, actor.record.instance);
        }
    }
}

void cEventActor::startReleaseObj() {
    for (const Actor& actor : EventMotion.actors) {
        ReleaseObj(actor.object);
    }
}

void cEventActor::releaseWork() {
    startReleaseObj();  // their motions may lie in the file
    // Emptying the span makes `objectAt` return null for every index from here on.
    cHeap::free(std::exchange(EventMotion.actors, {}).data());
}

void cEventActor::unsuspendAllObj() {
    for (cObj* const object : suspended_) {
        if (object) {
            object->setSuspend(false);
        }
    }
    cHeap::free(std::exchange(suspended_, {}).data());
}
