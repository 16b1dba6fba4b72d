// Where the frame loop reads time: the monotonic clock in window mode, a virtual one in headless runs.
#pragma once

#include <cstdint>

namespace backend {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made.
    virtual double now() const = 0;
    // Waits until now() >= time (real sleep, or nothing for a virtual clock).
    virtual void waitUntil(double time) = 0;
    virtual bool isVirtual() const = 0;
};

class MonotonicClock : public Clock {
public:
    // Reads `startAt` now and follows the monotonic clock from there.
    explicit MonotonicClock(double startAt = 0);
    double now() const override;
    void waitUntil(double time) override;
    bool isVirtual() const override { return false; }

private:
    std::int64_t startNanos_;
    double startAt_;
};

// Time moves only when told to; waiting jumps straight to the time waited for.
class VirtualClock : public Clock {
public:
    double now() const override { return now_; }
    void waitUntil(double time) override {
        if (time > now_) now_ = time;
    }
    bool isVirtual() const override { return true; }
    void advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

}  // namespace backend
