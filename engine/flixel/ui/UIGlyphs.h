// Small pictures the widgets draw, made from pixels in code: the check mark and the list arrow.
#pragma once

#include <memory>

#include "flixel/graphics/FlxGraphic.h"

namespace flixel::ui {

class UIGlyphs {
public:
    // 9 x 9, white on transparent (tinted by the sprite's colour).
    static std::shared_ptr<graphics::FlxGraphic> checkMark();
    // 7 x 4, pointing down.
    static std::shared_ptr<graphics::FlxGraphic> downArrow();
};

}  // namespace flixel::ui
