/*
 * Runs jobs one at a time on a single thread that lives as long as the object. Submitters insert
 * into a queue sorted by due time and wake the thread, which sleeps until the front job is due.
 * One mutex guards the queue and both flags; one condition variable signals new work, completion
 * and stopping.
 */
#include "online/RequestWorker.h"

#include <iterator>

namespace online {

RequestWorker::RequestWorker() : thread_([this] { run(); }) {}

RequestWorker::~RequestWorker() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void RequestWorker::submit(std::function<void()> job) {
    submitAfter(std::chrono::milliseconds(0), std::move(job));
}

void RequestWorker::submitAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    Job queued{std::chrono::steady_clock::now() + delay, std::move(job)};
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Searching from the back keeps equal due times in submission order: with 10, 20, 30
        // queued, a new 20 lands before 30.
        auto at = jobs_.end();
        while (at != jobs_.begin() && std::prev(at)->due > queued.due) --at;
        jobs_.insert(at, std::move(queued));
    }
    changed_.notify_all();
}

bool RequestWorker::waitUntilIdle(std::chrono::milliseconds patience) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, patience, [this] { return jobs_.empty() && !busy_; });
}

void RequestWorker::run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        if (jobs_.front().due > std::chrono::steady_clock::now()) {
            changed_.wait_until(hold, jobs_.front().due);
            continue;
        }
        auto job = std::move(jobs_.front().work);
        jobs_.pop_front();
        busy_ = true;
        hold.unlock();
        // Run unlocked, so a job may itself submit more.
        job();
        hold.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace online
