// A sprite whose picture can be slanted along x and y (degrees), as the note sprites derive from.
#pragma once

#include "flixel/FlxSprite.h"

namespace flixel::addons::display {

class FlxSkewedSprite : public FlxSprite {
public:
    using FlxSprite::FlxSprite;

    // Degrees: x slants the picture sideways by height, y slants it up or down by width.
    math::FlxPoint skew;

protected:
    void shapeCorner(double& sx, double& sy) const override;
};

}  // namespace flixel::addons::display
