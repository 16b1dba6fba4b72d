/*
 * Converts between text, doubles and 32-bit integers without leaving the range of the target type.
 * Both parsers skip leading blanks first, and parseInt hands its result to toInt, so saturation is
 * decided in one place.
 */
#include "haxe/Std.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace haxe {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view skipBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    return text.substr(start);
}

}  // namespace

std::optional<std::int32_t> Std::parseInt(std::string_view text) {
    text = skipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A sign with no digit straight after it, as in "- 5", gives no value.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // The cap keeps long digit runs from overflowing 64 bits. It lies beyond the 32-bit range
        // and is exact as a double, so toInt still saturates: "99999999999" gives 2147483647.
        if (value > std::int64_t{1} << 32) value = std::int64_t{1} << 32;  // saturated below
    }
    if (negative) value = -value;
    return toInt(static_cast<double>(value));
}

double Std::parseFloat(std::string_view text) {
    text = skipBlanks(text);
    // from_chars accepts a minus but no plus, so the plus is removed by hand; "+-1" must then be
    // refused, or it would read as -1.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::numeric_limits<double>::quiet_NaN();
    }
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when it overflows or underflows; strtod gives ±inf or 0.
        return std::strtod(std::string(text.data(), read.ptr).c_str(), nullptr);
    }
    if (read.ec != std::errc()) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

std::int32_t Std::toInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because casting a double outside the integer's range
    // is undefined.
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::uint32_t Std::toIntBits(double value) {
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign of its input, so negatives are moved up by 2^32: -1 becomes 4294967295,
    // which is 0xFFFFFFFF.
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::uint32_t>(wrapped);
}

}  // namespace haxe
