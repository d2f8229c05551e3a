/*
 * Holds particles that act on other systems: one registers a light, one starts further effects at
 * intervals, and one shakes the camera. They read their settings from the record's parameters, and
 * their base class still ages and moves them. The light is kept in `World_light_work` under its id
 * and owner, and is taken out when the particle is destroyed. The shake writes to the two channels
 * of the camera, which all shakes share.
 */
#include "effect/classes/drivers.h"

#include "effect/classes/placed.h"
#include "effect/core/esp_pool.h"
#include "object/math/half_float.h"
#include "object/obj.h"
#include "render/camera/camera.h"

namespace {

// By the number of its byte, C0 to C11.
enum LightSwitch : u32 {
    LightsPlayer,
    LightsEnemies,
    LightsRoomObjects,
    LightsEffects,
    AlwaysStrongest,
    FixedPlace,  // at the record's translation
    Orbits,      // round the owner's part 0
    Follows,     // the particle
    Flicker,
    FreeId,
    OrbitDegrees,  // a frame
    DrawsSprite,
};

// The order must match `LightSwitch`, whose values index this array.
std::array<u8, 12> lightSwitchesOf(const LightParams& source) {
    return {source.C0, source.C1, source.C2, source.C3, source.C4,  source.C5,
            source.C6, source.C7, source.C8, source.C9, source.C10, source.C11};
}

CameraShake& shakeChannel(u32 index) {
    return index == 0 ? pCamWork->shakeX : pCamWork->shakeY;
}

void loadShake(u32 index, const ShakeParams& shake) {
    const ShakeParams::Channel& values = shake.channels[index];
    CameraShake& channel = shakeChannel(index);
    // The channel's own frame count is written back, so reloading the wave does not change how
    // long the shake has left.
    channel = {values.amplitude, values.phaseStep, values.decay, values.phase, channel.frames};
}

}  // namespace

// ---- Light

esp05::~esp05() {
    // Set only once the record has been accepted, so a refused particle does not delete a light
    // that another one registered.
    if (hasLight) {
        World_light_work.Del_LightData(light.id, lightOwner);
    }
}

bool esp05::setup(const tagEFF_PARAM&) {
    if (const char* problem = fillLight()) {
        errors().print(problem);
        return false;
    }
    hasLight = true;
    registerLight();
    return true;
}

// Answers what is wrong with the record, or null.
const char* esp05::fillLight() {
    const auto source = params<LightParams>();
    lightFlags = lightSwitchesOf(source);
    // The switch is stored less 1 and read as signed: 0 becomes 255, which is -1 and means no
    // flicker, while 1 becomes 0 and turns it on.
    lightFlags[Flicker] = static_cast<u8>(source.C8 - 1);
    lightScaled = static_cast<s8>(lightFlags[Flicker]) >= 0;
    const bool orbits = lightFlags[Orbits] != 0;
    const bool carried = orbits || lightFlags[Follows] != 0;
    // A light that stays in place must light at least one of the four groups. One that is carried
    // by an owner or by the particle may leave them all off.
    if (!carried && (source.C0 | source.C1 | source.C2 | source.C3) == 0) {
        return "esp05: flag invalid.";
    }
    light.id = lightFlags[FreeId] != 0 ? World_light_work.getFreeLightId() : static_cast<u16>(source.lightId);
    if (light.id == 0) {
        return "esp05: DelCode is invalid.";
    }
    // The owner is checked before its part is asked for.
    if (carried && !origin.owner) {
        return "esp05: Parent is NULL.";
    }
    if (orbits && !origin.ownerPart(0)) {
        return "esp05: parts(0) ptr is NULL.";
    }
    // These overrides must come before the flags and position are filled in below, since both read
    // `FixedPlace`. At least 1 degree keeps an orbit moving.
    if (orbits) {
        lightFlags[FixedPlace] = 0;
        lightFlags[OrbitDegrees] = std::max<u8>(lightFlags[OrbitDegrees], 1);
    }
    if (carried) {
        lightOwner = origin.owner;
        light.setOwner(origin.owner);
    }
    light.type = orbits ? LightType::Point : static_cast<LightType>(source.lightGroup);
    light.flags = lightFlagsOf();
    light.position = lightFlags[FixedPlace] != 0 ? cVec(record->translation) : getLocalTranslation();
    light.direction = source.direction;
    light.color.setXYZ(color);
    light.a = source.lightIntensity;
    light.group = source.lightWordA;
    light.allGroups = source.lightWordB;
    light.speedBase = F32toF16(source.lightValueB);
    light.speedSpread = F32toF16(source.lightValueD);
    // Amplitudes are stored as whole hundredths: 1.5 becomes 150. The spread has a single byte, so
    // it has room for 2.55 at most.
    light.amplitudeBase = static_cast<u16>(base::toInt(source.lightValueA * 100));
    light.amplitudeSpread = static_cast<u8>(base::toInt(source.lightValueC * 100));
    return nullptr;
}

Flags<LightFlag> esp05::lightFlagsOf() const {
    Flags<LightFlag> flags;
    flags.set(LightFlag::LightsPlayer, lightFlags[LightsPlayer] != 0);
    flags.set(LightFlag::LightsEnemies, lightFlags[LightsEnemies] != 0);
    flags.set(LightFlag::LightsRoomObjects, lightFlags[LightsRoomObjects] != 0);
    flags.set(LightFlag::LightsEffects, lightFlags[LightsEffects] != 0);
    flags.set(LightFlag::AlwaysStrongest, lightFlags[AlwaysStrongest] != 0);
    flags.set(LightFlag::Attached | LightFlag::TurnsWithCamera, lightFlags[FixedPlace] != 0);
    flags.set(LightFlag::Animated, lightScaled);
    flags.set(LightFlag::OwnerOnly, lightFlags[Orbits] != 0);
    return flags;
}

// It takes the place of any light with the same id and owner.
void esp05::registerLight() const {
    World_light_work.Del_LightData(light.id, lightOwner);
    World_light_work.Set_LightData(light);
}

void esp05::update() {
    espBase::update();
    if (lightFlags[Orbits] != 0) {
        orbit();
    } else if (lightFlags[Follows] != 0 && IsEspAlive(this)) {
        light.position = getWorldTranslation();
        registerLight();
    }
}

void esp05::orbit() {
    LIGHT_DATA_TBL* registered = World_light_work.Get_LightData2(light.id, lightOwner);
    const cParts* lightOrbitPart = origin.ownerPart(0);
    // The light can have been removed, or the owner's part can be gone, since the last frame. The
    // orbit then stands still.
    if (!registered || !lightOrbitPart) {
        return;
    }
    // The angle adds up while the offset is turned afresh from the record's translation, so the
    // radius does not drift. At 3 degrees a full turn takes 120 updates.
    lightOrbitAngles.y = Adjust_theta(lightOrbitAngles.y + base::radians(lightFlags[OrbitDegrees]));
    cVec lightOrbitOffset;
    VecRotY(lightOrbitOffset, record->translation, lightOrbitAngles.y);
    // Changes the registered entry in place; the particle's own `light` keeps its first position.
    registered->position = *lightOrbitPart->pos + lightOrbitOffset;
    setLocalTranslation(lightOrbitOffset);
}

void esp05::draw() {
    if (lightFlags[DrawsSprite] != 0) {
        espBase::draw();
    }
}

// ---- Spawner

bool esp16::setup(const tagEFF_PARAM& param) {
    const auto spawner = params<SpawnerParams>();
    // The request is gone by the time of `update`, so its size is kept for the effects started
    // later.
    requestSize = param.size;
    // The largest of the three switches stands for them all: a value above 1 in one of them
    // refuses the record.
    return std::max({spawner.screenMode, spawner.groundDrop, spawner.keepSize}) <= 1;
}

void esp16::update() {
    const auto spawner = params<SpawnerParams>();
    // An interval of 10 asks at ages 0, 10, 20 and so on. An interval of 0 is tested first, which
    // avoids a division by zero, and gives one request before the particle ends.
    if (spawner.spawnInterval == 0 || emitterAge() % spawner.spawnInterval == 0) {
        request(spawner);
    }
    if (spawner.spawnInterval == 0) {
        espEnd();
    }
    espBase::update();
}

void esp16::request(const SpawnerParams& spawner) {
    tagEFF_PARAM param;
    param.color = color;
    param.pos = getWorldTranslation();
    if (spawner.screenMode != 0) {
        const cVec onScreen = pCamWork->getScreenPos(param.pos);
        // The position is now in screen pixels, so neither the ground nor the world rotation is
        // applied to it.
        param.pos = {onScreen.x, onScreen.y, 0};
    } else {
        if (spawner.groundDrop != 0) {
            // Where no ground is found, the effect starts at the spawner's own height.
            param.pos = FindGroundUnder(param.pos).value_or(param.pos);
        }
        if (spawner.keepsRotation == 0) {
            MtxGetRotVec(param.rot, getWorldMatrix());
        }
    }
    param.emitterLife = spawner.spawnLife;
    param.flags = origin.groupFlags;
    // The switch works in reverse: at 0 the size is the spawner's requested size times its scale,
    // and at 1 the new effect keeps its default.
    if (spawner.keepSize == 0) {
        param.size = base::saturate(requestSize * getLocalScale().x);
    }
    if (spawner.spawnType != kOwnEffect) {
        SetEffect(eEffDataType{spawner.spawnType}, spawner.spawnId + 1, nullptr, &param);
    } else if (spawner.spawnId != 0) {
        // For the spawner's own effect the id picks a variant, and 0 starts nothing. For other
        // effects it is the number less 1.
        param.variant = spawner.spawnId;
        SetEffect(origin.dataType, origin.effectId, nullptr, &param);
    }
}

// ---- Camera shake

bool esp24::isInRange() {
    const f32 range = params<ShakeParams>().range;
    // A range of 0 means no limit.
    return range == 0 || kelVu0LengthAB(getWorldTranslation(), pCamWork->position) <= range;
}

bool esp24::setup(const tagEFF_PARAM&) {
    const auto shake = params<ShakeParams>();
    for (const u32 i : {0, 1}) {
        loadShake(i, shake);
    }
    for (const u32 i : {0, 1}) {
        if (shake.frames(i) < ShakeParams::kHeld) {
            errors().print("ESP_ID[%d] : c%d[%d] invalid.", classId, i, shake.frames(i));
            return false;
        }
    }
    if (isInRange()) {
        for (const u32 i : {0, 1}) {
            // A negative count starts at 0 frames; a held channel gets its frames from `update`.
            shakeChannel(i).frames = static_cast<u8>(std::max<s8>(shake.frames(i), 0));
        }
    }
    return true;
}

// A held channel is topped up to two frames. If the camera has not left exactly one of them, it had stopped.
void esp24::update() {
    espBase::update();
    const auto shake = params<ShakeParams>();
    const auto isHeld = [&](u32 i) { return shake.frames(i) == ShakeParams::kHeld; };
    // With no held channel the work was done in `setup`: the camera has its frame counts and the
    // particle is no longer needed.
    if (!isHeld(0) && !isHeld(1)) {
        espEnd();
        return;
    }
    bool restarts = false;
    for (const u32 i : {0, 1}) {
        if (isHeld(i) && isInRange()) {
            // The old count shows what happened since the last update: 1 means that the camera
            // used one of the two frames. After `setup` it is 0, so the first update in range
            // counts as a restart.
            restarts |= std::exchange(shakeChannel(i).frames, 2) != 1;
        }
    }
    for (const u32 i : {0, 1}) {
        // One stopped channel reloads both if both are held, so that the two axes start their
        // waves together.
        if (restarts && isHeld(i)) {
            loadShake(i, shake);
        }
    }
}
