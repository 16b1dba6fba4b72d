// Numeric fields read and written by name, so tweens can drive any object's numbers.
#pragma once

#include <optional>
#include <string_view>

namespace flixel::util {

// Every tweenable engine object implements this; a subclass handles its own names and passes the
// rest to its base. Bool fields (visible, flipX...) read as 0 or 1 and say so through isBoolField.
class FlxFieldAccess {
public:
    virtual ~FlxFieldAccess() = default;

    // The field's value, or nothing when the object has no numeric field of that name.
    virtual std::optional<double> getField(std::string_view name) const;
    // Writes the field through its setter; false when the object has no such field.
    virtual bool setField(std::string_view name, double value);
    // True for a Bool field (a tween sets it to the target value when it completes).
    virtual bool isBoolField(std::string_view name) const;
};

}  // namespace flixel::util
