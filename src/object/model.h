// `cModel`: something drawn, made of parts and meshes. It owns both, and the packet buffer that draws them.
#pragma once

#include <array>
#include <span>

#include "base/bytes.h"
#include "object/obj_ref.h"
#include "object/parts.h"

class cHeap;
struct MESH_WORK;

// cModel::objFlag
enum class ObjFlag : u32 {
    Hidden = 0x2,
    PoseBlending = 0x4,
    Translucent = 0x10,
    WorldParts = 0x20,
    SkipTextureUpdate = 0x80,
    NoFarDetail = 0x400,
    KeepRootMatrix = 0x800,
    Suspended = 0x8000,
    NeverClipped = 0x10000,
    ScaleCompensated = 0x40000,
    ScreenSpace = 0x80000,
    NotDrawn = 0x200000,  // during the update: the last draw walk passed it over
    UpdateTextures = 0x400000,
    EnemyDataCache = 0x2000000,
    ReleaseStage2 = 0x20000000,
    ReleaseStage1 = 0x40000000,
    Released = 0x80000000,
};

// cModel::objFlag2
enum class ObjFlag2 : u32 {
    OwnLights = 0x8000000,
    TextureExchange = 0x10000000,
    HasAlphaMesh = 0x20000000,
    NearFade = 0x40000000,
    LinearDistanceFade = 0x80000000,
};

// cModel::ikFlag
enum class IkFlag : u32 {
    Off = 0x80000000,
};

// cModel::category: what kind of object this is, to world lights and the damage exchange.
enum class ObjCategory : u32 {
    Event = 0x800000,
    Effect = 0x10000000,
    RoomObject = 0x20000000,
    Enemy = 0x40000000,
    Player = 0x80000000,
};

class cModel : public cParts {
public:
    static constexpr u8 kProgramPerMesh = 254;
    static constexpr s32 kAutoLayer = 10;
    static constexpr u8 kNoLight = 255;
    static constexpr u8 kNoExchange = 255;

    cModel() { textureExchange.fill(kNoExchange); }
    ~cModel() override;

    virtual void Trans();
    virtual void Trans_screen();
    virtual void Tag_set_scr();   // builds the packets of a rigid model
    virtual void Tag_set_rate();  // and of a skinned one
    virtual bool isClip();
    virtual void Trans_Extra() {}  // runs before the packets are built

    // Hides it for good; from now on every `ObjRef` to it reads as null.
    void markReleased();
    bool isReleased() const { return objFlag.has(ObjFlag::Released); }
    Lifetime lifetime() const { return life_; }

    f32& alpha() { return color.w; }
    f32 alpha() const { return color.w; }
    // With every fade applied.
    f32 drawAlpha() const { return color.w * (alphaByte / 255.0f) * (farAlpha / 255.0f) * (nearAlpha / 255.0f); }
    u8 getMeshNum() const { return meshCount; }

    cVec color = V1111;
    Flags<ObjFlag> objFlag;
    Flags<ObjFlag2> objFlag2;
    Flags<IkFlag> ikFlag;

    Bytes modelData;
    Bytes textureData;
    MESH_WORK* firstMesh = nullptr;
    u8 meshCount = 0;
    u8 partsCount = 0;
    f32 blendWeight = 0;  // of the parts' `blendMatrix`

    void* packetBuffer = nullptr;
    cHeap* bufferHeap = nullptr;  // null: the default heap

    s16 depthPriority = 0;
    s8 depthBias = 0;
    s16 drawDistance = 1000;
    u8 fadeBand = 200;  // the last stretch before `drawDistance`
    u16 lodDistance = 180;
    f32 nearFadeDistance = 0;  // 0: no near fade
    u8 alphaByte = 255;
    u8 farAlpha = 255;
    u8 nearAlpha = 255;
    u8 drawProgram = kProgramPerMesh;
    s32 otLayer = kAutoLayer;
    s32 texturePool = 3;

    u8 lightGroup = 0;
    std::array<u8, 3> lightSlots{};
    Flags<ObjCategory> category;
    std::array<u8, 16> textureExchange{};  // by model texture index

private:
    Lifetime life_ = Lifetime::begin(this);
};
