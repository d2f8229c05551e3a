// The yard, where a new game starts and the player learns the controls.
#include "rooms/r100.h"

#include <utility>

#include "room_script.h"
#include "ui/cockpit/cockpit.h"
#include "ui/text/system_messages.h"

using namespace yard;

namespace {

constexpr u32 kWelcomeDelay = 20;

bool isNewGame = false;
u32 framesInRoom = 0;

// The lesson is a template argument, so each instance is a function without parameters that can be
// handed to onTrigger.
template <u16 Lesson>
void showLesson() {
    using State = cCockTutorial::State;
    g_Sce->endMess();
    g_Sce->startSoftEvent(eSoftEventType::Message);
    // The page is part of the cockpit.
    Sys.objFlags.clear(StopFlag::Cockpit);
    Sys.objFlags2.clear(HideFlag::Cockpit);
    cCockTutorial& page = Cockpit->tutorial;
    page.TutorialON(system_message::kTutorialPages + Lesson);
    // The wait ends when the page closes by itself, or when Decide or Cancel is pressed while it
    // is fully shown; a press in another state is ignored.
    script::waitUntil([&] {
        return page.state == State::Closed ||
               (page.state == State::Shown && Sys.pad.key.keysPressed.has(Key::Decide | Key::Cancel));
    });
    // A page already closed must not be set to Closing again; the wait below then ends at once.
    if (page.state == State::Shown) {
        page.state = State::Closing;
    }
    script::waitUntil([&] { return page.state == State::Closed; });
    g_Sce->endSoftEvent();
}

// Ties triggers 0 to 3 to lessons 0 to 3. The controls board, trigger 4, lies just past the
// sequence.
template <u16... Lessons>
void armLessons(std::integer_sequence<u16, Lessons...>) {
    (script::onTrigger(Lessons, showLesson<Lessons>), ...);
}

}  // namespace

extern "C" void R100PreInit() {
    isNewGame = Sys.gameFlags.has(GameFlag::NewGame);
}

extern "C" void R100Init() {
    Cockpit->tutorial.roomInit();
    armLessons(std::make_integer_sequence<u16, kLessonCount>());
    script::addContributedCues();
}

extern "C" void R100Move() {
    // The count runs on in a resumed game too, but the equality lets only the 20th call show the
    // welcome.
    if (++framesInRoom == kWelcomeDelay && isNewGame) {
        script::show(kWelcome);
    }
}
