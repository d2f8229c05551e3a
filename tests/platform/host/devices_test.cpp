// The window's devices, worked through SDL's dummy display and its virtual joysticks.

#include <gtest/gtest.h>

#include "platform/host/window.h"

namespace {

using platform::Button;
using platform::ControllerInput;

class HostDevicesTest : public testing::Test {
protected:
    // The hints are set before the window is made, as SDL looks at the video driver's hint when
    // video starts. That is why the window is an optional, filled in last.
    HostDevicesTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // a dummy window never has the focus
        window.emplace(false);
    }

    // Only queues the event; nothing happens until nextInput lets the window handle it.
    static void sendKey(SDL_EventType type, SDL_Scancode key, SDL_Keymod modifiers = KMOD_NONE) {
        SDL_Event event{
            .key = {
                .type = type,
                .keysym = {.scancode = key, .sym = SDL_GetKeyFromScancode(key), .mod = static_cast<u16>(modifiers)}}};
        SDL_PushEvent(&event);
    }

    // Handles whatever is queued, then samples once, as one frame would. It expects the run to go
    // on, so it does not suit a quit event.
    ControllerInput nextInput() {
        EXPECT_TRUE(window->handleEvents());
        return window->input.sample();
    }

    std::optional<platform::Window> window;
};

TEST_F(HostDevicesTest, KeysWorkTheSticksAndATapBetweenTwoFramesCounts) {
    sendKey(SDL_KEYDOWN, SDL_SCANCODE_W);
    sendKey(SDL_KEYDOWN, SDL_SCANCODE_F);
    sendKey(SDL_KEYDOWN, SDL_SCANCODE_J);
    // J is up again before the sample, yet Square must show in it once.
    sendKey(SDL_KEYUP, SDL_SCANCODE_J);
    EXPECT_EQ(nextInput(), (ControllerInput{.buttons = Button::Square, .leftY = 127, .rightX = -127}));
    sendKey(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
    sendKey(SDL_KEYUP, SDL_SCANCODE_F);
    // W is still held from the first sample, and Shift lowers its tilt from 127 to 70.
    EXPECT_EQ(nextInput(), (ControllerInput{.leftY = 70}));
}

TEST_F(HostDevicesTest, AltEnterSwitchesFullscreenWithoutPressingStartAndClosingEndsTheRun) {
    // The first turn enters fullscreen and hides the cursor, the second leaves it and shows the
    // cursor again.
    for (const int cursor : {SDL_DISABLE, SDL_ENABLE}) {
        sendKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LALT);
        EXPECT_EQ(nextInput(), ControllerInput());
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), cursor) << "it is hidden while the screen is filled";
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->handleEvents());
}

#if SDL_VERSION_ATLEAST(2, 24, 0)  // for a virtual joystick with motors

TEST_F(HostDevicesTest, AControllerWorksAndRumblesFromPluggingInToPullingOut) {
    using Motors = std::pair<u16, u16>;
    // Static, so that the callback can reach it without a capture, which a plain function pointer
    // does not allow.
    static Motors motors;
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .Rumble = [](void*, u16 large, u16 small) {
                                                  motors = {large, small};
                                                  return 0;
                                              }};
    // The second round shows that a controller is opened again after one was pulled out.
    for (int plugging = 0; plugging < 2; ++plugging) {
        const int device = SDL_JoystickAttachVirtualEx(&description);
        EXPECT_EQ(nextInput(), ControllerInput());
        // SDL finds only joysticks that are already open by instance, so null means the window
        // ignored the plugging in.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_TRUE(joystick) << "the window did not open it";

        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        // SDL's up is negative and the game's is positive, so the lowest value becomes 127.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN / 2);
        EXPECT_EQ(nextInput(), (ControllerInput{.buttons = Button::Cross | Button::R2, .leftY = 127, .rightX = -64}));

        window->input.rumble({.small = 1, .large = 0x80});
        // The large motor's byte fills both halves of the 16-bit strength, 0x80 giving 0x8080,
        // while 1 already runs the small one at full strength.
        EXPECT_EQ(motors, Motors(0x8080, 0xffff));
        window->input.rumble({});
        EXPECT_EQ(motors, Motors(0, 0));

        SDL_JoystickDetachVirtual(device);
        EXPECT_EQ(nextInput(), ControllerInput()) << "nothing stays held";
        // Nothing is plugged in now, so this call just has to return.
        window->input.rumble({.large = 1});
    }
}

#endif

}  // namespace
