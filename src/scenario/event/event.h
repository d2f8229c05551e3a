// `Event`: stages event scenes. It darkens and clears the room, loads the event module and the scene's file, lets the
// module play, then releases everything and puts the room back.
#pragma once

#include "base/bytes.h"
#include "base/flags.h"
#include "core/disc/dvd.h"
#include "object/math/vec.h"
#include "object/obj_id.h"

class cObj;
struct EventModule;
struct EventWork;

class cEvent {
public:
    enum class Stage : u8 { Prepare, ClearRoom, Load, Play, Release };

    enum class Flag : u32 {
        Requested = 0x1,  // until the scene has been released
        EnvReady = 0x2,
        PlayRunning = 0x4,
        PlayOnly = 0x8,  // someone else drives the staging
        ActorsCreated = 0x10,
        Hold = 0x20,  // the module keeps the loading screen up until it sets the next bit
        HoldReleased = 0x40,
        Linked = 0x80,
        FileLoaded = 0x100,
        BgmCodeValid = 0x200,
        WorkFailed = 0x10000000,
    };

    using MoveFunc = void (*)(s32 cut, f32 frame);
    using MoveObjFunc = void (*)(cObj* actor, u8 instance, s32 cut, f32 frame);
    using QuitFunc = void (*)(s32 skipped);

    void systemInit();
    void softReset();
    void roomRelease();
    void move();

    // Starts a scene and returns. Only the end of a soft event thaws the room afterwards.
    void playStart(s32 number);
    // For scenario tasks: plays the scene within a soft event. False when the disc has no such scene.
    bool playStartWait(s32 number);

    // The steps of the staging, for room modules that drive a scene themselves.
    void initEnv(s32 number);
    void clearSystem(s32 number);
    void startCreateWork();
    bool isEndCreateWork() const;
    void movePlayInit();
    void movePlayQuit();
    void startReleaseObj();
    void releaseWork();

    // Without the module these answer 0 or null and do nothing.
    bool isPlaying() const;
    s32 getCutNo() const;
    f32 getCutFrame() const;
    // Holds the scene at the end of that cut until the message has been read.
    void setCutSyncMess(s32 cut);
    void clearCutSyncMess();
    cObj* getObjPtr(eObjId id, u8 instance) const;

    // For the hooks
    void setExtraPlayMove(MoveFunc func);
    void setExtraPlayMoveObj(MoveObjFunc func);
    void setExtraPlayQuit(QuitFunc func);
    void setPreLoadFunc(void (*func)()) { preLoadFunc = func; }
    void setBgmCode(u16 code);

    void (*preLoadFunc)() = nullptr;  // runs once, in place of the music preparation
    Stage stage = Stage::Prepare;
    u8 step = 0;
    Flags<Flag> flags;
    Bytes moduleImage;
    Bytes eventData;
    s32 eventNo = 0;
    cVec startPos;
    f32 startYaw = 0;
    bool skipped = false;  // the last scene was
    EventWork* eventWork = nullptr;
    u16 bgmCode = 0;

private:
    enum class LoadStep : u8 { ReadModule, Link, ReadFile, AwaitMusic, Bind, AwaitActors, Hold };

    // Each is called once a frame, and answers true when it has moved on to another stage.
    bool moveStage();
    bool movePrepare();
    bool moveClearRoom();
    bool moveLoad();
    bool movePlay();
    bool moveRelease();
    bool enter(Stage next);

    void readModule();
    bool linkModule();
    void bindFile() const;
    bool playFrame() const;
    void finish();
    void unlinkModule();
    void reset();

    bool hasWork() const { return module_ && flags.has(Flag::FileLoaded); }

    eDvdId readId_ = eDvdId::None;
    const EventModule* module_ = nullptr;  // while Flag::Linked is set
    bool started_ = false;                 // the loading screen has ended and the play has begun
};

extern cEvent Event;
