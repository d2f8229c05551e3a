// Card tables in a test: the table's deck filled with cards of the test's own, and frames driven by pad words.
#pragma once

#include "disc/sample/casino/casino_content.h"
#include "minigame/cards/trump_slot.h"
#include "scenario/progress/core_save.h"
#include "support/render_test.h"
#include "ui/ui_test.h"

class CardTableTest : public UiTest {
protected:
    // With the tables' screens.
    CardTableTest() {
        disc::FileSet files = uiFiles();
        disc::SampleDisc screens;
        disc::addCardScreens(screens);
        files.merge(screens.build());
        mountDisc(files);
    }

    // Card index = suit x 13 + number, as the tables create them.
    static constexpr s16 card(s32 suit, s32 number) { return static_cast<s16>(suit * kSuitSize + number); }

    template <const TrumpRules& Rules>
    static void fillDeck(TrumpDeck<Rules>& deck) {
        for (s32 index = 0; index < kDeckSize; ++index) {
            auto* made = RoomHeap.create<cOmTrump>();
            ASSERT_NE(made, nullptr);
            // Without a model `Initialize` would release the card, so the test numbers it itself.
            made->objId = static_cast<eObjId>(OmId::FirstTrump + index / kSuitSize);
            made->trumpSuit = index / kSuitSize;
            made->trumpNumber = index % kSuitSize;
            deck[index].card = made;
            deck[index].set(Rules.inDeck);
        }
    }

    // One frame of the table with these keys newly pressed and repeating.
    template <typename Table>
    static void step(Table& table, Flags<Key> keys = {}) {
        Sys.pad.key.keysPressed = keys;
        Sys.pad.key.keysRepeatB = keys;
        beginFrame();
        table.Main();
    }

    static s32 gold() { return CoreSave.getGold(); }
};
