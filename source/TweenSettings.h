// The tween options song play uses, built from the few settings it ever changes.
#pragma once

#include <utility>

#include "flixel/tweens/FlxTween.h"

struct TweenSettings {
    static flixel::tweens::TweenOptions of(
        flixel::tweens::EaseFunction ease, double startDelay = 0,
        flixel::tweens::TweenCallback onComplete = nullptr,
        flixel::tweens::FlxTweenType type = flixel::tweens::FlxTweenType::ONESHOT) {
        flixel::tweens::TweenOptions options;
        options.type = type;
        options.ease = std::move(ease);
        options.startDelay = startDelay;
        options.onComplete = std::move(onComplete);
        return options;
    }
};
