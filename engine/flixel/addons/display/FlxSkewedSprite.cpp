/*
 * Slants sprite corners by adding the tangent of each skew angle times the other coordinate.
 */
#include "flixel/addons/display/FlxSkewedSprite.h"

#include <cmath>
#include <numbers>

namespace flixel::addons::display {

void FlxSkewedSprite::shapeCorner(double& sx, double& sy) const {
    if (skew.x == 0 && skew.y == 0) return;
    const double toRadians = std::numbers::pi / 180.0;
    // Both sums need the old corner, so neither slant feeds into the other.
    const double x = sx, y = sy;
    sx = x + std::tan(skew.x * toRadians) * y;
    sy = y + std::tan(skew.y * toRadians) * x;
}

}  // namespace flixel::addons::display
