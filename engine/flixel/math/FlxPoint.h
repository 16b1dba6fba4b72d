// A 2D point or vector; also a tween target with identity (a sprite's scale, a camera's scroll).
#pragma once

#include "flixel/util/FlxFieldAccess.h"

namespace flixel::math {

class FlxPoint : public util::FlxFieldAccess {
public:
    double x = 0;
    double y = 0;

    FlxPoint() = default;
    FlxPoint(double x, double y) : x(x), y(y) {}
    FlxPoint(const FlxPoint&) = default;
    FlxPoint& operator=(const FlxPoint&) = default;

    // With no arguments the point becomes (0, 0).
    FlxPoint& set(double newX = 0, double newY = 0) {
        x = newX;
        y = newY;
        return *this;
    }
    FlxPoint& copyFrom(const FlxPoint& other) { return set(other.x, other.y); }
    FlxPoint& add(double dx, double dy) { return set(x + dx, y + dy); }
    FlxPoint& subtract(double dx, double dy) { return set(x - dx, y - dy); }
    FlxPoint& scale(double factor) { return set(x * factor, y * factor); }
    double distanceTo(const FlxPoint& other) const;

    bool operator==(const FlxPoint& other) const { return x == other.x && y == other.y; }

    std::optional<double> getField(std::string_view name) const override;
    bool setField(std::string_view name, double value) override;
};

}  // namespace flixel::math
