// The module of every room in story_test.cpp. It plays the story that the room names and prints what it sees; the test
// keeps pressing the action button.
#include <cstdio>

#include "core/flow/world_time.h"
#include "core/memory/heap.h"
#include "core/objects/object_list.h"
#include "core/package.h"
#include "core/system/console.h"
#include "game/now_loading.h"
#include "player/pl00.h"
#include "render/camera/cam_manager.h"
#include "render/filter/filter.h"
#include "render/light/world_light.h"
#include "render/screen/fade.h"
#include "room_script.h"
#include "scenario/save/save_manager.h"
#include "story_rooms.h"

namespace {

using namespace story;

template <typename... Args>
void tell(const char* format, Args... args) {
    // Flushed line by line, so what a story has told is out even if the program then stops
    // abruptly.
    std::fprintf(stdout, format, args...);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

void note(const char* text) {
    tell("%s", text);
}

// The module's own statics do not outlast a room.
u32& visit() {
    // The count sits in the user word of the last task slot. It has to outlast a soft reset too,
    // or the reset story would not reach its second visit.
    return g_Sce->taskInfo.back().userWord;
}

void standAt(const cVec& pos, f32 heading = 0) {
    cScenario::moveObjPos(Getplayer(), pos.x, pos.y, pos.z, heading);
}

void tellRoom() {
    tell("%x %s at %.0f %.0f", Sys.currentRoom, script::firstTime(0) ? "new" : "known", Getplayer()->pos->x,
         Getplayer()->pos->z);
}

void doors() {
    tellRoom();
    // Visits 1 to 4 go through the door. On the 5th the check point is taken before the hero dies,
    // so the continue brings him back to 4, 4 for visit 6, where neither branch applies and the
    // story stops.
    if (visit() < 5) {
        standAt(kDoor);
    } else if (visit() == 5) {
        standAt({4, 0, 4});
        g_SaveManager->setCheckPoint(false, nullptr, nullptr);
        Getplayer()->vital = 0;
        Getplayer()->start(PlDeathAction::Collapse);
    }
}

// All that a scene has to leave as it found it.
auto stateOfRoom() {
    const pl00& hero = *Getplayer();
    // std::tuple holds copies, so a snapshot taken earlier stays as it was, and == compares every
    // entry.
    return std::tuple(Sys.objFlags, Sys.objFlags2, Sys.eventFlags, hero.pos->x, hero.pos->z, hero.rot.y,
                      hero.objFlag.has(ObjFlag::Suspended), CamManager.camClass, objArray.size(), RoomHeap.usedBytes(),
                      World_light_work.getLightCount(), World_light_work.currentSet(), cFilter_tag.params.effects,
                      Fade.status(), NowLoading->running);
}

void watchScene() {
    static s32 cut = -1;
    const cObj* const actor = Event.getObjPtr(kActorId, 0);
    // The exchange is reached only once the cut is past its frame 0, and it gives back the old
    // number, which makes one line for each new cut. Starting from -1, cut 0 counts as new.
    if (actor && Event.isPlaying() && Event.getCutFrame() > 0 &&
        std::exchange(cut, Event.getCutNo()) != Event.getCutNo()) {
        tell("cut %d: actor at %.0f, eye at %.0f, %s", cut, actor->pos->x, pCamWork->position.x,
             Message.ckMessage(Message.getRoomMessNo(0)) ? "text" : "no text");
    }
}

void scene() {
    // The snapshot includes the fade and the loading state, so the arrival gets 30 frames to
    // settle first. The scene's end gets the same.
    script::wait(30);
    const auto before = stateOfRoom();
    script::say(0);
    g_Sce->roomMoveFunc = watchScene;
    script::playScene(kScene);
    script::wait(30);
    tell("%s, room %s", Event.skipped ? "skipped" : "over", stateOfRoom() == before ? "as before" : "changed");
}

void leadingScene() {
    script::playScene(kLeadingScene);
    script::wait(5);
    // This scene does not return to play, so what counts afterwards is whether the loading display
    // has stopped.
    note(NowLoading->running ? "still loading" : "over");
}

// The first visit ends in the middle of the scene; the second plays it whole.
template <script::Script Leave>
void leaveScene() {
    if (visit() == 2) {
        scene();
        return;
    }
    // playStart comes back while the scene still runs, unlike playScene, so the script can leave
    // in the middle of it.
    Event.playStart(kScene);
    script::waitUntil([] { return Event.getCutFrame() > 5; });
    Leave();
}

void reenterRoom() {
    cScenario::beginRoomJumpForce(Sys.currentRoom, kArrival, 0, kDoorKindDirect, {}, true);
}

void softReset() {
    Sys.gameFlags.set(GameFlag::ResetRequested);
}

void tellProgress() {
    tellRoom();
    tell("gold %d, skill %d, vibration %d, vital %d, hours %u", CoreSave.getGold(), CoreSave.getSkill(7),
         g_ps2.vibrationEnabled, Getplayer()->vital, WorldTime.globalCount / cWorldTime::kCountsPerHour);
}

void save() {
    CoreSave.addGold(1234);
    CoreSave.setSkill(7, 2);
    g_ps2.vibrationEnabled = false;
    Getplayer()->vital = 60;
    WorldTime.setGlobalTime(3 * cWorldTime::kCountsPerHour);
    // Called for its side effect: it marks the room as seen, so that tellRoom says "known" after a
    // load.
    script::firstTime(0);
    standAt({3, 0, -4});
    script::wait(30);
    const auto before = stateOfRoom();
    script::offerSave();
    script::wait(5);
    tell("menu closed, room %s", stateOfRoom() == before ? "as before" : "changed");
}

constexpr std::pair<std::string_view, script::Script> kStories[] = {
    {"doors", doors},
    {"scene", scene},
    {"leading", leadingScene},
    {"leave", leaveScene<reenterRoom>},
    {"reset", leaveScene<softReset>},
    {"save", save},
    {"load", tellProgress},
};

std::string_view storyName() {
    return SearchData(Sys.roomPackage, kStoryTag).text(0);
}

void enterRoom() {
    ++visit();
    Sys.eventFlags.set(EventFlag::PauseBlocked);
    // The room's package has to name a story of kStories, as the row found is used at once.
    script::start(std::ranges::find(kStories, storyName(), [](const auto& row) { return row.first; })->second);
}

}  // namespace

extern "C" void R020Init() {
    script::start([] {
        // offerLoad comes back only when nothing was loaded. A loaded game goes on in its own room
        // instead, where the load story prints the progress.
        if (storyName() == "load") {
            script::offerLoad();
            note("nothing loaded");
        } else {
            script::startNewGame(storyName() == "doors" ? 0x100 : 0x102, kArrival, 0, JumpFlag::None);
        }
    });
}

extern "C" void R100Init() {
    enterRoom();
}

extern "C" void R102Init() {
    enterRoom();
}
