// A number kept within [0, 1] (alphas, volumes): writes outside the range are clamped, NaN reads 0.
#pragma once

namespace flixel {

class FlxUnitValue {
public:
    FlxUnitValue(double value = 1) { *this = value; }
    FlxUnitValue& operator=(double value) {
        value_ = value < 0 ? 0 : (value > 1 ? 1 : (value == value ? value : 0));
        return *this;
    }
    operator double() const { return value_; }
    FlxUnitValue& operator+=(double d) { return *this = value_ + d; }
    FlxUnitValue& operator-=(double d) { return *this = value_ - d; }
    FlxUnitValue& operator*=(double d) { return *this = value_ * d; }
    FlxUnitValue& operator/=(double d) { return *this = value_ / d; }

private:
    double value_ = 1;
};

}  // namespace flixel
