/*
 * Blends linearly between two numbers by the eased scale and reports each result to an optional
 * function.
 */
#include "flixel/tweens/misc/NumTween.h"

namespace flixel::tweens::misc {

NumTween::NumTween(double from, double to, double duration, TweenOptions options,
                   std::function<void(double)> tweenFunction, std::shared_ptr<FlxTweenManager> manager)
    : FlxTween(std::move(options), std::move(manager)),
      value(from),
      from_(from),
      to_(to),
      function_(std::move(tweenFunction)) {
    this->duration = duration;
}

void NumTween::apply(double easedScale, bool) {
    value = from_ + (to_ - from_) * easedScale;
    // value is already updated here, so the function may also read it from the tween.
    if (function_) function_(value);
}

}  // namespace flixel::tweens::misc
