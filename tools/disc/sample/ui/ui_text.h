// The sample disc's system texts, which are English in every language's files, and its skill table.
#pragma once

#include "core/sys.h"
#include "disc/formats/message_writer.h"

namespace disc {

MessageTexts systemMessages();
MessageTexts cockpitMessages(Language language);
MessageTexts tutorialMessages();

// The names on the roulette's icons, by entry of the language file.
std::vector<std::string_view> reelIconNames();

Blob skillTable();

}  // namespace disc
