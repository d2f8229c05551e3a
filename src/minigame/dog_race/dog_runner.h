// `DogRunner`: one lane of the dog race, with its dog, its drawn profile, its odds and its rating; and the steps of
// the race that work on all five: ranking and pricing at set-up, and the arrival check at the finish.
#pragma once

#include <array>

#include "minigame/dog_race/dog_race_tables.h"
#include "object/obj_ref.h"
#include "roomobj/scenery/om71.h"

// DogRunner::flags
enum class RunnerFlag : u32 {
    Arrived = 0x1,
    Started = 0x2,
    Sprinting = 0x4,
    StumbleChecked = 0x8,
};

struct DogRunner {
    // Creates the lane's dog and draws the profile's chances. A dog that cannot be made leaves the record empty.
    void Set(u8 laneNumber, const dog_race::DogProfile& drawn);
    // The dog, when there is one and it still lives.
    cOm71* runner() const { return dog.get(); }
    bool empty() const { return !dog.get(); }

    ObjRef<cOm71> dog;
    u8 lane = 0;
    dog_race::DogProfile profile{};
    s32 odds = 0;  // tenths
    Flags<RunnerFlag> flags;
    s32 rating = 0;
    f32 speedFactor = 0;
};

using DogRunners = std::array<DogRunner, dog_race::kLanes>;
using FinishingOrder = std::array<DogRunner*, dog_race::kLanes>;

// The set-up draw of a lane's profile: one of five, with its start delay made long at times.
dog_race::DogProfile drawDogProfile(u8 lane);
// The rating that the odds follow; computed after the factor and the delay change.
s32 dogRating(const dog_race::DogProfile& profile);
// Ranks the runners by rating, best first, and draws each one's odds from its rank; odds never fall with rank.
void priceRunners(DogRunners& runners);
// Marks the runners that have crossed the line in this frame and gives them the next places, the nearest to the
// finish line first. Lanes without a dog are passed over.
void checkArrivals(DogRunners& runners, FinishingOrder& order);
