/*
 * Runs queued jobs on a fixed set of threads, in the order they are taken from the queue's front.
 * One mutex guards the queue, the running count, the stop flag and the first failure.
 */
#include "common/ThreadPool.h"

#include <algorithm>

namespace assetgen {

ThreadPool::ThreadPool(unsigned threadCount) {
    // hardware_concurrency may report 0, and without a worker wait() would never see a job finish.
    threadCount = std::max(1u, threadCount);
    for (unsigned i = 0; i < threadCount; ++i) workers_.emplace_back([this] { workLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void ThreadPool::submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    jobReady_.notify_one();
}

void ThreadPool::wait() {
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
    if (firstFailure_) {
        auto failure = firstFailure_;
        // Cleared so that a later wait() doesn't report the same failure again.
        firstFailure_ = nullptr;
        std::rethrow_exception(failure);
    }
}

void ThreadPool::workLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            jobReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping alone doesn't end a worker: jobs still queued are run first.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
        }
        try {
            // Run without the lock, so other workers can proceed and a job may submit more.
            job();
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!firstFailure_) firstFailure_ = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            --running_;
            if (jobs_.empty() && running_ == 0) allDone_.notify_all();
        }
    }
}

}  // namespace assetgen
