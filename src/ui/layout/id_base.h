// `cIDBase`: one live 2D layout, built from an element set of a registered package. Its screen owns it, and calls
// `move` and `trans` every frame. A layout that could not be built is empty, and everything done to it is harmless.
#pragma once

#include <span>

#include "object/math/vec.h"
#include "ui/layout/id_work.h"

class cIDBase {
public:
    // Empties the layout without giving its elements back.
    void init() { *this = {}; }
    // True when the set exists, even if it could not be built.
    bool initialize(eIdData slot, eIdNo no);
    bool setWorkFromData(Bytes set);
    bool release();
    // Makes entry `no` of the slot the source of font kind 3 and message bank 2 whenever this layout is drawn.
    bool setPackedMessData(eIdData slot, eIdNo no);

    // Never null: an id that no element has gives a shared dummy.
    cIDWork* getIDWork(s32 id) const;
    template <base::ScopedEnum Id>
    cIDWork& element(Id id) const {
        return *getIDWork(base::toNumber(id));
    }
    std::span<cIDWork> elements() const { return {work, static_cast<std::size_t>(workNum)}; }

    void resetIDWork(s32 id);
    // Resets the elements with ids 0 to count - 1.
    void resetIDWorks(s32 count);
    // Switches the ancestors and descendants of an element, but not the element itself.
    void setDispFamily(s32 id, bool disp);

    void resetAnim();
    void restartAnim();
    // Restarts one element, running or stopped, and its direct children.
    void restartWorkAnim(cIDWork* target, bool stop = false);
    void stepAnimFrames();

    void move();
    void trans();

    const cIDParam* param = nullptr;
    cIDWork* work = nullptr;
    Bytes messPack;
    s32 workNum = 0;
    eIdNo idNo = 0;
    eIdData idData{};
    bool moveStop = false;
    bool transStop = false;
    s16 frame = 0;
    bool animOn = false;

    // Where billboard elements stand in the scene.
    cVec worldPos;
    cVec worldOfs;
    f32 worldScale = 0.01f;  // world units for each layout pixel
    s16 worldPri = 128;

    u8 layer = kFlatLayer;  // any other layer overrides the elements' own

private:
    cIDWork* findIDWork(s32 id) const;
    void linkParents();
    void bindMessPack() const;
    static void resetTextDrawer();
};
