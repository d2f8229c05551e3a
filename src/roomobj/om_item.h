// `cOmItem`: a pick-up item: money, healing, keys, key cards, collectables, power-ups, tension boosts and the chests
// that hold a reel command or a skill. Placed by the room data, dropped by what breaks or dies, carried by enemies or
// made by gimmicks, it hops out, lies spinning and sparkling, and is taken by touch or through a prompt. Items that
// were not placed are remembered in the progress record's room-item table, so that they lie there again.
#pragma once

#include "roomobj/om_base.h"

class cDamageGive;

enum class ItemFlag : u8 {
    CheckSight = 0x1,
    FixedPos = 0x2,  // no hop, no fall
    LongRange = 0x4,
};

class cOmItem : public cOmBase {
public:
    enum class Mode : u8 { Live, Release };
    enum class Step : u8 {
        Spawn = 0,
        Hop = 1,
        Blocked = 2,
        Lying = 3,
        Taken = 4,
        FadeOut = 5,
        LieAgain = 6,
        Still = 7,
        ChestOpen = 10,
        ChestCheck = 11,
        ChestUsed = 12,
        ContentRise = 20,
        ContentGrant = 21,
        ContentShow = 22,
        ContentEnd = 23,
    };

    static constexpr s32 kTouchAct = 49;  // `promptAct`: taken by touch
    static constexpr f32 kGravity = 0.02f;
    static constexpr f32 kHop = 0.2f;
    static constexpr f32 kRestHeight = 0.5f;  // above the ground

    bool Initialize() override;
    void move() override;
    void setPos(const cVec& position) override;

    void setFixPos(const cVec& position);
    void setBlockObj(const char* name);
    void setGetRangeLong(bool on) { itemFlags.set(ItemFlag::LongRange, on); }
    void setScrCheck(bool on) { itemFlags.set(ItemFlag::CheckSight, on); }

    void setHold(cGameObj* newHolder, s32 part, const cVec& offset, const cVec& angles);
    void clearParent();
    void releaseParent() { holder = nullptr; }
    void calcParentPos();

    void setGet();
    bool isGet() const { return taken != 0; }
    bool ckGetEnable() const;
    void setStep6() { step = Step::LieAgain; }

    f32 gravity = kGravity;
    cVec velocity = V0001;
    f32 startHeight = 0;
    ObjRef<cGameObj> holder;
    s32 holderPart = 0;
    cVec holdPos = V0001;
    cVec holdRot = V0001;
    u8 taken = 0;
    u16 saveSlot = 0;  // the serial of its entry in the progress record; 0: none
    u64 blockObjName = 0;
    s32 promptAct = kTouchAct;
    u8 promptPressed = 0;
    u8 hidden = 0;
    Flags<ItemFlag> itemFlags;
    Flags<ItemFlag> savedFlags;
    s32 savedContent = 0;
    cVec savedPos = V0001;
    f32 savedYaw = 0;
    ObjRef<cOmBase> displayObj;  // what a chest shows while it opens
    cDamageGive* explosionGive = nullptr;
    s16 sparkleTimer = 0;
    s16 seqTimer = 0;

private:
    void spawn();
    void hop();
    void blocked();
    void lying();
    void grant();
    void fadeOut();
    void lieAgain();
    void chest();
    void chestContent();
    bool fall(f32 groundBelow);
    bool heroInRange() const;
    void offerPrompt(bool byTouch);
    void forget();
    void startChest();
    void remember();
};
