/*
 * Opens and ends a visit to the full-screen pages and passes the game's update and draw calls on
 * to the open page. `systemInit` has to register the pages first, since `find` looks them up in
 * `entry`. `SubScrOn` then saves the stop and hide flags, freezes the game and enters the first
 * state; from there each `move` runs one state handler, and `trans` draws the page in the states
 * that show it. `close` cuts a visit short and puts the saved flags back.
 */
#include "ui/subscreen/sub_scr.h"

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "player/pl00.h"
#include "render/screen/primitives.h"
#include "render/screen/sprite_draw.h"

namespace {

cSubScr manager;

// What a visit stops and hides.
constexpr Flags<StopFlag> kFrozen = StopFlag::Hero | StopFlag::Enemies | StopFlag::RoomObjects | StopFlag::Effects |
                                    StopFlag::Scenery | StopFlag::Cockpit;
constexpr Flags<EventFlag> kKeepsPagesShut =
    EventFlag::Scene | EventFlag::SubScreenBlocked | EventFlag::SoftEvent | EventFlag::PauseBlocked;
constexpr f32 kSafeFrames = 5;

// The states in which the open page is drawn.
constexpr cSubScr::State kDrawnStates[] = {
    cSubScr::State::FadeIn,       cSubScr::State::Run,         cSubScr::State::SwitchFadeOut,
    cSubScr::State::CloseFadeOut, cSubScr::State::SaveFadeOut, cSubScr::State::LoadFadeOut,
    cSubScr::State::MovieFadeOut,
};

}  // namespace

cSubScr* SubScr = &manager;

cSubScr::cSubScr() {
    clearStack();
}

void cSubScr::systemInit() {
    // The position in this list becomes the page's id, so the order has to follow the values of
    // `eSubScrId`.
    cSubScrBase* const screens[kSubScrCount] = {&menu,    &waza,  &kyrReel,  &map,         &option,
                                                &optionT, &bonus, &shopMain, &shopEntrance};
    for (s32 id = 0; id < kSubScrCount; ++id) {
        entry[id] = {.id = id, .screen = screens[id]};
        screens[id]->reset();
    }
    state = State::Idle;
    curId = -1;
    fadeStarted = 0;
    clearStack();
}

void cSubScr::roomInit() {
    clearStack();
}

// Unused places hold -1 because 0 is the id of Menu: a zeroed stack would make `cameFromMenu` true
// without a visit.
void cSubScr::clearStack() {
    idStack.fill(-1);
    depth = 0;
}

// Null also for request numbers such as 12 for a save, which `curId` holds while no page is open.
cSubScrBase* cSubScr::find(s32 id) const {
    if (id < 0) {
        return nullptr;
    }
    const auto found = std::ranges::find(entry, id, &Entry::id);
    return found != entry.end() ? found->screen : nullptr;
}

void cSubScr::setParam(eSubScrId id, u8 value) {
    if (cSubScrBase* screen = find(RequestOf(id))) {
        screen->param = value;
    }
}

void cSubScr::SubScrOn(eSubScrId id, u8 param, u8 flags) {
    const s32 number = RequestOf(id);
    if (number < 0 || number >= kSubScrCount || Sys.eventFlags.has(kKeepsPagesShut) ||
        Sys.gameFlags.has(GameFlag::GameOver) || state != State::Idle) {
        return;
    }
    openFlags = flags;
    // Both copies are taken before the freeze below changes the flags; taken later, they would
    // leave the game frozen after the visit.
    savedStop = Sys.objFlags;
    savedDisp = Sys.objFlags2;
    curId = number;
    depth = 0;
    if (id == eSubScrId::Waza || id == eSubScrId::KyrReel || id == eSubScrId::Map) {
        setParam(id, param);
    } else if (id == eSubScrId::Menu) {
        setParam(eSubScrId::Map, 0);
    } else {
        setParam(id, 0);
    }
    setState(State::Freeze);
    if (pl00* hero = Getplayer()) {
        hero->mutekiTimer = kSafeFrames;
    }
    Sys.objFlags.set(kFrozen);
    Sys.objFlags2.set(HideFlag::Cockpit);
    Sys.eventFlags.set(EventFlag::SubScreenOpen);
    // Place 0 records where the visit began and is not a way back: `back` closes the visit at
    // depth 1.
    idStack[0] = number;
    depth = 1;
}

void cSubScr::move() {
    if (Sys.debug.has(DebugFlag::Halt)) {
        return;
    }
    if (const cSubScrBase* current = getCurrent(); current && current->hold) {
        return;
    }
    runState();
    if (Sys.gameFlags.has(GameFlag::Sepia)) {
        Gp_draw_fullscreen(eOtType::Hud, kFlatPriority);
    }
}

void cSubScr::trans() {
    if (Sys.debug.has(DebugFlag::Halt) || Sys.objFlagsExt.has(StopFlagExt::SubScreens)) {
        return;
    }
    ScrDraw->drawInit();
    ScrDraw->layer = eOtType::Fade;
    ScrDraw->priority = 1;
    cSubScrBase* current = getCurrent();
    // Open and Settle are not drawn states, so a new page first appears in FadeIn.
    if (current && current->hide == 0 && std::ranges::count(kDrawnStates, state) != 0) {
        current->trans();
    }
}

void cSubScr::close() {
    if (!Sys.eventFlags.has(EventFlag::SubScreenOpen)) {
        return;
    }
    // The page closes first, because the base `close` writes back the flags from the page's own
    // opening, which are those of the frozen game.
    if (cSubScrBase* current = getCurrent()) {
        current->close();
    }
    curId = -1;
    // The current gauge flag outlives the visit, unlike the other hide flags, which return to
    // their saved values.
    const bool gauges = Sys.objFlags2.has(HideFlag::EnemyGauges);
    Sys.objFlags = savedStop;
    Sys.objFlags2 = savedDisp;
    Sys.objFlags2.set(HideFlag::EnemyGauges, gauges);
    Sys.eventFlags.clear(EventFlag::SubScreenOpen);
    fadeStarted = 0;
    state = State::Idle;
    clearStack();
}

bool cSubScr::showsPlayer(s32 id) {
    return id == RequestOf(eSubScrId::Waza) || id == RequestOf(eSubScrId::ShopMain);
}

void cSubScr::posePlayer(bool on) {
    if (pl00* hero = Getplayer()) {
        hero->SubscreenMode(on);
    }
}
