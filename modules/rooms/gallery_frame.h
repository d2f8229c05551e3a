// What the two galleries have in common: captions in place of the cockpit, and the way out.
#pragma once

#include "menu.h"
#include "room_script.h"

// Call it in every frame, with two of the room's texts.
inline void runGalleryFrame(u16 heading, u16 keysHint) {
    // START is the way back to the title here, not the pause menu; the title lets the menu open again.
    Sys.eventFlags.set(EventFlag::PauseBlocked);
    Sys.objFlags2.set(HideFlag::Cockpit);
    menu::drawCaption(Message.getRoomMessNo(heading), 30, 0.9f);
    menu::drawCaption(Message.getRoomMessNo(keysHint), 422, 0.65f);
    if (menu::pressed(Key::Start) && !Sys.eventFlags.has(EventFlag::RoomJump)) {
        script::returnToTitle();
    }
}
