/*
 * Rectangle tests built on the edges x, y, right() and bottom(), plus the number formatting that
 * toString() uses for its text.
 */
#include "flixel/math/FlxRect.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace flixel::math {

bool FlxRect::overlaps(const FlxRect& other) const {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return other.right() > x && other.x < right() && other.bottom() > y && other.y < bottom();
}

FlxRect FlxRect::intersection(const FlxRect& other) const {
    const double l = std::max(x, other.x);
    const double t = std::max(y, other.y);
    const double r = std::min(right(), other.right());
    const double b = std::min(bottom(), other.bottom());
    // Apart, the far edge comes before the near one, and the negative size is raised to 0: spans 0
    // to 10 and 15 to 20 give 10 - 15 = -5, so width 0.
    return FlxRect(l, t, std::max(0.0, r - l), std::max(0.0, b - t));
}

std::string FlxRect::toString() const {
    return "(x: " + formatNumber(x) + " | y: " + formatNumber(y) + " | w: " + formatNumber(width) +
           " | h: " + formatNumber(height) + ")";
}

std::string formatNumber(double value) {
    // Handled first because to_chars would spell these values "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace flixel::math
