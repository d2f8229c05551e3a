// The bet buttons that both card tables run alike: one step of 100 from the bet button, and the max-bet button's fill
// up to the table's limit or as far as the gold goes. Each table keeps its own cursor moves and its own extra marks
// (poker's paytable marks). Included by the tables' own files only.
#pragma once

#include "minigame/cards/card_table.h"
#include "scenario/progress/core_save.h"

struct BetSteps {
    // One step onto the bet; at the limit both bet buttons go grey and the cursor moves to deal. Answers whether a
    // step was added.
    template <typename Table>
    static bool addStep(Table& table) {
        if (table.bet >= table.maxBet || CoreSave.getGold() < card_table::kBetStep) {
            return false;
        }
        table.addBet();
        table.screen.SetBetNumber(table.bet);
        table.screen.SetDealButton(1);
        table.set(Table::MaxBetUsed, false);
        if (table.bet >= table.maxBet) {
            table.screen.SetBetButton(2);
            table.screen.BlinkBetButton(false);
            table.screen.SetMaxBetButton(2);
            table.enter(Table::DealButton);
        }
        return true;
    }

    // Steps onto the bet while the limit and the gold allow; with any bet on the table both bet buttons go grey and
    // the cursor moves to deal. Answers whether the table now holds a bet.
    template <typename Table>
    static bool fillToMax(Table& table) {
        while (table.bet < table.maxBet && CoreSave.getGold() >= card_table::kBetStep) {
            table.addBet();
            table.set(Table::MaxBetUsed);
        }
        if (table.bet <= 0) {
            return false;
        }
        table.screen.SetBetNumber(table.bet);
        table.screen.SetMaxBetButton(2);
        table.screen.BlinkMaxBetButton(false);
        table.screen.SetBetButton(2);
        return true;
    }
};
