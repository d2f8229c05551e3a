// Gives a sample room its own messages, in the readable form that formats/message_writer.h describes:
//
//     addRoomMessages(disc.room(0x100), {"The gate is shut.{button}", "{balloon 1 200 120}Over here!{button}"});
//
// Text i is room message i, for a message trigger or `Message.getRoomMessNo`.
#pragma once

#include "disc/formats/message_writer.h"
#include "disc/sample/sample_disc.h"

namespace disc {

void addRoomMessages(SampleRoom& room, const MessageTexts& texts);
void addRoomMessages(SampleRoom& room, std::initializer_list<const char*> texts);

}  // namespace disc
