// `cObj`: a model with an object id and a state machine. The object manager creates, updates, draws and releases it.
#pragma once

#include "object/model.h"
#include "object/obj_id.h"

// cObj::swingFlag. The object manager clears the first two after each update.
enum class SwingFlag : u32 {
    Reseat = 0x1,  // swinging parts jump to the current pose
    Shift = 0x2,   // a garment moves with its wearer without swinging
    Garment = 0x40,
    Costume = 0x80,
};

// One byte of an object's state machine. Each class has its own enumerations for modes, actions and steps, and this
// takes and compares with any of them.
class StateByte {
public:
    constexpr StateByte() = default;
    constexpr StateByte(u8 number) : number_(number) {}
    template <base::ScopedEnum E>
    constexpr StateByte(E state) : number_(static_cast<u8>(state)) {}

    constexpr u8 number() const { return number_; }
    template <base::ScopedEnum E>
    constexpr E as() const {
        return static_cast<E>(number_);
    }

    constexpr void operator++() { ++number_; }
    friend constexpr auto operator<=>(StateByte a, StateByte b) = default;

private:
    u8 number_ = 0;
};

class cObj : public cModel {
public:
    ~cObj() override;

    // False when the object cannot be used.
    virtual bool Initialize() = 0;
    virtual void Release() {}
    virtual void move() = 0;
    virtual void R0_scenario() {}
    virtual void setSuspend(bool suspend) { objFlag.set(ObjFlag::Suspended, suspend); }

    // Also sets the category.
    void setId(eObjId id);

    // Starts an action; its handler runs from the next dispatch on.
    void setAction(StateByte newMode, StateByte newAction, StateByte newStep = {}, StateByte newSubStep = {}) {
        mode = newMode;
        action = newAction;
        step = newStep;
        subStep = newSubStep;
    }
    bool inAction(StateByte someMode, StateByte someAction) const { return mode == someMode && action == someAction; }

    // Runs the handler of `action`; an action beyond the table becomes its first.
    template <typename Self>
    void runAction(std::span<void (Self::*const)()> handlers) {
        if (action.number() >= handlers.size()) {
            action = {};
        }
        (static_cast<Self*>(this)->*handlers[action.number()])();
    }

    Flags<SwingFlag> swingFlag;

    // The mode picks an action table and the action a handler; step 0 starts the action.
    StateByte mode;
    StateByte action;
    StateByte step;
    StateByte subStep;

    u32 param = 0;  // for scenery, its entry index
    u8 objSerial = 0;
    u8 displayGroup = 0;
    eObjId objId = 0;
    eObjId creationId = 0;     // the id that the factory was asked for
    eObjId dataId = kNoObjId;  // on which the factory took a reference in a data cache
    Bytes motionPack;          // the object's data package
};

// The live object of this id that is nearest to `position` and closer than `maxDistance`; a negative distance is no
// limit. Without a position, the first one.
cObj* GetNearObj(eObjId id, const cVec* position = nullptr, f32 maxDistance = -1);
