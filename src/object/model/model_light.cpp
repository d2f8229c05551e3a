// Chooses the world lights that shine on a model.
#include "object/model.h"
#include "render/camera/camera.h"
#include "render/light/world_light.h"

namespace {

constexpr LightBeam kNoBeam{{0, 0, 0, 0}, {0, 0, 0, 0}};

// A candidate light. It keeps the position that was worked out for the distance, so that evaluate
// can aim the beam from it.
struct Choice {
    u8 index = cModel::kNoLight;
    f32 intensity = 0;
    cVec position;

    bool isEmpty() const { return index == cModel::kNoLight; }

    void keepIfStronger(const Choice& other) {
        // On a tie the earlier light stays. As an empty choice starts at 0, a light of intensity 0
        // never gets in.
        if (other.intensity > intensity) {
            *this = other;
        }
    }
};

// The three strongest of the lights that it is offered.
class Slots {
public:
    // The first light gets in whatever its intensity; a later one must beat the weakest slot,
    // where an empty slot counts as 0. Lights of 5, 3 and 4 land in slots 0, 2 and 1; a fourth of
    // 3.5 then replaces the 3, while another 3 is dropped.
    void offer(const Choice& light) {
        if (!choices[0].isEmpty() && !(light.intensity > choices[weakest_].intensity)) {
            return;
        }
        choices[weakest_] = light;
        weakest_ = 0;
        for (u32 i = 1; i < choices.size(); ++i) {
            if (choices[i].isEmpty() || choices[i].intensity < choices[weakest_].intensity) {
                weakest_ = i;
            }
        }
    }

    // With nothing offered this is an empty choice, which evaluate turns into no beam.
    const Choice& strongest() const { return *std::ranges::max_element(choices, {}, &Choice::intensity); }

    std::array<Choice, 3> choices{};

private:
    u32 weakest_ = 0;
};

bool shinesOn(const LIGHT_DATA_TBL& light, const cModel& model) {
    if (light.allGroups == 0 && light.group != model.lightGroup) {
        return false;
    }
    // An owner's light ignores the category. For the others, the flag word itself holds the
    // category bits.
    return light.flags.has(LightFlag::OwnerOnly) ? light.owner.get() == &model
                                                 : (light.flags.word() & model.category.word()) != 0;
}

cVec positionOf(const LightRecord& light, const cModel& model) {
    const cVec point{light.position.x, light.position.y, light.position.z};
    if (!light.flags.has(LightFlag::Attached)) {
        return point;
    }
    // The position of an attached light is an offset from part 0, or from the model if it has no
    // such part.
    const cMatrix& anchor = model.partOrSelf(0).worldMatrix;
    if (!light.flags.has(LightFlag::TurnsWithCamera)) {
        return point * anchor;
    }
    cVec turned;
    VecRotVec(turned, point, pCamWork->rotation);
    return turned + anchor[3];
}

f32 intensityOf(const LightRecord& light, f32 distance) {
    if (light.type == LightType::Ambient || light.flags.has(LightFlag::AlwaysStrongest)) {
        // Outranks what distance can give; evaluate clamps it to 1, so the colour keeps its full
        // strength.
        return std::numeric_limits<f32>::max();
    }
    if (light.type != LightType::Directional && light.type != LightType::Point) {
        return 0;
    }
    // With a = 0.5, b = 0.5 and c = 0, a distance of 2 gives 1 / (1.5 * 2), about 0.33.
    return base::divide(1, (light.a * distance + light.b) * distance) + light.c;
}

f32 flickerOf(const LightRecord& light, u32 index) {
    if (!light.flags.has(LightFlag::Animated)) {
        return 0;
    }
    const AreaLight& animation = World_light_work.getAreaLight(index);
    // A full cycle is 256 steps, shifted to start at -pi. Phase 0 gives half the amplitude, 64
    // gives none and 192 all of it.
    return (kelVu0Sin(animation.phase / 256.0f * kTwoPi - kPi) * 0.5f + 0.5f) * animation.amplitude;
}

LightBeam evaluate(const Choice& choice, const cModel& model) {
    if (choice.isEmpty()) {
        return kNoBeam;
    }
    const LightRecord& light = World_light_work.current.lights[choice.index];
    if (light.type > LightType::Ambient) {
        return kNoBeam;
    }
    LightBeam beam{light.direction, light.color};
    if (light.type == LightType::Point) {
        const cVec& target = light.flags.has(LightFlag::TurnsWithCamera) ? model.partPos(0) : *model.pos;
        beam.direction = VecUnit(target - choice.position);
    }
    // The flicker comes off before the scaling, so it weakens with distance too: a colour of 1
    // with a flicker of 0.2 at intensity 0.5 ends as 0.4.
    beam.color -= V1111 * flickerOf(light, choice.index);
    beam.color *= base::clamp(choice.intensity, 0, 1);
    if (light.flags.has(LightFlag::GroupScaled)) {
        beam.color *= World_light_work.searchLightData(model.lightGroup);
    }
    return beam;
}

}  // namespace

void cModel::calcLights() {
    if (objFlag.has(ObjFlag::Hidden)) {
        return;
    }
    Slots slots;
    Choice alphaLight;
    Choice skyLight;
    const LightState& state = World_light_work.current;
    // The first empty record ends the list. An index equal to kNoLight would read as no light, so
    // the loop stops there as well.
    for (u8 i = 0; i < state.lightCount && i != kNoLight && state.lights[i].type != LightType::Empty; ++i) {
        const LIGHT_DATA_TBL& light = state.lights[i];
        if (!shinesOn(light, *this)) {
            continue;
        }
        const cVec position = positionOf(light, *this);
        const Choice choice{i, intensityOf(light, kelVu0LengthAB(position, *pos)), position};
        // Alpha and sky lights take none of the three slots. A light with both flags counts as an
        // alpha light.
        if (light.flags.has(LightFlag::Alpha)) {
            alphaLight.keepIfStronger(choice);
        } else if (light.flags.has(LightFlag::Sky)) {
            skyLight.keepIfStronger(choice);
        } else {
            slots.offer(choice);
        }
    }

    LightScratch& scratch = World_light_work.scratch;
    // The scratch is shared between models, so beams left by the one before have to go first.
    scratch.lights.fill(kNoBeam);
    auto beam = scratch.lights.begin();
    for (u32 i = 0; i < lightSlots.size(); ++i) {
        // The slots may have gaps but the beams are packed: with slots 0 and 2 filled, the beams
        // are 0 and 1, and lightSlots[1] is kNoLight.
        lightSlots[i] = slots.choices[i].index;
        if (!slots.choices[i].isEmpty()) {
            *beam++ = evaluate(slots.choices[i], *this);
        }
    }
    if (objFlag2.has(ObjFlag2::HasAlphaMesh)) {
        scratch.alpha = evaluate(alphaLight.isEmpty() ? slots.strongest() : alphaLight, *this);
    }
    scratch.sky = skyLight.isEmpty() ? LightScratch::kDefaultSky : evaluate(skyLight, *this);
}
