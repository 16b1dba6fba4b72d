// A countdown that runs a callback at the end of each period, for a number of loops or for ever.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace flixel::util {

class FlxTimerManager;

class FlxTimer : public std::enable_shared_from_this<FlxTimer> {
public:
    using Callback = std::function<void(FlxTimer&)>;

    // Every timer that is started joins this manager unless given another; the game's frame loop runs it.
    static std::shared_ptr<FlxTimerManager> globalManager;

    explicit FlxTimer(std::shared_ptr<FlxTimerManager> manager = nullptr);

    // Starts (or restarts) counting. loops 0 means endless. The timer must be owned by a shared_ptr.
    std::shared_ptr<FlxTimer> start(double time = 1, Callback onComplete = nullptr, int loops = 1);
    // Restarts the count and the loops with the same callback, and with newTime when it is 0 or more.
    std::shared_ptr<FlxTimer> reset(double newTime = -1);
    // Stops the timer and leaves its manager; no callback runs.
    void cancel();

    double time = 0;  // the period; writing it inside the callback sets the next one
    int loops = 0;
    bool active = true;  // false freezes the count
    bool finished = false;
    Callback onComplete;

    double timeLeft() const;
    double elapsedTime() const { return counter_; }
    int elapsedLoops() const { return loopsDone_; }
    int loopsLeft() const { return loops > 0 ? loops - loopsDone_ : 0; }
    double progress() const;

    // Advances by one step's elapsed time; run by the manager.
    void update(double elapsed);

private:
    friend class FlxTimerManager;
    double period() const;

    void restart(double newTime, int newLoops);

    std::weak_ptr<FlxTimerManager> manager_;
    double counter_ = 0;
    int loopsDone_ = 0;
    bool listed_ = false;            // in its manager's list
    unsigned long long starts_ = 0;  // grows at every start, so an update can tell the callback restarted it
    unsigned long long startedInStep_ = 0;
};

// Advances its timers once per step, in the order they were started.
class FlxTimerManager : public std::enable_shared_from_this<FlxTimerManager> {
public:
    // The frame loop's step number; a timer started during a step first counts in the next one.
    // Step 0 (no game running, or before its first step) holds nothing back.
    std::function<unsigned long long()> stepSource;
    unsigned long long currentStep() const { return stepSource ? stepSource() : 0; }

    void update(double elapsed);
    void add(const std::shared_ptr<FlxTimer>& timer);
    void remove(const FlxTimer& timer);
    // Drops every timer (a screen switch).
    void clear();
    bool contains(const FlxTimer& timer) const;
    std::size_t size() const { return timers_.size(); }

private:
    std::vector<std::shared_ptr<FlxTimer>> timers_;
};

}  // namespace flixel::util
