#include "platform/gfx/raster/workers.h"

#include <chrono>

namespace platform::gfx {

namespace {

// Rounds come in bursts, and waking a sleeping thread takes about this long.
constexpr std::chrono::microseconds kSpinTime{60};

}  // namespace

Workers::Workers(int count, std::function<void(int)> job) : job_(std::move(job)) {
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back([this] { serve(); });
    }
}

Workers::~Workers() {
    finish();
    stopping_ = true;
    wake(started_);
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void Workers::start(int jobs) {
    unfinished_ = jobs;
    unclaimed_ = jobs;
    wake(started_);
}

void Workers::finish() {
    takeJobs();
    await(finished_, [this] { return unfinished_ == 0; });
}

void Workers::serve() {
    while (!stopping_) {
        takeJobs();
        await(started_, [this] { return unclaimed_ > 0 || stopping_; });
    }
}

void Workers::takeJobs() {
    for (int left = unclaimed_; left > 0;) {
        if (!unclaimed_.compare_exchange_weak(left, left - 1)) {
            continue;
        }
        job_(left - 1);
        if (--unfinished_ == 0) {
            wake(finished_);
        }
        left = unclaimed_;
    }
}

template <typename Condition>
void Workers::await(std::condition_variable& signal, Condition met) {
    const auto spinEnd = std::chrono::steady_clock::now() + kSpinTime;
    while (!met()) {
        if (std::chrono::steady_clock::now() > spinEnd) {
            std::unique_lock lock(mutex_);
            signal.wait(lock, met);
            return;
        }
    }
}

void Workers::wake(std::condition_variable& signal) {
    // Passing through the lock keeps the signal from falling between a sleeper's test and its sleep.
    mutex_.lock();
    mutex_.unlock();
    signal.notify_all();
}

}  // namespace platform::gfx
