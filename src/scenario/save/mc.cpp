/*
 * Reads the memory-card module from disc, links it, runs one of its menus and unloads it again.
 * SaveStart, LoadStart and BootTask all end up in runMenu, which puts DllLoad and DllRelease
 * around the menu. SaveFlag::CardTaskRunning covers that whole stretch and is cleared when the
 * menu is over. DllLoad sleeps while it waits for the disc, so it has to run inside a task.
 */
#include "scenario/save/mc.h"

#include <utility>

#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/objects/object_manager.h"
#include "core/sys.h"
#include "core/system/console.h"
#include "core/task/task.h"
#include "game/boot.h"
#include "game/game.h"
#include "object/obj.h"
#include "platform/loader/module_loader.h"
#include "render/camera/camera.h"
#include "scenario/module_path.h"
#include "scenario/save/card_module.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/message.h"

cMc Mc;

namespace {

using namespace std::string_view_literals;

void loadDriver(std::string_view path, std::string_view arguments = {}) {
    while (g_ps2.loadModule(path, arguments) < 0) {
    }
}

// Without a module there is nothing to show, and the task just ends.
void runMenu(CardMenu* CardModule::*which) {
    Mc.DllLoad(false);
    if (Mc.isLinked()) {
        CardMenu& menu = *(Mc.module->*which);
        menu.StopSet();
        menu.Main();
    }
    Mc.DllRelease();
    // Cleared even when no module was linked, since cSaveLoad::move waits on it.
    Sys.saveFlags.clear(SaveFlag::CardTaskRunning);
}

void startTask(void (*body)(), int slot) {
    if (GlobalTask.execute(body, slot) != cTaskManager::kNoSlot) {
        Sys.saveFlags.set(SaveFlag::CardTaskRunning);
    }
}

}  // namespace

void cMc::IopLoad() {
    loadDriver("cdrom0:\\MODULES\\MCMAN.IRX;1");
    // The sv literal counts the closing null, 10 characters in all; a plain C string would lose
    // it.
    loadDriver("cdrom0:\\MODULES\\MCSERV.IRX;1", "thpri=104\0"sv);
    lastSlot = -1;
}

void cMc::DllLoad(bool keepSceneMoving) {
    if (isLinked()) {
        return;
    }
    readId_ = Dvd.ReadAlloc(ModulePath(kCardModulePath), &image_, SubScrHeap);
    if (readId_ == eDvdId::None) {
        return;
    }
    while (!Dvd.isFinished(readId_)) {
        if (keepSceneMoving) {
            Move();
            Trans();
        }
        TaskSleep(1);
    }

    code_ = platform::linkModule(image_);
    module = code_ ? platform::findModuleExport<const CardModule>(*code_, CardModule::kExportName) : nullptr;
    if (isLinked()) {
        module->McPort->Initialize();
    } else {
        // Also unlinks a module that linked but lacks the export.
        DllRelease();
    }
}

void cMc::DllRelease() {
    if (isLinked()) {
        // End is code inside the module, so it must run before the unlinking.
        std::exchange(module, nullptr)->McPort->End();
    }
    if (code_) {
        platform::unlinkModule(std::exchange(code_, nullptr));
    }
    if (image_) {
        // Keeps a read still under way from writing into memory that is about to be freed.
        Dvd.Cancel(readId_);
        cHeap::free(std::exchange(image_, {}).data());
    }
}

void cMc::Move() {
    pCamWork->move();
    MoveEffect();
    Message.move();
    Cockpit->move();
    for (u32 i = 0; i < objArray.size(); ++i) {  // an update may add objects
        if (!objArray[i]->objFlag.has(ObjFlag::Suspended | ObjFlag::Released)) {
            objArray[i]->move();
        }
    }
}

void cMc::Trans() {
    ObjTrans();
    Message.trans();
}

void cMc::SaveStart(int slot) {
    startTask([] { runMenu(&CardModule::McSave); }, slot);
}

void cMc::LoadStart(int slot) {
    startTask([] { runMenu(&CardModule::McLoad); }, slot);
}

void cMc::BootTask() {
    Sys.saveFlags.set(SaveFlag::CardTaskRunning);
    runMenu(&CardModule::McBoot);
    cTaskWork::running()->change(MovieThenGameTask);
}
