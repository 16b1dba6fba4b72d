/*
 * Builds small white pictures from rows of text and wraps each in a graphic. Each public method
 * makes its picture on the first call, in a function static, and returns that same graphic from
 * then on.
 */
#include "flixel/ui/UIGlyphs.h"

#include <string_view>

#include "openfl/display/BitmapData.h"

namespace flixel::ui {

namespace {

// One string per row, '#' opaque.
std::shared_ptr<graphics::FlxGraphic> picture(std::initializer_list<std::string_view> rows, const char* key) {
    // The first row sets the width, so no later row may be shorter; the arrow's four rows of seven
    // characters give 7 x 4.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    auto bitmap = std::make_shared<openfl::display::BitmapData>(width, height);
    int y = 0;
    for (const auto row : rows) {
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x)] == '#') bitmap->setPixel32(x, y, 0xFFFFFFFF);
        ++y;
    }
    auto graphic = graphics::FlxGraphic::fromBitmapData(bitmap, key);
    // The statics below keep handing out this one graphic, so it must outlast the sprites that use
    // it.
    graphic->persist = true;
    graphic->destroyOnNoUse = false;
    return graphic;
}

}  // namespace

std::shared_ptr<graphics::FlxGraphic> UIGlyphs::checkMark() {
    static const auto mark = picture({"........#", ".......##", "......##.", "#....##..", "##..##...",
                                      ".####....", "..##.....", ".........", "........."},
                                     "ui:checkMark");
    return mark;
}

std::shared_ptr<graphics::FlxGraphic> UIGlyphs::downArrow() {
    static const auto arrow = picture({"#######", ".#####.", "..###..", "...#..."}, "ui:downArrow");
    return arrow;
}

}  // namespace flixel::ui
