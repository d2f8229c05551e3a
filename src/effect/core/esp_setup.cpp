// The birth of a particle. The order in which random numbers are drawn is part of what a seeded effect looks like.

#include "core/random.h"
#include "effect/core/esp_base.h"
#include "effect/emitter/emitter.h"
#include "effect/esp_sys.h"
#include "object/obj.h"

namespace {

constexpr u8 kDefaultTexture = 255;  // of the core block
constexpr cVec kScreenCentre{256, 224, 0};

}  // namespace

// Fills a new particle in dependent steps: record, origin and seed are stored first because the
// setup methods read them, and setupLook comes before the owner's mode is noted because it may
// drop the owner.
void espBase::espParticleSetup(espEmitter* emitter, const EST_EMITTER& source, const EspOrigin& from,
                               const tagEFF_PARAM& param, u32 firstSeed) {
    record = &source;
    origin = from;
    blocks.record = from.dataType;
    seed = firstSeed;
    // Without a parent the local values are the world's. Only the binding decides this, so a
    // record that is merely ScreenSpace still hangs on its emitter.
    if (emitter && BindingOf(source, param) != EspBinding::Screen) {
        setParent(emitter);
    }
    flags.set(EspFlag::ScaledTime, emitter && emitter->isOnScaledTime());
    detachFrame = source.detachFrame;
    const auto requestedLife = static_cast<s16>(param.life);
    // The request's life wins, then the record's; 0 in both gives kEndless. A request of 0 on a
    // record of 90 gets 90.
    now.life = requestedLife != 0 ? requestedLife : source.lifeFrames != 0 ? source.lifeFrames : kEndless;

    setupLook(param);
    setLocalScale(scaleState.start(source, param.size, seed));
    setupRotation();
    setupTranslation(param);
    setupVelocity(param.size);
    color = colorState.start(source, param.color, seed);
    if (source.spawnFlags.has(SpawnFlag::RandomSpinSign) && fRandSeed1_1(seed) > 0) {
        spin = -spin;
    }
    if (source.moveFlags.has(MoveFlag::TracksOwner) && origin.owner) {
        ownerMode = origin.owner->mode.number();
        ownerAction = origin.owner->action.number();
    }
}

void espBase::setupLook(const tagEFF_PARAM& param) {
    const Flags<SpawnFlag> options = record->spawnFlags;
    blocks.texture = eEffDataType{record->texDataType};
    const auto findTexture = [&](u8 index) {
        const Bytes image = EspSys.getEffT32Addr(blocks.texture, index);
        return image ? image : EspSys.getEffT32Addr(eEffDataType::Core, kDefaultTexture);
    };
    texture = findTexture(record->texIndex);
    texture2 = record->moveFlags.has(MoveFlag::SecondTexture) ? findTexture(record->tex2Index) : texture;
    blendId = record->blendId;

    if (options.has(SpawnFlag::ScreenSpace) || BindingOf(*record, param) == EspBinding::Screen) {
        origin.owner = nullptr;
    } else {
        flags.set(EspFlag::InWorld);
        flags.set(EspFlag::FaceX, options.has(SpawnFlag::FaceX));
        flags.set(EspFlag::FaceY, options.has(SpawnFlag::FaceY));
        flags.set(EspFlag::FaceZ, options.has(SpawnFlag::FaceZ));
        quadSize = record->quadSize;
    }
    flags.set(EspFlag::FlipU, randomOr(SpawnFlag::RandomFlipU, SpawnFlag::FlipU));
    flags.set(EspFlag::FlipV, randomOr(SpawnFlag::RandomFlipV, SpawnFlag::FlipV));

    // A sheet of 4 by 4 has cells 0 to 15, so a start cell of 16 or -1 is ignored and the cell
    // keeps its value.
    const s32 cells = record->columns() * record->rows();
    if (options.has(SpawnFlag::RandomCell)) {
        cell = static_cast<s32>(irandSeed(seed) % cells);
    } else if (record->startCell >= 0 && record->startCell < cells) {
        cell = record->startCell;
    }
    cellCount = record->cellCount > 0 ? record->cellCount : cells;
    cellTimer = record->cellFrames;
}

void espBase::setupRotation() {
    using enum SpawnFlag;
    const RandomMode mode = record->rotationRandomMode;
    const cVec offset = randomOffset(mode, record->rotationRandom, {RandomRotX, RandomRotY, RandomRotZ});
    setLocalRotation(origin.mirrorAngles(record->rotation + offset));
    if (mode == RandomMode::Shared) {
        spin = origin.mirrorAngles(record->rotationSpeed);
    } else if (mode == RandomMode::PerAxis) {
        spin = origin.mirrorAngles(record->rotationSpeed + randomPerAxis(record->rotationSpeedRandom));
    }
}

void espBase::setupTranslation(const tagEFF_PARAM& param) {
    using enum SpawnFlag;
    cVec place = record->translation + randomOffset(record->translationRandomMode, record->translationRandom,
                                                    {RandomPosX, RandomPosY, RandomPosZ});
    // Screen positions are taken from the centre: a request at x 300, y 200 adds 44 and -24. This
    // offset is not scaled by size, unlike a place in the world.
    if (BindingOf(*record, param) == EspBinding::Screen && !record->moveFlags.has(MoveFlag::FixedOnScreen)) {
        place += param.pos - kScreenCentre;
    } else {
        place *= param.size;
    }
    place = origin.mirrorVector(place);
    if (record->moveFlags.has(MoveFlag::Orbit)) {
        // Added after the mirroring because the orbit gets its own through the negative size;
        // mirroring the sum would reflect it twice.
        place += orbitState.start(*record, origin.isMirrored() ? -param.size : param.size, seed);
    }
    setLocalTranslation(place);
}

// Which field means what depends on the mode: speed, velocityParamA and velocityParamB are the x,
// y and z spread in PerAxis, otherwise the speed, the y acceleration and the spread of the
// direction.
void espBase::setupVelocity(f32 size) {
    if (record->velocityMode == VelocityMode::PerAxis) {
        velocity = record->velocity + randomPerAxis({record->speed, record->velocityParamA, record->velocityParamB});
        accel = record->acceleration;
    } else {
        constexpr SpawnFlag kAxes[] = {SpawnFlag::SpreadX, SpawnFlag::SpreadY, SpawnFlag::SpreadZ};
        cVec direction = VecUnit(record->velocity);
        for (int axis = 0; axis < 3; ++axis) {
            if (record->spawnFlags.has(kAxes[axis])) {
                direction[axis] += fRandSeed1_1(seed) * record->velocityParamB;
            }
        }
        // Normalised again, so the spread turns the direction without changing the speed. With
        // speed 2, acceleration.x 0.5 and a draw of -0.5 the speed is 1.75.
        velocity = VecUnit(direction) * (record->speed + record->acceleration.x * fRandSeed1_1(seed));
        accel = {0, record->velocityParamA, 0};
    }
    velocity = origin.mirrorVector(velocity * size);
    accel = origin.mirrorVector(accel * size);
}

// Shared makes one draw between range.x and range.y and gives it to the flagged axes: limits 10
// and 30, a draw of 20 and flags on x and z give {20, 0, 20}.
cVec espBase::randomOffset(RandomMode mode, const cVec& range, const std::array<SpawnFlag, 3>& axes) {
    if (mode != RandomMode::Shared) {
        return mode == RandomMode::PerAxis ? randomPerAxis(range) : V0001;
    }
    const f32 value = frandSeed(seed, range.x, range.y);
    const auto on = [&](int axis) { return record->spawnFlags.has(axes[axis]) ? value : 0; };
    return {on(0), on(1), on(2)};
}

cVec espBase::randomPerAxis(const cVec& amplitudes) {
    // Braces fix the order of evaluation, so x, y and z take their numbers in turn; as arguments
    // in parentheses the order would be open.
    return cVec{fRandSeed1_1(seed), fRandSeed1_1(seed), fRandSeed1_1(seed)} * amplitudes;
}

bool espBase::randomOr(SpawnFlag random, SpawnFlag fixed) {
    // The random flag overrides the fixed one, and a number is drawn only when it is set.
    return record->spawnFlags.has(random) ? fRandSeed1_1(seed) > 0 : record->spawnFlags.has(fixed);
}
