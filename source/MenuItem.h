// A story week's title image in the story menu: it eases to its row of the week list and flashes once
// its week is chosen.
#pragma once

#include <memory>

#include "flixel/FlxSprite.h"
#include "flixel/group/FlxSpriteGroup.h"

class MenuItem : public flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite> {
public:
    MenuItem(double x, double y, int weekNum = 0);

    // The row relative to the selected week: 0 selected, -1 the one above, 1 the one below.
    double targetY = 0;
    // The title image, the only member.
    std::shared_ptr<flixel::FlxSprite> week;
    // Updates counted since the flashing began.
    int flashingInt = 0;
    bool isFlashing = false;
    // The flash period in updates, from the frame rate at construction; never below 1.
    int fakeFramerate = 1;

    void startFlashing() { isFlashing = true; }
    void update(double elapsed) override;

    // Updates per flash period at a step of `elapsed` seconds: a tenth of the update rate, at least 1.
    static int flashPeriodFor(double elapsed);
};
