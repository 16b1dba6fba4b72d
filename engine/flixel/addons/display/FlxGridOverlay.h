// Makes checkerboard sprites: cells of two colours, rows shifted by one cell when alternating.
#pragma once

#include <memory>

#include "flixel/FlxSprite.h"
#include "flixel/util/FlxColor.h"

namespace flixel::addons::display {

class FlxGridOverlay {
public:
    // width/height -1 mean the game's size; 0 gives an empty graphic that draws nothing.
    static std::shared_ptr<FlxSprite> create(int cellWidth, int cellHeight, int width = -1, int height = -1,
                                             bool alternate = true, util::FlxColor color1 = 0xFFE7E6E6,
                                             util::FlxColor color2 = 0xFFD9D5D5);
    static std::shared_ptr<openfl::display::BitmapData> createGrid(int cellWidth, int cellHeight, int width,
                                                                   int height, bool alternate,
                                                                   util::FlxColor color1,
                                                                   util::FlxColor color2);
};

}  // namespace flixel::addons::display
