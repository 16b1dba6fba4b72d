// Tweens a number from one value to another and hands each value to a function.
#pragma once

#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::misc {

class NumTween : public FlxTween {
public:
    NumTween(double from, double to, double duration, TweenOptions options,
             std::function<void(double)> tweenFunction, std::shared_ptr<FlxTweenManager> manager);

    double value = 0;

protected:
    void apply(double easedScale, bool atEnd) override;

private:
    double from_, to_;
    std::function<void(double)> function_;
};

}  // namespace flixel::tweens::misc
