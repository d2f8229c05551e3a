/*
 * Sets up the runners of a dog race and records their finish. A profile is drawn for a lane and
 * handed to Set, which makes the dog, applies the chances and rates the result; pricing needs
 * those ratings, so it comes after all lanes are set. During the race the arrival check fills the
 * finishing order with pointers into the runner array, which must therefore stay in place as long
 * as the order is used.
 */
#include "minigame/dog_race/dog_runner.h"

#include <algorithm>
#include <cmath>

#include "core/objects/object_manager.h"
#include "core/random.h"

using namespace dog_race;

namespace {

// The coat of each lane: sets 1, 2, 3, 0, and the model's own for lane 4.
constexpr s32 kLaneCoats[kLanes] = {1, 2, 3, 0, -1};

}  // namespace

// Works on a copy, so the table stays as it is; the lane must be 0 to 4. The chance of a long
// delay is twice the delay in percent: a delay of 12 becomes 30 in about 24 of 100 draws.
DogProfile drawDogProfile(u8 lane) {
    DogProfile drawn = kProfiles[lane][irand() % kProfilesPerLane];
    if (drawn.startDelay >= kAlwaysLong || fRand0_1() * 100.0f <= static_cast<f32>(drawn.startDelay * 2)) {
        drawn.startDelay = kLongDelay;
    }
    return drawn;
}

// A frame of delay costs 10 points, as much as 0.1 of speed or one unit of sprint point. A delay
// raised from 12 to 30 thus loses 180 points.
s32 dogRating(const DogProfile& profile) {
    return static_cast<s32>(profile.runSpeed * 100.0f) + static_cast<s32>(profile.sprintPoint * 10.0f) +
           static_cast<s32>(profile.sprintSpeed * 100.0f) - profile.startDelay * 10;
}

void DogRunner::Set(u8 laneNumber, const DogProfile& drawn) {
    *this = {};
    auto* made = static_cast<cOm71*>(CreateObj(OmId::Runner, kNoObjId));
    if (!made || !made->Initialize()) {
        return;
    }
    dog = made;
    lane = laneNumber;
    if (kLaneCoats[laneNumber] >= 0) {
        made->setTexChange(static_cast<u32>(kLaneCoats[laneNumber]));
    }
    profile = drawn;
    // One factor scales both speeds, and the rating below is taken from the scaled values, so the
    // odds follow this race's form and not the table's.
    speedFactor = frand(profile.factorMin, profile.factorMax);
    profile.runSpeed *= speedFactor;
    profile.sprintSpeed *= speedFactor;
    if (profile.stumbleChance >= static_cast<s32>(irand() % 100)) {
        profile.stumblePoint = frand(kStumbleNear, kStumbleFar);
    }
    flags = {};
    rating = dogRating(profile);
}

void priceRunners(DogRunners& runners) {
    std::array<DogRunner*, kLanes> ranked{};
    for (s32 lane = 0; lane < kLanes; ++lane) {
        ranked[static_cast<std::size_t>(lane)] = &runners[static_cast<std::size_t>(lane)];
    }
    for (std::size_t i = 0; i + 1 < ranked.size(); ++i) {
        for (std::size_t j = i + 1; j < ranked.size(); ++j) {
            if (ranked[i]->rating < ranked[j]->rating) {
                std::swap(ranked[i], ranked[j]);
            }
        }
    }
    s32 previous = 0;
    for (std::size_t rank = 0; rank < ranked.size(); ++rank) {
        const OddsRank& range = kOddsRanks[rank];
        // If rank 0 drew 45, rank 1 (30 to 80) draws from 45 to 79 instead of from 30.
        const s32 from = rank > 0 && previous >= range.low ? previous : range.low;
        // The ranges overlap so that a previous price always lies below this rank's top.
        previous = from + static_cast<s32>(irand() % static_cast<u32>(range.high - from));
        ranked[rank]->odds = previous;
    }
}

void checkArrivals(DogRunners& runners, FinishingOrder& order) {
    std::array<DogRunner*, kLanes> arrived{};
    std::size_t count = 0;
    for (DogRunner& entry : runners) {
        const cOm71* dog = entry.runner();
        if (!dog || entry.flags.has(RunnerFlag::Arrived) || dog->pos->z > kArrivedZ) {
            continue;
        }
        entry.flags.set(RunnerFlag::Arrived | RunnerFlag::StumbleChecked);
        arrived[count++] = &entry;
    }
    // Stable, so dogs at equal distance keep their lane order.
    std::stable_sort(arrived.begin(), arrived.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const DogRunner* a, const DogRunner* b) {
                         return std::fabs(a->runner()->pos->z - kFinishZ) < std::fabs(b->runner()->pos->z - kFinishZ);
                     });
    std::size_t place = 0;
    for (std::size_t index = 0; index < count; ++index) {
        // Skips the places given in earlier frames, and the one just filled on the next pass. The
        // order must hold null pointers when the race begins.
        while (place < order.size() && order[place]) {
            ++place;
        }
        if (place == order.size()) {
            return;
        }
        order[place] = arrived[index];
    }
}
