// The cast of a scene. `EventActor` creates, places and releases the actors; `EventMotion` holds them and plays their
// motions.
#pragma once

#include "object/obj_base.h"
#include "scenario/event/event_module.h"

struct Actor {
    EventActorRecord record;
    ObjRef<cObjBase> object;
    bool loops = false;
};

class cEventMotion : public EventMotionPort {
public:
    cObj* getObjPtr(eObjId id, u8 instance) const override;
    // By its index in the file; null for one that is not there.
    cObjBase* objectAt(u32 index) const { return index < actors.size() ? actors[index].object.get() : nullptr; }

    static void start(Actor& actor, const EventActorCut& entry, Bytes file);
    static void advance(const Actor& actor);

    std::span<Actor> actors;  // in the default heap
};

class cEventActor : public EventActorPort {
public:
    void setActorInfo(EventTable records) override;
    void setActorCut(EventTable cuts, Bytes file) override;

    bool allocateWork() override;
    void suspendUnneededObj() override;
    void startCreateObj() override { created_ = 0; }
    bool isEndCreateObj() override;
    bool isEndNormal() const override { return !failed_; }

    void movePlay() override;

    void startReleaseObj() override;
    bool isEndReleaseObj() const override { return true; }  // the game waits longer than objects take to go
    void releaseWork() override;
    void unsuspendAllObj() override;

private:
    bool isStoodInFor(const cObj& object) const;

    std::span<EventActorRecord> records_;
    std::span<EventActorCut> cuts_;
    Bytes file_;
    std::span<ObjRef<cObj>> suspended_;  // in the default heap
    u32 created_ = 0;
    bool failed_ = false;
};

extern cEventActor EventActor;
extern cEventMotion EventMotion;
