// The card room: a blackjack table and a poker table, each opened from its prompt. A sit-down builds its table,
// aims the table camera, steps the table until the player leaves, and takes him back out to the hall, so that the
// next sit-down finds a fresh set-up.
#include "rooms/r006.h"

#include "minigame/cards/black_jack.h"
#include "minigame/cards/poker.h"
#include "room_script.h"
#include "rooms/r000.h"

using namespace card_room;

namespace {

template <typename Table>
void sitDown(auto open, auto setCamera, auto clearCamera) {
    g_Sce->startSoftEvent(eSoftEventType::Freeze);
    Table* table = RoomHeap.create<Table>();
    if (table) {
        open(*table);
        (table->*setCamera)(kTableEye, kTableTarget);
        while ((table->flag & Table::Left) == 0) {
            table->Main();
            script::wait(1);
        }
        (table->*clearCamera)();
        table->Release();
    }
    g_Sce->endSoftEvent();
    script::jumpTo(casino_hall::kRoom, kHallDoorFront, kHallDoorFacing);
}

void atBlackJack() {
    sitDown<BlackJack>([](BlackJack& table) { table.Initialize(BlackJack::Type500); }, &BlackJack::SetBlackJackCamera,
                       &BlackJack::ClearBlackJackCamera);
}

void atPoker() {
    sitDown<Poker>([](Poker& table) { table.Initialize(Poker::Type300); }, &Poker::SetPokerCamera,
                   &Poker::ClearPokerCamera);
}

}  // namespace

extern "C" void R006Init() {
    script::onTrigger(kBlackJackTable, atBlackJack);
    script::onTrigger(kPokerTable, atPoker);
    script::addContributedCues();
}
