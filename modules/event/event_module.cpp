// The event module, which plays the scenes that `cEvent` stages: its play objects, as the game sees them.
#include "event/actors.h"
#include "event/cues.h"
#include "event/shots.h"

namespace {

cEventEffect EventEffect;
cEventScrLight EventScrLight;
cEventObjLight EventObjLight;
cEventFilter EventFilter;
cEventBgm EventBgm;
cEventSe EventSe;
cEventWait EventWait;
cEventScrLayer EventScrLayer;
cEventFade EventFade;
cEventVertex EventVertex;
cEventVib EventVib;
cEventAdditionalLight EventAdditionalLight;

// Assigns a fresh value to each object in turn, so that state from the last scene is not carried
// over.
template <typename... Objects>
void clear(Objects&... objects) {
    ((objects = {}), ...);
}

// The cue objects are template arguments, so the `clear` lambda can name them without a capture.
template <auto&... Cues>
constexpr EventModule describe() {
    EventModule module{.clear = [] { clear(EventEnv, EventCamera, EventActor, EventMotion, Cues...); },
                       .env = &EventEnv,
                       .camera = &EventCamera,
                       .actor = &EventActor,
                       .motion = &EventMotion,
                       .effect = &EventEffect,
                       .message = &EventMessage};
    // Checks the number alone: two objects of one kind would share a slot and leave another one
    // unset.
    static_assert(sizeof...(Cues) == kCueKindCount);
    ((module.cues[base::toNumber(Cues.kKind)] = &Cues), ...);
    return module;
}

}  // namespace

// The slots come from `kKind`, so the order of this list decides just the order of clearing.
extern "C" const EventModule EventPlayObjects =
    describe<EventEffect, EventScrLight, EventObjLight, EventFilter, EventBgm, EventSe, EventWait, EventScrLayer,
             EventFade, EventVertex, EventVib, EventAdditionalLight>();
