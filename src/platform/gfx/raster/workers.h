// Threads that share out the numbered jobs of one round at a time. The thread that starts a round is free until it
// needs the result, and then takes jobs too; so a round ends even when no worker gets a processor.
#pragma once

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

    Workers(int count, std::function<void(int)> job);
    ~Workers();

    bool any() const { return !threads_.empty(); }
    // Whether there are threads, and the last round is done.
    bool idle() const { return any() && unfinished_ == 0; }

    // Each bit of `jobs` is the job with its number. The previous round must have been finished.
    void start(u64 jobs);
    void finish();

private:
    void serve(int thread);
    void takeJobs(int thread);
    template <typename Condition>
    void await(std::condition_variable& signal, Condition met);
    enum class Wake { One, All };
    void wake(std::condition_variable& signal, Wake whom);

    std::function<void(int)> job_;
    std::vector<u64> favourites_;  // by thread, the starter's first: the jobs whose data is likely in its cache
    alignas(64) std::atomic<u64> unclaimed_ = 0;
    std::atomic<int> unfinished_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> sleepers_ = 0;  // threads asleep or about to test their condition before sleeping
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    std::vector<std::thread> threads_;
};

}  // namespace platform::gfx
