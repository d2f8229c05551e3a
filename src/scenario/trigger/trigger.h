// `cSceAtUnit`: one area trigger. Those from the room package belong to the manager; a room module owns the ones that
// it builds, and unlinks them before it goes.
#pragma once

#include "base/bytes.h"
#include "core/task/task.h"
#include "object/obj_ref.h"
#include "scenario/trigger/trigger_format.h"

class cObj;
class cParts;

class cSceAtUnit : public TriggerRecord {
public:
    // Above the hero's feet: where he is tested against an area.
    static constexpr f32 kChestHeight = 0.4f;

    cSceAtUnit() = default;
    explicit cSceAtUnit(const TriggerRecord& record) : TriggerRecord(record) {}

    void AtInit(eSceAt_id newKind, Flags<eAreaHitType> newHitType, Flags<eAreaTrgType> newTrgType, eActType newActType);
    // The area stands on `centre`.
    void AreaSet(const cVec& centre, f32 width, f32 height, eAreaType shape);
    void ActTypeSet(eActType first, eActType second);

    bool isEnabled() const { return state.has(TriggerState::Enabled); }
    void SetEnable() { state.set(TriggerState::Enabled); }
    void SetDisable() { state.clear(TriggerState::Enabled); }

    // At chest height. A disabled trigger leaves `out` alone.
    void getCenterPos(cVec& out) const;
    // Follows the attached object; once that has gone, nothing is inside.
    bool contains(const cVec& point) const;
    bool isFacedBy(f32 heading) const;
    // A trigger that is armed with a task starts it, whatever its kind.
    eSceAt_id effectiveKind() const { return task ? eSceAt_id::Task : kind; }

    cTaskWork::Body task;
    ObjRef<cObj> attached;
    void (*func)(void*) = nullptr;  // a jump's exit function, or a prompt's callback
    void* funcArg = nullptr;
    Bytes camera;  // a message's

private:
    friend class cSceAtManager;

    const cParts* anchor() const;
    f32 attachedYaw(const cParts& node) const;
    cArea placedArea(const cParts& node) const;

    cSceAtUnit* next_ = nullptr;
};
