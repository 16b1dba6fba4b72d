/*
 * Draws the diamond tile once, on the first graphic() call, and returns that shared graphic from
 * then on.
 */
#include "flixel/addons/transition/GraphicTransTileDiamond.h"

#include <cmath>

#include "openfl/display/BitmapData.h"

namespace flixel::addons::transition {

std::shared_ptr<graphics::FlxGraphic> GraphicTransTileDiamond::graphic() {
    static const std::shared_ptr<graphics::FlxGraphic> diamond = [] {
        auto bitmap = std::make_shared<openfl::display::BitmapData>(size, size, 0x00000000);
        // The centre is 15.5, between pixels: row 0 fills only x 15 and 16, while rows 15 and 16
        // fill all 32.
        const double centre = (size - 1) / 2.0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (std::abs(x - centre) + std::abs(y - centre) <= size / 2.0)
                    bitmap->setPixel32(x, y, 0xFFFFFFFF);
        auto made = graphics::FlxGraphic::fromBitmapData(bitmap, "flixel/transition/diamond");
        made->persist = true;
        made->destroyOnNoUse = false;
        return made;
    }();
    return diamond;
}

}  // namespace flixel::addons::transition
