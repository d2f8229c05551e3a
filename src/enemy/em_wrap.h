// `cEmWrap`: how room modules command an enemy. The handle holds only a set number and looks the enemy up in every
// call, so it stays safe whatever becomes of him. Without such an enemy, or with one of another class, a call does
// nothing.
#pragma once

#include "enemy/placement_format.h"
#include "object/math/vec.h"
#include "object/obj_id.h"

class cEmBase;
enum class EM00_GOTO_TYPE : s32;

class cEmWrap {
public:
    explicit cEmWrap(u8 number = kNoSetNo) : setNo(number) {}

    // Null when he is not there.
    cEmBase* resolve() const;

    void setPos(const cVec& position) const;
    void setPos(const cVec& position, f32 angle) const;
    // The origin when he is not there.
    cVec getPos() const;
    cVec getRot() const;

    bool release() const;
    void setDead() const;
    // One who is not there counts as dead.
    bool isDead() const;

    void StartAction() const;
    void setSuspend(bool suspend) const;
    void setMutekiTimer(f32 frames) const;
    void SetVital(s32 vital) const;
    void SetVitalMax(s32 vital) const;
    s32 GetVital() const;
    s32 GetVitalMax() const;
    void setDropItem(eObjId item) const;
    void setScrCollEnable(bool on) const;
    void SetRaderType(s8 type) const;

    // For the main enemy.
    bool CkActive() const;
    void setGoto(const cVec& point, EM00_GOTO_TYPE type, bool startNow, f32 frames) const;
    bool ckGoto() const;
    void SetKeepPos(const cVec& point) const;
    void SetKeepLength(f32 length) const;
    void clearNoMove() const;
    void setLockOff(bool off) const;
    void setAlphaMode(bool on) const;

    // For a bystander.
    void StartEscape() const;
    void SetEscPos(const cVec& point) const;

    u8 setNo;
};
