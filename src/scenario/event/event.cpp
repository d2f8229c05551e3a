// Starting a scene, the calls into the module, and what others ask about a scene.
#include "scenario/event/event.h"

#include <utility>

#include "core/disc/file_names.h"
#include "core/disc/rel_sys.h"
#include "core/memory/heap.h"
#include "core/objects/player_place.h"
#include "core/sys.h"
#include "platform/kernel/log.h"
#include "player/pl00.h"
#include "scenario/event/event_config.h"
#include "scenario/event/event_module.h"
#include "scenario/progress/core_save.h"
#include "scenario/scenario.h"
#include "scenario/screen_fades.h"

cEvent Event;

namespace {

constexpr f32 kSafeFrames = 60;

// The play objects that come after the clock, the camera and the actors, in the order in which they are called.
std::array<EventPlayObject*, kCueKindCount + 1> laterObjects(const EventModule& module) {
    using enum CueKind;
    // The array grows with kCueKindCount, so a new cue kind must be listed below too: a slot left
    // out would be null, and the loops call through each one.
    const auto cues = [&](CueKind kind) { return module.cues[base::toNumber(kind)]; };
    return {cues(Vertex), cues(Effect), cues(ScrLight),       cues(ObjLight), cues(Filter),
            cues(Bgm),    cues(Se),     cues(ScrLayer),       module.message, cues(Vib),
            cues(Wait),   cues(Fade),   cues(AdditionalLight)};
}

// Without the test an absent block, offset 0, would come out as the whole file.
Bytes dataAt(Bytes file, u32 offset) {
    return offset != 0 ? file.from(offset) : Bytes();
}

}  // namespace

// With offset 0x60 the 16-byte header lies at 0x60 and the entries start at 0x70. Offset 0 is a
// normal absence and is not logged.
EventTable FindEventTable(Bytes file, u32 offset) {
    const Bytes table = dataAt(file, offset);
    if (offset != 0 && !table.has(0, sizeof(EventTableHeader))) {
        platform::logBadData(file, "event table");
    }
    return {table.from(sizeof(EventTableHeader)), table.read<EventTableHeader>().count};
}

void cEvent::systemInit() {
    eventWork = CoreSave.getEventFlagAddr();
    reset();
    preLoadFunc = nullptr;
    skipped = false;
}

void cEvent::softReset() {
    // Cancelling comes first because reset forgets the read's id.
    Dvd.Cancel(readId_);
    unlinkModule();
    reset();
}

// A room may end in the middle of a scene.
void cEvent::roomRelease() {
    // Quitting the play and releasing the work both go through module_, so unlinkModule, which
    // nulls it, comes after them.
    if (flags.has(Flag::Requested)) {
        Dvd.Cancel(readId_);
        movePlayQuit();
        releaseWork();
        unlinkModule();
        Sys.eventFlags.clear(EventFlag::Scene | EventFlag::EnemyAiOff);
    }
    preLoadFunc = nullptr;
    reset();
}

// Frees nothing. It only forgets eventData and the Linked flag, which is why roomRelease calls
// releaseWork and unlinkModule beforehand.
void cEvent::reset() {
    enter(Stage::Prepare);
    flags.reset();
    eventNo = 0;
    eventData = {};
    readId_ = eDvdId::None;
    started_ = false;
}

// The image is freed here, after the unlinking. The exchange empties moduleImage, so a second call
// cannot free the same block again.
void cEvent::unlinkModule() {
    RelSys.unlinkNoFree(cRelSys::eRelType::Event);
    module_ = nullptr;
    flags.clear(Flag::Linked);
    cHeap::free(std::exchange(moduleImage, {}).data());
}

// Once a scene is set up, further calls do nothing until a reset. After initEnv(5), playStart(7)
// therefore keeps event 5 and its configuration.
void cEvent::initEnv(s32 number) {
    if (flags.has(Flag::EnvReady)) {
        return;
    }
    reset();
    eventNo = number;
    EventConfig.setEventNo(static_cast<u8>(number));
    flags.set(Flag::EnvReady);
}

void cEvent::playStart(s32 number) {
    if (flags.has(Flag::Requested)) {
        return;  // starting over would lose what the running scene holds
    }
    // Must precede the flag changes below, as its reset would wipe Requested, and the test for
    // StartBlack, which reads the configuration it loads.
    initEnv(number);
    Sys.eventFlags.set(EventFlag::Scene);
    skipped = false;
    flags.set(Flag::Requested);

    pl00& hero = *Getplayer();
    startPos = *hero.pos;
    startYaw = hero.rot.y;
    hero.mutekiTimer = kSafeFrames;
    enter(Stage::Prepare);
    if (EventConfig.flags.has(SceneFlag::StartBlack)) {
        CutToBlack(kFadeAndHold);
    }
}

bool cEvent::playStartWait(s32 number) {
    // Checked before the soft event starts, so a missing file leaves nothing to undo.
    if (!cDvd::FileExist(EventFileName(number))) {
        return false;
    }
    while (Sys.eventFlags.has(EventFlag::Skipping)) {
        cScenario::sleep();
    }
    g_Sce->startSoftEvent(eSoftEventType::Scene);
    // If a scene is already under way this call changes nothing, and the loop below waits for that
    // scene to end.
    playStart(number);
    while (flags.has(Flag::Requested)) {
        cScenario::sleep();
    }
    g_Sce->endSoftEvent();
    return true;
}

void cEvent::clearSystem(s32 number) {
    if (module_) {
        module_->clear();
        module_->env->setEventNo(number);
    }
}

void cEvent::bindFile() const {
    if (!eventData.has(0, sizeof(EventHeader))) {
        platform::logBadData(eventData, "event header");
    }
    const auto header = eventData.read<EventHeader>();
    module_->env->ticksPerFrame = header.ticksPerFrame;
    // Offsets inside the cut tables count from the start of the file, so the whole file goes along
    // with each table.
    module_->camera->setCameraCut(FindEventTable(eventData, header.cuts), eventData);
    module_->actor->setActorInfo({dataAt(eventData, header.actors), header.actorCount});
    module_->actor->setActorCut(FindEventTable(eventData, header.actorCuts), eventData);
    module_->effect->registEffData(dataAt(eventData, header.effectData));
    // kCueTableOffsets must keep the order of CueKind: kind 4, Bgm, takes its table from
    // header.music.
    for (u32 kind = 0; kind < kCueKindCount; ++kind) {
        module_->cues[kind]->setTable(FindEventTable(eventData, header.*kCueTableOffsets[kind]));
    }
}

void cEvent::startCreateWork() {
    // The tests run left to right, so the actors' work is allocated only once env has its own. A
    // failure shows only in WorkFailed.
    if (!module_ || !module_->env->allocateWork() || !module_->actor->allocateWork()) {
        flags.set(Flag::WorkFailed);
        return;
    }
    module_->actor->suspendUnneededObj();
    module_->actor->startCreateObj();
}

bool cEvent::isEndCreateWork() const {
    // Without a module the work counts as finished, so a caller that polls this does not wait
    // forever.
    return !module_ || module_->actor->isEndCreateObj();
}

void cEvent::movePlayInit() {
    if (!module_ || !flags.has(Flag::EnvReady) || flags.has(Flag::PlayRunning)) {
        return;
    }
    Sys.eventFlags.set(EventFlag::PlayObjectsRunning);
    module_->env->initPlay();
    module_->env->callExtraPlayInit();
    module_->camera->initPlay();
    module_->actor->initPlay();
    std::ranges::for_each(laterObjects(*module_), &EventPlayObject::initPlay);
    flags.set(Flag::PlayRunning);
}

// True when the scene has ended.
bool cEvent::playFrame() const {
    // A play that has not begun answers false, so it is not mistaken for one that has ended.
    if (!flags.has(Flag::PlayRunning)) {
        return false;
    }
    module_->env->updateFrame();
    module_->env->movePlay();
    module_->env->callExtraPlayMove();
    module_->camera->movePlay();
    module_->actor->movePlay();
    std::ranges::for_each(laterObjects(*module_), &EventPlayObject::movePlay);
    return module_->env->calcNextFrame();
}

void cEvent::movePlayQuit() {
    // The flag is cleared as it is tested, so the objects are quit once even when a room module
    // and roomRelease both ask for it.
    if (!flags.take(Flag::PlayRunning)) {
        return;
    }
    skipped = module_->env->skipped;
    module_->camera->quitPlay();
    module_->actor->quitPlay();
    module_->env->quitPlay();
    std::ranges::for_each(laterObjects(*module_), &EventPlayObject::quitPlay);
    module_->env->callExtraPlayQuit();
    Sys.eventFlags.clear(EventFlag::PlayObjectsRunning);
}

void cEvent::startReleaseObj() {
    if (module_) {
        module_->actor->startReleaseObj();
    }
}

void cEvent::releaseWork() {
    if (hasWork()) {
        module_->actor->releaseWork();
        module_->actor->unsuspendAllObj();
        module_->env->releaseWork();
    }
    flags.clear(Flag::FileLoaded);
    // Freed last, and even without a module. The tables bound by bindFile are views into this
    // memory, so the actors and env release their work first.
    cHeap::free(std::exchange(eventData, {}).data());
}

bool cEvent::isPlaying() const {
    return Sys.eventFlags.has(EventFlag::Scene) && stage == Stage::Play;
}

// 0 is also the number of the first cut, so the answer does not tell whether a module is linked.
s32 cEvent::getCutNo() const {
    return module_ ? module_->env->cutNo : 0;
}

f32 cEvent::getCutFrame() const {
    return module_ ? module_->env->cutFrame : 0;
}

void cEvent::setCutSyncMess(s32 cut) {
    if (module_) {
        module_->env->setCutSyncMess(cut);
    }
}

void cEvent::clearCutSyncMess() {
    // With 5 cuts the entries are 0 to 4, and a cut number of 5 or more is ignored.
    if (module_ && getCutNo() < std::ssize(module_->env->cuts)) {
        module_->env->cuts[getCutNo()].waitsForMessage = 0;
    }
}

cObj* cEvent::getObjPtr(eObjId id, u8 instance) const {
    return module_ ? module_->motion->getObjPtr(id, instance) : nullptr;
}

void cEvent::setExtraPlayMove(MoveFunc func) {
    if (module_) {
        module_->env->setExtraPlayMove(func);
    }
}

void cEvent::setExtraPlayMoveObj(MoveObjFunc func) {
    if (module_) {
        module_->env->setExtraPlayMoveObj(func);
    }
}

void cEvent::setExtraPlayQuit(QuitFunc func) {
    if (module_) {
        module_->env->setExtraPlayQuit(func);
    }
}

// bgmCode outlives a reset but BgmCodeValid does not, so a code set before initEnv prepares a new
// scene no longer counts.
void cEvent::setBgmCode(u16 code) {
    bgmCode = code;
    flags.set(Flag::BgmCodeValid);
}
