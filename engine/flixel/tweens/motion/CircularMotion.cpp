#include "flixel/tweens/motion/CircularMotion.h"

#include <cmath>
#include <numbers>

#include "flixel/util/FlxFieldAccess.h"

namespace flixel::tweens::motion {

CircularMotion::CircularMotion(std::shared_ptr<util::FlxFieldAccess> object, double centerX, double centerY,
                               double radius, double angle, bool clockwise, double durationOrSpeed,
                               bool useDuration, TweenOptions options,
                               std::shared_ptr<FlxTweenManager> manager)
    : FlxTween(std::move(options), std::move(manager)),
      object_(std::move(object)),
      centerX_(centerX),
      centerY_(centerY),
      radius_(radius),
      startAngle_(angle),
      clockwise_(clockwise) {
    // A speed in pixels per second becomes the time one turn takes.
    duration = useDuration ? durationOrSpeed : 2 * std::numbers::pi * std::abs(radius) / durationOrSpeed;
}

void CircularMotion::apply(double easedScale, bool) {
    if (!object_) return;
    // Screen y grows downwards, so a clockwise turn as seen lowers the angle.
    const double degrees = startAngle_ + (clockwise_ ? -360.0 : 360.0) * easedScale;
    const double radians = degrees * std::numbers::pi / 180.0;
    object_->setField("x", centerX_ + radius_ * std::cos(radians));
    object_->setField("y", centerY_ - radius_ * std::sin(radians));
}

}  // namespace flixel::tweens::motion
