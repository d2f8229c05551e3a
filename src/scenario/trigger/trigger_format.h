// The trigger chunks of a room package ("SCA", "MEH", "SCI", "SCL"): a header, then the records.
#pragma once

#include <array>
#include <bit>

#include "base/bit_set.h"
#include "object/math/area.h"
#include "scenario/prompt/action_types.h"
#include "scenario/trigger/trigger_types.h"

struct TriggerChunkHeader {
    static constexpr u16 kVersion = 0x100;

    u32 magic = 0;
    u16 version = kVersion;
    u16 count = 0;
    std::array<u32, 2> unused{};
};
static_assert(sizeof(TriggerChunkHeader) == 16);

// The 64 bytes at the end of a record are one of the following, by the trigger's kind.
using TriggerData = std::array<u8, 64>;

struct JumpTriggerData {
    u16 unused0 = 0;
    u8 doorKind = 0;
    std::array<u8, 26> unused1{};
    u8 jumpIndex = 0;
    u8 locked = 0;  // 1: it never jumps
    std::array<u8, 33> unused2{};
};

struct FlagTriggerData {
    enum class Scope : u8 { Room, None, Progress };

    Scope scope = Scope::Room;
    u8 set = 0;  // 1 sets, anything else clears
    u16 number = 0;
    std::array<u8, 60> unused{};
};

struct MessageTriggerData {
    static constexpr u16 kRoomMessages = 0x1000;

    u16 unused0 = 0;
    u16 message = 0;  // below kRoomMessages: one of the room's own
    u32 unused1 = 0;
    u16 camera = 0;  // n names camera "A<n - 1>"; 0: none
    std::array<u8, 54> unused2{};
};

struct DrawMaskTriggerData {
    BitSet<256> hiddenGroups;
    u8 value = 0;
    std::array<u8, 31> unused{};
};

struct BlockTriggerData {
    std::array<u8, 32> block{};
    u8 enterValue = 0;
    u8 leaveValue = 0;
    std::array<u8, 30> unused{};
};

// Jump points, targets and spots.
struct TargetTriggerData {
    f32 x = 0, y = 0, z = 0;
    std::array<u8, 52> unused{};
};

// Angles are stored in steps of 2 degrees.
constexpr f32 TriggerAngle(s8 steps) {
    return base::radians(steps * 2.0f);
}

struct TriggerRecord {
    static constexpr u16 kNoNumber = 0xffff;

    u32 unused0 = 0;
    cArea area;
    Flags<TriggerState> state = TriggerState::Enabled | TriggerState::Initialised;
    eSceAt_id kind = eSceAt_id::Nothing;
    u16 number = kNoNumber;
    Flags<eAreaHitType> hitType;
    u8 priority = 8;
    eActType actType = eActType::Open;
    Flags<eAreaTrgType> trgType;
    std::array<u32, 2> unused1{};
    s8 taskSlot = 0;  // -1: any
    s8 yaw = 0;
    s8 facingRange = 0;  // to either side
    s8 extraYaw = 0;
    u32 unused2 = 0;
    s16 partIndex = 0;  // of the attached object; negative: the object itself
    Flags<eAreaTrgType> savedTrgType;
    u8 unused3 = 0;
    Flags<TriggerHit> hit;
    eActType actType2 = eActType::None;
    std::array<u8, 7> unused4{};
    TriggerData data{};

    template <typename Data>
    Data dataAs() const {
        return std::bit_cast<Data>(data);
    }

    template <typename Data>
    void setData(const Data& value) {
        data = std::bit_cast<TriggerData>(value);
    }
};
static_assert(sizeof(TriggerRecord) == 156 && offsetof(TriggerRecord, state) == 52);
static_assert(offsetof(TriggerRecord, taskSlot) == 68 && offsetof(TriggerRecord, data) == 92);
static_assert(offsetof(JumpTriggerData, jumpIndex) == 121 - 92);
