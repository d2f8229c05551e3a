// `cOm53`: the lift that brings reinforcements. The room module queues enemy set numbers and then asks for a number
// of them; the lift sinks to the floor below, brings the enemies in on its platform, opens its cage of four hinged
// doors (parts 1 to 4), waits at the bottom, rises back and closes the doors behind it.
#pragma once

#include <array>

#include "roomobj/scenery/gimmick.h"

namespace OmId {
inline constexpr eObjId EnemyLift = 0x353;
}  // namespace OmId

class cOm53 : public cOmBase {
public:
    enum class Mode : u8 { Work, Remove };
    enum class WorkAction : u8 { Wait, Ride };
    enum class RideStep : u8 { Start, Sink, Deliver, Bottom, Rise };
    enum class DoorPhase : u8 { Closed, Opening, Open, Closing };

    static constexpr u8 kEmptySlot = 255;
    static constexpr u32 kSlots = 16;
    static constexpr u32 kDefaultRiseWait = 450;  // updates
    static constexpr f32 kSinkStep = 0.5f;        // per update
    static constexpr f32 kRiseStep = 0.1f;
    static constexpr f32 kFloorSearch = 50;
    static constexpr f32 kAboveFloor = 2.0f;
    static constexpr f32 kDoorOpenAngle = 2.96706f;  // 170 degrees
    static constexpr f32 kDoorOpenTurn = kPi / 18;   // per frame
    static constexpr f32 kDoorCloseTurn = kPi / 36;
    static constexpr s16 kDoorOpenWait = 60;  // updates
    static constexpr f32 kArrivalGuard = 30;  // frames of invulnerability
    static constexpr s16 kArrivalSe = 51;     // room sound

    cOm53();

    bool Initialize() override;
    void move() override;

    // 1 when the set number found an empty slot, 0 when all sixteen are taken.
    int setGetOnEm(unsigned int setNo);
    // 0 when nothing is queued or nobody is asked for; else the request grows and the answer is 1.
    int setGetOffEm(unsigned int count);
    void setRiseWaitTime(unsigned int updates);
    // 0 finds the floor under the lift on the next ride.
    void setDownPos(float height);

    // The enemies created; nothing without a queue or a request.
    u32 deliver();

    std::array<u8, kSlots> liftQueue{};
    u8 liftQueueIn = 0;
    u8 liftQueueOut = 0;
    u8 liftQueueCount = 0;
    u8 liftDoorPhase = 0;
    u8 liftHurry = 0;
    u8 liftRequest = 0;
    s16 liftWait = 0;
    s16 liftDoorWait = 0;
    f32 liftFloorY = 0;
    f32 liftDownY = 0;
    f32 liftTopY = 0;
    u32 liftRiseWait = kDefaultRiseWait;

private:
    void modeWork();
    void modeRemove() { dieCommon(); }
    void ride();
    void moveDoors();
    void setDoors(f32 angle);

    static constexpr GimmickHandler<cOm53> kModes[] = {&cOm53::modeWork, &cOm53::modeRemove};
};
