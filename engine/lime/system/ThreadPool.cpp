/*
 * Runs tasks on three detached threads that take them from one shared queue, oldest first. run()
 * adds a task and wakes one worker; serve() is the endless loop of a worker.
 */
#include "lime/system/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "haxe/Log.h"

namespace lime::system {

namespace {

constexpr int kWorkers = 3;

struct WorkQueue {
    std::mutex lock;
    std::condition_variable ready;
    std::deque<std::function<void()>> work;

    void serve() {
        for (;;) {
            // Declared inside the loop, so a finished task and what it captured are destroyed
            // before the worker waits again.
            std::function<void()> next;
            {
                std::unique_lock<std::mutex> hold(lock);
                ready.wait(hold, [&] { return !work.empty(); });
                next = std::move(work.front());
                work.pop_front();
            }
            // Runs with the lock released, so other workers can take tasks meanwhile. An exception
            // leaving the thread would end the whole process.
            try {
                next();
            } catch (const std::exception& error) {
                TRACE(std::string("worker task failed: ") + error.what());
            } catch (...) {
                TRACE("worker task failed");
            }
        }
    }
};

// Never freed: detached workers may still hold it while the process ends.
WorkQueue& sharedQueue() {
    static WorkQueue* queue = [] {
        auto* made = new WorkQueue();
        for (int i = 0; i < kWorkers; ++i) std::thread([made] { made->serve(); }).detach();
        return made;
    }();
    return *queue;
}

}  // namespace

void ThreadPool::run(std::function<void()> work) {
    if (!work) return;
    WorkQueue& queue = sharedQueue();
    {
        const std::lock_guard<std::mutex> hold(queue.lock);
        queue.work.push_back(std::move(work));
    }
    queue.ready.notify_one();
}

}  // namespace lime::system
