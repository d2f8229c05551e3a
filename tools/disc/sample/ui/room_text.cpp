#include "disc/sample/ui/room_text.h"

namespace disc {

// A language takes the bank whose occurrence is its number.
void addRoomMessages(SampleRoom& room, const MessageTexts& texts) {
    const Blob bank = writeMessageBank(texts);
    for (s32 language = 0; language < kLanguageCount; ++language) {
        room.package.add("MSD", bank);
    }
}

void addRoomMessages(SampleRoom& room, std::initializer_list<const char*> texts) {
    MessageTexts numbered;
    for (const char* text : texts) {
        numbered.emplace(static_cast<u16>(numbered.size()), text);
    }
    addRoomMessages(room, numbered);
}

}  // namespace disc
