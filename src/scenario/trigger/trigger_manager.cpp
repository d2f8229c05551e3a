/*
 * Tests the hero against the room's triggers once a frame and fires those that he sets off. `age`
 * turns the last frame's Inside into WasInside; `evaluate` then probes the hero once, works out
 * the events at each linked trigger and passes them to `dispatch`. The hit bits stay on the
 * trigger for `isHit` to read. The other methods link, arm or look up triggers, and the lookups
 * share the walk of `evaluate`, so the first match has the highest list.
 */
#include "scenario/trigger/trigger_manager.h"

#include <utility>

#include "collision/level/level_query.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/pl00.h"
#include "scenario/prompt/action_button.h"
#include "scenario/trigger/trigger_actions.h"

cSceAtManager g_SceAt;

namespace {

// The hero as the triggers see him in one frame.
struct Probe {
    cVec chest;
    // One unit ahead of the chest and 0.4 above it, unless ChkLine replaces it with a point on a
    // wall.
    cVec front;
    f32 heading = 0;
    Flags<eAreaTrgType> events = eAreaTrgType::Inside;

    bool touches(const cSceAtUnit& unit) const {
        return unit.contains(unit.hitType.has(eAreaHitType::Front) ? front : chest) &&
               (!unit.hitType.has(eAreaHitType::Facing) || unit.isFacedBy(heading));
    }
};

Probe probeHero(const pl00& hero) {
    constexpr cVec kReach{0, 0.4f, 1};

    Probe probe{.chest = *hero.pos + cVec{0, cSceAtUnit::kChestHeight, 0}, .heading = hero.rot.y};
    cVec reach;
    VecRotVec(reach, kReach, hero.rot);
    probe.front = probe.chest + reach;
    ChkLine(probe.chest, probe.chest + reach, {.hitPos = &probe.front, .categories = SurfaceCategory::Wall});

    probe.events.set(eAreaTrgType::Pressed, Sys.pad.key.keysPressed.has(Key::Action));
    probe.events.set(eAreaTrgType::Held, Sys.pad.key.keys.has(Key::Action));
    return probe;
}

// Updates the trigger's hit state and answers what has happened at it.
Flags<eAreaTrgType> sense(cSceAtUnit& unit, const Probe& probe) {
    // A disabled trigger forgets that he was inside: it reports no leave, and if it is enabled
    // with him still there, he enters anew.
    if (!unit.isEnabled()) {
        unit.hit.clear(TriggerHit::WasInside);
        return {};
    }
    const bool wasInside = unit.hit.has(TriggerHit::WasInside);
    const bool inside = probe.touches(unit);
    unit.hit.set(TriggerHit::Inside, inside);
    if (!inside) {
        // Inside is still among the probe's events, so a trigger set to Inside fires once more on
        // the first frame outside.
        return wasInside ? probe.events | eAreaTrgType::Leave : Flags<eAreaTrgType>{};
    }

    if (probe.events.has(eAreaTrgType::Pressed)) {
        unit.hit.set(TriggerHit::Pressed);
    }
    Flags<eAreaTrgType> events = probe.events;
    events.set(eAreaTrgType::Enter, !wasInside);
    // `age` clears External, so a room module has to set it between `age` and `evaluate`, and it
    // counts only with the hero inside.
    events.set(eAreaTrgType::External, unit.hit.has(TriggerHit::External));
    return events;
}

void offerPrompt(cSceAtUnit& unit) {
    if (Sys.objFlags.has(StopFlag::Pad)) {
        return;
    }
    if (unit.effectiveKind() == eSceAt_id::Prompt) {
        g_ActBtn.set(unit.priority, unit.actType, eActBtnType::Circle, unit.func, unit.funcArg);
        return;
    }
    // The prompt is given the trigger's address; accepting it fires the trigger with Prompt as the
    // one event.
    const auto accept = [](void* trigger) { FireTrigger(*static_cast<cSceAtUnit*>(trigger), eAreaTrgType::Prompt); };
    g_ActBtn.set(unit.priority, unit.actType, eActBtnType::Circle, accept, &unit, eActFunc::Trigger);
}

// True when the trigger consumes the frame.
bool dispatch(cSceAtUnit& unit, Flags<eAreaTrgType> events, bool consumed) {
    const bool runsInEvents = unit.kind == eSceAt_id::DrawMask || unit.kind == eSceAt_id::Block;
    if ((unit.kind == eSceAt_id::Task && !unit.task) || (Sys.eventFlags.has(EventFlag::Running) && !runsInEvents)) {
        return false;
    }
    if (unit.trgType.has(eAreaTrgType::Prompt)) {
        offerPrompt(unit);
        return false;
    }
    // One event in common is enough. After a task of priority 8 has consumed the frame, a message
    // at 3 is passed over, while a draw mask at 3 still runs.
    if (!unit.trgType.has(events) || (consumed && !FiresWhenConsumed(unit.effectiveKind()))) {
        return false;
    }
    unit.hit.set(TriggerHit::Fired);
    const bool consumes = FireTrigger(unit, events);
    if (unit.trgType.has(eAreaTrgType::Once)) {
        unit.SetDisable();
    }
    return consumes;
}

bool giveTarget(const cSceAtUnit* unit, cVec* target) {
    if (unit && target) {
        const auto data = unit->dataAs<TargetTriggerData>();
        *target = {base::saturate(data.x), base::saturate(data.y), base::saturate(data.z)};
    }
    return unit != nullptr;
}

}  // namespace

// Entered and Left are left to `evaluate`. If that is skipped for even one frame, Inside stays
// clear and the next `age` clears WasInside too: a hero who never moved enters again, and one who
// left meanwhile causes no leave.
void cSceAtManager::age() {
    forEach([](cSceAtUnit& unit) {
        using enum TriggerHit;
        unit.hit.set(WasInside, unit.hit.has(Inside));
        unit.hit.clear(Inside | Pressed | External | Fired);
    });
}

void cSceAtManager::evaluate() {
    const pl00* const hero = Getplayer();
    if (!hero || Sys.objFlags.has(StopFlag::Triggers)) {
        return;
    }
    // What was published lasts for one evaluation, so a trigger has to fire again to keep it up.
    // An evaluation that is skipped above leaves the old data standing.
    published = {};
    const Probe probe = probeHero(*hero);
    bool consumed = false;
    // The walk reads `next_` after the visit, so a handler must not unlink the unit being visited:
    // the rest of its list would be passed over.
    forEach([&](cSceAtUnit& unit) {
        if (const auto events = sense(unit, probe); events.any()) {
            consumed |= dispatch(unit, events, consumed);
        }
        using enum TriggerHit;
        unit.hit.set(Entered, unit.hit.has(Inside) && !unit.hit.has(WasInside));
        unit.hit.set(Left, !unit.hit.has(Inside) && unit.hit.has(WasInside));
    });
}

// The unit goes in at the head, so the last one added comes first. It must not be in a list yet,
// and the priority must be in range.
void cSceAtManager::push(cSceAtUnit& unit, eScePriority priority) {
    unit.next_ = std::exchange(lists_[priority], &unit);
}

// Unlinking first lets a unit be added again to move it; linked twice, it would corrupt the lists.
// The clamped priority is stored too: 20 becomes 15, and -3 becomes 0.
void cSceAtManager::addUnitData(cSceAtUnit* unit, eScePriority priority, cObj* object, s16 partIndex) {
    delUnitData(unit);
    unit->attached = object;
    unit->partIndex = partIndex;
    unit->priority = static_cast<u8>(std::clamp(priority, 0, kScePriorityCount - 1));
    push(*unit, unit->priority);
}

// Searches the lists one by one instead of trusting `priority`, which the set-up of a room can
// change without moving the trigger. A unit that is in none of them is left alone.
void cSceAtManager::delUnitData(cSceAtUnit* unit) {
    for (cSceAtUnit*& head : lists_) {
        for (cSceAtUnit** link = &head; *link; link = &(*link)->next_) {
            if (*link == unit) {
                *link = std::exchange(unit->next_, nullptr);
                return;
            }
        }
    }
}

cSceAtUnit* cSceAtManager::getUnit(u32 number) const {
    return find([&](const cSceAtUnit& unit) { return unit.number == number; });
}

cSceAtUnit* cSceAtManager::getJumpPointAt(u32 jumpIndex) const {
    return find([&](const cSceAtUnit& unit) {
        return unit.kind == eSceAt_id::Jump && unit.dataAs<JumpTriggerData>().jumpIndex == jumpIndex;
    });
}

bool cSceAtManager::SetEnable(cSceAtUnit* unit) const {
    if (!hasScaChunk_ || !unit) {
        return false;
    }
    unit->SetEnable();
    return true;
}

bool cSceAtManager::SetDisable(cSceAtUnit* unit) const {
    if (!hasScaChunk_ || !unit) {
        return false;
    }
    unit->SetDisable();
    return true;
}

void cSceAtManager::getCenterPos(u16 number, cVec& out) const {
    if (const cSceAtUnit* unit = getUnit(number); unit && hasScaChunk_) {
        unit->getCenterPos(out);
    }
}

// Skips the checks of `dispatch`: a disabled trigger fires too, and neither Fired nor Once is
// handled. With every event set, a block takes its enter value. The answer is whether the frame is
// consumed, so a flag trigger gives false although it has run.
bool cSceAtManager::AtExecute(cSceAtUnit* unit) {
    return unit && FireTrigger(*unit, Flags<eAreaTrgType>::fromWord(0xff));
}

void cSceAtManager::AtDataSet_exec(cSceAtUnit* unit, int slot, cTaskWork::Body task, Flags<eAreaTrgType> trgType) {
    if (!unit) {
        return;
    }
    if (trgType.any()) {
        // Saved on the first override alone: a trigger set to Pressed, armed with Inside and then
        // with Enter, still goes back to Pressed.
        if (unit->savedTrgType.none()) {
            unit->savedTrgType = unit->trgType;
        }
        unit->trgType = trgType;
    }
    unit->task = task;
    unit->taskSlot = static_cast<s8>(slot);
}

void cSceAtManager::AtDataReset(cSceAtUnit* unit) {
    if (!unit) {
        return;
    }
    if (unit->savedTrgType.any()) {
        unit->trgType = std::exchange(unit->savedTrgType, {});
    }
    unit->task = {};
    unit->taskSlot = 0;
}

void cSceAtManager::SetDoorFunc(cSceAtUnit* unit, void (*func)(void*), void* arg) {
    if (unit && unit->kind == eSceAt_id::Jump) {
        unit->func = func;
        unit->funcArg = arg;
    }
}

bool cSceAtManager::isHit(u32 number, eScehitType question) const {
    const cSceAtUnit* const unit = getUnit(number);
    const Flags<TriggerHit> hit = unit ? unit->hit : Flags<TriggerHit>{};
    switch (question) {
        case eScehitType::Inside: return hit.has(TriggerHit::Inside);
        case eScehitType::Entered: return hit.has(TriggerHit::Entered);
        case eScehitType::Left: return hit.has(TriggerHit::Left);
        case eScehitType::Changed: return hit.has(TriggerHit::Inside) != hit.has(TriggerHit::WasInside);
        case eScehitType::Pressed: return hit.has(TriggerHit::Pressed);
        case eScehitType::InsideAndPressed: return hit.hasAll(TriggerHit::Inside | TriggerHit::Pressed);
        case eScehitType::External: return hit.has(TriggerHit::External);
        case eScehitType::Fired: return hit.has(TriggerHit::Fired);
    }
    return false;
}

bool cSceAtManager::AtHitCheckNo(const cVec& point, u32 number) const {
    const cSceAtUnit* const unit = getUnit(number);
    return unit && unit->contains(point);
}

// Goes by the stored kind, so a trigger that is armed with a task is still found.
cSceAtUnit* cSceAtManager::findHolding(eSceAt_id kind, const cVec& point, bool evenDisabled) const {
    return find([&](const cSceAtUnit& unit) {
        return unit.kind == kind && (evenDisabled || unit.isEnabled()) && unit.contains(point);
    });
}

// A stored yaw of 45 gives 90 degrees, in radians. With no area found, both outputs keep their
// values.
bool cSceAtManager::getJumpPointHit(const cVec& point, cVec* target, f32* angle) const {
    const cSceAtUnit* const unit = findHolding(eSceAt_id::JumpPoint, point);
    if (unit && angle) {
        *angle = TriggerAngle(unit->yaw);
    }
    return giveTarget(unit, target);
}

bool cSceAtManager::getHitPosOfId0b(const cVec& point, cVec* target) const {
    return giveTarget(findHolding(eSceAt_id::Target, point), target);
}

// Spots count even when disabled, unlike the targets above.
bool cSceAtManager::getHitPosOfId0d(const cVec& point, cVec* target) const {
    return giveTarget(findHolding(eSceAt_id::Spot, point, true), target);
}

cSceAtUnit* cSceAtManager::SearchUnitKind12(const cVec& point, cVec* centre, f32* radius) const {
    cSceAtUnit* const unit = findHolding(eSceAt_id::Pull, point);
    if (unit && centre) {
        unit->getCenterPos(*centre);
    }
    if (unit && radius) {
        *radius = unit->area.radius;
    }
    return unit;
}
