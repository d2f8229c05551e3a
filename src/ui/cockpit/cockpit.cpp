/*
 * Drives the display's widgets through two lists, one for widgets that depend on the room and one
 * for the fixed table. Sys flags decide on each move and draw whether all widgets take part, just
 * the message widget, or none; a game over hands drawing to the continue sequence.
 */
#include "ui/cockpit/cockpit.h"

#include "core/sys.h"
#include "render/screen/primitives.h"

namespace {

cCockpit theCockpit;

}  // namespace

cCockpit* Cockpit = &theCockpit;

void cCockpit::systemInit() {
    // Must come first: until it is set, tableWidgets returns an empty span and the table would not
    // be initialised.
    registered = true;
    gameOver.init();
    loading.init();
    std::ranges::for_each(roomWidgets(), &cCockBase::init);
    std::ranges::for_each(tableWidgets(), &cCockBase::init);
    continueSequence = {};
}

void cCockpit::roomInit() {
    std::ranges::for_each(tableWidgets(), &cCockBase::roomInit);
    continueSequence = {};
}

void cCockpit::roomRelease() {
    item.roomRelease();
    bossBar.roomRelease();
    middleBoss.roomRelease();
    lastBossBar.roomRelease();
    tutorial.roomRelease();
    plBar.initData();
}

void cCockpit::move() {
    if (Sys.debug.has(DebugFlag::Halt)) {
        return;
    }
    if (Sys.objFlags.has(StopFlag::Cockpit)) {
        mess.move();
    } else {
        std::ranges::for_each(roomWidgets(), &cCockBase::move);
        for (cCockBase* widget : tableWidgets()) {
            if (!widget->skipMove) {
                widget->move();
            }
        }
    }
    // Runs after the widgets because the money widget clears bossShown at the end of its move; set
    // here, the flag lasts until its next one.
    reportBosses();
    if (Sys.gameFlags.has(GameFlag::Sepia)) {
        Gp_draw_fullscreen(eOtType::Hud, kFlatPriority);
    }
}

void cCockpit::reportBosses() {
    if (bossBar.isShown() || middleBoss.isShown()) {
        printData.bossShown = scroll.bossShown = true;
    } else if (lastBossBar.isShown()) {
        printData.bossShown = scroll.lastBossShown = true;
    }
}

void cCockpit::trans() {
    if (Sys.debug.has(DebugFlag::Halt)) {
        return;
    }
    if (Sys.gameFlags.has(GameFlag::GameOver) && !Sys.debug.has(TestFlag::ShowDemo)) {
        return continueSequence.step(gameOver);
    }
    if (Sys.objFlags2.has(HideFlag::Cockpit)) {
        return mess.trans();
    }
    std::ranges::for_each(roomWidgets(), &cCockBase::trans);
    for (cCockBase* widget : tableWidgets()) {
        if (!widget->skipDraw) {
            widget->trans();
        }
    }
}
