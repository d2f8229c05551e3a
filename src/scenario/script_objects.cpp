// How scripts name, place and ask about objects.
#include <cstdio>

#include "core/flow/resident_data.h"
#include "core/objects/object_list.h"
#include "object/model/model_format.h"
#include "player/pl00.h"
#include "player/player_place.h"
#include "roomobj/om_base.h"
#include "scenario/save/room_save.h"
#include "scenario/scenario.h"

namespace {

// By ObjKind, from the hero's on.
constexpr std::string_view kPrefixes[] = {"pl", "em", "om", "ol", "ef", "el"};

// Expects a lower-case hex digit: '7' gives 7 and 'a' gives 10. Other characters are not checked
// for.
s32 hexDigit(std::string_view name, std::size_t index) {
    const char digit = index < name.size() ? name[index] : '\0';
    return digit < 'a' ? digit - '0' : digit - 'a' + 10;
}

}  // namespace

eObjId cScenario::getObjIdFromStr(std::string_view name) {
    const auto prefix = std::ranges::find(kPrefixes, name.substr(0, 2));
    if (prefix == std::end(kPrefixes)) {
        return kNoObjId;
    }
    // "em" is at index 1, which makes kind 2, so "em1a" becomes 0x200 + 1 * 16 + 10 = 0x21a. An
    // unknown prefix has already answered `kNoObjId`.
    const auto kind = prefix - kPrefixes + 1;
    return static_cast<eObjId>(kind * 0x100 + hexDigit(name, 2) * 16 + hexDigit(name, 3));
}

void cScenario::getStrFromObjId(char* out, eObjId id) {
    constexpr std::size_t kSize = sizeof "????";
    const ObjKind kind = KindOf(id);
    if (kind < ObjKind::Player || kind > ObjKind::Event || kind == ObjKind::Effect) {
        std::memcpy(out, "????", kSize);
    } else {
        std::snprintf(out, kSize, "%.2s%02x", kPrefixes[base::toNumber(kind) - 1].data(), id & 0xff);
    }
}

void cScenario::moveObjPos(cGameObj* object, f32 x, f32 y, f32 z, f32 yaw) {
    // The hero has to be placed through `setPlayerPos`. Any other object is set directly and loses
    // its pitch and roll, as only the yaw is given.
    if (object->objId == kHeroId) {
        setPlayerPos({x, y, z}, yaw);
    } else {
        object->setPos({x, y, z});
        object->setRot({0, yaw, 0});
    }
}

bool cScenario::isOmBreak(cOmBase* object) {
    // The saved record counts as well as the live status, so an object recorded as broken is
    // reported so even if it is not dead at the moment.
    return !object || g_RoomSave.isOmBreak(object->placementKey) || object->omStatus.has(OmStatus::OM_ST_DEAD);
}

bool cScenario::isOmBreak(const char* name) {
    return isOmBreak(PackName(name));
}

bool cScenario::isOmBreak(u64 key) {
    // If the key finds nothing, or something that is no `cOmBase`, the cast gives null, which
    // counts as broken.
    return isOmBreak(dynamic_cast<cOmBase*>(objbaseArray.SearchOM(key)));
}

bool cScenario::isOmBreak(u16 room, const char* name) {
    return isOmBreak(room, PackName(name));
}

// Asks the saved record alone; live objects are not looked at.
bool cScenario::isOmBreak(u16 room, u64 key) {
    return g_RoomSave.isOmBreakRoom(room, key);
}

void cScenario::setOmBreak(const char* name) {
    setOmBreak(PackName(name));
}

// Enters the break in the record only; this call does not touch the object itself.
void cScenario::setOmBreak(u64 key) {
    g_RoomSave.setOmBreak(key);
}

void cScenario::setOmSuspend(bool suspend) {
    for (cObj* const object : objbaseArray) {
        const ObjKind kind = KindOf(object->objId);
        if (kind != ObjKind::RoomObject && kind != ObjKind::StageObject) {
            continue;
        }
        const auto* roomObject = dynamic_cast<cOmBase*>(object);  // an event's puppet may have such an id too
        // The exception for `OM_AT_KEEP_MOVING` holds for suspending alone. Releasing clears the
        // flag on every room and stage object, so none can be left behind suspended.
        if (!suspend || !roomObject || !roomObject->omAttr.has(OmAttr::OM_AT_KEEP_MOVING)) {
            object->objFlag.set(ObjFlag::Suspended, suspend);
        }
    }
}
