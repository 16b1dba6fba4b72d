// Blinks an object by toggling its visibility on a timer, then leaves it visible or hidden.
#pragma once

#include <functional>
#include <memory>

#include "flixel/FlxObject.h"
#include "flixel/util/FlxTimer.h"

namespace flixel::effects {

class FlxFlicker : public std::enable_shared_from_this<FlxFlicker> {
public:
    using Callback = std::function<void(FlxFlicker&)>;

    // Toggles `visible` every interval for trunc(duration / interval) ticks (at least one; a duration of 0
    // or less flickers until stopped); the last tick sets endVisibility, then completionCallback runs.
    // On an object that already flickers, forceRestart stops that one (visible, no callback) and starts
    // anew; otherwise the running flicker is returned and these arguments are ignored.
    static std::shared_ptr<FlxFlicker> flicker(std::shared_ptr<FlxObject> object, double duration = 1,
                                               double interval = 0.04, bool endVisibility = true,
                                               bool forceRestart = true,
                                               Callback completionCallback = nullptr,
                                               Callback progressCallback = nullptr);
    static bool isFlickering(const FlxObject& object);
    // Leaves the object visible; no callback runs.
    static void stopFlickering(const FlxObject& object);

    std::shared_ptr<FlxObject> object;
    double duration = 0;
    double interval = 0;
    bool endVisibility = true;
    // The timer owns the flicker (through its callback), never the other way round.
    std::weak_ptr<util::FlxTimer> timer;
    Callback completionCallback;
    Callback progressCallback;

    void stop();

private:
    void tick(util::FlxTimer& timer);
    void release();
};

}  // namespace flixel::effects
