// Tweens a sprite's colour channel by channel; only the RGB result reaches the sprite, never its alpha.
#pragma once

#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxColor.h"

namespace flixel::tweens::misc {

class ColorTween : public FlxTween {
public:
    ColorTween(std::shared_ptr<FlxSprite> sprite, double duration, util::FlxColor from, util::FlxColor to,
               TweenOptions options, std::shared_ptr<FlxTweenManager> manager);

    // The current interpolated ARGB colour.
    util::FlxColor color;

    const util::FlxFieldAccess* target() const override;

protected:
    void apply(double easedScale, bool atEnd) override;

private:
    std::shared_ptr<FlxSprite> sprite_;
    util::FlxColor from_, to_;
};

}  // namespace flixel::tweens::misc
