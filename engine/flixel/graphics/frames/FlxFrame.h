// One frame of a graphic: its region in the image, trimming offset, full size and rotation.
#pragma once

#include <string>

#include "flixel/math/FlxPoint.h"
#include "flixel/math/FlxRect.h"

namespace flixel::graphics::frames {

struct FlxFrame {
    std::string name;
    // The region in the image, in image orientation.
    math::FlxRect frame;
    // The region holds the frame turned 90 degrees clockwise.
    bool rotated = false;
    // Where the (unrotated) region's top-left sits inside the full frame.
    math::FlxPoint offset;
    // The full, untrimmed frame size.
    math::FlxPoint sourceSize;

    // The region's size as shown (width and height swapped when rotated).
    double shownWidth() const { return rotated ? frame.height : frame.width; }
    double shownHeight() const { return rotated ? frame.width : frame.height; }
};

}  // namespace flixel::graphics::frames
