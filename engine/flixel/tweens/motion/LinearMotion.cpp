/*
 * Places an object on the line through two points, both coordinates using the same eased scale so
 * the path stays straight even when the easing overshoots.
 */
#include "flixel/tweens/motion/LinearMotion.h"

#include <cmath>

#include "flixel/util/FlxFieldAccess.h"

namespace flixel::tweens::motion {

// With useDuration false, a move from (0, 0) to (300, 400) at 100 pixels per second lasts 500 /
// 100 = 5 seconds.
LinearMotion::LinearMotion(std::shared_ptr<util::FlxFieldAccess> object, double fromX, double fromY,
                           double toX, double toY, double durationOrSpeed, bool useDuration,
                           TweenOptions options, std::shared_ptr<FlxTweenManager> manager)
    : FlxTween(std::move(options), std::move(manager)),
      object_(std::move(object)),
      fromX_(fromX),
      fromY_(fromY),
      toX_(toX),
      toY_(toY) {
    // A speed in pixels per second becomes the time the whole segment takes.
    duration = useDuration ? durationOrSpeed : std::hypot(toX - fromX, toY - fromY) / durationOrSpeed;
}

void LinearMotion::apply(double easedScale, bool) {
    if (!object_) return;
    object_->setField("x", fromX_ + (toX_ - fromX_) * easedScale);
    object_->setField("y", fromY_ + (toY_ - fromY_) * easedScale);
}

}  // namespace flixel::tweens::motion
