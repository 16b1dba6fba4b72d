/*
 * Stores the settings of one transition as given, without checking them; the tile data, which
 * holds a shared graphic, is moved into place.
 */
#include "flixel/addons/transition/TransitionData.h"

namespace flixel::addons::transition {

TransitionData::TransitionData(TransitionType type, util::FlxColor color, double duration,
                               math::FlxPoint direction, TransitionTileData tileData, math::FlxRect region)
    : type(type),
      color(color),
      duration(duration),
      direction(direction),
      tileData(std::move(tileData)),
      region(region) {}

}  // namespace flixel::addons::transition
