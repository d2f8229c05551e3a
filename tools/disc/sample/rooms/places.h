// What the sample rooms know of each other, and have in common.
#pragma once

#include "disc/sample/rooms/props.h"
#include "disc/sample/rooms/stage_set.h"
#include "render/camera/area_cam_format.h"

namespace disc {

// The two sides of the gate between the yard and the street, as one comes through it.
inline constexpr Stance kYardFromStreet{{0, 0, 7}, kPi};
inline constexpr Stance kStreetFromYard{{0, 0, -19}, 0};
// The door to the sand pit in the yard's east wall, between the house and the colonnade, as one faces it.
inline constexpr Stance kYardToSandPit{{10.4f, 0, -8.5f}, kHalfPi};
// The street's doors, on the floor before them: the back lot's in the west row, the building's in the east row and the
// casino's in the north side of the square.
inline constexpr cVec kStreetToBackLot{-4.5f, 0, -10};
inline constexpr cVec kStreetToBuilding{4.1f, 0, -13};
inline constexpr cVec kStreetToCasino{-7.5f, 0, 27.1f};
// The middle of the first stall in the west row, south of the back lot's door: its keeper stands behind it.
inline constexpr cVec kFirstStall{-3.5f, 0, -13.6f};
// The side gate in the square's east wall, back to the yard.
inline constexpr cVec kStreetSideGate{10.1f, 0, 15};

// The doors to the sparring hall and to the works in the back lot's north wall, as one faces them.
inline constexpr Stance kBackLotToHall{{-7, 0, 11}, 0};
inline constexpr Stance kBackLotToWorks{{0, 0, 11}, 0};

// The works yard's door in its east wall to the owners' room, the last of the story's rooms, on the floor before it as
// one faces it; and where one arrives in the yard through it.
inline constexpr Stance kWorksYardToOwners{{11, 0, -4}, kHalfPi};
inline constexpr Stance kWorksYardFromOwners{{9.8f, 0, -4}, -kHalfPi};

// The casino hall's doors to the card room and the slot room, in its east wall, on the floor before them as one faces
// them.
inline constexpr Stance kHallToCardRoom{{11.1f, 0, -4}, kHalfPi};
inline constexpr Stance kHallToSlotRoom{{11.1f, 0, 4}, kHalfPi};

// The door of the casino hall's lobby around casino point 0 or 1, on the floor before it, as one faces it.
Stance casinoLobbyDoor(std::size_t lobby);

// The hero camera outside every camera area.
inline constexpr ACD_HEADER kUsualFraming{.distance = 5.6f, .pitch = 0.13f, .easeRate = 0.06f, .lookHeight = 1.35f};

// The title shows it too.
const StageSet& streetSet();
// Over each of its doors that leads somewhere, the name of where it leads, to be read from across the street or the
// square.
DoorBoards streetDoorBoards(u8 firstPicture);
// Its "SSD" chunk: the bonfire, the shrine and the fountain.
Blob streetEffects();

// The scene in which the hero is welcomed to the square.
Blob welcomeScene();
inline constexpr Stance kHostess{{0.6f, 0, 11}, kPi};
inline constexpr u16 kHostessId = 0x2a3;

}  // namespace disc
