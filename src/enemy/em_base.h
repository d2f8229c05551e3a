// `cEmBase`: what every enemy has: a link to its placement, the damage formula and an overhead life gauge. Only the
// enemy manager creates and releases enemies.
#pragma once

#include "enemy/life_gauge.h"
#include "enemy/placement_format.h"
#include "object/game_obj.h"

class cDamageTake;

// An order to spawn one enemy.
struct SET_EM_DATA {
    eObjId kind = kNoObjId;  // the object to create
    cVec pos;
    f32 angle = 0;
    Flags<EmSetFlag> flags;
    eObjId variant = kNoObjId;
    u32 param = 0;
    u8 pattern = 0;
    u8 setNo = kNoSetNo;
};

// The modes that all enemy classes share.
enum class EmMode : u8 { Normal, Damage, Death, Idle, Scenario };

class cEmBase : public cGameObj {
public:
    cEmBase();
    ~cEmBase() override;

    void Trans_Extra() override;

    // The classes call this first and read the rest of the order themselves. False: the enemy is released again.
    virtual bool initEm(const SET_EM_DATA& order, cEmBase* parent);
    virtual void emptyHook() = 0;
    // Answers the remaining vital. The attacker may be null.
    virtual s32 addDamage(s32 amount, cGameObj* attacker, bool byStage, bool noHeatBonus);
    virtual cDamageTake* getDamageInfo() { return nullptr; }
    virtual bool ckReserved() { return false; }
    // True when it did turn angry.
    virtual bool setAnger() { return false; }
    virtual bool isReacting() { return false; }
    virtual bool ckEmFlag() { return false; }
    virtual void startAction() {}
    // Whether it can be aimed at although its vital is 0.
    virtual bool ckTargetable() { return false; }

    // The dead flag lives in the room's save record.
    void setDeadFlag();
    bool checkDeadFlag() const;

    void addDamagePoint(s32 points);
    // Answers the points as they were before this frame's decay.
    s32 updateDamagePoint();

    cVec workVec;
    cVec destPos;
    s32 damagePoint = 0;
    f32 damagePointTimer = 0;

    LifeGauge::Type lifeGaugeType = LifeGauge::Type::Plain;
    bool bossGauge = false;  // its life shows on the cockpit's boss bar instead
    bool noLifeGauge = false;
    bool notCombatant = false;  // target searches and crowd counts leave it out
    u8 heatDmgType = 0;         // 1: heat mode hurts it less
    bool hideReq = false;
    bool promptNear = false;  // the finishing prompt was offered in the last frame
    u8 stunPromptType = 0;

    SET_EM_DATA setData;  // the order that spawned it, for the classes that keep it
    ObjRef<cEmBase> parentEm;
    u16 setNo = kNoSetNo;
    LifeGauge gauge;
};
