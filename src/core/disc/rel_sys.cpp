/*
 * Loads modules from disc into the room heap, links them and keeps one per slot. linkRoom goes
 * through load, which reads the image and passes it to linkNoAlloc, and that first releases
 * whatever the slot held. release undoes both steps, unlinking before it frees the image.
 */
#include "core/disc/rel_sys.h"

#include "core/disc/dvd.h"
#include "core/disc/file_names.h"
#include "core/memory/heap.h"
#include "platform/kernel/log.h"
#include "platform/loader/module_loader.h"

cRelSys RelSys;

void cRelSys::linkRoom(RoomId room) {
    if (!roomTable_.hasModule || !roomTable_.hasModule(room)) {
        return;
    }
    const DiscPath file = RoomModuleFileName(room);
    const bool fromHost = Sys.debug.has(DevelopFlag::HostModules);
    if (load(fromHost ? DiscPath("host0:d:/velnori/localdll/%.32s", file.c_str()) : file, eRelType::Room)) {
        roomTable_.bind(room, *module(eRelType::Room));
    }
}

bool cRelSys::load(std::string_view path, eRelType type) {
    Bytes image;
    Dvd.CheckWait(Dvd.ReadAlloc(path, &image, RoomHeap));
    if (!image) {
        platform::log("%.*s: missing or too large", static_cast<int>(path.size()), path.data());
        return false;
    }
    if (!linkNoAlloc(image, nullptr, type)) {
        cHeap::free(image.data());
        return false;
    }
    // Recorded only after linking, since linkNoAlloc releases the slot first: an image recorded
    // earlier would be freed there and then linked.
    slots_[base::toNumber(type)].ownedImage = image;
    return true;
}

void cRelSys::release(eRelType type) {
    // Copied beforehand because unlinkNoFree resets the whole slot, and the image must outlive the
    // unlinking.
    const Bytes image = slots_[base::toNumber(type)].ownedImage;
    unlinkNoFree(type);
    cHeap::free(image.data());
}

void cRelSys::releaseAll() {
    for (const eRelType type : {eRelType::Room, eRelType::Spare, eRelType::Event}) {
        release(type);
    }
}

bool cRelSys::linkNoAlloc(Bytes image, const char*, eRelType type) {
    release(type);
    return (slots_[base::toNumber(type)].module = platform::linkModule(image)) != nullptr;
}

bool cRelSys::unlinkNoFree(eRelType type) {
    const Slot slot = std::exchange(slots_[base::toNumber(type)], {});
    // The room table is unbound while the module is still linked.
    if (type == eRelType::Room && roomTable_.unbind) {
        roomTable_.unbind();
    }
    platform::unlinkModule(slot.module);
    return slot.module != nullptr;
}
