// Tweens an object's angle, from a given angle or from the one it has when the tween starts.
#pragma once

#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::misc {

class AngleTween : public FlxTween {
public:
    AngleTween(std::shared_ptr<util::FlxFieldAccess> sprite, std::optional<double> from, double to,
               double duration, TweenOptions options, std::shared_ptr<FlxTweenManager> manager);

    const util::FlxFieldAccess* target() const override { return sprite_.get(); }

protected:
    void begin() override;
    void apply(double easedScale, bool atEnd) override;

private:
    std::shared_ptr<util::FlxFieldAccess> sprite_;
    std::optional<double> from_;
    double to_;
};

}  // namespace flixel::tweens::misc
