// One background thread that runs queued jobs in order, so network waits never reach the main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace online {

class RequestWorker {
public:
    RequestWorker();
    // Waits for the job in hand (bounded by its own timeouts); jobs not started are dropped.
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    void submit(std::function<void()> job);
    // Runs the job once the delay has passed, in due order with the rest.
    void submitAfter(std::chrono::milliseconds delay, std::function<void()> job);
    // True once every job submitted so far has finished, within the patience.
    bool waitUntilIdle(std::chrono::milliseconds patience);

private:
    void run();

    std::mutex lock_;
    std::condition_variable changed_;
    struct Job {
        std::chrono::steady_clock::time_point due;
        std::function<void()> work;
    };
    std::deque<Job> jobs_;  // kept in due order
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace online
