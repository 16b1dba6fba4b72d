/*
 * Makes an object blink by tying a flicker to a repeating timer. flicker starts the timer and
 * lists the new flicker under its object, each tick toggles visible, and the last tick or a call
 * to stop ends it through release. The list is shared by all flickers, and lookups through
 * runningOn clear out stale entries as they meet them.
 */
#include "flixel/effects/FlxFlicker.h"

#include <cmath>
#include <map>

namespace flixel::effects {

namespace {

// The flicker running on each object. Entries are weak: a flicker lives on its timer, so one dropped
// with every timer at a screen switch is gone from here too.
std::map<const FlxObject*, std::weak_ptr<FlxFlicker>>& running() {
    static std::map<const FlxObject*, std::weak_ptr<FlxFlicker>> flickers;
    return flickers;
}

std::shared_ptr<FlxFlicker> runningOn(const FlxObject& object) {
    auto& flickers = running();
    const auto found = flickers.find(&object);
    if (found == flickers.end()) return nullptr;
    auto flicker = found->second.lock();
    const auto timer = flicker ? flicker->timer.lock() : nullptr;
    // A flicker or timer that is gone, or a finished timer, makes the entry stale, so the object
    // counts as not flickering.
    if (!timer || timer->finished) {
        flickers.erase(found);
        return nullptr;
    }
    return flicker;
}

int tickCount(double duration, double interval) {
    if (!(duration > 0)) return 0;  // until stopped
    if (!(interval > 0) || !std::isfinite(interval)) return 1;
    // A duration of 1 at interval 0.3 gives 3 ticks, and 0.1 at 0.3 still gives 1. The cap keeps
    // the cast within int.
    const double ticks = std::trunc(duration / interval);
    return ticks >= 1 ? (ticks > 1e9 ? 1000000000 : static_cast<int>(ticks)) : 1;
}

}  // namespace

std::shared_ptr<FlxFlicker> FlxFlicker::flicker(std::shared_ptr<FlxObject> object, double duration,
                                                double interval, bool endVisibility, bool forceRestart,
                                                Callback completionCallback, Callback progressCallback) {
    if (!object) return nullptr;
    if (auto existing = runningOn(*object)) {
        if (!forceRestart) return existing;
        existing->stop();
    }
    auto made = std::make_shared<FlxFlicker>();
    made->object = object;
    made->duration = duration;
    made->interval = interval;
    made->endVisibility = endVisibility;
    made->completionCallback = std::move(completionCallback);
    made->progressCallback = std::move(progressCallback);
    auto timer = std::make_shared<util::FlxTimer>();
    made->timer = timer;
    timer->start(
        interval, [made](util::FlxTimer& ticking) { made->tick(ticking); }, tickCount(duration, interval));
    running()[object.get()] = made;
    return made;
}

bool FlxFlicker::isFlickering(const FlxObject& object) {
    return runningOn(object) != nullptr;
}

void FlxFlicker::stopFlickering(const FlxObject& object) {
    if (auto flicker = runningOn(object)) flicker->stop();
}

void FlxFlicker::stop() {
    // Cancelling comes first so the timer is halted before the object is made visible.
    if (auto ticking = timer.lock()) ticking->cancel();
    if (object) object->visible = true;
    release();
}

void FlxFlicker::release() {
    // Clearing onComplete below may drop the last other owner of this flicker, so one is held
    // until the method returns.
    auto keep = shared_from_this();
    if (object) {
        auto& flickers = running();
        const auto found = flickers.find(object.get());
        // Another flicker listed for the same object keeps its entry.
        if (found != flickers.end() && found->second.lock().get() == this) flickers.erase(found);
    }
    // The timer lets go of the flicker (the callback running now holds its own copy).
    if (auto ticking = timer.lock()) ticking->onComplete = nullptr;
}

void FlxFlicker::tick(util::FlxTimer& ticking) {
    auto keep = shared_from_this();
    if (!object) return;
    object->visible = !object->visible;
    if (progressCallback) progressCallback(*this);
    if (ticking.loops > 0 && ticking.loopsLeft() == 0) {
        // Overrides the toggle above, so the outcome does not depend on an odd or even number of
        // ticks.
        object->visible = endVisibility;
        // Runs before the callback, so a flicker started from there on the same object finds no
        // old entry and its own is not erased afterwards.
        release();
        if (completionCallback) completionCallback(*this);
    }
}

}  // namespace flixel::effects
