// What swings on enemies: five garments that are objects of their own, and chains that run on the wearer's own model.
// The wearer creates a garment, initialises it and calls `SetParent`; it then lasts as long as the room.
#pragma once

#include "object/game_obj.h"
#include "object/physics/garment.h"

// Each does nothing for a null pointer; the first also for a kind that has no chains.
void EmClothInit(eObjId kind, cObj* object, std::span<PEN_INFO> nodes, CLOTH_INFO* info);
void EmClothMove(eObjId kind, cObj* object, std::span<PEN_INFO> nodes, CLOTH_INFO* info);
void EmClothSetObj(cObj* wearer, CLOTH_INFO* info);

class cEmGarment : public cGameObj {
public:
    struct Cut {
        const ChainLists& lists;
        u32 colliders;
        bool turnsWithPart;  // rather than with the wearer
        f32 stiffness = 0.8f;
        f32 phaseJitter = base::radians(60);
    };

    bool isClip() override;
    bool Initialize() override;
    void move() override;

    // Does nothing when the wearer or its part is missing.
    void SetParent(cObj* wearer, u32 part);

    Garment swing;

protected:
    explicit cEmGarment(const Cut& cut) : cut_(cut) {}

    // The heading from which a breeze lifts it, if one does.
    virtual std::optional<f32> breezeHeading() const { return std::nullopt; }

private:
    Cut cut_;
};

// The cape of the armoured enemy.
class cEm12 : public cEmGarment {
public:
    cEm12();

private:
    std::optional<f32> breezeHeading() const override;
};

class cEm53 : public cEmGarment {
public:
    cEm53();
};

class cEm57 : public cEmGarment {
public:
    cEm57();
};

class cEm7a : public cEmGarment {
public:
    cEm7a();

private:
    std::optional<f32> breezeHeading() const override;
};

class cEm7f : public cEmGarment {
public:
    cEm7f();
};
