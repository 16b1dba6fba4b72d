/*
 * Blends two ARGB colours channel by channel, keeps the full result in color and passes only its
 * RGB part to the sprite.
 */
#include "flixel/tweens/misc/ColorTween.h"

#include <cmath>

#include "flixel/FlxSprite.h"

namespace flixel::tweens::misc {

namespace {

// Clamps before rounding, since an easing curve may leave 0..1 and push a channel out of its byte:
// 200 to 250 at scale 1.2 gives 260, stored as 255.
int mixChannel(int from, int to, double scale) {
    const double mixed = from + (to - from) * scale;
    return static_cast<int>(std::lround(mixed < 0 ? 0 : (mixed > 255 ? 255 : mixed)));
}

}  // namespace

ColorTween::ColorTween(std::shared_ptr<FlxSprite> sprite, double duration, util::FlxColor from,
                       util::FlxColor to, TweenOptions options, std::shared_ptr<FlxTweenManager> manager)
    : FlxTween(std::move(options), std::move(manager)),
      color(from),
      sprite_(std::move(sprite)),
      from_(from),
      to_(to) {
    this->duration = duration;
}

const util::FlxFieldAccess* ColorTween::target() const {
    return sprite_.get();
}

void ColorTween::apply(double easedScale, bool) {
    color = util::FlxColor::fromRGB(
        mixChannel(from_.red(), to_.red(), easedScale), mixChannel(from_.green(), to_.green(), easedScale),
        mixChannel(from_.blue(), to_.blue(), easedScale), mixChannel(from_.alpha(), to_.alpha(), easedScale));
    // The mask clears the alpha byte, so 0x80FF0000 reaches the sprite as 0x00FF0000.
    if (sprite_) sprite_->color = color.value & 0x00FFFFFF;
}

}  // namespace flixel::tweens::misc
