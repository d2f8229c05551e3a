/*
 * Answers the game's controller calls from one shared Controller, which the host fills with input
 * and from which it reads the motor levels back. Requests finish at once, so their answers depend
 * only on whether the port is plugged, and readController converts the latest input afresh at each
 * call.
 */
#include "platform/pad/controller.h"

namespace platform {

namespace {

constexpr u32 kExtendedId = 2;
// The order of the report's pressures, which differs from the order of the button bits.
constexpr std::array kPressureOrder{Button::Right,    Button::Left,   Button::Up,    Button::Down,
                                    Button::Triangle, Button::Circle, Button::Cross, Button::Square,
                                    Button::L1,       Button::R1,     Button::L2,    Button::R2};

struct Controller {
    bool connected = true;
    ControllerInput input;
    ControllerMotors motors;
};

Controller controller;

bool isPlugged(u32 port) {
    return port == 0 && controller.connected;
}

u8 horizontalByte(s8 tilt) {
    // Tilts of -127, 0 and 127 give 1, 128 and 255.
    return static_cast<u8>(kStickRest + tilt);
}

u8 verticalByte(s8 tilt) {
    // Up is positive in the input but low in the report. The extra 1 lets a full tilt up reach 0,
    // and full down gives 254. Rest is handled apart, as it would otherwise read 127.
    return tilt == 0 ? kStickRest : static_cast<u8>(kStickRest - 1 - tilt);
}

}  // namespace

void setControllerInput(const ControllerInput& input) {
    controller.input = input;
}

void setControllerConnected(bool connected) {
    controller.connected = connected;
}

ControllerMotors controllerMotors() {
    return controller.motors;
}

bool initControllers() {
    // Only the motors are reset; the input and the connection belong to the host.
    controller.motors = {};
    return true;
}

bool openPort(u32 port) {
    return port < kControllerPorts;
}

PortState portState(u32 port) {
    return isPlugged(port) ? PortState::Stable : PortState::Disconnected;
}

ControllerId controllerId(u32 port) {
    return isPlugged(port) ? ControllerId::Analog : ControllerId::None;
}

u32 controllerExtendedId(u32 port) {
    return isPlugged(port) ? kExtendedId : 0;
}

bool hasPressureMode(u32 port) {
    return isPlugged(port);
}

bool requestAnalogLock(u32 port) {
    return isPlugged(port);
}

bool requestMotorAlignment(u32 port, const std::array<u8, 6>&) {
    return isPlugged(port);
}

bool requestPressureMode(u32 port) {
    return isPlugged(port);
}

RequestState requestState(u32 port) {
    return isPlugged(port) ? RequestState::Complete : RequestState::Failed;
}

ControllerReport readController(u32 port) {
    if (!isPlugged(port)) {
        // The default report has id 0, no button pressed and both sticks at rest.
        return {};
    }
    const ControllerInput& input = controller.input;
    // Pressed buttons read as 0, so Cross alone (0x0040) gives 0xffbf: high byte 0xff, low byte
    // 0xbf.
    const u16 released = static_cast<u16>(~input.buttons.word());
    ControllerReport report{.id = static_cast<u8>(ControllerId::Analog),
                            .buttonsHigh = static_cast<u8>(released >> 8),
                            .buttonsLow = static_cast<u8>(released),
                            .rightX = horizontalByte(input.rightX),
                            .rightY = verticalByte(input.rightY),
                            .leftX = horizontalByte(input.leftX),
                            .leftY = verticalByte(input.leftY)};
    for (std::size_t index = 0; index < kPressureOrder.size(); ++index) {
        report.pressures[index] = input.buttons.has(kPressureOrder[index]) ? 0xff : 0;
    }
    return report;
}

void setMotors(u32 port, ControllerMotors motors) {
    if (isPlugged(port)) {
        controller.motors = motors;
    }
}

}  // namespace platform
