// `Snd`, the game's sound manager: every sound effect and all music are asked for here. It owns the requests, the bank
// blocks, the music data slots and the music channels, and drives the sound driver once a frame.
#pragma once

#include "base/bit_set.h"
#include "object/math/matrix.h"
#include "object/obj_id.h"
#include "sound/active_list.h"
#include "sound/effect/se_data.h"
#include "sound/effect/se_req.h"
#include "sound/music/bgm.h"
#include "sound/se_numbers.h"
#include "sound/sound_area.h"

class cSescr;

enum class SndFlag : u32 {
    RoomScoped = 0x80000,  // for music areas; gone at the room's end
    DeathDemo = 0x100000,
    RoomMusic = 0x200000,       // the room's music is chosen and started automatically
    SlowMotionDuck = 0x400000,  // the room's music plays softly
    RoomEnded = 0x800000,
    CutOthers = 0x4000000,
    EventMusic = 0x10000000,
};

enum class SndLevel : s32 {
    Area,
    PausedEffects,  // for sounds with SeFlag::PauseLevel
    MenuEffects,    // for objects' sounds that start while a sub-screen is open
    Music,
    Extra,
    Count,
};

// One core's reverb.
struct SndEfxCore {
    platform::audio::EffectType type = platform::audio::EffectType::Off;
    u16 flags = 0;
    u16 depthLeft = 0;
    u16 depthRight = 0;
    u16 delay = 0;
    u16 feedback = 0;
};

using SndEfxSetting = std::array<SndEfxCore, platform::audio::kCoreCount>;
extern std::array<SndEfxSetting, 4> SndEfxTbl;

// Sets the music state and writes `number` into that column of the room's row, for the rest of the run. Does nothing
// for a room without a row.
void SetBgmTbl(u16 room, eBgmReqNo number, eBgmState state);

class cSnd {
public:
    // The life cycle (snd.cpp, snd_room.cpp).
    void Init();
    void Reset();
    void Release();
    // Sleeps until the resident banks and the music table are loaded.
    void SystemDataLoad();
    // From the frame loop.
    void Update();
    // From the game's Move.
    void Move();
    // From the clock's interrupts.
    void ExecServer();

    void StageClear() {}
    void RoomInit();
    // Sleeps until the room's bank is loaded.
    void RoomSetup();
    void RoomEnd();
    bool IsRoomEnd() const;
    void RoomRelease();
    void DieDemoStart();

    void SetEfx(s32 setting);
    // In both flag words.
    void setFlag(Flags<SndFlag> bits, bool on = true);
    f32 level(SndLevel which) const { return levels_[base::toNumber(which)].current; }
    // A stream's volume after the system volumes of its category.
    f32 byCategory(f32 volume, u32 category) const;
    // True while emitters must not sound.
    bool IsSeMute() const;

    // Sound effects (effect/snd_requests.cpp). Each call answers 0 when nothing will sound.
    eSndId SeCall(eSeBlk block, s16 number, s16 volume = cSeReq::kFromTable, s16 pan = cSeReq::kFromTable,
                  Flags<SeFlag> flags = {}, s32 delay = 0);
    eSndId SeCall(eSeBlk block, s16 number, const cVec* position, Flags<SeFlag> flags = {}, s32 delay = 0);
    // Follows the owner, or one of its parts. With eSeBlk::Enemy, the bank is the owner's or that of `kindSource`.
    eSndId SeCall(eSeBlk block, s16 number, cObj& owner, cObj* kindSource = nullptr, cParts* source = nullptr,
                  Flags<SeFlag> flags = {}, s32 delay = 0) {
        return SeCallObj(block, number, &owner, kindSource, source, flags, delay);
    }
    // The same for an owner that may be missing; the sound then has no position.
    eSndId SeCallObj(eSeBlk block, s16 number, cObj* owner, cObj* kindSource = nullptr, cParts* source = nullptr,
                     Flags<SeFlag> flags = {}, s32 delay = 0);

    void SeStop(eSndId id);
    // Answers 0, or -1 for id 0 and when the driver takes no more requests.
    s32 SeFadeOut(eSndId id, s16 frames);
    void SeStopBlk(eSeBlk block, s16 frames);
    // Fades out what was requested during a soft event.
    void RoomSeFadeOut();
    bool SeEndCk(eSndId id) const { return !GetPlayingSe(id); }
    // Null once the sound has ended.
    cSeReq* GetPlayingSe(eSndId id) const;
    void SeObjRelease(const cObj* object);
    // Forgets the block's requests without a word to the driver.
    void dropRequests(eSeBlk block, bool startedToo);

    // Whether area-dependent sounds change at the point.
    bool SeAreaCheck(const cVec& point) const;
    // From the listener; either result may be left out. Angles are degrees: 0 is left, 90 ahead.
    void GetDistAngle(const cVec& point, s32* distance, s32* angle) const;

    // Banks (effect/snd_banks.cpp). A number that is no block is refused, or ignored.
    cSeData* GetSeData(eSeBlk block);
    bool SeDataLoadName(eSeBlk block, const char* name);
    bool SeDataLoadId(eSeBlk block, s32 id);
    // Registers a bank that lies in the caller's memory, and answers its block or eSeBlk::None.
    eSeBlk SeDataSet(Bytes image);
    // Drops what has not started yet, lets the rest play to its end, and then frees the block.
    void SeBlkFree(eSeBlk block);
    void SeBlkRelease(eSeBlk block) { SeBlkFree(block); }
    // Both are true while the block is neither loading nor being released.
    bool IsSeLoadEnd(eSeBlk block) const;
    bool IsSeBlkFree(eSeBlk block) const { return IsSeLoadEnd(block); }

    // Related enemy kinds share one bank.
    static s32 EmSeBankId(s32 kind);
    // The block that holds the kind's bank, or eSeBlk::None.
    eSeBlk EmSeCheck(s32 kind) const;
    // The block that now loads it, or eSeBlk::None, also when one has it already.
    eSeBlk EmSeLoad(s32 kind);

    // The room's music (music/snd_room_music.cpp).
    void BgmControl();
    void RoomBgmSet();
    eBgmReqNo RoomBgmReq(u16 room) const;
    void SetBgmState(eBgmState state) { bgmState = state; }

    // Music channels (music/snd_channels.cpp).
    cBgmData* GetBgmData(eBgmPt table);
    cBgmData* GetBgmData(s32 index) { return GetBgmData(eBgmPt{index}); }
    // A cleared channel that is not in use, or null.
    cBgm* BgmAlloc();
    bool IsBgmReqPlay(eBgmReqNo number) const { return findChannel(eBgmPt::Music, number); }
    void BgmFadeOutAll(f32 frames, eBgmPt table, eBgmReqNo except);
    void BattleBgmAllPause(f32 frames);
    void BattleBgmAllResume(f32 frames);
    void SetBgmDefAttr(u32 mask, f32 fadeFrames);
    // Would set a room's mask in the music pattern table, which no disc provides.
    void SetBgmTblNo(u32 /*mask*/, u16 /*room*/) {}
    void SetBgmLevel(s32 table, eBgmReqNo number, s32 pattern, f32 fadeFrames);

    // Event music mutes the other channels while it plays (music/snd_event_music.cpp). A factor that is not negative
    // first sets the volume to that share of the base volume.
    void BgmEventSet(eBgmReqNo number, u16 a = 0, u16 b = 0);
    void BgmEventStart(eBgmReqNo number, u16 a = 0, u16 b = 0);
    void BgmEventFade(eBgmReqNo number, f32 frames, f32 level, f32 factor);
    void BgmEventStop(bool keep);

    // The sound of an event scene: a table of parts that start at its cuts.
    void BgmEvDataInit(u32 event);
    void BgmEvDataEnd();
    bool BgmEvDataCheck() const;
    void BgmEvCutSet(s32 cut);
    bool BgmEvCutCheck(s32 cut) const;
    void BgmEvSet(eBgmPt table, eBgmReqNo number);
    bool BgmEvStart(eBgmPt table, eBgmReqNo number, s32 delay);
    // In these four, kAnyBgm means every channel of both tables.
    void BgmEvPause(eBgmPt table, eBgmReqNo number);
    void BgmEvReStart(eBgmPt table, eBgmReqNo number, s32 delay);
    void BgmEvFadeSet(eBgmPt table, eBgmReqNo number, f32 level, f32 frames, f32 factor);
    void BgmEvFadeOut(eBgmPt table, eBgmReqNo number) { BgmEvFadeSet(table, number, 0, 15, -1); }
    void BgmEvAllSuspend(f32 frames);
    void BgmEvAllSignal(f32 frames);

    // Music areas (music/snd_music_areas.cpp).
    void BgmHitBeSet(bool on, u16 areaId);

    ActiveList<cSeReq> activeRequests;
    ActiveList<cBgm> activeChannels;

    // Every Move starts the effective words from the base words; the music areas then change them.
    Flags<SndFlag> flags;
    Flags<SndFlag> baseFlags;
    u32 bgmMask = 0;
    u32 baseBgmMask = 0;
    f32 baseAreaLevel = 0;

    cVec listenerPos;
    cMatrix listenerMatrix;  // from the world
    bool listenerIsHero = false;

    eBgmState bgmState = eBgmState::Normal;
    eBgmReqNo roomBgm = kNoBgm;

private:
    struct Level {
        f32 current = 0;
        f32 target = 0;
        f32 step = 0;
    };

    struct LevelRequest {
        s32 table = -1;
        eBgmReqNo number = kNoBgm;
        s32 pattern = -1;
        f32 fadeFrames = 0;
    };

    struct HistoryEntry {
        eSeBlk block = eSeBlk::None;
        s16 number = -1;
        ObjRef<cObj> owner;
    };

    // The numbers that stand in for each other.
    struct VariantGroup {
        s32 first = 0;
        s32 size = 0;
    };

    // The current room's chunks.
    struct RoomData {
        const SeAreaHeader* seHeader = nullptr;
        std::span<const SeAreaRecord> seAreas;
        const BgmAreaHeader* bgmHeader = nullptr;
        std::span<BgmAreaRecord> bgmAreas;
        cSescr* emitters = nullptr;
    };

    Level& levelOf(SndLevel which) { return levels_[base::toNumber(which)]; }
    void resetLevels(f32 step);
    void updateLevels();
    void updateListener();
    void moveEmitters();
    void bindRoomAreas();
    void bindEmitters();
    void freeEmitters();
    void forgetRoom();
    void setUpRoomHeaps(u32 enemyHeapSize);
    void waitForBank(eSeBlk block);

    eSndId request(cSeReq wanted);
    bool chooseVariant(cSeReq& wanted, SDE_ISS& entry);
    bool isRecent(const cSeReq& wanted, VariantGroup group, s32 depth) const;
    bool passesGuard(const cSeReq& wanted, s32 guardFrames);
    void moveRequests();
    void stopRequest(cSeReq& request, s16 frames);
    void freeRequest(cSeReq& request);
    void repeatDeferredStops();
    const cSeData* bank(eSeBlk block) const;
    bool isBankAlive(eSeBlk block) const;
    eSeBlk enemyBlockOf(const cObj* object) const;

    const cBgmData& eventData() const { return bgmData_[base::toNumber(eBgmPt::Event)]; }
    cBgm* findChannel(eBgmPt table, eBgmReqNo number) const;
    cBgm* startChannel(eBgmPt table, const BgmRequest& wanted, bool prepared = false);
    void setFadeOverride(f32 frames);
    void controlRoomMusic();
    void changeRoomMusic(eBgmReqNo next);
    void makeWayFor(eBgmReqNo next, cBgm& channel);
    bool takeBack(eBgmReqNo number);
    void endSpecialMusic();
    void duckRoomMusic();
    void moveMusicAreas();
    void enterMusicArea(const BgmAreaRecord& record);
    void stayInMusicArea(const BgmAreaRecord& record);
    void playExclusiveArea(const BgmAreaRecord& record);
    void leaveMusicArea(const BgmAreaRecord& record);

    // By category: music, effects, music again.
    std::array<f32, 3> masterVolumes_{};
    std::array<f32, 3> adjustVolumes_{};

    std::array<cSeReq, 64> requests_{};
    std::array<cBgm, 16> channels_{};
    std::array<cSeData, kSeBlockCount> banks_{};
    std::array<cBgmData, 2> bgmData_{};

    BitSet<256> loggedEnemyBanks_;  // every enemy of a kind asks for its bank again

    RoomData room_;
    std::array<Level, base::toNumber(SndLevel::Count)> levels_{};
    f32 baseAreaLevelStep_ = 0;
    LevelRequest levelRequest_;
    s32 effectSetting_ = -1;
    s32 changeDelay_ = 0;
    s32 controlCountdown_ = 0;
    std::array<eSndId, 8> deferredStops_{};
    std::array<HistoryEntry, 16> history_{};
    u32 newestHistory_ = 0;
};

extern cSnd Snd;
