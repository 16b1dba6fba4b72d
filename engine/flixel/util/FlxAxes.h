// Which axes an operation applies to (centring, shaking).
#pragma once

namespace flixel::util {

enum class FlxAxes { NONE = 0, X = 1, Y = 2, XY = 3 };

constexpr bool hasX(FlxAxes axes) {
    return (static_cast<int>(axes) & 1) != 0;
}
constexpr bool hasY(FlxAxes axes) {
    return (static_cast<int>(axes) & 2) != 0;
}

}  // namespace flixel::util
