// Where effects meet event scenes.

#include "core/objects/object_list.h"
#include "effect/core/esp_pool.h"
#include "effect/effect_system.h"
#include "effect/emitter/emitter_pool.h"
#include "effect/esp_sys.h"
#include "object/obj.h"
#include "scenario/event/event.h"

namespace {

// Cut 3 runs under key 0x2503 with no owner, so KillEffect(nullptr, 0x2503) would end it.
constexpr s32 kFirstCutKey = 0x2500;

// Who stands in when a scene lacks an object.
constexpr struct {
    eObjId wanted;
    eObjId instead;
} kStandIns[] = {{.wanted = 0x605, .instead = 0x600}, {.wanted = 0x3d6, .instead = 0x668}};

// Cuts count from 0 but ids from 1, and SetEffect() ignores id 0 for event data.
eEffId idOfCut(u32 cut) {
    return static_cast<eEffId>(cut + 1);
}

}  // namespace

void EffEventDataRegist(Bytes block) {
    // An empty block leaves the flag alone, so a later release has nothing to undo.
    if (block) {
        EspSys.eventDataRegistered = true;
        EspSys.effDataRegist(eEffDataType::Event, block);
    }
}

void EffEventDataRelease() {
    // The flag is cleared as it is read, which makes a second release harmless.
    if (std::exchange(EspSys.eventDataRegistered, false)) {
        EspSys.effDataRelease(eEffDataType::Event);
    }
}

bool EffEventIsCutDataExist(u32 cut) {
    return static_cast<bool>(EspSys.getEstData(eEffDataType::Event, idOfCut(cut)));
}

void SetEventCutEffect(u32 cut) {
    // The last cut's effects end even when the new cut has none.
    KillEffectGroup(EffectFlag::EventCut, eEspEraseMode::Both);
    if (EffEventIsCutDataExist(cut)) {
        tagEFF_PARAM param;
        param.flags = EffectFlag::EventTime | EffectFlag::EventCut | EffectFlag::BindToEventObject;
        SetEffect(eEffDataType::Event, idOfCut(cut), nullptr, &param, static_cast<s32>(kFirstCutKey + cut));
    }
}

void EffectEventEndProc() {
    KillEventEsp();
    KillEventEmitter();
    EspSys.sstClearSetFlag();
    EspSys.updateSst();
}

cObj* getEventObjPtr(u32 id) {
    // The object id sits in the upper 16 bits and the instance in the lowest 8: 0x06050002 means
    // object 0x605, instance 2.
    const auto objId = static_cast<eObjId>(id >> 16);
    const auto instance = static_cast<u8>(id);
    if (objId == 0) {
        return nullptr;
    }
    cObj* object = Event.getObjPtr(objId, instance);
    for (const auto& standIn : kStandIns) {
        if (!object && standIn.wanted == objId) {
            object = Event.getObjPtr(standIn.instead, instance);
        }
    }
    return object;
}

void SetEventObjPause(bool pause) {
    for (cObj* object : objArray) {
        if (KindOf(object->objId) == ObjKind::Effect) {
            object->objFlag.set(ObjFlag::Suspended, pause);
        }
    }
}
