/*
 * Builds trigger records and packs them into one chunk. An area is made first, around a point on
 * the floor, and is copied into a record that trigger() fills with defaults. The more specific
 * builders start from that record, then set its label, data or yaw. writeTriggers() puts a count
 * before the records and keeps their order.
 */
#include "disc/formats/trigger_writer.h"

#include <cmath>

namespace disc {

namespace {

cArea areaOnFloor(eAreaType shape, const cVec& centre, f32 width, f32 depth, f32 height) {
    constexpr f32 kBelowFloor = 0.25f;
    cArea area;
    // The base sinks by 0.25 and the height grows by as much, so the top stays put: with centre.y
    // 0 and height 2.5 the area spans -0.25 to 2.5.
    area.AreaSet(centre - cVec{0, kBelowFloor, 0}, shape, width, depth, height + kBelowFloor);
    return area;
}

}  // namespace

cArea boxArea(const cVec& centre, f32 width, f32 depth, f32 height) {
    return areaOnFloor(eAreaType::Quad, centre, width, depth, height);
}

cArea turnedBoxArea(const cVec& centre, f32 heading, f32 width, f32 depth, f32 height) {
    cArea area = boxArea(centre, width, depth, height);
    const f32 sin = std::sin(heading);
    const f32 cos = std::cos(heading);
    // At a quarter turn, a corner 1 ahead of the centre in z ends up 1 beside it in x. Both
    // offsets are read before the corner is overwritten.
    for (cArea::Corner& corner : area.corners) {
        const f32 across = corner.x - centre.x;
        const f32 ahead = corner.z - centre.z;
        corner = {centre.x + across * cos + ahead * sin, centre.z - across * sin + ahead * cos};
    }
    return area;
}

cArea roundArea(const cVec& centre, f32 radius, f32 height) {
    return areaOnFloor(eAreaType::Circle, centre, 2 * radius, 2 * radius, height);
}

TriggerRecord trigger(eSceAt_id kind, u16 number, const cArea& area, Flags<eAreaTrgType> when) {
    return {.area = area, .kind = kind, .number = number, .trgType = when, .taskSlot = -1, .partIndex = -1};
}

TriggerRecord scriptTrigger(u16 number, const cArea& area, Flags<eAreaTrgType> when) {
    return trigger(eSceAt_id::Task, number, area, when);
}

TriggerRecord promptTrigger(u16 number, const cArea& area, eActType label) {
    TriggerRecord record = scriptTrigger(number, area, eAreaTrgType::Prompt);
    record.actType = label;
    return record;
}

TriggerRecord messageTrigger(u16 number, const cArea& area, u16 message, u16 camera) {
    TriggerRecord record = trigger(eSceAt_id::Message, number, area);
    record.setData(MessageTriggerData{.message = message, .camera = camera});
    return record;
}

TriggerRecord targetTrigger(eSceAt_id kind, u16 number, const cArea& area, const cVec& target, f32 heading) {
    TriggerRecord record = trigger(kind, number, area);
    record.setData(TargetTriggerData{.x = target.x, .y = target.y, .z = target.z});
    // Kept in a signed byte as whole steps of TriggerAngle(1), rounded to the nearest.
    record.yaw = base::toInt<s8>(std::round(Adjust_theta(heading) / TriggerAngle(1)));
    return record;
}

Blob writeTriggers(const std::vector<TriggerRecord>& triggers) {
    ByteWriter out;
    out.put(TriggerChunkHeader{.count = static_cast<u16>(triggers.size())});
    out.putAll(triggers);
    return out.take();
}

}  // namespace disc
