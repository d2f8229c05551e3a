// `cModel`: something drawn, made of parts and meshes. It owns both, and the packet buffer that draws them.
#pragma once

#include <array>
#include <span>

#include "base/bytes.h"
#include "object/model/bounding_box.h"
#include "object/model/heap_block.h"
#include "object/model/linked_range.h"
#include "object/obj_ref.h"
#include "object/parts.h"
#include "render/mesh/programs.h"
#include "render/ordering_table.h"
#include "render/texture/texture_manager.h"

namespace gs {
struct Alpha;
struct Test;
}  // namespace gs

struct MESH_WORK;
struct ModelPackets;
struct SCR_PART;
struct MeshRange;

// cModel::objFlag
enum class ObjFlag : u32 {
    Hidden = 0x2,
    PoseBlending = 0x4,
    Translucent = 0x10,  // a skinned model gets a depth pass first, so that only its outside shows
    WorldParts = 0x20,   // the motion has chains: the pose blend waits for `calcWorldParts`
    SkipTextureUpdate = 0x80,
    NoFarDetail = 0x400,
    KeepRootMatrix = 0x800,
    ClippingProgram = 0x2000,
    Suspended = 0x8000,
    NeverClipped = 0x10000,
    ScaleCompensated = 0x40000,
    ScreenSpace = 0x80000,
    NotDrawn = 0x200000,  // during the update: the last draw walk passed it over
    RoomTextures = 0x400000,
    OtherLighting = 0x800000,     // lights for a one-part model, ambient only for a skinned one
    SharedDataCache = 0x2000000,  // its data came from g_DataManager, not from g_EmdManager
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
    SnapToFloor = 0x40000000,  // without smoothing
    Off = 0x80000000,          // the feet ignore the floor
};

// cModel::category: what kind of object this is, to world lights and the damage exchange.
enum class ObjCategory : u32 {
    Event = 0x800000,
    Effect = 0x10000000,
    RoomObject = 0x20000000,
    Enemy = 0x40000000,
    Player = 0x80000000,
};

// cModel::fogMode, for one-part models.
enum class ModelFog : u8 { Room, Black, White };

// The nearest priority that models and their shadows may take in the depth-sorted layer.
constexpr s32 ClampSortedDepth(s32 depth) {
    constexpr s32 kDeepest = 1022;
    return std::clamp(depth, 1, kDeepest);
}

class cModel : public cParts {
public:
    static constexpr u8 kNoLight = 255;
    static constexpr u8 kNoExchange = 255;

    cModel() { textureExchange.fill(kNoExchange); }
    ~cModel() override;

    virtual void Trans();
    virtual void Trans_screen();
    virtual void Tag_set_scr(s32 depth, bool far);   // fills and links the packets of a one-part model
    virtual void Tag_set_rate(s32 depth, bool far);  // and of a skinned one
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

    // Builds the parts, meshes and packets from "MD" data, and puts the model at the origin. Both blocks must lie in
    // main memory and outlive it. With `rawTextures` the textures are a package of single images.
    bool setupModel(Bytes data, Bytes textures, bool meshOption = false, bool rawTextures = false);
    bool setupPacketsSkinned();
    bool setupPacketsOnePart();
    // Takes effect while `ObjFlag2::TextureExchange` is set. False, and no change, when there is no such set.
    bool setTextureExchange(Bytes textures, Bytes exchangeChunk, s32 set);

    // ---- Parts

    auto parts() const { return LinkedRange<cParts, &cParts::nextParts>(nextParts); }
    // Null when there is no such part.
    cParts* getPart(s32 index) const;
    // The model itself stands in for a missing part. For reading a position or a matrix.
    const cParts& partOrSelf(s32 index) const;
    const cVec& partPos(s32 index) const { return *partOrSelf(index).pos; }
    void releaseParts();

    // The root matrix, then every part's local and world matrix.
    void calcParts();
    // After the chains were solved: blends, and rebuilds the world matrices. Nothing for a motion without chains.
    void calcWorldParts();
    // The root matrix only.
    void calcNullPart();
    // Without blending, scale compensation and spin.
    void calcPartsSimple();

    // ---- Meshes; object/model/mesh.h has the record

    MeshRange meshes() const;
    u8 getMeshNum() const { return meshCount; }
    // An index past the end gives the first mesh; null only without meshes.
    MESH_WORK* getMeshPtr(s32 index) const;
    // Null when there is none. Eight characters count.
    MESH_WORK* getMeshPtr(std::string_view name) const;
    void addMesh(MESH_WORK* mesh, const cBoundingBox& meshBox);
    void removeMesh();

    // False when there is no such mesh.
    bool setMeshDisplay(std::string_view name, bool show);
    void setLayerDisplay(s32 layer, bool show);
    void ScrollTexture(f32 rate);

    // Register values for every mesh.
    void setMeshAlphaReg(const gs::Alpha& alpha, u32 parity);
    void setMeshTestRegAt(const gs::Test& test, u32 parity);
    void setMeshTestReg(const gs::Test& test);
    // Chooses the program that applies the meshes' texture matrices.
    void setDrawTypeFromMesh();

    // ---- Steps of drawing

    // Chooses the strongest world lights and leaves them in the world light's scratch area.
    void calcLights();
    void fillMatrixBlock();
    void fillSkinMatrixBlock();
    void updateMeshTextures(MESH_WORK& mesh);
    void updateRoomMeshTextures(MESH_WORK& mesh);
    void meshDepthPass(MESH_WORK& mesh, s16 priority);
    // Links a packet in the place where `mesh` is drawn. A null tail is the head.
    void linkBeside(const MESH_WORK& mesh, s32 depth, Quad* head, Quad* tail = nullptr) const;

    cVec color = V1111;
    Flags<ObjFlag> objFlag;
    Flags<ObjFlag2> objFlag2;
    Flags<IkFlag> ikFlag;

    Bytes modelData;
    Bytes textureData;
    MESH_WORK* firstMesh = nullptr;
    u8 meshCount = 0;
    u8 partsCount = 0;
    std::span<cParts*> partsTable;       // by index; in the packet buffer
    std::span<const SCR_PART> restPose;  // in `modelData`
    cBoundingBox box;
    f32 blendWeight = 0;  // of the parts' `blendMatrix`

    HeapBlock packetBuffer;
    ModelPackets* packets = nullptr;  // in the packet buffer; nothing is drawn without them
    Quad* extraPackets[2][2]{};       // by slot and parity: the owner's own, linked along with the model
    cHeap* bufferHeap = nullptr;      // null: the default heap

    s16 depthPriority = 0;
    s8 depthBias = 0;
    s16 drawDistance = 1000;
    u8 fadeBand = 200;  // the last stretch before `drawDistance`
    u16 lodDistance = 180;
    f32 nearFadeDistance = 0;  // 0: no near fade
    u8 alphaByte = 255;
    u8 farAlpha = 255;
    u8 nearAlpha = 255;
    VuProgram drawProgram = VuProgram::PerMesh;
    ModelFog fogMode = ModelFog::Room;
    eOtType otLayer = eOtType::Auto;
    VramPool texturePool = VramPool::Model;

    u8 lightGroup = 0;
    std::array<u8, 3> lightSlots{};
    Flags<ObjCategory> category;
    std::array<u8, 16> textureExchange{};  // by model texture index

private:
    bool setupParts(Bytes geometry);
    bool setupPackets(bool skinned);
    void updateFades(s32 depth);
    bool limitDepth(s32& depth);
    void fillPackets(s32 depth, bool far);

    bool drawingOnScreen_ = false;  // during `Trans_screen`
    Lifetime partsPool_;            // that its parts and meshes came from
    Lifetime meshPool_;
    Lifetime life_ = Lifetime::begin(this);
};
