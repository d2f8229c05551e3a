// The thin stage objects: breakable props, panes, sliding and hinged doors. Each differs from its siblings only in the
// numbers of its row; each id keeps a class of its own over its sub-base and its row.
#pragma once

#include <array>

#include "roomobj/move_work.h"
#include "roomobj/om_door.h"
#include "roomobj/om_door2.h"
#include "roomobj/om_glass.h"
#include "roomobj/om_scrfix.h"
#include "roomobj/stage/stage_common.h"
#include "roomobj/stage/stage_rows.h"

// ---- Breakable props

class cStageProp : public cOmScrfix {
public:
    // The sub-base works on the pieces through a plain pointer into this object's own `records_`.
    // A copied or moved prop would still point at the records of the first one.
    explicit cStageProp(const PropRow& row) : row_(row) { pieces = records_.data(); }
    ~cStageProp() override;
    bool Initialize() override;
    void breakEffect() override;
    void breakSe() override;

    const PropRow& row() const { return row_; }

private:
    // A reference, not a copy: the row must outlive the prop. The rows of `kPropRows` do, being
    // constants with static storage; a temporary row would not.
    const PropRow& row_;
    // Sized for the largest row whatever the prop's own count, so 0x432 uses 1 of the 18. A row
    // with more pieces needs `kMaxPropPieces` raised as well.
    std::array<MoveWork, kMaxPropPieces> records_{};
    OwnEffects effects_;
};

// The id given to the constructor must have a row in `kPropRows`: `propRowOf` answers null for any
// other, and the result is dereferenced at once. The same holds for the panes and doors below with
// their own tables.
class cOl00 final : public cStageProp {
public:
    cOl00() : cStageProp(*propRowOf(0x400)) {}
};
class cOl01 final : public cStageProp {
public:
    cOl01() : cStageProp(*propRowOf(0x401)) {}
};
class cOl02 final : public cStageProp {
public:
    cOl02() : cStageProp(*propRowOf(0x402)) {}
};
// This prop and the next two take their effect from the room's block and play the sound pair, so
// they register no block of their own.
class cOl03 final : public cStageProp {
public:
    cOl03() : cStageProp(*propRowOf(0x403)) {}
};
class cOl04 final : public cStageProp {
public:
    cOl04() : cStageProp(*propRowOf(0x404)) {}
};
class cOl05 final : public cStageProp {
public:
    cOl05() : cStageProp(*propRowOf(0x405)) {}
};
// Its row names no effect kind and so keeps the default `Core`: the break effect goes through the
// sub-base, with effect id 7.
class cOl14 final : public cStageProp {
public:
    cOl14() : cStageProp(*propRowOf(0x414)) {}
};
class cOl15 final : public cStageProp {
public:
    cOl15() : cStageProp(*propRowOf(0x415)) {}
};
class cOl17 final : public cStageProp {
public:
    cOl17() : cStageProp(*propRowOf(0x417)) {}
};
// The row that fills the whole of `records_`; it sets the size of the array for every prop.
class cOl18 final : public cStageProp {
public:
    cOl18() : cStageProp(*propRowOf(0x418)) {}
};
class cOl2f final : public cStageProp {
public:
    cOl2f() : cStageProp(*propRowOf(0x42f)) {}
};
// Its take is created like the others', but the no-damage attribute is set over it, so the shape
// alone doesn't make it breakable by hits.
class cOl32 final : public cStageProp {
public:
    cOl32() : cStageProp(*propRowOf(0x432)) {}
};

// ---- Panes

class cStagePane : public cOmGlass {
public:
    explicit cStagePane(const PaneRow& row) : row_(row) {}
    bool Initialize() override;
    void breakSe() override;

    const PaneRow& row() const { return row_; }

private:
    // Held by reference under the same lifetime rule as a prop's row.
    const PaneRow& row_;
};

class cOl06 final : public cStagePane {
public:
    cOl06() : cStagePane(*paneRowOf(0x406)) {}
};
class cOl07 final : public cStagePane {
public:
    cOl07() : cStagePane(*paneRowOf(0x407)) {}
};
class cOl08 final : public cStagePane {
public:
    cOl08() : cStagePane(*paneRowOf(0x408)) {}
};
// The one pane without sounds in its row, so its break sound is that of `cOmGlass`.
class cOl09 final : public cStagePane {
public:
    cOl09() : cStagePane(*paneRowOf(0x409)) {}
};
class cOl31 final : public cStagePane {
public:
    cOl31() : cStagePane(*paneRowOf(0x431)) {}
};

// ---- Sliding doors

class cStageSlideDoor : public cOmDoor2 {
public:
    explicit cStageSlideDoor(const SlideDoorRow& row) : row_(row) {}
    // Creates no damage take; the row has no shape for one.
    bool Initialize() override;

private:
    const SlideDoorRow& row_;
};

class cOl0a final : public cStageSlideDoor {
public:
    cOl0a() : cStageSlideDoor(*slideDoorRowOf(0x40a)) {}
};
class cOl0d final : public cStageSlideDoor {
public:
    cOl0d() : cStageSlideDoor(*slideDoorRowOf(0x40d)) {}
};
// Opens by 4.0 with a size of 4.22 along x, so 0.22 less than its own width, whereas 0x40a opens
// by 4.2 with a width of 4.0.
class cOl1d final : public cStageSlideDoor {
public:
    cOl1d() : cStageSlideDoor(*slideDoorRowOf(0x41d)) {}
};
class cOl24 final : public cStageSlideDoor {
public:
    cOl24() : cStageSlideDoor(*slideDoorRowOf(0x424)) {}
};

// ---- Hinged doors

class cStageHingedDoor : public cOmDoor {
public:
    // Points the sub-base at the single `record_`, which is why `Initialize` sets a piece count of
    // 1. As with the props, the pointer ties the door to its own address.
    explicit cStageHingedDoor(const HingedDoorRow& row) : row_(row) { pieces = &record_; }
    bool Initialize() override;

private:
    const HingedDoorRow& row_;
    MoveWork record_{};
};

// Its row has no take shape, so `dmgTake` is null after `Initialize`; the same goes for 0x42d.
class cOl20 final : public cStageHingedDoor {
public:
    cOl20() : cStageHingedDoor(*hingedDoorRowOf(0x420)) {}
};
class cOl23 final : public cStageHingedDoor {
public:
    cOl23() : cStageHingedDoor(*hingedDoorRowOf(0x423)) {}
};
class cOl28 final : public cStageHingedDoor {
public:
    cOl28() : cStageHingedDoor(*hingedDoorRowOf(0x428)) {}
};
class cOl2d final : public cStageHingedDoor {
public:
    cOl2d() : cStageHingedDoor(*hingedDoorRowOf(0x42d)) {}
};
