// `cSeReq`, one requested sound effect: it waits out its delay, starts on the driver, and then follows its source.
// `Snd` owns the 64 requests and links those in use.
#pragma once

#include "object/math/vec.h"
#include "object/obj_ref.h"
#include "sound/driver/sde_format.h"
#include "sound/sound_ids.h"

class cObj;
class cParts;

enum class SePositionMode : s32 {
    None,           // the table's volume and pan, or the caller's
    Once,           // placed when it starts
    Follow,         // placed every frame
    FixedDistance,  // turned every frame, at `fixedDistance`
};

enum class SeState : u32 { Started = 0x1, Changed = 0x2, Cuttable = 0x4, RoomBound = 0x8 };

class cSeReq {
public:
    static constexpr s16 kFromTable = -1;

    bool isStarted() const { return state.has(SeState::Started); }
    // Takes `position` from the owner, if there still is one: at about the height of a head, or as it stands.
    void followOwner(bool raised = true);
    // False when the request is over.
    bool Move();

    cSeReq* prev = nullptr;
    cSeReq* next = nullptr;
    eSeBlk block = eSeBlk::Core;
    s16 number = 0;
    Flags<SeState> state;
    SePositionMode mode = SePositionMode::None;
    eSndId id = 0;
    Flags<SeFlag> flags;
    Flags<SlowMotion> slowMotion;
    s32 delay = 0;
    s32 age = 0;
    s16 volumeOverride = kFromTable;
    s16 panOverride = kFromTable;
    s16 sentSteVol = 0;
    s16 sentSrdVol = 0;
    s16 sentPan = 0;
    s16 sentAngle = 0;
    u16 fixedDistance = 0;
    ObjRef<cObj> owner;
    const cParts* source = nullptr;  // a part of the owner, and read only while the owner lives
    cVec position;

private:
    bool start(SDE_ISS& entry);
    bool update(SDE_ISS& entry);
    bool place(SDE_ISS& entry, SePositionMode how) const;
    void applyLevels(SDE_ISS& entry);
    bool sendChange(SDE_ISS& entry);
    void markVolumeChange(SDE_ISS& entry);
    void rememberSent(const SDE_ISS& entry);
    void duck(const SDE_ISS& entry) const;
    bool reactsToOwnerBelow(f32 speed) const;
    bool isOccluded() const;
};

// Sounds come from this far above the point that they are asked for at.
inline constexpr f32 kSeSourceHeight = 1.3f;
