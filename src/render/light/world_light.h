// Everything that colours a room apart from its textures: the background, the ambient colours, the fogs and the lights.
// A room brings eight light sets, of which one is current; effects, enemies and sub-screens add lights of their own.
// The game flow loads, updates and releases the one instance.
#pragma once

#include <span>

#include "base/bytes.h"
#include "object/math/matrix.h"
#include "object/obj_ref.h"
#include "render/light/light_format.h"

class cModel;
class cParts;

struct LIGHT_DATA_TBL : LightRecord {
    ObjRef<const cParts> owner;  // only ever compared

    void setOwner(const cModel* model);
};

// The animation of the light with the same index.
struct AreaLight {
    f32 targetSpeed = 0;
    f32 speed = 0;  // degrees per update
    f32 targetAmplitude = 0;
    f32 amplitude = 0;
    u8 phase = 0;      // 256ths of a turn
    u8 countdown = 0;  // updates until new targets
};

struct LightFog {
    LightColor color;
    FogRange range;
};

// A set's header, as the game holds it.
struct LightColors {
    LightColor background;
    std::array<LightFog, 5> fogs;  // the room's fog, then the four presets that meshes choose
    cVec ambientA;
    cVec ambientB;
    cVec colorC;

    // Everything but `colorC`, which only a fade moves.
    void takeOver(const LightColors& other);
};

struct LightState : LightColors {
    static constexpr u32 kMaxLights = 256;
    static constexpr u32 kMaxAnimated = 48;

    u32 lightCount = 0;
    std::array<LIGHT_DATA_TBL, kMaxLights> lights;
    std::array<AreaLight, kMaxAnimated> areaLights;

    std::span<LIGHT_DATA_TBL> activeLights() { return std::span(lights).first(lightCount); }
};

struct LightSet : LightColors {
    std::span<LightRecord> lights;  // in the room heap
    Bytes fogBlock;                 // a `LightFogBlock` in the room package, or absent
};

struct LIGHT_1ROOM_SAVE_DATA {
    std::array<char, 4> tag{};
    std::array<LightSet, kLightSetCount> sets;
};

struct LightBeam {
    cVec direction;
    cVec color;
};

// The lights of the model that is being drawn.
struct LightScratch {
    static constexpr LightBeam kDefaultSky{{-0.16f, -0.95f, -0.26f}, {0.5f, 0.5f, 0.5f, 1}};

    std::array<LightBeam, 3> lights;
    LightBeam alpha = kDefaultSky;  // makes the highlights
    LightBeam sky = kDefaultSky;    // casts the shadows; its colour's w is their strength
};

// For modules; the game itself only writes these.
struct LightModuleValues {
    std::array<u8, 3> colorScale{};
    std::array<u8, 3> colorScaleCopy{};
    std::array<u8, kLightSetCount> order{};
    u8 offTimer = 0;
};

class cWorldLight {
public:
    void Move();

    // These three answer the set, or null for a number above 7.
    // Takes over the set's colours and lights.
    LightSet* Light_curent_set(u32 set);
    // Only its lights. Null, and no change, for a set without lights or during an event scene.
    LightSet* Light_curent_set2(u32 set);
    // Only its colours. Null during an event scene.
    LightSet* setLightPreset(u32 set);

    // Ignored while a fade runs.
    void startLightFade(u32 set, s32 frames);
    // Stops a fade where it is.
    void Gaibu_set_off();
    bool isFading() const { return fade_.running; }
    u32 currentSet() const { return currentSet_; }

    s32 getLightCount() const { return static_cast<s32>(current.lightCount); }
    // Null above 255.
    LIGHT_DATA_TBL* getLightWork(u32 index);
    AreaLight& getAreaLight(u32 index);
    LIGHT_DATA_TBL* Get_LightData2(u16 id, const cParts* owner);
    // False for id 0 or a full table.
    bool Set_LightData(const LIGHT_DATA_TBL& light);
    void Del_LightData(u16 id, const cParts* owner);
    u16 getFreeLightId() const;
    // The light scale of a light group.
    f32 searchLightData(u32 group) const;
    // Adds the three lights of a demon rider.
    void Init_SatanLight(const cModel* owner);

    // While a sub-screen is open, a single front light stands in for the room's.
    void SetSubScrLight();
    void RestoreLight() { copyLight(current, saved_); }
    static void copyLight(LightState& to, const LightState& from) { to = from; }

    // These fill a mesh's constants from the scratch area and the eased fog.
    void calcLightMatrix(cMatrix& normalLight, cMatrix& lightColor, const cVec& colorFactors) const;
    void calcAmbientMatrix(cMatrix& normalLight, cMatrix& lightColor, const cVec& colorFactors) const;
    // The fog value at view depth z is block[0].w + block[1].w * z.
    void calcFogCoeff(cMatrix& block, u32& fogColor) const;
    // Writes the value at one depth to block[1].w.
    void calcFogValue(cMatrix& block, u32& fogColor, f32 depth) const;

    LightState current;
    LIGHT_1ROOM_SAVE_DATA room;
    LightScratch scratch;
    LightModuleValues moduleValues;

private:
    friend void LightData_RoomLoad(cWorldLight& work);
    friend void LightData_Release(cWorldLight& work);

    struct EasedFog {
        FogRange range;
        cVec color;  // 0 to 255

        static EasedFog of(const LightFog& fog) {
            return {fog.range, {f32(fog.color.r), f32(fog.color.g), f32(fog.color.b)}};
        }
    };

    struct SetFade {
        bool running = false;
        u8 target = 0xff;
        s32 frame = 0;
        s16 length = 0;
        f32 progress = 0;
    };

    struct FogCache {
        static constexpr u32 kNone = ~0u;

        u32 areaId = 0;
        u32 entry = kNone;
    };

    void useDefaults();
    void saveLightSet(u32 set, const LightState& state);
    LightSet* takeColors(u32 set);
    void clearLights();
    std::span<LIGHT_DATA_TBL> replaceSetLights(const LightSet& set);

    void applyBackground() const;
    std::optional<AreaFogEntry> getAreaFog();
    void easeFog();
    u32 easedFogColor() const;
    void assignLightGroups() const;
    void ageLights();
    void stepFade();
    void fadeLight(u32 set, f32 progress);
    void animateLights();

    LightState saved_;
    Bytes fogAreas_;  // the records of "FAR" and "LAR"
    Bytes lightAreas_;
    u32 fogAreaId_ = 0;  // that the hero is in; 0 for none
    FogCache fogCache_;
    EasedFog fog_;
    SetFade fade_;
    u32 currentSet_ = 0;
};

extern cWorldLight World_light_work;

// Reads the room's "LI3" chunk into the sets. False when it is missing or bad.
bool LightData_Load(LIGHT_1ROOM_SAVE_DATA& room);
// At room set-up; a room without usable data gets defaults. Light_curent_set(0) follows later.
void LightData_RoomLoad(cWorldLight& work);
void LightData_Release(cWorldLight& work);

// Whether objects with this id are given a light group.
constexpr bool isLitObjId(u16 id) {
    return (id >= 0x100 && id <= 0x600) || id == 0xff01 || id == 0xff02;
}

// Writes the coefficients of a fog as `calcFogCoeff` does.
void SetFogCoeff(cMatrix& block, const FogRange& range);
