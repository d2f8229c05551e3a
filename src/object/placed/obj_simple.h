// `cObjSimple`: the puppet that events and room scripts place. It has no behaviour of its own, only extras that its
// owner switches on, and it can stand in for any figure under that figure's id.
#pragma once

#include "object/model/shadow.h"
#include "object/obj_base.h"
#include "object/physics/pendulum.h"
#include "object/placed/part_springs.h"

class cObjSimple : public cObjBase {
public:
    enum class Mode : u8 { Idle = 1, Scripted = 4 };
    enum class ShadowType : s32 { None = 0, Disc = 2, Human = 3, Wide = 4 };

    // Which of its parts lose their translation while it is attached.
    enum class AttachType : s32 { Plain, HipsAndSpine, ThreeParts, RightHand, SevenParts, Plain2 };

    bool Initialize() override;
    void move() override;

    bool R0_Init();
    // Which of the package's models the next `Initialize` builds. A negative index changes nothing.
    void SetPackIndex(s32 index);
    // Follows a part of the parent, or with -1 the parent itself. Nothing happens when either is missing.
    void SetParentInfo(cObjBase* parent, s32 part, cVec offset, cVec angles);
    // Swings the chains that an enemy of this kind has.
    void SetPendulum(eObjId kind, cObj* wearer);
    void SetBustFlag(bool on) { hasBustSpring_ = on; }
    void SetRingFlag(bool on) { hasRingSprings_ = on; }
    // For a model with every variant in it: hides the spare meshes and lets the motion choose the hands.
    void SetOneBodyFlag(bool on);
    void SetTexChange(s32 set);

    static ShadowType getShadowType(eObjId id);

    AttachType attachType = AttachType::Plain;
    RingSprings rings;

private:
    Bytes findTextures() const;
    void followParent();
    void chooseHands();

    u32 packIndex_ = 0;
    bool isOneBody_ = false;
    bool hasBustSpring_ = false;
    bool hasRingSprings_ = false;
    bool hasCloth_ = false;

    GP_KAGE_WORK shadow_;

    eObjId clothKind_ = 0;
    std::array<PEN_INFO, 44> clothNodes_{};
    CLOTH_INFO cloth_;
    BustSpring bust_;

    ObjRef<cObjBase> parent_;
    s32 parentPart_ = -1;
    cVec attachOffset_;
    cVec attachAngles_;  // kept for the owner; the puppet takes its parent's rotation
};
