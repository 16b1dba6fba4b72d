// Moves an object's x and y along a straight segment by the eased progress.
#pragma once

#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::motion {

class LinearMotion : public FlxTween {
public:
    LinearMotion(std::shared_ptr<util::FlxFieldAccess> object, double fromX, double fromY, double toX,
                 double toY, double durationOrSpeed, bool useDuration, TweenOptions options,
                 std::shared_ptr<FlxTweenManager> manager);

    const util::FlxFieldAccess* target() const override { return object_.get(); }

protected:
    void apply(double easedScale, bool atEnd) override;

private:
    std::shared_ptr<util::FlxFieldAccess> object_;
    double fromX_, fromY_, toX_, toY_;
};

}  // namespace flixel::tweens::motion
