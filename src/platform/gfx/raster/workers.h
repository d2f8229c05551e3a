// Threads that share out the numbered jobs of one round at a time. The thread that starts a round is free until it
// needs the result, and then takes jobs too; so a round ends even when no worker gets a processor.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::gfx {

class Workers {
public:
    Workers(int count, std::function<void(int)> job);
    ~Workers();

    bool any() const { return !threads_.empty(); }

    // The previous round must have been finished.
    void start(int jobs);
    void finish();

private:
    void serve();
    void takeJobs();
    template <typename Condition>
    void await(std::condition_variable& signal, Condition met);
    void wake(std::condition_variable& signal);

    std::function<void(int)> job_;
    alignas(64) std::atomic<int> unclaimed_ = 0;
    std::atomic<int> unfinished_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    std::vector<std::thread> threads_;
};

}  // namespace platform::gfx
