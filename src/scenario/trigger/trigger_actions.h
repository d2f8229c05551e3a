// What a trigger does when it fires, by its kind.
#pragma once

#include "scenario/trigger/trigger_types.h"

class cSceAtUnit;

// Runs the handler of the trigger's effective kind. True when that consumes the frame.
bool FireTrigger(cSceAtUnit& unit, Flags<eAreaTrgType> events);

// Whether a kind still fires after another trigger has consumed the frame.
constexpr bool FiresWhenConsumed(eSceAt_id kind) {
    return kind != eSceAt_id::Jump && kind != eSceAt_id::Message && kind != eSceAt_id::Check;
}
