// An axis-aligned rectangle: clip regions, camera views, transition regions, world bounds.
#pragma once

#include <string>

namespace flixel::math {

class FlxRect {
public:
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    FlxRect() = default;
    FlxRect(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

    FlxRect& set(double newX = 0, double newY = 0, double newWidth = 0, double newHeight = 0) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
        return *this;
    }
    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool containsPoint(double px, double py) const {
        return px >= x && px < right() && py >= y && py < bottom();
    }
    bool overlaps(const FlxRect& other) const;
    // The overlap of the two rectangles (empty, width or height 0, when they do not meet).
    FlxRect intersection(const FlxRect& other) const;

    bool operator==(const FlxRect& other) const = default;

    // "(x: X | y: Y | w: W | h: H)", numbers in their shortest form.
    std::string toString() const;
};

// Shortest round-trip text of a number, without ".0" for whole values ("0", "1.5").
std::string formatNumber(double value);

}  // namespace flixel::math
