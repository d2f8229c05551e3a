/*
 * Brings the controllers into analog mode and turns each frame's reports into the records of
 * `Sys.pad`. `Pad_init` opens the ports; after that each `Pad_read` reads a port, builds its
 * record, derives the key record from port 0's, and ends by stepping the vibration requests. A
 * port's set-up is a state machine that moves at most one step for each read, and until it ends
 * the read gives an empty report.
 */
#include "core/input/pad.h"

#include <cstdio>

#include "core/input/pad_records.h"
#include "core/sys.h"

using platform::ControllerId;
using platform::ControllerReport;

Flags<Key> PadTextFastKey;

namespace {

constexpr std::array<u8, 6> kMotorAlignment{0, 1, 0xff, 0xff, 0xff, 0xff};
constexpr u32 kExtendedId = 2;

// Port 1's record is made from this: its raw sticks read 128.
constexpr ControllerReport kNeutralReport{.rightX = 127, .rightY = 127, .leftX = 127, .leftY = 127};

}  // namespace

void KeyStop() {
    Sys.objFlags.set(StopFlag::Pad);
    classPAD_WORK::Pad_key_clear(Sys.pad.key);
}

void classPAD_WORK::Pad_init() {
    while (!platform::initControllers()) {
        std::puts("NG:Pad_init");
    }
    for (u32 number = 0; number < ports_.size(); ++number) {
        const bool open = platform::openPort(number);
        if (!open) {
            std::printf("ERROR:scePadPortOpen%u\n", number + 1);
        }
        ports_[number] = Port(number, open);
    }
    vibrationEnabled = true;
    Pad_act_all_stop();
}

void classPAD_WORK::Pad_read() {
    // `Key::Unbound` is in no row of the key table, so the other languages get no fast key.
    PadTextFastKey = Sys.language == Language::Japanese ? Key::Triangle : Key::Unbound;

    const ControllerReport report = ports_[0].read();
    UpdatePortRecord(Sys.pad.port[0], report, ports_[0].ready());
    UpdateKeyRecord(Sys.pad.key, Sys.pad.port[0]);

    // The report is dropped, but the call is needed: it steps the set-up on which `ready` depends.
    ports_[1].read();
    UpdatePortRecord(Sys.pad.port[1], kNeutralReport, ports_[1].ready());

    Pad_act_step();
}

void classPAD_WORK::Pad_key_clear(PAD_KEY& key) {
    ClearKeyRecord(key);
}

// Without failures or waiting, the set-up takes ten reads with pressure mode and nine without, so
// buttons first arrive on the eleventh or tenth. A state that is neither usable nor `Disconnected`
// gives an empty report but keeps the progress made.
ControllerReport classPAD_WORK::Port::read() {
    using platform::PortState;
    const PortState state = open_ ? platform::portState(number_) : PortState::Disconnected;
    if (state != PortState::Stable && state != PortState::FoundBasic) {
        if (state == PortState::Disconnected) {
            restart();
        }
        return {};
    }
    if (!flags_.has(Flag::SetUp)) {
        stepSetup();
        return {};
    }
    // `restart` clears the flags, so this frame's buttons still pass while the sticks are set to
    // rest below.
    if (platform::controllerId(number_) != id_) {
        restart();
    }
    ControllerReport report = platform::readController(number_);
    if (!flags_.has(Flag::Analog)) {
        report.rightX = report.rightY = report.leftX = report.leftY = platform::kStickRest;
    }
    return report;
}

void classPAD_WORK::Port::restart() {
    flags_.reset();
    step_ = Step::AskId;
}

// Polls once a read. A busy request leaves the step as it is; a failed one goes back to the step
// that issues it, with no limit on the tries.
void classPAD_WORK::Port::awaitRequest(Flags<Flag> gained, Step next, Step retry) {
    switch (platform::requestState(number_)) {
        case platform::RequestState::Complete:
            flags_.set(gained);
            step_ = next;
            break;
        case platform::RequestState::Failed: step_ = retry; break;
        case platform::RequestState::Busy: break;
    }
}

void classPAD_WORK::Port::stepSetup() {
    const ControllerId id = platform::controllerId(number_);
    const Flags<Flag> analog = id == ControllerId::Analog ? Flag::Analog : Flags<Flag>();
    switch (step_) {
        case Step::AskId:
            if (id == ControllerId::Digital || id == ControllerId::Analog) {
                flags_.set(analog | Flag::Found);
                step_ = Step::AskExtendedId;
            }
            break;
        case Step::AskExtendedId:
            flags_.set(Flag::Extended, platform::controllerExtendedId(number_) == kExtendedId);
            step_ = Step::Lock;
            break;
        case Step::Lock:
            if (platform::requestAnalogLock(number_)) {
                step_ = Step::AwaitLock;
            }
            break;
        case Step::AwaitLock: awaitRequest(Flag::Locked, Step::AlignMotors, Step::Lock); break;
        case Step::AlignMotors:
            if (platform::requestMotorAlignment(number_, kMotorAlignment)) {
                step_ = Step::AwaitAlignment;
            }
            break;
        case Step::AwaitAlignment: awaitRequest(Flag::MotorsAligned, Step::AskIdAgain, Step::AlignMotors); break;
        // `id` is polled on each call, so a controller that was digital at `AskId` but reports
        // analog after the lock gains the flag here.
        case Step::AskIdAgain:
            flags_.set(analog);
            step_ = Step::EnterPressure;
            break;
        case Step::EnterPressure:
            if (!platform::hasPressureMode(number_)) {
                step_ = Step::Finish;
            } else if (platform::requestPressureMode(number_)) {
                flags_.set(Flag::Pressure);
                step_ = Step::AwaitPressure;
            }
            break;
        case Step::AwaitPressure: awaitRequest({}, Step::Finish, Step::EnterPressure); break;
        case Step::Finish:
            flags_.set(Flag::SetUp);
            id_ = id;
            step_ = Step::AskId;
            break;
    }
}
