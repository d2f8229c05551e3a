// What the event module gives the game: one `extern "C" const EventModule`, named as below. `cEvent` calls the play
// objects in a fixed order; how they work is the module's business.
#pragma once

#include "scenario/event/event.h"
#include "scenario/event/event_format.h"

inline constexpr char kEventModulePath[] = "dll/Release/Event.rel";

// The entries of one of the file's tables. Whoever knows their size checks that they fit.
struct EventTable {
    Bytes entries;
    u32 count = 0;
};

// Empty for offset 0.
EventTable FindEventTable(Bytes file, u32 offset);

class EventPlayObject {
public:
    virtual void initPlay() {}
    virtual void movePlay() {}
    virtual void quitPlay() {}
};

class EventCuePort : public EventPlayObject {
public:
    virtual void setTable(EventTable table) = 0;
};

class EventEffectPort {
public:
    virtual void registEffData(Bytes block) = 0;
};

class EventCameraPort : public EventPlayObject {
public:
    virtual void setCameraCut(EventTable cuts, Bytes file) = 0;
};

// The release calls also come after a failed allocation or creation.
class EventActorPort : public EventPlayObject {
public:
    virtual void setActorInfo(EventTable records) = 0;
    virtual void setActorCut(EventTable cuts, Bytes file) = 0;

    virtual bool allocateWork() = 0;
    virtual void suspendUnneededObj() = 0;
    virtual void startCreateObj() = 0;
    virtual bool isEndCreateObj() = 0;  // may sleep the game flow
    virtual bool isEndNormal() const = 0;

    virtual void startReleaseObj() = 0;
    virtual bool isEndReleaseObj() const = 0;
    virtual void releaseWork() = 0;
    virtual void unsuspendAllObj() = 0;
};

class EventMotionPort {
public:
    virtual cObj* getObjPtr(eObjId id, u8 instance) const = 0;
};

// The scene's clock.
class EventEnvPort : public EventPlayObject {
public:
    virtual void setEventNo(s32 number) = 0;
    virtual bool allocateWork() = 0;
    virtual void releaseWork() = 0;

    virtual void updateFrame() = 0;
    virtual bool calcNextFrame() = 0;  // true when the scene has ended
    virtual void setQuitFadeIn() = 0;
    virtual void setCutSyncMess(s32 cut) = 0;

    virtual void setExtraPlayMove(cEvent::MoveFunc func) = 0;
    virtual void setExtraPlayMoveObj(cEvent::MoveObjFunc func) = 0;
    virtual void setExtraPlayQuit(cEvent::QuitFunc func) = 0;
    virtual void callExtraPlayInit() = 0;
    virtual void callExtraPlayMove() = 0;
    virtual void callExtraPlayQuit() = 0;

    std::span<EventCut> cuts;
    s32 ticksPerFrame = 0;
    s32 cutNo = 0;
    f32 cutFrame = 0;
    bool skipped = false;
};

struct EventModule {
    static constexpr const char* kExportName = "EventPlayObjects";

    // Returns every play object but `message` to its first state.
    void (*clear)() = nullptr;

    EventEnvPort* env = nullptr;
    EventCameraPort* camera = nullptr;
    EventActorPort* actor = nullptr;
    EventMotionPort* motion = nullptr;
    EventEffectPort* effect = nullptr;
    EventPlayObject* message = nullptr;
    std::array<EventCuePort*, kCueKindCount> cues{};  // by CueKind
};
