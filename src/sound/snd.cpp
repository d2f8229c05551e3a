// The sound manager's start, frame and soft reset.
#include "sound/snd.h"

#include <cstdio>

#include "core/objects/player_place.h"
#include "core/sys.h"
#include "core/system/console.h"
#include "core/task/task.h"
#include "object/sound_emitter.h"
#include "platform/audio/stream_player.h"
#include "platform/kernel/log.h"
#include "player/pl00.h"
#include "render/camera/camera.h"
#include "sound/driver/sde.h"
#include "sound/effect/spu_heap.h"
#include "ui/subscreen/sub_scr.h"

using platform::audio::EffectType;
using namespace std::string_view_literals;

cSnd Snd;

// Indexed by setting, then by core. Setting 0 gives reverb to the first core alone, setting 1
// switches both off, and 2 and 3 treat the cores alike.
std::array<SndEfxSetting, 4> SndEfxTbl = {{
    {{{.type = EffectType::StudioB, .depthLeft = 20, .depthRight = 20}, {}}},
    {},
    {{{.type = EffectType::Room, .depthLeft = 45, .depthRight = 45},
      {.type = EffectType::Room, .depthLeft = 45, .depthRight = 45}}},
    {{{.type = EffectType::StudioC, .depthLeft = 25, .depthRight = 25},
      {.type = EffectType::StudioC, .depthLeft = 25, .depthRight = 25}}},
}};

namespace {

constexpr SDE_VOL kSystemVolumes{.masterMusic = 127,
                                 .masterEffects = 127,
                                 .issEffects = 90,
                                 .streamMusic = 90,
                                 .streamEffects = 127,
                                 .sequenceMusic = 127,
                                 .sequenceEffects = 127};

constexpr platform::audio::StreamSettings kStreamSettings{.hostRoot = "d:/Velnori/data", .key = VELNORI_STREAM_KEY};

// The heap ends at 0x5080 + 0xfaf80 = 0x100000, which is where snd_room.cpp starts the room's
// heap, so the two must change together.
constexpr u32 kResidentHeapStart = 0x5080;
constexpr u32 kResidentHeapSize = 0xfaf80;
constexpr u32 kDefaultBgmMask = 0x80000000;

// Tries again until the module loads. There is no limit, so a module that can't be loaded holds up
// the start for good.
void loadIopModule(std::string_view path, std::string_view arguments = {}) {
    while (g_ps2.loadModule(path, arguments) < 0) {
    }
}

// Into a space that has the eye at its origin, +z ahead, +y up and +x to the left.
cMatrix lookAt(const cVec& eye, const cVec& target) {
    const cVec ahead = VecUnit(target - eye);
    const cVec left = VecUnit(VecCross(V0101, ahead));
    const cVec up = VecCross(ahead, left);
    const auto axis = [](const cVec& v) { return cVec{v.x, v.y, v.z, 0}; };
    cMatrix matrix;
    // The rows place the eye in the world, with w = 0 in the three directions; the inverse then
    // takes world points into the eye's space.
    MtxInverseRigid(matrix, {{axis(left), axis(up), axis(ahead), {eye.x, eye.y, eye.z}}});
    return matrix;
}

}  // namespace

void cSnd::Init() {
    loadIopModule("cdrom0:\\MODULES\\LIBSD.IRX;1");
    loadIopModule("cdrom0:\\MODULES\\SDRDRV.IRX;1");
    loadIopModule("cdrom0:\\MODULES\\SDHD.IRX;1");
    loadIopModule("cdrom0:\\MODULES\\SNDDRV.IRX;1", "dmach=0");
    SdeInit();
    // The string holds two arguments, each ended by a zero. The sv suffix keeps the full length;
    // from a plain literal the view would stop at the first zero.
    loadIopModule("cdrom0:\\MODULES\\CRI_ADXI.IRX;1", "sdinit=0\0spucore=1\0"sv);

    SdeSystemOutModeSet(SdeOutMode::Stereo);
    SdeSystemVolSet(kSystemVolumes);
    SdePlayVolReset(SdeFamily::All);
    masterVolumes_ = {kSystemVolumes.masterMusic, kSystemVolumes.masterEffects, kSystemVolumes.masterMusic};
    adjustVolumes_ = {kSystemVolumes.streamMusic, kSystemVolumes.streamEffects, kSystemVolumes.streamMusic};
    SdeUpdate();
    SdeFlush();
    // Reset passes the driver's output mode on to the streams, so the mode must have been set by
    // now.
    Reset();
}

void cSnd::Reset() {
    bgmMask = baseBgmMask = kDefaultBgmMask;
    roomBgm = kNoBgm;
    listenerPos = V0001;
    listenerMatrix = {};
    listenerIsHero = false;
    history_ = {};
    newestHistory_ = 0;
    resetLevels(BgmAreaHeader::kDefaultLevelStep);
    SpuResidentHeap.Init(kResidentHeapStart, kResidentHeapSize);

    std::puts("Setup HOST file system.");
    platform::audio::setUpStreams(kStreamSettings);
    platform::audio::setMonoStreams(SdeSystemOutModeGet() == SdeOutMode::Mono);
    // No setting is -1, so SetEfx can't take 0 for the current setting and skip the driver.
    effectSetting_ = -1;
    SetEfx(0);
}

void cSnd::Release() {
    for (cSeReq& request : activeRequests) {
        stopRequest(request, kSdeStopNow);
    }
    for (cBgm& channel : activeChannels) {
        channel.Stop();
    }
    flags = baseFlags = {};
    forgetRoom();

    // The stop is repeated because the driver's queue may have been full.
    do {
        SdeIssStop(0, kSdeStopNow);
        Update();
    } while (SdeIssBusy());

    // The tables are cleared only now, because each Update in the loop still walks the banks and
    // the music data.
    activeRequests = {};
    requests_ = {};
    deferredStops_ = {};
    std::ranges::for_each(banks_, &cSeData::Free);
    std::ranges::for_each(channels_, &cBgm::Clear);
    std::ranges::for_each(bgmData_, &cBgmData::Free);
    // The banks are freed first, as they may use these heaps, and the enemy heap goes before the
    // room heap that it was set up from.
    SpuEnemyHeap.Release();
    SpuRoomHeap.Release();
    SpuResidentHeap.Release();
    platform::audio::shutDownStreams();
}

void cSnd::SystemDataLoad() {
    for (const auto& [block, name] : {std::pair{eSeBlk::Core, "core"}, std::pair{eSeBlk::Hero, "pl00"}}) {
        GetSeData(block)->Free();
        if (!SeDataLoadName(block, name)) {
            platform::log("se/%s.ses: cannot be loaded", name);
        }
        waitForBank(block);
    }

    cBgmData& music = *GetBgmData(eBgmPt::Music);
    music.Free();
    if (!music.Load(eBgmPt::Music, 0)) {
        platform::log("bgm/bgm00.afd: cannot be loaded");
    }
    // A free slot has nothing to wait for, so testing for it keeps a load that came to nothing
    // from sleeping here for ever.
    while (!music.IsReady() && !music.IsFree()) {
        TaskSleep(1);
    }
}

void cSnd::waitForBank(eSeBlk block) {
    while (!IsSeLoadEnd(block)) {
        TaskSleep(1);
    }
}

// The levels move first, so the music and request steps work with this frame's values. What those
// steps ask of the driver can then go out in the same frame's SdeUpdate and SdeFlush.
void cSnd::Update() {
    updateLevels();
    BgmControl();
    platform::audio::runStreamServer();
    moveRequests();
    SdeUpdate();
    SdeFlush();
    std::ranges::for_each(banks_, &cSeData::Move);
    std::ranges::for_each(bgmData_, &cBgmData::Move);
    SpuTrans.Move();
    repeatDeferredStops();
}

void cSnd::Move() {
    updateListener();
    moveMusicAreas();
    moveEmitters();
}

// The stream players decode as the mixer pulls, so there is nothing to feed between frames.
void cSnd::ExecServer() {}

void cSnd::SetEfx(s32 setting) {
    if (setting == effectSetting_ || static_cast<u32>(setting) >= SndEfxTbl.size()) {
        return;
    }
    for (s32 core = 0; core < platform::audio::kCoreCount; ++core) {
        const SndEfxCore& row = SndEfxTbl[setting][core];
        const SDE_EFX effect{.type = row.type,
                             .flags = row.flags,
                             .depthLeft = row.depthLeft,
                             .depthRight = row.depthRight,
                             .delay = row.delay,
                             .feedback = row.feedback,
                             .endAddress = SdeEffectEndAddress(core)};
        // effectSetting_ then keeps its old value, so the next call with this setting goes to the
        // driver again instead of returning early.
        if (SdeEffectSet(core, effect) != kSdeOk) {
            return;
        }
    }
    effectSetting_ = setting;
}

// Move restarts the effective word from the base word, so a bit changed only in `flags` would be
// lost there, and one changed only in `baseFlags` would not count until then.
void cSnd::setFlag(Flags<SndFlag> bits, bool on) {
    flags.set(bits, on);
    baseFlags.set(bits, on);
}

// Both factors are parts of 127. With the volumes from Init, music at 100 gives 100 * 127 / 127 *
// 90 / 127, about 70.9, while effects (category 1) stay at 100. SDE_PART::category() can be 3,
// which has no entry here and counts as 0.
f32 cSnd::byCategory(f32 volume, u32 category) const {
    const u32 index = category < masterVolumes_.size() ? category : 0;
    return volume * masterVolumes_[index] / 127 * adjustVolumes_[index] / 127;
}

bool cSnd::IsSeMute() const {
    return Sys.eventFlags.has(EventFlag::AreaSoundsHeld | EventFlag::Scene | EventFlag::AreaSoundsOff) ||
           Sys.gameFlags.has(GameFlag::GameOver) || Sys.debug.has(DebugFlag::NoAreaSounds);
}

void cSnd::resetLevels(f32 step) {
    baseAreaLevel = 1;
    baseAreaLevelStep_ = step;
    levels_.fill({.current = 1, .target = 1, .step = step});
}

// Aims three of the levels afresh each frame; Area and Extra only move on towards the targets they
// already have. A level at 1 that is aimed at 0.45 falls by 0.1 a frame and arrives on the sixth,
// where std::max holds it instead of letting it drop to 0.4.
void cSnd::updateLevels() {
    constexpr f32 kMenuLevel = 0.45f;
    constexpr f32 kPauseStep = 0.1f;
    const bool paused = Sys.eventFlags.has(EventFlag::SubScreenOpen);
    const auto aim = [&](SndLevel which, f32 whilePaused) {
        levelOf(which).target = paused ? whilePaused : 1;
        levelOf(which).step = kPauseStep;
    };
    aim(SndLevel::PausedEffects, 0);
    aim(SndLevel::MenuEffects, kMenuLevel);
    aim(SndLevel::Music, SubScr->cameFromMenu() ? kMenuLevel : 1);

    for (Level& level : levels_) {
        level.current = level.current < level.target ? std::min(level.current + level.step, level.target)
                                                     : std::max(level.current - level.step, level.target);
    }
}

void cSnd::updateListener() {
    constexpr f32 kEarHeight = 1.5f;
    listenerIsHero = !Sys.eventFlags.has(EventFlag::Scene | EventFlag::BattleEvent | EventFlag::SoftEvent);
    const pl00* hero = Getplayer();
    if (!listenerIsHero || !hero) {
        listenerPos = pCamWork->position;
        listenerMatrix = pCamWork->viewMatrix;
        return;
    }
    // The ear is placed in the hero's own space, so it turns with him. The shift of 0.1 along z
    // keeps it apart from the point that lookAt faces; if the two met, there would be no direction
    // to take.
    listenerPos = cVec{0, kEarHeight, -0.1f} * hero->worldMatrix;
    listenerMatrix = lookAt(listenerPos, *hero->pos + cVec{0, kEarHeight, 0});
}

void cSnd::moveEmitters() {
    if (Sys.debug.has(DebugFlag::Halt) || !Getplayer()) {
        return;
    }
    for (cSescr* emitter = room_.emitters; emitter; emitter = emitter->next) {
        emitter->move();
    }
}
