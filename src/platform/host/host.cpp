#include "platform/host/host.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/disc/drive.h"
#include "platform/gfx/device.h"
#include "platform/host/audio_device.h"
#include "platform/host/audio_output.h"
#include "platform/host/input_script.h"
#include "platform/host/output_files.h"
#include "platform/host/settings.h"
#include "platform/host/window.h"
#include "platform/kernel/log.h"

namespace platform {

namespace {

using WallClock = std::chrono::steady_clock;

// After a longer stall the lost time is given up instead of being caught up.
constexpr Nanoseconds kMaxLag = std::chrono::milliseconds(100);

volatile std::sig_atomic_t interrupted = 0;

std::optional<InputScript> loadScript(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream file(path);
    if (!file || std::filesystem::is_directory(path)) {
        fatal("%s: cannot be read", path.c_str());
    }
    InputScript script;
    if (const auto problem = script.parse(file)) {
        fatal("%s:%s", path.c_str(), problem->c_str());
    }
    return script;
}

void checkSoundTestFolder() {
    const std::optional<std::string>& folder = settings().soundTestDir;
    if (std::error_code error; folder && !std::filesystem::is_directory(*folder, error)) {
        fatal("%s: no such folder", folder->c_str());
    }
}

// The clock runs as fast as the game asks, and at each tick the mixer is pulled for the time that has passed since the
// last one, as a sound card would pull it. The game's sound driver only moves on as it is mixed.
class MixingClock : public ClockHost {
public:
    Nanoseconds sleepUntil(Nanoseconds due) override { return due; }
    void onTick(Nanoseconds now) override { mixUntil(now, nullptr); }

protected:
    ~MixingClock() = default;

    // A device may want a few frames more or fewer than are due.
    std::span<const s16> mixUntil(Nanoseconds now, const AudioDevice* device) {
        const auto due = static_cast<u32>(audioFramesAt(now) - audioFrames_);
        audioFrames_ += due;
        return pullAudio(device ? device->framesWanted(due) : due);
    }

private:
    u64 audioFrames_ = 0;
};

class HeadlessClock final : public MixingClock {};

class Host final : public MixingClock {
public:
    explicit Host(GameReport (*describeGame)()) : describeGame_(describeGame) {}

    Nanoseconds sleepUntil(Nanoseconds due) override;
    void onTick(Nanoseconds now) override;
    void beginFrame();
    void endFrame();
    void closeDevices();

private:
    void openDevices();
    [[noreturn]] void finish();

    GameReport (*describeGame_)();
    std::optional<InputScript> script_ = loadScript(settings().inputPath);
    WavFile wav_{settings().wavPath};
    OutputFile screenshot_{settings().screenshotPath};
    OutputFile report_{settings().reportPath};
    std::optional<Window> window_;
    std::optional<AudioDevice> audio_;

    WallClock::time_point powerOn_;
    u32 frames_ = 0;
    gfx::Picture picture_;

    RunTimes times_;
    WallClock::time_point frameStart_;  // moved on by the time spent asleep
    WallClock::time_point logicStart_;
    Nanoseconds deviceTimeAtStart_{0};
};

Nanoseconds Host::sleepUntil(Nanoseconds due) {
    if (!window_) {
        return due;
    }
    const WallClock::time_point before = WallClock::now();
    std::this_thread::sleep_until(powerOn_ + due);
    const WallClock::time_point now = WallClock::now();
    frameStart_ += now - before;
    if (now - powerOn_ > due + kMaxLag) {
        powerOn_ = now - due;
    }
    return now - powerOn_;
}

void Host::onTick(Nanoseconds now) {
    if (interrupted || (window_ && !window_->handleEvents())) {
        finish();
    }
    const std::span<const s16> samples = mixUntil(now, audio_ ? &*audio_ : nullptr);
    wav_.append(samples);
    if (audio_) {
        audio_->play(samples);
    }
}

// This waits for the first frame, so that a disc that cannot be used gets its one line and no window.
void Host::openDevices() {
    window_.emplace(settings().fullscreen);
    audio_.emplace();
    powerOn_ = WallClock::now() - clockTime();
}

void Host::beginFrame() {
    if (frames_ == 0 && !settings().headless) {
        openDevices();
    }
    const WallClock::time_point now = WallClock::now();
    if (report_ && frames_ != 0) {
        times_.frame.push_back(now - frameStart_);
    }
    frameStart_ = now;
    if (frames_ == settings().frameLimit) {
        finish();
    }
    if (window_) {
        gfx::readDisplay(picture_);
        window_->show(picture_);
        window_->input.rumble(controllerMotors());
    }
    setControllerInput(script_ ? script_->at(frames_) : window_ ? window_->input.sample() : ControllerInput());
    ++frames_;
    logicStart_ = WallClock::now();
    deviceTimeAtStart_ = gfx::timeInDevice();
}

void Host::endFrame() {
    if (report_) {
        times_.logic.push_back(WallClock::now() - logicStart_ - (gfx::timeInDevice() - deviceTimeAtStart_));
    }
}

void Host::closeDevices() {
    audio_.reset();
    window_.reset();
    wav_.close();
}

void Host::finish() {
    closeDevices();
    gfx::readDisplay(picture_);
    if (screenshot_) {
        writeScreenshot(screenshot_, picture_);
    }
    if (report_) {
        writeReport(report_, frames_, describeGame_(), picture_, std::move(times_));
    }
    // The game's tasks are asleep on their stacks and its globals point at each other, so no destructors run.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

Host* host = nullptr;  // lives until the process ends; tests that step the game have none

// The second signal takes its default course, in case the game is stuck.
void catchSignal(int number) {
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = 1; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(number, &action, nullptr);
}

}  // namespace

void startHost(GameReport (*describeGame)()) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // the game's console, which a script may be following
    catchSignal(SIGINT);
    catchSignal(SIGTERM);
    checkSoundTestFolder();
    insertDisc(settings().discDir);
    gfx::resetDevice({.threads = static_cast<int>(settings().threads), .draw = settings().draw});
    host = new Host(describeGame);
    setClockHost(host);
    setFatalHandler([] { host->closeDevices(); });
}

void startMixingClock() {
    static HeadlessClock clock;
    setClockHost(&clock);
}

void beginHostFrame() {
    if (host) {
        host->beginFrame();
    }
}

void endHostFrame() {
    if (host) {
        host->endFrame();
    }
}

}  // namespace platform
