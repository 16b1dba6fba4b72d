#include "MenuItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Paths.h"
#include "flixel/FlxG.h"

using flixel::FlxG;
using flixel::FlxSprite;

MenuItem::MenuItem(double x, double y, int weekNum) : FlxTypedSpriteGroup(x, y) {
    fakeFramerate = flashPeriodFor(FlxG::elapsed);
    week = std::make_shared<FlxSprite>();
    week->loadGraphic(Paths::image("storymenu/week" + std::to_string(weekNum)));
    add(week);
}

int MenuItem::flashPeriodFor(double elapsed) {
    // No step measured yet (or a broken one): assume the engine's own update rate.
    if (!(elapsed > 0) || !std::isfinite(elapsed)) elapsed = 1.0 / std::max(FlxG::updateFramerate, 1);
    const double period = std::floor(1.0 / elapsed / 10.0 + 0.5);
    // A period of 0 would leave the flash test without a divisor.
    return period < 1 ? 1 : static_cast<int>(period);
}

void MenuItem::update(double elapsed) {
    FlxTypedSpriteGroup::update(elapsed);
    y = y + (targetY * 120 + 480 - y) * 0.17;
    if (isFlashing) flashingInt += 1;
    week->color = flashingInt % fakeFramerate >= fakeFramerate / 2 ? 0xFF33FFFF : 0xFFFFFFFF;
}
