/*
 * Blends an object's angle field from a start to a target, taking a missing start from the object
 * itself when the tween begins.
 */
#include "flixel/tweens/misc/AngleTween.h"

#include "flixel/util/FlxFieldAccess.h"

namespace flixel::tweens::misc {

AngleTween::AngleTween(std::shared_ptr<util::FlxFieldAccess> sprite, std::optional<double> from, double to,
                       double duration, TweenOptions options, std::shared_ptr<FlxTweenManager> manager)
    : FlxTween(std::move(options), std::move(manager)), sprite_(std::move(sprite)), from_(from), to_(to) {
    this->duration = duration;
}

void AngleTween::begin() {
    // The angle read here stays in from_, so later cycles blend from that same start.
    if (!from_ && sprite_) from_ = sprite_->getField("angle").value_or(0);
}

void AngleTween::apply(double easedScale, bool) {
    if (sprite_) sprite_->setField("angle", from_.value_or(0) + (to_ - from_.value_or(0)) * easedScale);
}

}  // namespace flixel::tweens::misc
