// A fixed set of worker threads running the generator's independent jobs.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace assetgen {

class ThreadPool {
public:
    explicit ThreadPool(unsigned threadCount = std::thread::hardware_concurrency());
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void submit(std::function<void()> job);
    // Waits until every submitted job has run; rethrows the first failure.
    void wait();
    unsigned size() const { return static_cast<unsigned>(workers_.size()); }

private:
    void workLoop();

    std::vector<std::thread> workers_;
    std::deque<std::function<void()>> jobs_;
    std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable allDone_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::exception_ptr firstFailure_;
};

}  // namespace assetgen
