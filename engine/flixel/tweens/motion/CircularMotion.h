// Moves an object's x and y round a circle, one turn per duration, from a start angle.
#pragma once

#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::motion {

class CircularMotion : public FlxTween {
public:
    // angle in degrees: 0 right of the centre, 90 straight above it.
    CircularMotion(std::shared_ptr<util::FlxFieldAccess> object, double centerX, double centerY,
                   double radius, double angle, bool clockwise, double durationOrSpeed, bool useDuration,
                   TweenOptions options, std::shared_ptr<FlxTweenManager> manager);

    const util::FlxFieldAccess* target() const override { return object_.get(); }

protected:
    void apply(double easedScale, bool atEnd) override;

private:
    std::shared_ptr<util::FlxFieldAccess> object_;
    double centerX_, centerY_, radius_, startAngle_;
    bool clockwise_;
};

}  // namespace flixel::tweens::motion
