#include "lime/system/MainThread.h"

#include <deque>
#include <mutex>

namespace lime::system {

namespace {

struct TaskQueue {
    std::mutex lock;
    std::deque<std::function<void()>> tasks;
};

// Never freed: a worker finishing a load may still hand its result over while the process ends, after
// the exit handlers would have destroyed a static queue.
TaskQueue& queue() {
    static TaskQueue* const instance = new TaskQueue();
    return *instance;
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
    if (!task) return;
    auto& q = queue();
    const std::lock_guard<std::mutex> hold(q.lock);
    q.tasks.push_back(std::move(task));
}

void drainMainThreadQueue() {
    std::deque<std::function<void()>> due;
    {
        auto& q = queue();
        const std::lock_guard<std::mutex> hold(q.lock);
        due.swap(q.tasks);
    }
    for (auto& task : due) task();
}

}  // namespace lime::system
