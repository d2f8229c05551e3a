/*
 * Gives the pages their common life cycle: resetting the request bytes, saving and restoring the
 * game's flags, and loading a layout file and building from it. `bindFile` and `unbindFile` are a
 * pair around a page's open time, and both work on `SubScrHeap`.
 */
#include "ui/subscreen/sub_scr_base.h"

#include "core/memory/heap.h"
#include "core/sys.h"
#include "sound/snd.h"
#include "ui/layout/id_manager.h"

s32 cSubScrBase::reset() {
    hold = hide = 0;
    step = {};
    idFile = {};
    param = 0;
    request = sub_scr_request::kCloseAll;
    return sub_scr_request::kCloseAll;
}

void cSubScrBase::open() {
    savedStop = Sys.objFlags;
    savedDisp = Sys.objFlags2;
}

void cSubScrBase::close() {
    Sys.objFlags = savedStop;
    Sys.objFlags2 = savedDisp;
}

Bytes cSubScrBase::loadFile(const char* name) {
    // A second call returns the file already held, without another read.
    if (idFile) {
        return idFile;
    }
    cIDManager::FileName path;
    cIDManager::getLocalFileName(path, name);
    readId = Dvd.ReadAlloc(path.data(), &idFile, SubScrHeap);
    Dvd.CheckWait(readId);
    return idFile;
}

void cSubScrBase::releaseFile() {
    // This empties the whole heap, so `idFile` has to be dropped with it or `loadFile` would
    // return freed bytes.
    SubScrHeap.reset();
    idFile = {};
    param = 0;
    request = sub_scr_request::kCloseAll;
}

bool cSubScrBase::bindFile(const LayoutFile& file, eIdNo set) {
    if (!loadFile(file.name)) {
        return false;
    }
    IDSys->setIDData(file.slot, idFile);
    return initialize(file.slot, set) && work != nullptr;
}

void cSubScrBase::unbindFile(const LayoutFile& file) {
    // The layout and the slot let go of the file before the heap beneath it is emptied.
    release();
    init();
    IDSys->setIDData(file.slot, {});
    releaseFile();
}

bool cSubScrBase::pressed(Flags<Key> keys) {
    return Sys.pad.key.keysPressed.has(keys);
}

bool cSubScrBase::repeated(Flags<Key> keys) {
    return Sys.pad.key.keysRepeatA.has(keys);
}

void cSubScrBase::sound(s16 number) {
    Snd.SeCall(eSeBlk::Core, number);
}

void cSubScrBase::ShowOnly(cIDBase& layout, s32 first, s32 count, s32 index) {
    for (s32 i = 0; i < count; ++i) {
        layout.getIDWork(first + i)->show(i == index);
    }
}
