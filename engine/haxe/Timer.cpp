/*
 * Keeps one-shot timers in a shared list until a frame finds them due. delay adds an entry, stop
 * only empties its callback, and fireDue removes both due and stopped entries before it runs
 * anything. An empty callback is what marks a timer as stopped or already fired.
 */
#include "haxe/Timer.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "lime/app/Application.h"

namespace haxe {

namespace {

std::vector<std::shared_ptr<Timer>>& pending() {
    static std::vector<std::shared_ptr<Timer>> timers;
    return timers;
}

unsigned long long nextOrder = 0;

}  // namespace

std::shared_ptr<Timer> Timer::delay(std::function<void()> fn, int ms) {
    auto timer = std::make_shared<Timer>();
    timer->fn_ = std::move(fn);
    timer->due_ = stamp() + std::max(0, ms) / 1000.0;
    // Breaks ties between equal due times, so such timers fire in the order they were created.
    timer->order_ = nextOrder++;
    pending().push_back(timer);
    return timer;
}

void Timer::stop() {
    fn_ = nullptr;
}

double Timer::stamp() {
    if (auto* app = lime::app::Application::current()) return app->clock().now();
    // Without an application, time counts from the first call that gets here.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Timer::fireDue(double now) {
    auto& timers = pending();
    std::vector<std::shared_ptr<Timer>> due;
    // Due timers are copied out and erased from the list before any callback runs, so a callback
    // may call delay without disturbing the iteration; its new timer waits for a later fireDue.
    // Both tests must use the same 1e-9 tolerance, or a timer could be dropped unfired or fire
    // twice.
    for (const auto& timer : timers)
        if (timer->fn_ && timer->due_ <= now + 1e-9) due.push_back(timer);
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const auto& t) { return !t->fn_ || t->due_ <= now + 1e-9; }),
                 timers.end());
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due_ != b->due_ ? a->due_ < b->due_ : a->order_ < b->order_;
    });
    for (const auto& timer : due) {
        // The callback is moved out first, so it can stop its own timer while running. One stopped
        // by an earlier callback in this batch is empty here and is skipped.
        auto fn = std::move(timer->fn_);
        timer->fn_ = nullptr;
        if (fn) fn();
    }
}

void Timer::stopAll() {
    // Callbacks are emptied as well as unlisted, so handles held elsewhere report stopped.
    for (const auto& timer : pending()) timer->fn_ = nullptr;
    pending().clear();
}

}  // namespace haxe
