/*
 * Fills a deck's slots with card objects, returns them to their starting state and lists those
 * still in the deck. Rules supplies the flag values, so the same code serves both games.
 */
#include "minigame/cards/trump_slot.h"

#include "core/objects/object_manager.h"

namespace {

constexpr std::array<eObjId, 4> kSuitIds{0x3e5, 0x3e6, 0x3e7, 0x3e8};

}  // namespace

template <const TrumpRules& Rules>
bool TrumpDeck<Rules>::create() {
    std::size_t next = 0;
    for (const eObjId id : kSuitIds) {
        for (s32 number = 0; number < kSuitSize; ++number) {
            auto* card = dynamic_cast<cOmTrump*>(CreateObj(id, kNoObjId));
            // A failed card is skipped without using up a slot, so the filled slots stay together
            // at the front and complete() gives the verdict.
            if (!card || next >= slots.size()) {
                continue;
            }
            Slot& slot = slots[next++];
            slot.card = card;
            card->Initialize(static_cast<cOmTrump::eNumberId>(number));
            card->setPos(kCardCreationPoint);
            card->scale.setXYZ({kCardScale, kCardScale, kCardScale});
            slot.show(false);
            slot.set(Rules.inDeck);
        }
    }
    return complete();
}

template <const TrumpRules& Rules>
void TrumpDeck<Rules>::reset(bool toOrigin) {
    for (Slot& slot : slots) {
        // Assigned, not merged, so marks left from a hand go too, even on a slot without a card.
        slot.flags = Rules.reset;
        if (!slot.card) {
            continue;
        }
        slot.angle() = kFaceUpAngle;
        slot.show(false);
        if (toOrigin) {
            slot.place(kCardCreationPoint);
        }
    }
}

template <const TrumpRules& Rules>
s32 TrumpDeck<Rules>::collect(std::array<Slot*, kDeckSize>& out) {
    s32 count = 0;
    for (Slot& slot : slots) {
        // Entries of `out` past the returned count are left untouched.
        if (slot.has(Rules.inDeck)) {
            out[static_cast<std::size_t>(count++)] = &slot;
        }
    }
    return count;
}

// The member bodies are in this source file, so a further rule set needs its own line here.
template class TrumpDeck<kBlackJackRules>;
template class TrumpDeck<kPokerRules>;
