/*
 * Measures the distance between points and maps the names "x" and "y" to the coordinates, so code
 * holding a field name can read or write them.
 */
#include "flixel/math/FlxPoint.h"

#include <cmath>

namespace flixel::math {

double FlxPoint::distanceTo(const FlxPoint& other) const {
    return std::hypot(other.x - x, other.y - y);
}

std::optional<double> FlxPoint::getField(std::string_view name) const {
    if (name == "x") return x;
    if (name == "y") return y;
    return std::nullopt;
}

bool FlxPoint::setField(std::string_view name, double value) {
    if (name == "x") {
        x = value;
        return true;
    }
    if (name == "y") {
        y = value;
        return true;
    }
    // An unknown name changes nothing and is reported to the caller.
    return false;
}

}  // namespace flixel::math
