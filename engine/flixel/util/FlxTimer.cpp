/*
 * Counts time for timers and calls them back when a period is complete. start and reset both go
 * through restart, which clears the counters and lists the timer with its manager. The manager
 * owns the timers on its list and passes elapsed time to them, while a timer refers to its manager
 * only weakly; cancel takes it off the list.
 */
#include "flixel/util/FlxTimer.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxG.h"

namespace flixel::util {

namespace {

// A pathological tiny period could otherwise run millions of callbacks in one step.
constexpr int maxCompletionsPerStep = 1000;

}  // namespace

std::shared_ptr<FlxTimerManager> FlxTimer::globalManager = [] {
    auto manager = std::make_shared<FlxTimerManager>();
    manager->stepSource = [] { return FlxG::stepCount(); };
    return manager;
}();

FlxTimer::FlxTimer(std::shared_ptr<FlxTimerManager> manager) : manager_(manager ? manager : globalManager) {}

std::shared_ptr<FlxTimer> FlxTimer::start(double newTime, Callback callback, int newLoops) {
    onComplete = std::move(callback);
    restart(newTime, newLoops);
    return shared_from_this();
}

std::shared_ptr<FlxTimer> FlxTimer::reset(double newTime) {
    restart(newTime >= 0 ? newTime : time, loops);
    return shared_from_this();
}

void FlxTimer::restart(double newTime, int newLoops) {
    time = newTime;
    // Zero loops means no limit: update cancels only when loops is above 0.
    loops = std::max(0, newLoops);
    counter_ = 0;
    loopsDone_ = 0;
    active = true;
    finished = false;
    // Lets update notice that a callback has restarted the timer.
    ++starts_;
    if (auto manager = manager_.lock()) {
        startedInStep_ = manager->currentStep();
        if (!listed_) manager->add(shared_from_this());
    }
}

void FlxTimer::cancel() {
    finished = true;
    if (auto manager = manager_.lock()) manager->remove(*this);
}

double FlxTimer::period() const {
    // Zero, negative, NaN and infinite times all become 0, which completes on the next update.
    return std::isfinite(time) && time > 0 ? time : 0;
}

double FlxTimer::timeLeft() const {
    return std::max(0.0, period() - counter_);
}

double FlxTimer::progress() const {
    return period() > 0 ? std::min(1.0, counter_ / period()) : 0;
}

void FlxTimer::update(double elapsed) {
    if (!active || finished) return;
    // cancel drops the manager's reference, so without this one the timer could be destroyed while
    // it is still running.
    const auto keepAlive = shared_from_this();
    if (std::isfinite(elapsed) && elapsed > 0) counter_ += elapsed;
    for (int completions = 0; completions < maxCompletionsPerStep; ++completions) {
        const double current = period();
        if (current > 0) {
            if (counter_ < current) return;
            // The remainder carries over: a period of 1 and an elapsed 2.5 give two completions
            // and leave 0.5.
            counter_ -= current;
        } else {
            counter_ = 0;
        }
        ++loopsDone_;
        // Cancelling before the callback lets the callback start the timer again without that
        // being undone.
        if (loops > 0 && loopsDone_ >= loops) cancel();
        const unsigned long long startsBefore = starts_;
        if (onComplete) {
            const Callback callback = onComplete;  // the callback may replace itself
            callback(*this);
        }
        // A zero period completes once per update; a restart keeps its fresh counter.
        if (current <= 0 || finished || !active || !listed_ || starts_ != startsBefore) return;
    }
    // At the limit the backlog is dropped and only a partial period kept; the lower bound avoids
    // dividing by zero.
    counter_ = std::fmod(counter_, std::max(period(), 1e-9));
}

void FlxTimerManager::add(const std::shared_ptr<FlxTimer>& timer) {
    if (!timer || timer->listed_) return;
    timer->listed_ = true;
    timers_.push_back(timer);
}

void FlxTimerManager::remove(const FlxTimer& timer) {
    if (!timer.listed_) return;
    const auto found =
        std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
    if (found == timers_.end()) return;
    (*found)->listed_ = false;
    timers_.erase(found);
}

bool FlxTimerManager::contains(const FlxTimer& timer) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &timer; });
}

void FlxTimerManager::clear() {
    auto dropped = std::move(timers_);
    timers_.clear();
    for (auto& timer : dropped) timer->listed_ = false;
}

void FlxTimerManager::update(double elapsed) {
    const unsigned long long step = currentStep();
    // Callbacks may add or remove timers, so the loop walks a copy and listed_ filters out those
    // removed meanwhile.
    const auto snapshot = timers_;
    for (const auto& timer : snapshot) {
        if (!timer->listed_ || timer->finished || !timer->active) continue;
        // A timer started during this step waits for the next; step 0 turns the check off.
        if (step != 0 && timer->startedInStep_ == step) continue;
        timer->update(elapsed);
    }
}

}  // namespace flixel::util
