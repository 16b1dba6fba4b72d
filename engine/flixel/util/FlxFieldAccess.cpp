/*
 * Ends the chain of name lookups: no field is found, written or reported as Bool here.
 */
#include "flixel/util/FlxFieldAccess.h"

namespace flixel::util {

std::optional<double> FlxFieldAccess::getField(std::string_view) const {
    return std::nullopt;
}

bool FlxFieldAccess::setField(std::string_view, double) {
    return false;
}

bool FlxFieldAccess::isBoolField(std::string_view) const {
    return false;
}

}  // namespace flixel::util
