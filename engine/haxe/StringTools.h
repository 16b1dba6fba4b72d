// Text helpers whose result never depends on the locale: trimming and ASCII case folding.
#pragma once

#include <string>
#include <string_view>

namespace haxe {

class StringTools {
public:
    // The space and the control characters tab, line feed, vertical tab, form feed, carriage return.
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static std::string trim(std::string_view text);
    // Only A to Z change; every other byte (UTF-8 included) stays as it is.
    static std::string toLowerCase(std::string_view text);
    // Only a to z change.
    static std::string toUpperCase(std::string_view text);
};

}  // namespace haxe
