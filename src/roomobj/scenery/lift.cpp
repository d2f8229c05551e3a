/*
 * Works a lift that brings enemies down from a queue of set numbers. Callers queue numbers with
 * setGetOnEm() and ask for a delivery with setGetOffEm(), which starts a ride: sink, create the
 * enemies at the bottom, wait, and rise to the starting height. The enemies do not exist during
 * the descent; deliver() creates them when the lift has arrived. While a ride lasts, ride() and
 * then moveDoors() run on each update, and the doors have a phase of their own that deliveries
 * start.
 */
#include "roomobj/scenery/lift.h"

#include "collision/level/level_query.h"
#include "enemy/em_base.h"
#include "enemy/em_wrap.h"
#include "enemy/placement.h"
#include "sound/snd.h"

namespace {

// Parts 1 and 3 turn about x, 2 and 4 about z; 1 and 2 one way, 3 and 4 the other.
struct CageDoor {
    s32 part;
    bool aboutX;
    f32 sign;
};
// The order matters to moveDoors(): the first row must be a door about x with a positive sign, as
// its angle stands for all four, and the last must have the highest part number, as the parts
// check uses it.
constexpr CageDoor kCageDoors[] = {{1, true, 1}, {2, false, 1}, {3, true, -1}, {4, false, -1}};

f32& doorAngle(cParts& part, const CageDoor& door) {
    return door.aboutX ? part.rot.x : part.rot.z;
}

}  // namespace

cOm53::cOm53() {
    className = "cOm53";
    liftQueue.fill(kEmptySlot);
}

bool cOm53::Initialize() {
    if (!cOmBase::Initialize()) {
        return false;
    }
    emFlag.set(EmFlag::Clipped);
    liftRiseWait = kDefaultRiseWait;
    // 0 means that no height is set and makes the first ride look for the floor, so 0 cannot serve
    // as a real bottom height.
    liftDownY = 0;
    liftDoorPhase = base::toNumber(DoorPhase::Closed);
    omAttr.set(OmAttr::OM_AT_ALWAYS_CALC);
    return true;
}

// Takes the first empty slot, so slots emptied by deliver() are used again. The number is kept in
// 8 bits and must differ from kEmptySlot. Returns 0 when no slot is free.
int cOm53::setGetOnEm(unsigned int setNo) {
    for (u32 slot = liftQueueIn; slot < kSlots; ++slot) {
        if (liftQueue[slot] == kEmptySlot) {
            liftQueue[slot] = static_cast<u8>(setNo);
            ++liftQueueCount;
            return 1;
        }
    }
    return 0;
}

int cOm53::setGetOffEm(unsigned int count) {
    if (liftQueueCount == 0 || count == 0) {
        return 0;
    }
    // Requests add up: asking for 1 and then 2 before a delivery asks for 3.
    liftRequest = static_cast<u8>(liftRequest + count);
    return 1;
}

void cOm53::setRiseWaitTime(unsigned int updates) {
    // Copied into the running wait when the lift arrives, so a call made while it stands at the
    // bottom takes effect on the next ride.
    liftRiseWait = updates;
}

void cOm53::setDownPos(float height) {
    liftDownY = height;
}

void cOm53::move() {
    if (!moveCheck()) {
        return;
    }
    runGimmickHandler<cOm53>(*this, mode, kModes);
    moveCommon();
}

void cOm53::modeWork() {
    switch (action.as<WorkAction>()) {
        case WorkAction::Wait:
            if (liftRequest != 0) {
                action = WorkAction::Ride;
                step = RideStep::Start;
            }
            break;
        case WorkAction::Ride:
            // The ride goes first, so doors set to open by an arrival begin to turn in the same
            // update.
            ride();
            moveDoors();
            break;
    }
}

void cOm53::ride() {
    switch (step.as<RideStep>()) {
        case RideStep::Start: {
            // Kept so that the rise ends exactly where the ride began.
            liftTopY = pos->y;
            emFlag.clear(EmFlag::Clipped);
            if (liftDownY == 0) {
                cVec floor;
                const cVec below = *pos - cVec{0, kFloorSearch, 0};
                liftFloorY = ChkLine(*pos, below, {.hitPos = &floor}) ? floor.y : pos->y - kFloorSearch;
                // Once found, the height is no longer 0, so later rides use it without another
                // search.
                liftDownY = liftFloorY + kAboveFloor;
            }
            step = RideStep::Sink;
            [[fallthrough]];
        }
        case RideStep::Sink:
            pos->y -= kSinkStep;
            omAttr.set(OmAttr::OM_AT_RECALC);
            if (pos->y <= liftDownY) {
                step = RideStep::Deliver;
            }
            break;
        case RideStep::Deliver:
            deliver();
            // Every delivery starts the doors afresh: counting phases on would skip past the last one after a short
            // wait at the bottom and leave the doors stuck.
            liftDoorPhase = base::toNumber(DoorPhase::Opening);
            liftWait = static_cast<s16>(liftRiseWait & 0xffff);
            step = RideStep::Bottom;
            break;
        case RideStep::Bottom:
            // Tested before the count is lowered: a wait of 2 leaves on the third update. The
            // hurry flag cuts the wait short and is used up by doing so.
            if (liftWait <= 0 || liftHurry == 1) {
                liftHurry = 0;
                step = RideStep::Rise;
            }
            --liftWait;
            break;
        case RideStep::Rise:
            pos->y += kRiseStep;
            omAttr.set(OmAttr::OM_AT_RECALC);
            if (pos->y >= liftTopY) {
                // The last step can overshoot, so the height is set exactly; otherwise each ride
                // would start a little higher than the one before.
                pos->y = liftTopY;
                emFlag.set(EmFlag::Clipped);
                setAction(Mode::Work, WorkAction::Wait);
            }
            break;
    }
}

// Goes once round the slots from where the last delivery stopped, skipping empty ones, until the
// requests or the queue run out. Returns how many enemies were really created, which can be fewer
// than the slots it emptied.
u32 cOm53::deliver() {
    if (liftQueueCount == 0 || liftRequest == 0) {
        return 0;
    }
    Snd.SeCall(eSeBlk::Room, kArrivalSe, nullptr);
    const cVec keep{pos->x, liftFloorY, pos->z};
    u32 created = 0;
    u32 slot = liftQueueOut;
    for (u32 searched = 0; searched < kSlots && liftRequest != 0; ++searched, slot = (slot + 1) % kSlots) {
        const u8 setNo = liftQueue[slot];
        if (setNo == kEmptySlot) {
            continue;
        }
        // A creation that fails still empties its slot.
        if (g_EmSet.setEm(setNo)) {
            const cEmWrap enemy(setNo);
            enemy.setPos(*pos);
            enemy.StartAction();
            enemy.SetKeepPos(keep);
            enemy.setMutekiTimer(kArrivalGuard);
            ++created;
        }
        // Done whether or not the creation worked, so the set data points to the bottom of the
        // lift in both cases.
        g_EmSet.updateSetDataPos(setNo, keep);
        g_EmSet.updateSetDataAppPattern(setNo, 0);
        liftQueue[slot] = kEmptySlot;
        liftQueueOut = static_cast<u8>(slot);
        --liftRequest;
        if (--liftQueueCount == 0) {
            break;
        }
    }
    return created;
}

// Needs parts 1 to 4 to exist; moveDoors() checks that before it calls here. An angle of 1 puts
// parts 1 and 2 at 1 and parts 3 and 4 at -1.
void cOm53::setDoors(f32 angle) {
    for (const CageDoor& door : kCageDoors) {
        doorAngle(*getPart(door.part), door) = angle * door.sign;
    }
}

void cOm53::moveDoors() {
    // A model without all four doors is left alone; getPart() is dereferenced unchecked below.
    if (partsCount <= kCageDoors[3].part) {
        return;
    }
    const f32 rate = GimmickRate();
    cParts& first = *getPart(kCageDoors[0].part);
    switch (static_cast<DoorPhase>(liftDoorPhase)) {
        case DoorPhase::Closed: break;
        case DoorPhase::Opening:
            for (const CageDoor& door : kCageDoors) {
                doorAngle(*getPart(door.part), door) += kDoorOpenTurn * rate * door.sign;
            }
            // All doors turn by the same amount, so the first one answers for the rest. Setting
            // them all to the limit removes the overshoot of the last step.
            if (first.rot.x >= kDoorOpenAngle) {
                setDoors(kDoorOpenAngle);
                liftDoorWait = kDoorOpenWait;
                liftDoorPhase = base::toNumber(DoorPhase::Open);
            }
            break;
        case DoorPhase::Open:
            if (--liftDoorWait <= 0) {
                liftDoorPhase = base::toNumber(DoorPhase::Closing);
            }
            break;
        case DoorPhase::Closing:
            for (const CageDoor& door : kCageDoors) {
                doorAngle(*getPart(door.part), door) -= kDoorCloseTurn * rate * door.sign;
            }
            // Closing lowers the same angle, so crossing 0 means shut, and the doors are set to
            // exactly 0.
            if (first.rot.x <= 0) {
                setDoors(0);
                liftDoorPhase = base::toNumber(DoorPhase::Closed);
            }
            break;
    }
    omAttr.set(OmAttr::OM_AT_RECALC);
}
