// The scenery of room 0x102: a market street at sunset, which runs north (+z) from the gate into a square.
#include "disc/sample/effects/room_effects.h"
#include "disc/sample/rooms/places.h"
#include "disc/sample/rooms/props.h"
#include "rooms/r102.h"

namespace disc {

namespace {

using enum Material;

constexpr f32 kGate = -24;
constexpr f32 kStreetHalfWidth = 5;
constexpr f32 kSquareSouth = 8;
constexpr f32 kSquareNorth = 28;
constexpr f32 kSquareHalfWidth = 11;
// Of paving outside the houses, for a camera that looks past their ends or over them.
constexpr f32 kMargin = 7;
constexpr f32 kUnderWalls = 0.5f;  // of paving under the houses' fronts

constexpr Finish kCream{Plaster, {1, 0.94f, 0.8f}};
constexpr Finish kOchre{Plaster, {1, 0.8f, 0.5f}};
constexpr Finish kRose{Plaster, {0.98f, 0.72f, 0.66f}};
constexpr Finish kSage{Plaster, {0.76f, 0.88f, 0.76f}};
constexpr Finish kSlateBlue{Plaster, {0.7f, 0.8f, 0.95f}};

// From `start`, left to right as one faces them. The house before `door` has its door there; the others' doors lead
// nowhere and are boarded up, so that the ways out read as such.
void addTerrace(StageSet& set, const Stance& start, std::initializer_list<House> houses, const cVec* door = nullptr) {
    const cVec along{std::cos(start.heading), 0, -std::sin(start.heading)};
    cVec corner = start.pos;
    for (House house : houses) {
        house.litShare = 0.45f;
        const f32 doorAlong = door ? VecDot(*door - corner, along) : -1;
        if (doorAlong >= 0 && doorAlong <= house.width) {
            house.door = doorAlong;
        } else {
            house.boarded = true;
        }
        addHouse(set, {corner + along * (house.width / 2), start.heading}, house);
        corner += along * house.width;
    }
}

void addHouses(StageSet& set) {
    addGateHouse(set, {{0, 0, kGate}});
    addYardWall(set, {{-4, 0, kGate}}, 2);
    addYardWall(set, {{4, 0, kGate}}, 2);
    addTerrace(set, {{-kStreetHalfWidth, 0, kSquareSouth}, kHalfPi},
               {{8, 2, kOchre}, {8, 1, Brick}, {8, 2, kSlateBlue}, {8, 1, kCream}}, &kStreetToBackLot);
    addTerrace(set, {{kStreetHalfWidth, 0, kGate}, -kHalfPi},
               {{8, 2, Brick}, {8, 3, kCream}, {8, 2, kRose}, {8, 2, kSage}}, &kStreetToBuilding);
    addTerrace(set, {{-kSquareHalfWidth, 0, kSquareNorth}, kHalfPi}, {{10, 2, kRose}, {10, 2, Masonry}});
    addTerrace(set, {{kSquareHalfWidth, 0, kSquareSouth}, -kHalfPi}, {{10, 3, kOchre}, {10, 2, Brick}},
               &kStreetSideGate);
    addTerrace(set, {{kSquareHalfWidth, 0, kSquareNorth}, kPi}, {{7, 2, kSlateBlue}, {8, 2, kCream}, {7, 2, Brick}},
               &kStreetToCasino);
    // The square's south side, either side of the street's mouth: houses whose fronts, a hair before the street's
    // last houses' blank ends, face the square.
    constexpr f32 kSouthFronts = kSquareSouth + 0.02f;
    addTerrace(set, {{-kSquareHalfWidth, 0, kSouthFronts}, 0}, {{kSquareHalfWidth - kStreetHalfWidth, 2, kRose}});
    addTerrace(set, {{kStreetHalfWidth, 0, kSouthFronts}, 0}, {{kSquareHalfWidth - kStreetHalfWidth, 2, kSage}});
    // Behind the gate, where the paving ends, round the end of either terrace: the yard's neighbours, seen past the
    // gate house.
    constexpr f32 kBehindGate = kGate - kMargin;
    constexpr f32 kBehindHalfWidth = kStreetHalfWidth + kUnderWalls + kMargin;
    addRowOfHouses(set, {-kBehindHalfWidth, 0, kBehindGate}, {kBehindHalfWidth, 0, kBehindGate}, 0);
    for (const f32 side : {-1.0f, 1.0f}) {
        addRowOfHouses(set, {side * kBehindHalfWidth, 0, kBehindGate}, {side * kBehindHalfWidth, 0, kGate},
                       -side * kHalfPi);
    }
}

void addGround(StageSet& set) {
    constexpr f32 kRoad = 3;
    constexpr f32 kSquareStart = kSquareSouth - kUnderWalls;
    for (const f32 side : {-1.0f, 1.0f}) {
        const auto pave = [&](f32 halfWidth, f32 south, f32 north) {
            const f32 wall = side * (halfWidth + kUnderWalls);
            const auto [left, right] = std::minmax({side * kRoad, wall});
            set.ground(Flagstones, {left, 0, south}, {right, 0, north});
            const auto [outerLeft, outerRight] = std::minmax({wall, wall + side * kMargin});
            set.outskirts(Flagstones, {outerLeft, 0, south}, {outerRight, 0, north});
        };
        pave(kStreetHalfWidth, kGate - kMargin, kSquareStart);
        pave(kSquareHalfWidth, kSquareStart, kSquareNorth + kUnderWalls);
    }
    set.ground(Cobbles, {-kRoad, 0, kGate - kMargin}, {kRoad, 0, kSquareNorth + kUnderWalls});
    set.outskirts(Flagstones, {-kSquareHalfWidth - kMargin, 0, kSquareNorth + kUnderWalls},
                  {kSquareHalfWidth + kMargin, 0, kSquareNorth + kMargin});
}

void addFurniture(StageSet& set) {
    // The back lot's side of the street has no post near its door, out of the way of one who walks down to it.
    for (const cVec& at :
         {cVec{3.2f, 0, -15}, {3.2f, 0, -8.5f}, {3.2f, 0, -1}, {-3.2f, 0, 6.5f}, {8, 0, 24}, {-8, 0, 24}}) {
        addLampPost(set, at);
    }
    // The first stall stands off the back lot's door, to the south, so that the door stands clear.
    addStall(set, {kFirstStall, kHalfPi}, {1.1f, 0.4f, 0.35f});
    addStall(set, {{3.5f, 0, -6}, -kHalfPi}, {0.45f, 0.75f, 1.1f});
    addStall(set, {{-3.5f, 0, 1}, kHalfPi}, {0.6f, 1, 0.55f});
    addCrate(set, {{4.3f, 0, -10}, 0.2f});
    addCrate(set, {{4.3f, 0.9f, -10}, -0.3f}, 0.6f);
    addCrate(set, {{9.9f, 0, 10}, 0.4f}, 1.1f);
    for (const cVec& at : {cVec{4.4f, 0, -11.1f}, {-4.4f, 0, -15.6f}, {4.4f, 0, 4}, {-10.2f, 0, 9}}) {
        addBarrel(set, at);
    }
    addFountain(set, street::kFountain);
    addFirePit(set, street::kFirePit, 2.6f);
    addShrine(set, {street::kShrinePlace});
    addTree(set, {-8.5f, 0, 19}, 5.5f);
    addTree(set, {8.5f, 0, 20}, 5);
}

}  // namespace

Blob streetEffects() {
    return writeAreaEffects({{{.number = 0}, fireAt(street::kFirePit + V0101 * 0.15f, 1.6f)},
                             {{.number = 1}, shrineGlowAt(street::kShrinePlace + V0101 * kShrineLightHeight)},
                             {{.number = 2}, sprayAt(street::kFountain + V0101 * 2.7f)}});
}

// On the wall's face over each, between the lantern and the windows above.
DoorBoards streetDoorBoards(u8 firstPicture) {
    return doorBoards({{{{-kStreetHalfWidth, 0, kStreetToBackLot.z}, kHalfPi}, "THE BACK LOT"},
                       {{{kStreetHalfWidth, 0, kStreetToBuilding.z}, -kHalfPi}, "THE BUILDING"},
                       {{{kStreetToCasino.x, 0, kSquareNorth}, kPi}, "THE CASINO"},
                       // The gate house's front, over its lintel, at the street's south end.
                       {{{0, 0, kGate + 3}, 0}, "THE YARD"}},
                      firstPicture, 3.4f);
}

const StageSet& streetSet() {
    static const StageSet set = [] {
        StageSet built(kEvening);
        addGround(built);
        addHouses(built);
        addFurniture(built);
        return built;
    }();
    return set;
}

}  // namespace disc
