// The deck of the card tables: 52 card objects with the state that a table keeps on each, and the face-up turn. One
// family serves both tables; `TrumpRules` holds what differs between them.
#pragma once

#include <algorithm>
#include <array>

#include "base/float_math.h"
#include "object/math/vec.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/om_trump.h"

struct TrumpRules {
    u32 inDeck = 0;
    u32 held = 0;    // poker only
    u32 inHand = 0;  // poker only: part of the evaluated hand
    u32 faceUp = 0;
    u32 turning = 0;
    u32 constructed = 0;
    u32 reset = 0;
    f32 turnStep = 0;  // radians a frame
};

inline constexpr TrumpRules kBlackJackRules{
    .inDeck = 0x1, .faceUp = 0x2, .turning = 0x4, .constructed = 0x2, .reset = 0x3, .turnStep = kPi / 20};
inline constexpr TrumpRules kPokerRules{.inDeck = 0x1,
                                        .held = 0x2,
                                        .inHand = 0x4,
                                        .faceUp = 0x8,
                                        .turning = 0x10,
                                        .constructed = 0x8,
                                        .reset = 0x9,
                                        .turnStep = kPi / 15};

inline constexpr s32 kDeckSize = 52;
inline constexpr s32 kSuitSize = 13;
inline constexpr s16 kNoPreset = 52;
inline constexpr f32 kCardScale = 1.39f;
inline constexpr f32 kFaceUpAngle = 0;
inline constexpr f32 kFaceDownAngle = kPi;

// Where a new card is put, in the table plane z = 0.
inline const cVec kCardCreationPoint{0, 0, 0, 1};

template <const TrumpRules& Rules>
class TrumpSlot {
public:
    bool has(u32 bits) const { return (flags & bits) != 0; }
    void set(u32 bits, bool on = true) { flags = on ? flags | bits : flags & ~bits; }

    // A card that has gone reads as a blank one, face down and nowhere.
    f32& angle() {
        static f32 gone = 0;
        return card ? card->rot.y : (gone = 0);
    }
    bool faceUp() const { return has(Rules.faceUp); }

    // An animated turn only marks the slot; `TurnUpStep` does the rest.
    void TurnUp(bool animate) {
        if (has(Rules.faceUp | Rules.turning)) {
            return;
        }
        if (animate) {
            set(Rules.turning);
            return;
        }
        angle() = kFaceUpAngle;
        set(Rules.faceUp);
    }
    // From the back (pi) the step wraps to -pi and climbs to 0.
    void TurnUpStep() {
        if (!has(Rules.turning) || has(Rules.faceUp)) {
            return;
        }
        const f32 next = Adjust_theta(angle() + Rules.turnStep);
        if (next < 0) {
            angle() = next;
            return;
        }
        angle() = kFaceUpAngle;
        set(Rules.faceUp);
        set(Rules.turning, false);
    }
    // Always at once.
    void TurnDown() {
        if (!has(Rules.faceUp) || has(Rules.turning)) {
            return;
        }
        angle() = kFaceDownAngle;
        set(Rules.faceUp, false);
    }

    void show(bool on) {
        if (card) {
            card->objFlag.set(ObjFlag::Hidden, !on);
        }
    }
    void place(const cVec& at) {
        if (card) {
            card->setPos(at);
        }
    }
    cVec& pos() {
        static cVec gone;
        return card ? *card->getPos() : (gone = {});
    }
    s32 number() const { return card ? card->trumpNumber : cOmTrump::NoNumber; }
    s32 suit() const { return card ? card->trumpSuit : 0; }

    // The room may release a card whose data is damaged.
    ObjRef<cOmTrump> card;
    u32 flags = Rules.constructed;
};

// One frame of the turn of every card in a hand; empty places are passed over.
template <typename Hand>
void TurnUpSteps(const Hand& hand) {
    for (auto* slot : hand) {
        if (slot) {
            slot->TurnUpStep();
        }
    }
}

template <const TrumpRules& Rules>
class TrumpDeck {
public:
    using Slot = TrumpSlot<Rules>;

    // Makes the 52 cards, suit by suit; a card that cannot be made leaves no slot. True when all were made.
    bool create();
    // All 52 there and alive.
    bool complete() const {
        return std::ranges::all_of(slots, [](const Slot& slot) { return slot.card.get() != nullptr; });
    }
    // Every card back in the deck, face up and hidden.
    void reset(bool toOrigin);
    // The slots still in the deck, in slot order; answers their count.
    s32 collect(std::array<Slot*, kDeckSize>& out);
    // Takes the slot out of the deck into `place`.
    static void take(Slot*& place, Slot& slot) {
        place = &slot;
        slot.set(Rules.inDeck, false);
    }

    Slot& operator[](s32 index) { return slots[static_cast<std::size_t>(index)]; }

    std::array<Slot, kDeckSize> slots{};
};

extern template class TrumpDeck<kBlackJackRules>;
extern template class TrumpDeck<kPokerRules>;
