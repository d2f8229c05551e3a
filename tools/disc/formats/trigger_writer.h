// Writes a room's trigger chunks ("SCA", "MEH", "SCI", "SCL").
//
//     room.package.add("SCA", writeTriggers({
//         messageTrigger(0, boxArea({2, 0, 5}, 2, 2), kSignText),
//         scriptTrigger(1, roundArea({0, 0, 9}, 3), eAreaTrgType::Enter | eAreaTrgType::Once),
//     }));
#pragma once

#include "disc/formats/byte_writer.h"
#include "scenario/trigger/trigger_format.h"

namespace disc {

// Both stand on the floor at `centre`, and reach a little below it so that they hold the feet too.
cArea boxArea(const cVec& centre, f32 width, f32 depth, f32 height = 2.5f);
cArea roundArea(const cVec& centre, f32 radius, f32 height = 2.5f);
// A box turned to `heading` about its centre: `width` runs across the heading, `depth` along it.
cArea turnedBoxArea(const cVec& centre, f32 heading, f32 width, f32 depth, f32 height = 2.5f);

// A trigger of any kind; give it its data with `setData`.
TriggerRecord trigger(eSceAt_id kind, u16 number, const cArea& area, Flags<eAreaTrgType> when = {});

// These two wait for the room module to arm them with a script.
TriggerRecord scriptTrigger(u16 number, const cArea& area, Flags<eAreaTrgType> when);
TriggerRecord promptTrigger(u16 number, const cArea& area, eActType label);

// A prompt that shows one of the room's messages, with camera "A<camera - 1>" unless that is 0.
TriggerRecord messageTrigger(u16 number, const cArea& area, u16 message, u16 camera = 0);

// A jump point, target or spot. `heading` is the way that the hero faces to climb at a jump point.
TriggerRecord targetTrigger(eSceAt_id kind, u16 number, const cArea& area, const cVec& target, f32 heading = 0);

Blob writeTriggers(const std::vector<TriggerRecord>& triggers);

}  // namespace disc
