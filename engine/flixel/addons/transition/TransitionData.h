// What a screen transition looks like: its type, colour, duration, direction, tile and screen region.
#pragma once

#include <memory>

#include "flixel/graphics/FlxGraphic.h"
#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRect.h"
#include "flixel/util/FlxColor.h"

namespace flixel::addons::transition {

enum class TransitionType { NONE, TILES, FADE };

struct TransitionTileData {
    std::shared_ptr<graphics::FlxGraphic> asset;
    int width = 32;
    int height = 32;
};

class TransitionData {
public:
    // An empty region covers the game's screen (FlxG.width x FlxG.height at the time of the wipe).
    TransitionData(TransitionType type = TransitionType::FADE, util::FlxColor color = util::FlxColor::WHITE,
                   double duration = 1.0, math::FlxPoint direction = {}, TransitionTileData tileData = {},
                   math::FlxRect region = {});

    TransitionType type;
    util::FlxColor color;
    double duration;
    math::FlxPoint direction;
    TransitionTileData tileData;
    math::FlxRect region;
};

}  // namespace flixel::addons::transition
