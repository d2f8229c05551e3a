// The buildings and furniture of the sample rooms. Each makes one piece of a set, which stands at `place` and faces its
// heading.
#pragma once

#include "disc/formats/image.h"
#include "disc/formats/model_writer.h"
#include "disc/sample/rooms/stage_set.h"
#include "object/math/area.h"

namespace disc {

// `place` is the middle of its front.
struct House {
    f32 width = 8;
    int storeys = 2;
    Finish walls = Material::Plaster;
    f32 litShare = 0;      // of its windows
    f32 door = -1;         // from its left edge to the middle of its door; below 0 the door takes a bay of its own
    bool boarded = false;  // its door leads nowhere, and is boarded up; one that does has a lantern over it
};
void addHouse(StageSet& set, const Stance& place, const House& house);
// Houses side by side from `from` to `to`, their fronts on that line, facing `heading`, their doors boarded up: the
// town behind a room's walls, which closes what a camera sees past a wall's end or over a wall that gives way to it.
void addRowOfHouses(StageSet& set, const cVec& from, const cVec& to, f32 heading);
// Rows of houses along the four sides of the rectangle from `low` to `high`, all facing in.
void addTownAround(StageSet& set, const cVec& low, const cVec& high);

// Beyond the walls of a room indoors, from `low` to `high` and `height` high, for a camera that is behind the hero and
// outside them: the floor and ceiling go on to walls farther out, evenly lit, so that past a wall that the camera looks
// through it sees the rest of the house, never the empty screen. Without `southSide` they are left out past the wall
// at low z, where a screen's camera looks out of the room at nothing.
void addIndoorSurroundings(StageSet& set, const cVec& low, const cVec& high, f32 height, const Finish& walls,
                           const Finish& floor, bool southSide = true);

// Up to 30 long. `place` is the middle of its face.
void addYardWall(StageSet& set, const Stance& place, f32 length);
// A tower with a door, 6 wide, that stands in the line of a wall.
void addGateHouse(StageSet& set, const Stance& place);
// A door drawn on a wall, 1.6 wide and 2.4 high; `place` is the foot of the wall's face under its middle, facing out.
// It hangs far enough before the wall that the coarse depth buffer does not show the wall through it in stripes; a
// room that is seen across farther than the usual rooms gives it more room. `tint` dyes its planks.
constexpr f32 kUsualDoorOffWall = 0.15f;
void addDoor(StageSet& set, const Stance& place, f32 offWall = kUsualDoorOffWall, const cVec& tint = V1111);
// A lit lantern over a door that leads somewhere, as over the street's; `door` as for `addDoor`. It gives way to the
// camera with the wall within `wallHalfLength` to either side of the door.
void addLanternOver(StageSet& set, const Stance& door, f32 wallHalfLength = 1);

// They rise away from `place`, which is the middle of the lowest edge.
void addSteps(StageSet& set, const Stance& place, f32 width, int count, f32 rise);
void addPillar(StageSet& set, const cVec& at, f32 height);

void addTree(StageSet& set, const cVec& at, f32 height);
void addCrate(StageSet& set, const Stance& place, f32 size = 0.9f);
void addBarrel(StageSet& set, const cVec& at);
void addSignBoard(StageSet& set, const Stance& place);
// Where a sign board is read: from a body's length and more before its face to a little behind it, and up to `beside`
// out from its middle either way, so that one whose run slides him along its face and past a corner keeps the prompt.
inline constexpr f32 kSignBoardBeside = 2.2f;
cArea signBoardArea(const Stance& place, f32 beside = kSignBoardBeside);
void addLampPost(StageSet& set, const cVec& at);
// A word lettered gold on a red field, for `letteredBoard`, with heavy strokes on a picture of about as many texels as
// a board across a room covers pixels, so that its letters keep their shapes as the view moves. Lines are parted by
// '\n'; a board with more of them is to be as much wider.
Image boldLetteringPicture(std::string_view words);
// A flat board that shows picture `texture` (one of those that follow the set's own), `halfWidth` either side of
// `centre` and a quarter of that high, facing `heading`. It is a mesh of its own, beside the set's.
Mesh letteredBoard(std::string name, u8 texture, const Stance& centre, f32 halfWidth);
// A door and the name of where it leads, lettered on a board over it, to be read from across the room or the street.
struct DoorBoard {
    Stance door;  // the foot of the wall's face under the door's middle, facing out
    std::string_view name;
};
// The boards' meshes, to add beside the set's, and their pictures, which follow the set's from `firstPicture` on. Each
// is 2.2 wide, its middle `height` up the wall: over a door that addDoor draws, at first.
struct DoorBoards {
    std::vector<Mesh> meshes;
    std::vector<Texture> pictures;
};
DoorBoards doorBoards(std::initializer_list<DoorBoard> boards, u8 firstPicture, f32 height = 2.95f);
// The same names on plaques across the doors' tops, which show over the head of a hero who stands at one with the
// camera behind him, where the boards over them are above the picture. `doorOffWall` is the doors' own, as given to
// addDoor: a plaque hangs as far again before its door as the door before the wall, or the door shows through it.
DoorBoards doorPlaques(std::initializer_list<DoorBoard> boards, u8 firstPicture, f32 doorOffWall = kUsualDoorOffWall);
void addStall(StageSet& set, const Stance& place, const cVec& awningTint);
void addFountain(StageSet& set, const cVec& at);
// Its light burns at this height.
inline constexpr f32 kShrineLightHeight = 1.35f;
void addShrine(StageSet& set, const Stance& place);
// A bed of coals, `size` across, that can be walked into.
void addFirePit(StageSet& set, const cVec& at, f32 size);

}  // namespace disc
