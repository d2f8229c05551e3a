// The extra game behind the street's gate: a hunt for the purses that lie about the lawn. Finding them all wins it,
// with a prize, and keeps what was found; the money of a hunt given up goes back when the extra game ends. Reaching it
// opens the way for good: the gate is not placed again. Its shrine leads back to where the hero stepped through.
#include "rooms/extra_game_room.h"

#include <array>
#include <iterator>

#include "core/objects/object_manager.h"
#include "enemy/figure/emad.h"
#include "room_script.h"
#include "roomobj/om_item.h"
#include "rooms/r102.h"
#include "rooms/roster_cues.h"

namespace {

using namespace roster;

constexpr eObjId kPurse = 0x3c4;
constexpr u16 kRulesDelay = 20;
constexpr std::size_t kPurseCount = std::size(kPurses);

std::array<ObjRef<cOmItem>, kPurseCount> purses{};
std::array<bool, kPurseCount> found{};

void goBack() {
    g_Sce->endExtraGame();
}

// A purse that could not be made counts as found, so that the hunt can always be won.
void placePurses() {
    for (std::size_t i = 0; i < kPurseCount; ++i) {
        cObj* made = CreateObj(kPurse, kNoObjId);
        auto* purse = dynamic_cast<cOmItem*>(made);
        found[i] = !purse || !purse->Initialize();
        if (found[i]) {
            ReleaseObj(made);
            continue;
        }
        purse->setFixPos(kPurses[i] + cVec{0, cOmItem::kRestHeight, 0});
        purses[i] = purse;
    }
}

bool allFound() {
    bool all = true;
    for (std::size_t i = 0; i < kPurseCount; ++i) {
        found[i] = found[i] || (purses[i] && purses[i]->isGet());
        all = all && found[i];
    }
    return all;
}

void hunt() {
    script::wait(kRulesDelay);
    script::show(kHuntRules);
    script::waitUntil(allFound);
    g_Sce->keepExtraResult = true;
    CoreSave.addGold(kHuntPrize);
    script::show(kHuntWon);
}

}  // namespace

bool IsExtraGameRoom() {
    return Sys.currentRoom == kExtraGameRoom;
}

void ExtraGameRoomInit() {
    CoreSave.setGameFlag(static_cast<ProgressFlag>(cEmad::roomBit(street::kRoom)));
    placePurses();
    script::onTrigger(kWayBack, goBack);
    script::start(hunt);
    script::addContributedCues();
}
