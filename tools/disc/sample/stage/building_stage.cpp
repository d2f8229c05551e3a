// The stage objects that stand in the building (room 0x105) and its back room (0x101): hangings on the walls, a
// window pane, breakable props, liftable pots, the falling post, the fire mechanism and a charge, set where the rooms
// leave space. The rooms' modules drive the post, the mechanism and the charge (modules/rooms/*_stage_cues.cpp).
#include "disc/sample/sample_disc.h"
#include "disc/sample/stage/stage_packs.h"
#include "rooms/building_stage_cues.h"

namespace disc {

namespace {

constexpr RoomId kHall = 0x105;
constexpr RoomId kBackRoom = 0x101;

RoomObject stageObject(eObjId id, const cVec& at, const char* key, f32 yaw = 0) {
    return {.objId = id, .position = at, .rotation = {0, yaw, 0}, .breakKey = key};
}

}  // namespace

void addBuildingStageObjects(SampleDisc& disc) {
    std::vector<RoomObject>& hall = disc.room(kHall).objects;
    hall.push_back(stageObject(0x40c, {-4, 0, 8.7f}, "SHANG1", kPi));
    hall.push_back(stageObject(0x430, {4, 1.2f, 8.8f}, "SHANG2", kPi));
    hall.push_back(stageObject(0x41c, {-6.8f, 0, -2}, "SHANG3", kPi / 2));
    hall.push_back(stageObject(0x431, {-6.9f, 1.9f, -6.5f}, "SWINDOW", kPi / 2));
    hall.push_back(stageObject(0x425, {6.2f, 0, -8.2f}, ""));
    hall.push_back(stageObject(0x400, {2.6f, 0, -8.2f}, "SCRATE"));
    hall.push_back(stageObject(0x414, {6.3f, 0, -0.5f}, "SKEG"));
    hall.push_back(stageObject(0x410, {6.2f, 0, -3.5f}, "SPOT"));
    hall.push_back(stageObject(0x416, {-6.4f, 0, 8.4f}, building_stage::kPostKey, kPi));

    for (const RoomId room : {kHall, kBackRoom}) {
        disc.room(room).package.add("EFF", stageRoomEffects());
    }

    std::vector<RoomObject>& back = disc.room(kBackRoom).objects;
    back.push_back(stageObject(0x419, {-4.2f, 0, 13.5f}, "SJAR"));
    back.push_back(stageObject(0x42f, {4.4f, 0, 14.2f}, "SBENCH", kPi / 2));
    back.push_back(stageObject(0x408, {-5.2f, 1.6f, 10.8f}, "SWINDOW2", kPi / 2));
    back.push_back(stageObject(0x42b, {4.2f, 0, 16.2f}, building_stage::kMechanismKey, kPi));
    back.push_back(stageObject(0x432, {-4.3f, 0, 9.8f}, building_stage::kChargeKey));
}

}  // namespace disc
