/*
 * Turns steady_clock readings into seconds by subtracting the reading taken at construction and
 * adding startAt: started at 5, the clock reads 7.5 after 2.5 real seconds. Waiting for a time
 * already past returns without sleeping.
 */
#include "backend/Clock.h"

#include <chrono>
#include <thread>

namespace backend {

namespace {
std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

MonotonicClock::MonotonicClock(double startAt) : startNanos_(monotonicNanos()), startAt_(startAt) {}

double MonotonicClock::now() const {
    return startAt_ + static_cast<double>(monotonicNanos() - startNanos_) * 1e-9;
}

void MonotonicClock::waitUntil(double time) {
    const double remaining = time - now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

}  // namespace backend
