// The game's side of the controllers: port set-up, the per-frame read into `Sys.pad`, and the vibration requests. The
// one instance is `g_ps2` (core/system/console.h).
#pragma once

#include "core/input/pad_work.h"
#include "platform/pad/controller.h"

// While one of these keys is held, message text runs faster.
extern Flags<Key> PadTextFastKey;

// Mutes all keys but those of menus, until StopFlag::Pad is cleared.
void KeyStop();

// The top byte of a vibration request.
enum class PadActType : u8 {
    SmallMotor = 0x01,
    LargeMotor = 0x02,
    Ramp = 0x04,  // the large motor runs from the start level to the end level
};

// The two words that `Pad_act_set` takes.
constexpr u32 PadActRequest(Flags<PadActType> type, u8 level = 0, u8 startLevel = 0, u8 endLevel = 0) {
    return u32{type.word()} << 24 | u32{level} << 16 | u32{startLevel} << 8 | endLevel;
}

// Every request waits one frame more than `extraDelay`.
constexpr u32 PadActTiming(u16 steps, u16 extraDelay = 0) {
    return u32{steps} << 16 | extraDelay;
}

class classPAD_WORK {
public:
    void Pad_init();
    void Pad_read();
    static void Pad_key_clear(PAD_KEY& key);

    // Dropped when all requests are in use.
    void Pad_act_set(u32 request, u32 timing);
    void Pad_act_all_stop();
    void Pad_act_step();

    bool vibrationEnabled = true;  // the player's option

private:
    // Brings one port into analog mode and reads it.
    class Port {
    public:
        Port(u32 number = 0, bool open = false) : number_(number), open_(open) {}

        // No buttons until the set-up is complete.
        platform::ControllerReport read();
        bool ready() const { return flags_.any(); }

    private:
        enum class Flag : u32 {
            SetUp = 0x01,
            Found = 0x02,
            Analog = 0x04,
            Extended = 0x08,
            Locked = 0x10,
            MotorsAligned = 0x20,
            Pressure = 0x40,
        };
        enum class Step : u16 {
            AskId,
            AskExtendedId,
            Lock,
            AwaitLock,
            AlignMotors,
            AwaitAlignment,
            AskIdAgain,
            EnterPressure,
            AwaitPressure,
            Finish,
        };

        void stepSetup();
        void awaitRequest(Flags<Flag> gained, Step next, Step retry);
        void restart();

        u32 number_ = 0;
        bool open_ = false;
        Flags<Flag> flags_;
        Step step_ = Step::AskId;
        platform::ControllerId id_ = platform::ControllerId::None;
    };

    struct Actuator {
        Flags<PadActType> type;  // none: the request is free
        u8 level = 0;
        u8 startLevel = 0;
        u8 endLevel = 0;
        u16 delay = 0;
        u16 steps = 0;
        s16 slope = 0;  // sixteenths of a level
        s16 ramp = 0;

        void advance(platform::ControllerMotors& motors);
    };

    std::array<Port, platform::kControllerPorts> ports_{};
    std::array<Actuator, 32> actuators_{};
};
