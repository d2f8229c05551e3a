// `cCockBase`: a widget of the cockpit, which is a layout with a little logic of its own.
#pragma once

#include "object/obj_id.h"
#include "ui/cockpit/cockpit_layouts.h"
#include "ui/layout/id_base.h"

class cGameObj;

// Bounds the player's wait for an animation, which a damaged layout may never end.
class Patience {
public:
    void renew() { frames_ = 0; }
    // Once in each frame of waiting.
    bool runsOut() { return ++frames_ > kMostFrames; }

private:
    static constexpr u32 kMostFrames = 240;

    u32 frames_ = 0;
};

class cCockBase : public cIDBase {
public:
    virtual ~cCockBase() = default;

    // When the system data has been loaded.
    virtual void init() { skipMove = skipDraw = false; }
    virtual void roomInit() {}
    virtual void move() {}
    virtual void trans() {}

    // For modules: the manager passes over the widget.
    bool skipMove = false;
    bool skipDraw = false;

protected:
    // The start of `init` for a widget whose own layout is a set of the system package.
    void initSystemLayout(eIdNo set);

    template <base::ScopedEnum Id>
    void restart(Id id) {
        restartWorkAnim(&element(id));
    }

    template <base::ScopedEnum Id>
    void replay(Id id) {
        Replay(*this, element(id));
    }

    // Shows an element and restarts its animation.
    static void Replay(cIDBase& layout, cIDWork& target);
    // Neither a game over nor the debug switch has put the cockpit away.
    static bool InPlay();
};

// The id that tells what an object is: for an enemy, its kind.
eObjId IdentityOf(const cGameObj& object);

// A layout file that a widget keeps in the room heap, from a module's request until room release.
class RoomLayoutPackage {
public:
    explicit constexpr RoomLayoutPackage(LayoutFile file) : file_(file) {}

    // Reads and registers the file and builds `layout` from its first set, unless that has been done. Waits for the
    // disc. True when it was read just now.
    bool load(cIDBase& layout);
    // Empties `layout` and the slot; the memory goes with the room heap.
    void forget(cIDBase& layout);

    explicit operator bool() const { return static_cast<bool>(data_); }

private:
    LayoutFile file_;
    Bytes data_;
};
