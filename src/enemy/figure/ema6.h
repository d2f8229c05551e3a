// `cEma6`: a character frozen in one of 27 poses, of any kind that the placement names. It has no collision and no
// behaviour: it plays its pose, lets a hanging part swing, runs its cloth, shapes its hands from the pose, and carries
// the props, cloth attachments and costume that the real character of that kind would carry. The figure owns them and
// releases them with itself.
#pragma once

#include "enemy/em_base.h"
#include "enemy/roster_body.h"
#include "object/human.h"
#include "object/model/shadow.h"
#include "object/physics/pendulum.h"

class cEmGarment;
class cOmWeapon;
class pl01;
struct MESH_WORK;

class cEma6 : public cEmBase {
public:
    static constexpr u32 kPoseCount = 27;
    static constexpr u32 kFirstPoseWord = 32;
    static constexpr u32 kChainNodes = 44;

    cEma6() { className = "cEma6"; }

    bool initEm(const SET_EM_DATA& order, cEmBase* parent) override;
    bool isClip() override;
    void Release() override;
    void move() override;
    void emptyHook() override {}

    // The pose of a placement's pattern: 1 to 26, anything else 0.
    static u32 poseOf(u8 pattern) { return pattern >= 1 && pattern < kPoseCount ? pattern : 0; }
    // The frame at which the pose starts, so that a row of figures does not move in step.
    static f32 startFrameOf(u16 setNo) { return static_cast<f32>(14 - setNo % 15); }

    HandMeshes hands;
    MESH_WORK* meshHead = nullptr;
    MESH_WORK* meshHeadMip = nullptr;
    MESH_WORK* meshHead2 = nullptr;
    MESH_WORK* meshBody = nullptr;
    MESH_WORK* meshNose = nullptr;
    SwingPart swing;
    CLOTH_INFO clothInfo;
    bool hasCloth = false;
    std::array<PEN_INFO, kChainNodes> penNodes{};
    std::array<ObjRef<cOmWeapon>, 2> heldPair;
    ObjRef<cOmWeapon> heldMain;
    ObjRef<cOmWeapon> heldBack;
    ObjRef<cOmWeapon> gun;
    ObjRef<cEmGarment> cloth7a, cloth53, cloth57;
    ObjRef<pl01> costume;

private:
    enum class Step : u8 { Start, Play };

    bool setUpModel();
    void registerAttachments();
    void setUpMeshes();
    void setUpProps();
    void setUpCostume();
    void setUpGarments();
    void shapeHands();
    MotionWords pose() const { return {kFirstPoseWord + poseOf(setData.pattern), 0}; }

    GP_KAGE_WORK kageWork;
};
