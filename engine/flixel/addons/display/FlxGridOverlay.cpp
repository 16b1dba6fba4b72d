/*
 * Builds a two-colour grid bitmap cell by cell and wraps it in a new sprite. create() settles the
 * size, then hands over to createGrid(), which can also be used alone when only the bitmap is
 * wanted.
 */
#include "flixel/addons/display/FlxGridOverlay.h"

#include <algorithm>

#include "flixel/FlxG.h"
#include "openfl/display/BitmapData.h"

namespace flixel::addons::display {

std::shared_ptr<openfl::display::BitmapData> FlxGridOverlay::createGrid(int cellWidth, int cellHeight,
                                                                        int width, int height, bool alternate,
                                                                        util::FlxColor color1,
                                                                        util::FlxColor color2) {
    auto bitmap = std::make_shared<openfl::display::BitmapData>(std::max(0, width), std::max(0, height));
    // A cell is at least one pixel, since a zero size would keep the loops below from ever ending.
    const int cellW = std::max(1, cellWidth), cellH = std::max(1, cellHeight);
    for (int row = 0; row * cellH < bitmap->height(); ++row) {
        for (int column = 0; column * cellW < bitmap->width(); ++column) {
            // Parity of column plus row picks the colour: column 1, row 1 gives 2, so color1.
            // Without alternate the row is ignored and the columns form stripes.
            const bool first = (column + (alternate ? row : 0)) % 2 == 0;
            bitmap->fillRect(column * cellW, row * cellH, cellW, cellH, first ? color1.value : color2.value);
        }
    }
    return bitmap;
}

std::shared_ptr<FlxSprite> FlxGridOverlay::create(int cellWidth, int cellHeight, int width, int height,
                                                  bool alternate, util::FlxColor color1,
                                                  util::FlxColor color2) {
    if (width == -1) width = FlxG::width;
    if (height == -1) height = FlxG::height;
    auto sprite = std::make_shared<FlxSprite>();
    sprite->loadGraphic(graphics::FlxGraphic::fromBitmapData(
        createGrid(cellWidth, cellHeight, width, height, alternate, color1, color2)));
    return sprite;
}

}  // namespace flixel::addons::display
