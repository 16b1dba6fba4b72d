// Looking up a code's name and a name's code in a device's name table.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "haxe/StringTools.h"

namespace flixel::input {

// "null" for a code the table does not hold.
inline std::string nameOfCode(const std::map<int, std::string>& names, int code) {
    const auto found = names.find(code);
    return found == names.end() ? "null" : found->second;
}

// The code of a name in any letter case (ASCII, whatever the user's locale); -1 (no code) for a name the
// table does not hold.
inline int codeOfName(const std::map<int, std::string>& names, std::string_view name) {
    const std::string upper = haxe::StringTools::toUpperCase(name);
    for (const auto& [code, codeName] : names)
        if (codeName == upper) return code;
    return -1;
}

}  // namespace flixel::input
