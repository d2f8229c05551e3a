// Threads that share out the numbered jobs of rounds. Rounds are queued and run one after another, each begun by the
// thread that ends the one before, so the thread that queues them is free until it needs a result; then it takes jobs
// too, so a round ends even when no worker gets a processor.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/types.h"

namespace platform::gfx {

class Workers {
public:
    static constexpr int kMostJobs = 64;

    // `begin` runs once before the jobs of each round, `job` once for each job; both are told the round's number.
    Workers(int count, std::function<void(u64 round, int job)> job, std::function<void(u64 round)> begin);
    ~Workers();

    bool any() const { return !threads_.empty(); }
    // Whether there are threads, and every queued round is done.
    bool idle() const { return any() && done_ == queued_; }
    u64 nextRound() const { return queued_; }
    bool done(u64 round) const { return done_ > round; }

    // Queues a round; each bit of `jobs`, at least one, is the job with its number. Returns the round's number.
    u64 start(u64 jobs);
    // Waits until this round and those before it are done.
    void finish(u64 round);
    void finish();

private:
    static constexpr int kMostQueued = 8;

    void serve(int thread);
    void takeJobs(int thread);
    void tryBegin();
    template <typename Condition>
    void await(std::condition_variable& signal, Condition met);
    enum class Wake { One, All };
    void wake(std::condition_variable& signal, Wake whom);

    std::function<void(u64, int)> job_;
    std::function<void(u64)> begin_;
    std::vector<u64> favourites_;  // by thread, the starter's first: the jobs whose data is likely in its cache
    std::array<u64, kMostQueued> jobsOf_{};  // by round
    alignas(64) std::atomic<u64> unclaimed_ = 0;
    std::atomic<int> unfinished_ = 0;
    std::atomic<u64> round_ = 0;   // the one whose jobs are being claimed
    std::atomic<u64> queued_ = 0;  // rounds
    std::atomic<u64> begun_ = 0;
    std::atomic<u64> done_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> sleepers_ = 0;  // threads asleep or about to test their condition before sleeping
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    std::vector<std::thread> threads_;
};

}  // namespace platform::gfx
