// The numbered scenery of the building (0x105) and its back room (0x101): things to lift and throw, an explosive
// barrel, panes of three sizes, doors that break and one that does not, crates, a scaffold and a harmless shelf.
#include "disc/sample/room_objects/room_object_looks.h"
#include "disc/sample/sample_disc.h"

namespace disc {

namespace {

constexpr RoomId kHall = 0x105;
constexpr RoomId kBackRoom = 0x101;

RoomObject piece(eObjId id, const cVec& at, const char* key, f32 yaw = 0, u8 variant = 0) {
    return {.objId = id, .position = at, .rotation = {0, yaw, 0}, .variant = variant, .breakKey = key};
}

}  // namespace

void addBuildingScenery(SampleDisc& disc) {
    std::vector<RoomObject>& hall = disc.room(kHall).objects;
    // The jars stand off the way up to the back room's door, so that one who runs up to the door is not offered a
    // jar the moment before the door: a press on the way would take the door with "Lift" still showing.
    hall.push_back(piece(0x301, {-1.5f, 0, 5.5f}, "JAR1"));
    hall.push_back(piece(0x301, {-3.2f, 0, 4.4f}, "JAR2"));
    hall.push_back(piece(0x309, {-3, 0, 7}, "BARREL"));
    hall.push_back(piece(0x30a, {-2.8f, 0, 1}, "LIFTBOX"));
    hall.push_back(piece(0x310, {5.5f, 0, -7.5f}, "POWDER"));
    hall.push_back(piece(0x349, {-5.8f, 0, -7.5f}, "URN"));

    std::vector<RoomObject>& back = disc.room(kBackRoom).objects;
    back.push_back(piece(0x324, {-4, 2.2f, 16.88f}, "PANE0", 0, 0));
    back.push_back(piece(0x324, {-1.8f, 2.2f, 16.88f}, "PANE1", 0, 1));
    back.push_back(piece(0x324, {-0.2f, 2.2f, 16.88f}, "PANE2", 0, 2));
    // A wooden door and an iron one stand across the room before the chests; each leaf reaches west from its hinge.
    back.push_back(piece(0x300, {-1, 0, 14.4f}, "BDOOR"));
    back.push_back(piece(0x314, {1, 0, 14.4f}, "IRONDOOR"));
    // The big crate keeps the hero out with a box of the level in its own group, which goes when it breaks.
    RoomObject crate = piece(0x302, kBackRoomCratePlace, "CRATE2");
    crate.collName = crate.breakKey;
    back.push_back(std::move(crate));
    back.push_back(piece(0x32d, {2.2f, 0, 15.8f}, "CRATE2D"));
    back.push_back(piece(0x347, {1.5f, 0, 13.2f}, "SHELF"));
}

}  // namespace disc
