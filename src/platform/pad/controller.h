// The controller library. Port 0 holds an analog controller, which the host works from the keyboard, game controllers
// or an input file; port 1 is empty.
#pragma once

#include <array>

#include "base/flags.h"

namespace platform {

enum class Button : u16 {
    L2 = 0x0001,
    R2 = 0x0002,
    L1 = 0x0004,
    R1 = 0x0008,
    Triangle = 0x0010,
    Circle = 0x0020,
    Cross = 0x0040,
    Square = 0x0080,
    Select = 0x0100,
    L3 = 0x0200,
    R3 = 0x0400,
    Start = 0x0800,
    Up = 0x1000,
    Right = 0x2000,
    Down = 0x4000,
    Left = 0x8000,
};

inline constexpr s8 kFullTilt = 127;

// What the player's hands do. Sticks run from -kFullTilt to kFullTilt, up and right positive.
struct ControllerInput {
    Flags<Button> buttons;
    s8 leftX = 0;
    s8 leftY = 0;
    s8 rightX = 0;
    s8 rightY = 0;

    bool operator==(const ControllerInput&) const = default;
};

struct ControllerMotors {
    u8 small = 0;  // off or on
    u8 large = 0;  // a level

    bool operator==(const ControllerMotors&) const = default;
};

// The host's side.
void setControllerInput(const ControllerInput& input);
void setControllerConnected(bool connected);
ControllerMotors controllerMotors();

// The game's side.
inline constexpr u32 kControllerPorts = 2;
inline constexpr u8 kStickRest = 128;

enum class PortState { Disconnected = 0, FoundBasic = 2, Busy = 5, Stable = 6 };
enum class RequestState { Complete, Failed, Busy };
enum class ControllerId : u16 { None = 0, Digital = 4, Analog = 7 };

struct ControllerReport {
    u8 status = 0;
    u8 id = 0;
    u8 buttonsHigh = 0xff;  // a pressed button reads as 0
    u8 buttonsLow = 0xff;
    u8 rightX = kStickRest;
    u8 rightY = kStickRest;  // grows downwards
    u8 leftX = kStickRest;
    u8 leftY = kStickRest;
    std::array<u8, 12> pressures{};  // right, left, up, down, triangle, circle, cross, square, L1, R1, L2, R2
    std::array<u8, 12> unused{};
};
static_assert(sizeof(ControllerReport) == 32);

bool initControllers();
bool openPort(u32 port);
PortState portState(u32 port);
ControllerId controllerId(u32 port);
u32 controllerExtendedId(u32 port);
bool hasPressureMode(u32 port);

// Each request answers whether it was accepted; `requestState` then tells how it went.
bool requestAnalogLock(u32 port);
bool requestMotorAlignment(u32 port, const std::array<u8, 6>& alignment);
bool requestPressureMode(u32 port);
RequestState requestState(u32 port);

ControllerReport readController(u32 port);
void setMotors(u32 port, ControllerMotors motors);

}  // namespace platform
