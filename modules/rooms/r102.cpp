// The market street and its square.
#include "rooms/r102.h"

#include "enemy/placement.h"
#include "room_script.h"
#include "ui/subscreen/sub_scr.h"

using namespace street;

namespace {

void welcome() {
    if (script::firstTime(kSquareEntrance)) {
        script::playScene(kWelcomeScene);
        g_EmSet.setEm(kLatecomer);
    }
}

// The shop is a page of its own, which no soft event may hold open. A newcomer gets a purse to try it, and is told
// so before the page opens with more gold on it than he came with.
void visitSkillShop() {
    if (script::firstTime(kSkillShop)) {
        CoreSave.addGold(kWelcomePurse, true);
        script::say(kAboutPurse);
    }
    g_Sce->waitEventStartOk();
    SubScr->SubScrOn(eSubScrId::ShopEntrance, 0, 0);
    script::waitUntil([] { return !Sys.eventFlags.has(EventFlag::SubScreenOpen); });
}

}  // namespace

extern "C" void R102Init() {
    script::onTrigger(kSquareEntrance, welcome);
    script::onTrigger(kShrine, script::offerSave);
    script::onTrigger(kSkillShop, visitSkillShop);
    script::addContributedCues();
}
