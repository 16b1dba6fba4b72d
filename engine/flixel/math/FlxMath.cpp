/*
 * Stateless arithmetic on doubles; each result depends on the arguments alone.
 */
#include "flixel/math/FlxMath.h"

#include <cmath>

namespace flixel::math {

double FlxMath::remapToRange(double value, double start1, double stop1, double start2, double stop2) {
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

double FlxMath::roundDecimal(double value, int precision) {
    // Halves go up, towards positive infinity: -2.5 at precision 0 gives floor(-2.0) = -2. A
    // precision of 0 or less leaves the factor at 1.
    double mult = 1;
    for (int i = 0; i < precision; ++i) mult *= 10;
    return std::floor(value * mult + 0.5) / mult;
}

double FlxMath::bound(double value, double min, double max) {
    const double lowerBound = value < min ? min : value;
    // The upper limit is applied last, so it wins if the limits are reversed: bound(5, 10, 3)
    // gives 3.
    return lowerBound > max ? max : lowerBound;
}

double FlxMath::lerp(double a, double b, double ratio) {
    return a + ratio * (b - a);
}

bool FlxMath::inBounds(double value, double min, double max) {
    return value >= min && value <= max;
}

}  // namespace flixel::math
