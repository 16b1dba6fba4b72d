// The engine's built-in 32 x 32 diamond tile for tiled transitions: white on transparent, kept for the whole
// run.
#pragma once

#include <memory>

#include "flixel/graphics/FlxGraphic.h"

namespace flixel::addons::transition {

class GraphicTransTileDiamond {
public:
    static constexpr int size = 32;
    // The same graphic every time (persist, never dropped when unused).
    static std::shared_ptr<graphics::FlxGraphic> graphic();
};

}  // namespace flixel::addons::transition
