// The texts of the memory-card screens.
#include "disc/formats/message_writer.h"
#include "disc/sample/sample_disc.h"
#include "scenario/save/card_messages.h"

namespace disc {

namespace {

// The wording is the same for every language; only the sign for going back differs, cross for
// Japanese and Korean and triangle for the rest.
MessageTexts cardTexts(Language language) {
    const bool crossCancels = language == Language::Japanese || language == Language::Korean;
    const std::string cancel = crossCancels ? "{cross}" : "{triangle}";

    using enum CardText;
    const std::pair<CardText, std::string> rows[] = {
        {SaveTitle, "Save"},
        {LoadTitle, "Load"},
        {BootTitle, "Memory card"},
        {Slot, "Slot {number 0}"},
        {Place, "Stage {number 0}, area {number 1}"},
        {Time, "Time {number 0}:{number 1}{number 2}"},
        {Money, "${number 0}"},
        {Empty, "Empty"},
        {Unusable, "Cannot be loaded"},
        {ChooseToSave, "Save to which slot?"},
        {ChooseToLoad, "Load which game?"},
        {Overwrite, "Overwrite this slot?"},
        {Yes, "Yes"},
        {No, "No"},
        {Saved, "The game has been saved."},
        {SaveFailed, "Not saved: the disk is full or read-only."},
        {NothingToLoad, "There is no game to load."},
        {LoadFailed, "This slot has no game to load."},
        {CannotSave, "The save folder cannot be written to."},
        {ChooseKeys, "{up-down} Choose    {circle} OK    " + cancel + " Back"},
        {ContinueKey, "{circle} Continue"},
    };
    // A new CardText needs a row here, or this fails to compile. It compares only the number of
    // rows, so each id must appear exactly once.
    static_assert(std::extent_v<decltype(rows)> == base::toNumber(Count));

    MessageTexts texts;
    for (const auto& [id, text] : rows) {
        // The id picks the place in the bank, so the rows above may stand in any order.
        texts[base::toNumber(id)] = text;
    }
    return texts;
}

}  // namespace

void addCardTexts(SampleDisc& disc) {
    for (const Language language : kAllLanguages) {
        // One bank for each language, all under the same name in one package, added in the order
        // of kAllLanguages.
        disc.package(kCardTextPath).add("MSD", writeMessageBank(cardTexts(language)));
    }
}

}  // namespace disc
