/*
 * Cycles the marker through offering its prompt, waiting while a page is read and resting before
 * the next offer. An accepted prompt holds the world through the two flag words in `Sys` and
 * starts a task, which opens the page, waits for a button, closes the page and releases the world.
 * The object and the task meet in `action`: once the task runs, it alone moves the marker out of
 * Reading.
 */
#include "roomobj/scenery/tutorial_marker.h"

#include "core/input/pad.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "ui/cockpit/cockpit.h"

namespace {

constexpr eScePriority kPromptPriority = 4;
// What a page holds while it is open: everything that moves, the camera, prompts and triggers.
constexpr Flags<StopFlag> kPageHolds = StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects |
                                       StopFlag::Scenery | StopFlag::EventObjects | StopFlag::Camera |
                                       StopFlag::Prompts | StopFlag::Triggers;

bool decidedOrCancelled() {
    return Sys.pad.key.keysPressed.has(Key::Decide) || Sys.pad.key.keysPressed.has(Key::Cancel);
}

}  // namespace

cOmeb::cOmeb() {
    className = "cOmeb";
}

bool cOmeb::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    omAttr.clear(OmAttr::OM_AT_KEEP_MOVING);
    return true;
}

void cOmeb::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOmeb>(*this, mode, kModes);
    calcCamFade();
    moveCommon();
}

void cOmeb::modeWork() {
    // A full turn takes 60 updates, and the spin goes on in each of the work actions.
    setRot({rot.x, Adjust_theta(rot.y + kSpin), rot.z});
    switch (action.as<WorkAction>()) {
        case WorkAction::Offer: {
            pl00* const hero = Getplayer();
            if (!hero) {
                break;
            }
            const cVec& at = *hero->getPos();
            const cVec gap = at - *pos;
            // Squared lengths are compared, so no root is needed. Height counts too, and the limit
            // itself is outside: a gap of (1.5, 0, 2) gives exactly 6.25 and brings no prompt.
            if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kReach2 && Dest_ck(at, hero->rot.y, *pos, kCone)) {
                g_ActBtn.set(kPromptPriority, eActType::Tutorial, eActBtnType::Circle, &cOmeb::promptCallback, this);
            }
            break;
        }
        case WorkAction::Reading: break;
        case WorkAction::Rest:
            if (--tutorialWait <= 0) {
                action = WorkAction::Offer;
            }
            break;
    }
}

void cOmeb::promptCallback(void* arg) {
    auto* const marker = static_cast<cOmeb*>(arg);
    // Copied before any bit is set, so that a failed start can put back what others had set.
    const Flags<StopFlag> heldBefore = Sys.objFlags;
    const Flags<HideFlag> hiddenBefore = Sys.objFlags2;
    // Set before the task starts, because the task ends by adding one to this action.
    marker->action = WorkAction::Reading;
    Sys.objFlags2.set(HideFlag::Prompts);
    Sys.objFlags.set(kPageHolds);
    KeyStop();
    // Without a free task the page cannot run: the world goes on and the prompt comes back.
    if (StartMarkedTask(&cOmeb::tutorialTask, marker) == cTaskManager::kNoSlot) {
        Sys.objFlags = heldBefore;
        Sys.objFlags2 = hiddenBefore;
        marker->action = WorkAction::Offer;
        return;
    }
    g_Sce->taskMgr.filter.set(TaskFilter::SoftEvent);
}

void cOmeb::tutorialTask(void* arg) {
    auto* const marker = static_cast<cOmeb*>(arg);
    if (Cockpit) {
        Cockpit->tutorial.TutorialON(static_cast<u16>(kFirstPage + marker->tutorialNo));
    }
    // Buttons are not read during this wait, so a press made while the page is opening does not
    // close it.
    cScenario::sleep(kOpenFrames);
    while (!decidedOrCancelled()) {
        cScenario::sleep();
    }
    if (Cockpit) {
        cCockTutorial& page = Cockpit->tutorial;
        // A page that is already closing or closed is left as it is; the world is released only
        // after it reaches Closed.
        if (page.state == cCockTutorial::State::Growing || page.state == cCockTutorial::State::Shown) {
            page.state = cCockTutorial::State::Closing;
        }
        while (page.state != cCockTutorial::State::Closed) {
            cScenario::sleep();
        }
    }
    // Both words are cleared whole, whatever else had set them.
    Sys.objFlags = {};
    Sys.objFlags2 = {};
    UnmarkCurrentTask();
    g_Sce->taskMgr.filter.clear(TaskFilter::SoftEvent);
    marker->tutorialWait = kRestUpdates;
    // Reading plus one is Rest, which counts down the wait set just above.
    marker->action = static_cast<u8>(marker->action.number() + 1);
}
