/*
 * Works on single bytes with fixed ASCII ranges and returns new strings, leaving the input
 * untouched.
 */
#include "haxe/StringTools.h"

namespace haxe {

std::string StringTools::trim(std::string_view text) {
    std::size_t first = 0;
    // The range [first, last) shrinks from both ends. Text made only of blanks stops with first
    // equal to last and gives an empty string.
    std::size_t last = text.size();
    while (first < last && isSpace(text[first])) ++first;
    while (last > first && isSpace(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::string StringTools::toLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string StringTools::toUpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace haxe
