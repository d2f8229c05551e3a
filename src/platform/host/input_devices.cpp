/*
 * Merges the keyboard and the open game controllers into one input per sample. Events record which
 * keys are held, what was tapped since the last sample, and which controllers come and go. A
 * sample starts from the tapped buttons, adds the keyboard, then polls the controllers, and
 * finally clears the taps, so it should be taken once per frame. Buttons add up across devices,
 * while a stick axis goes to the strongest tilt.
 */
#include "platform/host/input_devices.h"

#include "platform/host/keyboard_map.h"

namespace platform {

namespace {

// The game ignores the inner half of a stick's travel, so the half-tilt key gives a little more.
constexpr int kHalfTilt = 70;
// SDL reports triggers as axes from 0 to 32767, so L2 and R2 count as pressed above 8191.
constexpr int kTriggerThreshold = SDL_JOYSTICK_AXIS_MAX / 4;
// Longer than a frame, and short enough to stop by itself if the game stalls.
constexpr u32 kRumbleMilliseconds = 250;

// Serves both the polling of held buttons and the button events. L2 and R2 are missing because
// they are read as axes.
constexpr struct {
    SDL_GameControllerButton source;
    Button button;
} kControllerButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Button::Cross},         {SDL_CONTROLLER_BUTTON_B, Button::Circle},
    {SDL_CONTROLLER_BUTTON_X, Button::Square},        {SDL_CONTROLLER_BUTTON_Y, Button::Triangle},
    {SDL_CONTROLLER_BUTTON_BACK, Button::Select},     {SDL_CONTROLLER_BUTTON_START, Button::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Button::L3},    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Button::R3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Button::L1}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Button::R1},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Button::Up},      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Button::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Button::Left},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Button::Right},
};

constexpr struct {
    SDL_GameControllerAxis source;
    s8 ControllerInput::*axis;
    // SDL's vertical axes grow downwards; -1 turns them so that up is positive.
    int sign;
} kControllerAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, &ControllerInput::leftX, 1},
    {SDL_CONTROLLER_AXIS_LEFTY, &ControllerInput::leftY, -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, &ControllerInput::rightX, 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, &ControllerInput::rightY, -1},
};

// The device that is pushed furthest has the axis.
void push(s8& axis, int tilt) {
    // On a tie the earlier device keeps the axis, which puts the keyboard before the controllers.
    if (std::abs(tilt) > std::abs(axis)) {
        axis = static_cast<s8>(std::clamp<int>(tilt, -kFullTilt, kFullTilt));
    }
}

void addController(ControllerInput& input, SDL_GameController* controller) {
    for (const auto& row : kControllerButtons) {
        if (SDL_GameControllerGetButton(controller, row.source)) {
            input.buttons.set(row.button);
        }
    }
    if (SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold) {
        input.buttons.set(Button::L2);
    }
    if (SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold) {
        input.buttons.set(Button::R2);
    }
    for (const auto& row : kControllerAxes) {
        // Scales SDL's 16 bits down to 8: 20000 gives 78, and anything under 256 gives 0. A
        // vertical -32768 becomes 128, which an s8 cannot hold, so push() has to clamp it.
        push(input.*row.axis, row.sign * SDL_GameControllerGetAxis(controller, row.source) / 256);
    }
}

}  // namespace

void InputDevices::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // A repeat just before the release would count as a new tap and keep the key down for
            // one sample too many.
            if (!event.key.repeat) {
                heldKeys_.set(event.key.keysym.scancode);
                tappedKeys_.set(event.key.keysym.scancode);
            }
            break;
        // The tap stays set, so a press and release between two samples still reaches the game.
        case SDL_KEYUP: heldKeys_.reset(event.key.keysym.scancode); break;
        case SDL_CONTROLLERBUTTONDOWN:
            for (const auto& row : kControllerButtons) {
                if (row.source == event.cbutton.button) {
                    tappedButtons_.set(row.button);
                }
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index; for a removed one it is an instance
            // id, hence the different lookup below.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                controllers_.push_back(controller);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
                // Leaves the list before it is closed, so that no later poll uses a dead handle.
                std::erase(controllers_, controller);
                SDL_GameControllerClose(controller);
            }
            break;
    }
}

void InputDevices::addKeyboard(ControllerInput& input) const {
    const auto down = heldKeys_ | tappedKeys_;
    for (const KeyButton& row : kKeyButtons) {
        if (down[row.key]) {
            input.buttons.set(row.button);
        }
    }
    const int tilt = down[kHalfTiltKey] ? kHalfTilt : kFullTilt;
    for (const KeyAxis& row : kKeyAxes) {
        // Opposite keys held together cancel out to 0.
        push(input.*row.axis, tilt * (down[row.positive] - down[row.negative]));
    }
}

ControllerInput InputDevices::sample() {
    ControllerInput input{.buttons = tappedButtons_};
    addKeyboard(input);
    for (SDL_GameController* controller : controllers_) {
        addController(input, controller);
    }
    tappedKeys_.reset();
    tappedButtons_.reset();
    return input;
}

void InputDevices::rumble(ControllerMotors motors) {
    constexpr ControllerMotors kStill;
    // The first still request after a rumble passes this test, since motors_ holds the old
    // strength, and so stops the motors at once. While they run, repeated calls renew the time
    // limit.
    if (motors == kStill && motors_ == kStill) {
        return;
    }
    motors_ = motors;
    for (SDL_GameController* controller : controllers_) {
        // The factor stretches a byte over SDL's 16-bit range: 255 becomes 65535. The small motor
        // is either off or at full strength.
        SDL_GameControllerRumble(controller, motors.large * 0x101, motors.small ? 0xffff : 0, kRumbleMilliseconds);
    }
}

}  // namespace platform
