// Judging a five-card hand: ranks tested from the best down; the first that holds marks its cards.
#include <algorithm>

#include "minigame/cards/poker.h"

namespace {

// Reduces the five cards to a suit count and number groups, then walks the ranks from the
// strongest down. Evaluate returns the first rank that holds, after a mark function has set the
// inHand flag on the cards that make it. A hand with an empty place is NoHand at once, and
// markKind, markTwoPair and markPair rely on that, as they read the cards without null checks.
constexpr u32 kEmptyGroup = 14;
using Run = std::array<u32, 5>;

// The ace is 0 and sorts first, so ten to ace reads 0, 9, 10, 11, 12.
constexpr Run kRoyalRun{0, 9, 10, 11, 12};
// The straight flushes; the ace counts low only.
constexpr std::array<Run, 9> kLowRuns{{{0, 1, 2, 3, 4},
                                       {1, 2, 3, 4, 5},
                                       {2, 3, 4, 5, 6},
                                       {3, 4, 5, 6, 7},
                                       {4, 5, 6, 7, 8},
                                       {5, 6, 7, 8, 9},
                                       {6, 7, 8, 9, 10},
                                       {7, 8, 9, 10, 11},
                                       {8, 9, 10, 11, 12}}};

bool isLowRun(const Run& numbers) {
    return std::ranges::find(kLowRuns, numbers) != kLowRuns.end();
}

// The straights add ten to ace.
bool isRun(const Run& numbers) {
    return isLowRun(numbers) || numbers == kRoyalRun;
}

}  // namespace

std::array<s32, 4> Poker::CountSuits() const {
    std::array<s32, 4> counts{};
    for (const Slot* slot : hand) {
        const s32 suit = slot ? slot->suit() : 0;
        ++counts[suit >= 1 && suit <= 3 ? static_cast<std::size_t>(suit) : 0];
    }
    return counts;
}

Poker::Groups Poker::GroupNumbers() const {
    Groups groups;
    for (std::size_t i = 0; i < kHandSize; ++i) {
        groups.number[i] = hand[i] ? static_cast<u32>(hand[i]->number()) : kEmptyGroup;
        groups.count[i] = 1;
    }
    for (std::size_t i = 0; i + 1 < kHandSize; ++i) {
        for (std::size_t j = i + 1; j < kHandSize; ++j) {
            // A later card of the same number joins the first one's group, and its own place
            // becomes empty with count 0. Numbers 5, 9, 5, 9, 5 end as 5, 9 and three empties,
            // with counts 3, 2, 0, 0, 0. Without the test for an empty group, emptied places would
            // pair with one another.
            if (groups.number[i] != kEmptyGroup && groups.number[i] == groups.number[j]) {
                ++groups.count[i];
                groups.number[j] = kEmptyGroup;
                --groups.count[j];
            }
        }
    }
    // Ascending order lets a run be matched as a whole array. 14 lies above the king's 12, so
    // empties go last, and counts move with their numbers.
    for (std::size_t i = 0; i + 1 < kHandSize; ++i) {
        for (std::size_t j = i + 1; j < kHandSize; ++j) {
            if (groups.number[j] < groups.number[i]) {
                std::swap(groups.number[i], groups.number[j]);
                std::swap(groups.count[i], groups.count[j]);
            }
        }
    }
    return groups;
}

void Poker::clearMarks() {
    for (Slot* slot : hand) {
        if (slot) {
            slot->set(kPokerRules.inHand, false);
        }
    }
}

void Poker::markAll() {
    for (Slot* slot : hand) {
        if (slot) {
            slot->set(kPokerRules.inHand);
        }
    }
}

// Four (matches 3) or three (matches 2) of a kind: the anchor with that many equal cards after it marks them.
void Poker::markKind(s32 matches) {
    for (std::size_t anchor = 0; anchor + 1 < kHandSize; ++anchor) {
        // An anchor that falls short may have marked cards, so each new anchor starts with none
        // marked. In K, 7, 7, 2, 7 with matches 2, the first 7 finds two more and its marks stay.
        clearMarks();
        s32 found = 0;
        for (std::size_t j = anchor + 1; j < kHandSize; ++j) {
            if (hand[j]->number() == hand[anchor]->number()) {
                hand[anchor]->set(kPokerRules.inHand);
                hand[j]->set(kPokerRules.inHand);
                ++found;
            }
        }
        if (found == matches) {
            return;
        }
    }
}

// Every card but the odd one.
void Poker::markTwoPair() {
    // Two pair leaves exactly one card without a partner, so the marking runs once: in 4, 9, 4, K,
    // 9 the king is the odd one. Marks already set are not cleared here.
    for (std::size_t odd = 0; odd < kHandSize; ++odd) {
        bool alone = true;
        for (std::size_t other = 0; other < kHandSize; ++other) {
            alone = alone && (other == odd || hand[other]->number() != hand[odd]->number());
        }
        if (!alone) {
            continue;
        }
        for (std::size_t place = 0; place < kHandSize; ++place) {
            if (place != odd) {
                hand[place]->set(kPokerRules.inHand);
            }
        }
    }
}

void Poker::markPair() {
    for (std::size_t anchor = 0; anchor + 1 < kHandSize; ++anchor) {
        for (std::size_t j = anchor + 1; j < kHandSize; ++j) {
            if (hand[j]->number() == hand[anchor]->number()) {
                clearMarks();
                hand[anchor]->set(kPokerRules.inHand);
                hand[j]->set(kPokerRules.inHand);
                return;
            }
        }
    }
}

s32 Poker::Evaluate() {
    if (std::ranges::find(hand, nullptr) != hand.end()) {
        return NoHand;
    }
    const std::array<s32, 4> suits = CountSuits();
    const Groups groups = GroupNumbers();
    const bool flush = std::ranges::find(suits, kHandSize) != suits.end();
    const auto groupsOf = [&groups](s32 size) { return std::ranges::count(groups.count, size); };

    if (flush && groups.number == kRoyalRun) {
        markAll();
        return RoyalFlush;
    }
    if (flush && isLowRun(groups.number)) {
        markAll();
        return StraightFlush;
    }
    // The four may have the lower or the higher of the hand's two numbers, so after sorting their
    // group is at 0 or 1.
    if (groups.count[0] == 4 || groups.count[1] == 4) {
        markKind(3);
        return FourOfAKind;
    }
    if (groupsOf(3) > 0 && groupsOf(2) > 0) {
        markAll();
        return FullHouse;
    }
    if (flush) {
        markAll();
        return Flush;
    }
    if (isRun(groups.number)) {
        markAll();
        return Straight;
    }
    if (groupsOf(3) > 0) {
        markKind(2);
        return ThreeOfAKind;
    }
    // A full house has already returned, so a count of 2 here can't belong to one.
    if (groupsOf(2) == 2) {
        markTwoPair();
        return TwoPair;
    }
    if (groupsOf(2) == 1) {
        markPair();
        return OnePair;
    }
    return NoHand;
}
