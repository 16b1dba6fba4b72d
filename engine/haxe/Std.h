// The standard conversions between text and numbers, all checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dynamic/Dynamic.h"

namespace haxe {

class Std {
public:
    // An optional sign and decimal digits after leading blanks; the rest of the text is ignored.
    // No digits gives no value; values beyond 32 bits saturate.
    static std::optional<std::int32_t> parseInt(std::string_view text);

    // The longest number at the start of the text after leading blanks; NaN when there is none.
    static double parseFloat(std::string_view text);

    // A Float made whole: truncated toward zero, NaN to 0, saturated to 32 bits.
    static std::int32_t toInt(double value);
    // A Float as the 32 bits of an Int, as colours written as numbers (0xFFRRGGBB) need: the whole
    // part taken modulo 2^32; NaN and infinities give 0.
    static std::uint32_t toIntBits(double value);

    // The text form of any value ("null", "true", "1.5", ...).
    static std::string string(const Dynamic& value) { return value.toString(); }
};

}  // namespace haxe
