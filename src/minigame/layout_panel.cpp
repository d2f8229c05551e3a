/*
 * Loads layout packages and binds the items of the panels built from them. A package must be
 * loaded before a panel is built from its slot, since the layout is initialised from the slot
 * alone.
 */
#include "minigame/layout_panel.h"

#include "core/disc/dvd.h"
#include "core/memory/heap.h"
#include "platform/kernel/log.h"
#include "ui/layout/id_manager.h"

bool LayoutPackageFile::load(const char* name, eIdData where) {
    release();
    cIDManager::FileName path;
    cIDManager::getLocalFileName(path, name);
    Dvd.CheckWait(Dvd.ReadAlloc(path.data(), &data, RoomHeap));
    if (!data) {
        platform::log("%s: missing or too large", path.data());
        return false;
    }
    slot = where;
    IDSys->setIDData(slot, data);
    return true;
}

void LayoutPackageFile::release(bool freeData) {
    // The slot is cleared before the memory can be freed, so it is not left registered on a freed
    // buffer. With both fields reset below, a second call does nothing.
    if (slot != eIdData::None) {
        IDSys->setIDData(slot, {});
    }
    if (freeData && data) {
        cHeap::free(data.data());
    }
    data = {};
    slot = eIdData::None;
}

bool LayoutPanelBase::build(eIdData slot, eIdNo set, std::span<CustomIDWork> items) {
    const bool found = layout.initialize(slot, set);
    layout.restartAnim();
    for (std::size_t id = 0; id < items.size(); ++id) {
        items[id] = {};
        // Binding follows `layout.initialize`, because the elements come from the layout.
        items[id].Initialize(layout.getIDWork(static_cast<s32>(id)));
    }
    return found;
}

void LayoutPanelBase::move(std::span<CustomIDWork> items) {
    for (CustomIDWork& item : items) {
        item.Main();
    }
    layout.move();
}

void LayoutPanelBase::release(std::span<CustomIDWork> items) {
    layout.release();
    layout.init();
    for (CustomIDWork& item : items) {
        item = {};
    }
}
