/*
 * Keeps a gate figure in its room and runs the question it asks. `initEm` refuses the figure once
 * the room's bit is set, `move` turns it to the hero and renews the offer, and the button's
 * callback `onPress` opens a soft event and starts `scene` as a task. That event has to be closed
 * on every way out: by `onPress` when it gets no task slot, by `scene` otherwise. `servedGate`
 * carries the figure from one to the other.
 */
#include "enemy/figure/emad.h"

#include "collision/level/level_query.h"
#include "core/package.h"
#include "core/sys.h"
#include "effect/esp_sys.h"
#include "enemy/roster_body.h"
#include "object/math/steering.h"
#include "player/pl00.h"
#include "render/screen/fade.h"
#include "scenario/progress/core_save.h"
#include "scenario/prompt/action_button.h"
#include "scenario/scenario.h"
#include "sound/snd.h"
#include "ui/text/message.h"
#include "ui/text/system_messages.h"

namespace {

struct GateRoom {
    u16 room;
    u32 bit;  // of the progress record's `gameFlag`
};

constexpr GateRoom kGateRooms[] = {
    {0x102, 0x2000}, {0x105, 0x4000}, {0x204, 0x1000}, {0x300, 0x800}, {0x404, 0x400},
    {0x503, 0x200},  {0x607, 0x100},  {0x701, 0x80},   {0x802, 0x40},
};

constexpr u32 kGlowWord = 4;
constexpr MotionWords kStand{3, 0};
constexpr eEffId kGlow = 1;
constexpr s16 kGreeting = 0;
constexpr s16 kHum = 18;

constexpr f32 kMostHeight = 2;
constexpr f32 kReachSq = 9;
constexpr f32 kFacing = 1.91986f;  // 110 degrees either way
constexpr eScePriority kPromptPriority = 4;
constexpr u16 kFadeFrames = 15;

// The extra game that the figure opens. The scenario's table of extra games chooses the room.
constexpr u16 kExtraGame = 0x43;
constexpr cVec kExtraGamePos{2.0f, 1.61f, 0, 1.0f};

// The figure that the scene serves; it may be gone before the scene ends.
ObjRef<cEmad> servedGate;

}  // namespace

u32 cEmad::roomBit(u16 room) {
    const auto row = std::ranges::find(kGateRooms, room, &GateRoom::room);
    return row != std::end(kGateRooms) ? row->bit : 0;
}

cEmad::~cEmad() {
    // `Release` does nothing for this class, so the cleaning up happens here, also for a figure
    // that `initEm` refused.
    killMotionEffect();
    EspSys.effDataRelease(kGlowType);
    Snd.SeStop(loopSe);
}

bool cEmad::isClip() {
    return RosterIsClip(*this);
}

bool cEmad::initEm(const SET_EM_DATA& order, cEmBase* parent) {
    setData = order;
    kind = order.variant;
    // Registered before the first return, because the destructor releases this data without asking
    // how far the set-up came.
    EspSys.effDataRegist(kGlowType, PackageWord(motionPack, kGlowWord));
    // A room without a row gives bit 0 and skips the question, so a figure placed there is not
    // refused for its progress.
    if (const u32 bit = roomBit(Sys.currentRoom); bit && CoreSave.ckGameFlag(static_cast<ProgressFlag>(bit))) {
        return false;
    }
    const Bytes textures = SearchData(motionPack, "TM3");
    if (!textures || !setupModel(SearchData(motionPack, "MD"), textures)) {
        return false;
    }
    cEmBase::initEm(order, parent);
    scale = {0.5f, 0.5f, 0.5f};
    playMotion(kStand);
    advanceMotionInPlace();
    calcPose();
    ikFlag.set(IkFlag::Off);
    setRotationOrder(RotOrder::ZXY);
    raderType = 0;
    KageInit(&kageWork, HUMAN_SHADOWLIST);
    SetEffect(kGlowType, kGlow, this);
    loopSe = 0;
    return true;
}

void cEmad::move() {
    if (Sys.objFlags.has(StopFlag::Enemies)) {
        return;
    }
    offerPrompt();
    if (step == Step::Start) {
        playMotion(kStand);
        step = Step::Play;
    }
    if (Sys.player) {
        // At a `playSpeed` of 1 the turn step is 5.625 degrees.
        SetTgtTurn(*Sys.player->pos, playSpeed * kPi / 32);
    }
    advanceMotionInPlace();
    SetSeqEffect();
    calcPose();
    calcCamFade();
    // Also brings the hum back whenever it has run out.
    if (Snd.SeEndCk(loopSe)) {
        loopSe = Snd.SeCall(eSeBlk::Enemy, kHum, *this);
    }
    prevPos = *pos;
}

void cEmad::offerPrompt() {
    pl00* hero = Sys.player;
    if (!hero || g_Sce->softEventNest > 0 || checkDeadFlag()) {
        return;
    }
    const cVec& heroAt = *hero->getPos();
    const cVec& gateAt = *getPos();
    // The reach is 3 units, and height counts towards it: with a difference of 1.9, about 2.3
    // remain on the level. The line check comes last, so it runs only when the other tests have
    // passed.
    if (std::fabs(heroAt.y - gateAt.y) >= kMostHeight || kelVu0LengthSq(heroAt - gateAt) >= kReachSq ||
        !Dest_ck(heroAt, hero->rot.y, gateAt, kFacing) || ChkLine(heroAt, gateAt)) {
        return;
    }
    g_ActBtn.set(kPromptPriority, eActType::ExtraGame, eActBtnType::Circle, onPress, this);
}

void cEmad::onPress(void* gate) {
    g_Sce->startSoftEvent(eSoftEventType::Message);
    Sys.eventFlags.clear(EventFlag::EffectsFrozen);
    servedGate = static_cast<cEmad*>(gate);
    // A negative result must not reach `works[slot]` below.
    const int slot = g_Sce->taskExec(scene, gate, cScenario::kMessageTaskSlot);
    if (slot < 0) {
        // The slot is busy: no scene will end the event.
        g_Sce->endSoftEvent();
        return;
    }
    g_Sce->taskMgr.works[slot].flags.set(TaskFilter::SoftEvent);
}

void cEmad::scene(void* /*gate*/) {
    if (cEmad* gate = servedGate) {
        gate->setSuspend(false);
    }
    if (Sys.player) {
        Sys.player->setSuspend(false);
    }
    const eSndId greeting = Snd.SeCallObj(eSeBlk::Enemy, kGreeting, servedGate);
    g_Sce->execUpCut(system_message::kExtraGameQuestion, nullptr, false, false, cScenario::kMessageTaskSlot);
    Snd.SeFadeOut(greeting, kFadeFrames);
    // Read only after `execUpCut` has put the question. 0 goes on to the extra game; any other
    // choice just ends the event.
    if (Message.choice != 0) {
        g_Sce->endSoftEvent();
        return;
    }
    Fade.start(0, kFadeAndHold, FadeBlend::Mix, kFadeClear, kFadeBlack, kFadeFrames);
    // Sleeps as long as the fade lasts, 15 frames, so that the extra game begins behind a black
    // picture.
    cScenario::sleep(kFadeFrames);
    g_Sce->endSoftEvent();
    g_Sce->beginExtraGame(kExtraGame, kExtraGamePos, 0);
}
