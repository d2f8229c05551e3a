// The sound manager's room cycle, and the binding of a room's sound chunks.
#include <utility>

#include "core/memory/heap.h"
#include "core/package.h"
#include "core/sys.h"
#include "object/sound_emitter.h"
#include "platform/kernel/log.h"
#include "sound/driver/sde.h"
#include "sound/effect/spu_heap.h"
#include "sound/snd.h"

namespace {

constexpr RoomId kFallbackRoom = 0x100;
constexpr u32 kRoomHeapStart = 0x100000;
constexpr s16 kEffectFadeFrames = 10;

// The header and the records of an area chunk; null, with a logged line, when it is bad.
template <typename Header, typename Record>
const Header* bindAreas(Bytes chunk, std::span<Record>& records) {
    const Header* header = chunk.at<Header>();
    if (header && header->version == Header::kVersion) {
        records = chunk.array<Record>(sizeof(Header), header->areaCount);
        if (records.size() == header->areaCount) {
            return header;
        }
    }
    if (chunk) {
        platform::logBadData(chunk, "sound areas");
    }
    return nullptr;
}

// bindEmitters reads a record before it looks at any end mark, so a counted chunk with no emitters
// must be refused here.
bool isEmitterChunkUsable(const EmitterHeader& header) {
    return header.version == EmitterHeader::kCountedVersion ? header.count != 0 : header.version != 0;
}

cVec readPoint(Bytes points, u32 index) {
    const auto xyz = points.read<std::array<f32, 3>>(index * EmitterRecord::kPointSize);
    return {base::saturate(xyz[0]), base::saturate(xyz[1]), base::saturate(xyz[2])};
}

cSescr makeEmitter(const EmitterRecord& record, Bytes points) {
    return {.enabled = (record.enabled & 1) != 0,
            .shape = static_cast<cSescr::Shape>(record.shape),
            .radius = record.sizeA,
            .halfHeight = record.sizeB,
            .silent = record.silent != 0,
            .block = record.block,
            .number = record.number,
            .start = readPoint(points, 0),
            .end = readPoint(points, 1)};
}

// DieDemoStart sets Dying, so music that was faded there ends with the room whatever its part
// says.
bool stopsWithRoom(const cBgm& channel) {
    return channel.GetPart().slowChange != 0 || channel.GetPart().quickChange != 0 || channel.flags.has(BgmFlag::Dying);
}

}  // namespace

void cSnd::RoomInit() {
    bgmState = eBgmState::Normal;
    setFlag(SndFlag::SlowMotionDuck, false);
}

// The order matters. The area header gives the reverb and the enemy heap's size, the reverb's work
// area limits the room's heap, and the heaps must stand before the room's bank is loaded.
void cSnd::RoomSetup() {
    forgetRoom();
    bindRoomAreas();
    const SeAreaHeader settings = room_.seHeader ? *room_.seHeader : SeAreaHeader{};
    SetEfx(static_cast<s32>(settings.effectSetting));
    setUpRoomHeaps(settings.enemyHeapSize);

    if (!SeDataLoadId(eSeBlk::Room, Sys.currentRoom) && !SeDataLoadId(eSeBlk::Room, kFallbackRoom)) {
        platform::log("se/r%03x.ses: cannot be loaded", kFallbackRoom);
    }
    waitForBank(eSeBlk::Room);

    bindEmitters();
    resetLevels(room_.bgmHeader ? base::clamp(room_.bgmHeader->levelStep, 0, 1) : BgmAreaHeader::kDefaultLevelStep);
    levelRequest_ = {};
}

void cSnd::bindRoomAreas() {
    const Bytes seChunk = SearchData(Sys.roomPackage, "SEH");
    room_.seHeader = bindAreas<SeAreaHeader>(seChunk, room_.seAreas);
    if (room_.seHeader && room_.seHeader->effectSetting >= SndEfxTbl.size()) {
        platform::logBadData(seChunk, "effect setting");
        room_.seHeader = nullptr;
    }

    const Bytes bgmChunk = SearchData(Sys.roomPackage, "BMH");
    room_.bgmHeader = bindAreas<BgmAreaHeader>(bgmChunk, room_.bgmAreas);
    if (room_.bgmHeader && (room_.bgmHeader->magic != BgmAreaHeader{}.magic ||
                            !std::ranges::all_of(room_.bgmAreas, &BgmAreaRecord::hasValidBits))) {
        platform::logBadData(bgmChunk, "music areas");
        // Header and records go together, so the room counts as one without music areas and
        // RoomSetup falls back to the default level step.
        room_.bgmHeader = nullptr;
        room_.bgmAreas = {};
    }
}

// The reverbs' work areas lie at the top of sound RAM, the second core's lower than the first's.
void cSnd::setUpRoomHeaps(u32 enemyHeapSize) {
    constexpr u32 kGuard = 0x40;
    SDE_EFX lowest;
    SdeEffectGet(1, lowest);
    if (lowest.type == platform::audio::EffectType::Off) {
        SdeEffectGet(0, lowest);
    }
    // The heap fills the space from kRoomHeapStart up to a guard below the lowest work area.
    // endAddress is that area's last byte, hence the + 1: with an end of 0x1fffff and a work size
    // of 0x10000, the size is 0x200000 - 0x40 - 0x10000 - 0x100000 = 0xeffc0.
    SpuRoomHeap.Init(kRoomHeapStart, lowest.endAddress + 1 - kGuard - lowest.workSize - kRoomHeapStart);
    SpuEnemyHeap.Init(SpuRoomHeap, enemyHeapSize);
}

void cSnd::bindEmitters() {
    Sys.eventFlags.clear(EventFlag::AreaSoundsHeld);
    const Bytes chunk = SearchData(Sys.roomPackage, "TS");
    const auto header = chunk.tryRead<EmitterHeader>();
    if (!header || !isEmitterChunkUsable(*header)) {
        return;
    }
    // Records vary in length, as each is followed by its own points. One with two points puts the
    // next record at offset + sizeof record + 2 * kPointSize, and a record whose `more` is 0 is
    // the last.
    for (std::size_t offset = header->firstOffset;;) {
        const auto record = chunk.read<EmitterRecord>(offset);
        const Bytes points = chunk.sub(offset + sizeof record, record.pointCount * EmitterRecord::kPointSize);
        cSescr* emitter = points ? SoundHeap.create<cSescr>(makeEmitter(record, points)) : nullptr;
        // A record without points and a failed allocation both end here. The emitters made so far
        // are freed as well, so a room gets its whole list or none of it.
        if (!emitter) {
            platform::logBadData(chunk, "sound emitters");
            freeEmitters();
            return;
        }
        emitter->next = std::exchange(room_.emitters, emitter);
        if (record.more == 0) {
            return;
        }
        offset += sizeof record + points.size();
    }
}

void cSnd::freeEmitters() {
    while (room_.emitters) {
        // The exchange moves the head on before the old emitter is destroyed, because its `next`
        // can't be read afterwards.
        cHeap::destroy(std::exchange(room_.emitters, room_.emitters->next));
    }
}

// The emitters must go first, since room_ holds the head of their list. Clearing room_ also drops
// the pointers into the room's package.
void cSnd::forgetRoom() {
    freeEmitters();
    room_ = {};
}

void cSnd::RoomEnd() {
    constexpr f32 kMusicFadeFrames = 20;
    setFlag(SndFlag::RoomEnded);
    setFlag(SndFlag::RoomScoped | SndFlag::DeathDemo | SndFlag::RoomMusic, false);
    for (cSeReq& request : activeRequests) {
        // The room must not wait for a loop that the driver had no room to hear about; freeing its bank ends it.
        if (!request.isStarted() || SeFadeOut(request.id, kEffectFadeFrames) != kSdeOk) {
            freeRequest(request);
        }
    }
    // Music that ends with the room fades and is marked for RoomRelease to stop. The rest is only
    // held, and RoomRelease fades it in again over 30 frames, so it carries on into the next room.
    for (cBgm& channel : activeChannels) {
        if (stopsWithRoom(channel)) {
            channel.FadeOut(kMusicFadeFrames);
            channel.flags.set(BgmFlag::StopAtRelease);
        } else {
            channel.Hold(BgmFlag::Held, kMusicFadeFrames);
        }
    }
    roomBgm = kNoBgm;
    forgetRoom();
}

bool cSnd::IsRoomEnd() const {
    // Waits for the effects and for marked music that is still fading. A paused or held channel is
    // not waited for; if it is marked, RoomRelease stops it.
    return activeRequests.empty() && !activeChannels.find([](const cBgm& channel) {
        return channel.IsActive() && !channel.IsPaused() && channel.flags.has(BgmFlag::StopAtRelease) &&
               !channel.isHeld();
    });
}

void cSnd::RoomRelease() {
    setFlag(SndFlag::RoomEnded, false);
    forgetRoom();
    // Banks must let go of the two heaps before these are released. A bank that uses neither stays
    // loaded for the next room.
    for (cSeData& data : banks_) {
        if (data.usesHeap(SpuRoomHeap) || data.usesHeap(SpuEnemyHeap)) {
            data.Free();
        }
    }
    SpuEnemyHeap.Release();
    SpuRoomHeap.Release();

    for (cBgm& channel : activeChannels) {
        if (channel.flags.has(BgmFlag::StopAtRelease)) {
            channel.Stop();
        } else if (channel.flags.take(BgmFlag::HoldBits)) {
            channel.FadeIn(30);
        }
    }
}

void cSnd::DieDemoStart() {
    for (cBgm& channel : activeChannels) {
        channel.flags.set(BgmFlag::Dying);
        channel.FadeOut(180);
    }
    setFlag(SndFlag::DeathDemo);
}

void cSnd::RoomSeFadeOut() {
    for (cSeReq& request : activeRequests) {
        if (request.state.has(SeState::RoomBound)) {
            stopRequest(request, kEffectFadeFrames);
        }
    }
}
