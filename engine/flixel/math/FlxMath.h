// Small numeric helpers with the exact rounding and operation order the game relies on.
#pragma once

namespace flixel::math {

class FlxMath {
public:
    static constexpr int MAX_VALUE_INT = 0x7FFFFFFF;
    static constexpr int MIN_VALUE_INT = -0x7FFFFFFF - 1;

    // start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1)), in exactly this order.
    static double remapToRange(double value, double start1, double stop1, double start2, double stop2);
    // floor(value * 10^precision + 0.5) / 10^precision.
    static double roundDecimal(double value, int precision);
    static double bound(double value, double min, double max);
    static double lerp(double a, double b, double ratio);
    static bool inBounds(double value, double min, double max);
};

}  // namespace flixel::math
