#include "platform/gfx/raster/workers.h"

#include <bit>
#include <chrono>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace platform::gfx {

namespace {

// Rounds come in bursts, so a thread that runs out of work waits this long awake before it sleeps. Longer spins won
// no frame time in the brawl, and on a busy machine they take processor time from the thread that feeds the rounds.
constexpr std::chrono::microseconds kSpinTime{15};
// Reading the clock costs far more than a test of the condition, so it is read only once in this many tests.
constexpr int kTestsPerClockRead = 32;

// Tells the processor that this is a wait, which frees its share of the core and keeps the exit cheap.
void relax() {
#ifdef __x86_64__
    _mm_pause();
#endif
}

}  // namespace

Workers::Workers(int count, std::function<void(u64, int)> job, std::function<void(u64)> begin)
    : job_(std::move(job)), begin_(std::move(begin)), favourites_(count + 1) {
    for (int number = 0; number < kMostJobs; ++number) {
        favourites_[number % favourites_.size()] |= u64{1} << number;
    }
    for (int thread = 1; thread <= count; ++thread) {
        threads_.emplace_back([this, thread] { serve(thread); });
    }
}

Workers::~Workers() {
    finish();
    stopping_ = true;
    wake(started_, Wake::All);
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

u64 Workers::start(u64 jobs) {
    const u64 round = queued_;
    if (round - done_ == kMostQueued) {
        finish(round - kMostQueued);
    }
    jobsOf_[round % kMostQueued] = jobs;
    queued_ = round + 1;
    tryBegin();
    return round;
}

// Whoever sees that the round before is done and this one queued begins it; the queuer and the thread that ends the
// round before may both see it, and then the exchange lets only one of them.
void Workers::tryBegin() {
    u64 round = begun_;
    if (round != done_ || round == queued_ || !begun_.compare_exchange_strong(round, round + 1)) {
        return;
    }
    begin_(round);
    const u64 jobs = jobsOf_[round % kMostQueued];
    unfinished_ = std::popcount(jobs);
    round_ = round;
    unclaimed_ = jobs;
    wake(started_, Wake::One);
}

void Workers::finish(u64 round) {
    while (done_ <= round) {
        takeJobs(0);
        await(finished_, [this, round] { return done_ > round || unclaimed_ != 0; });
    }
}

void Workers::finish() {
    if (queued_ != 0) {
        finish(queued_ - 1);
    }
}

void Workers::serve(int thread) {
    while (!stopping_) {
        // Each thread that finds more than one job waiting wakes another, so the starter wakes only the first.
        if (const u64 left = unclaimed_; (left & (left - 1)) != 0) {
            wake(started_, Wake::One);
        }
        takeJobs(thread);
        await(started_, [this] { return unclaimed_ != 0 || stopping_; });
    }
}

// A job claimed is of the round being claimed, which cannot end before the job does.
void Workers::takeJobs(int thread) {
    while (const u64 left = unclaimed_) {
        const u64 own = left & favourites_[thread];
        const int number = own ? std::countr_zero(own) : static_cast<int>(std::bit_width(left)) - 1;
        const u64 bit = u64{1} << number;
        if (unclaimed_.fetch_and(~bit) & bit) {
            job_(round_, number);
            if (--unfinished_ == 0) {
                ++done_;
                wake(finished_, Wake::All);
                tryBegin();
            }
        }
    }
}

template <typename Condition>
void Workers::await(std::condition_variable& signal, Condition met) {
    const auto spinEnd = std::chrono::steady_clock::now() + kSpinTime;
    for (int tests = 1; !met(); ++tests) {
        relax();
        if (tests % kTestsPerClockRead == 0 && std::chrono::steady_clock::now() > spinEnd) {
            std::unique_lock lock(mutex_);
            ++sleepers_;
            signal.wait(lock, met);
            --sleepers_;
            return;
        }
    }
}

void Workers::wake(std::condition_variable& signal, Wake whom) {
    // The condition was set before this test, and a sleeper counts itself before its own test, so one of the two
    // sees the other. Passing through the lock keeps the signal from falling between a sleeper's test and its sleep.
    if (sleepers_ == 0) {
        return;
    }
    mutex_.lock();
    mutex_.unlock();
    whom == Wake::All ? signal.notify_all() : signal.notify_one();
}

}  // namespace platform::gfx
