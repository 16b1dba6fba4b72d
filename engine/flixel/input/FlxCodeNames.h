// Looking up a code's name and a name's code in a device's name table.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <string_view>

namespace flixel::input {

// "null" for a code the table does not hold.
inline std::string nameOfCode(const std::map<int, std::string>& names, int code) {
    const auto found = names.find(code);
    return found == names.end() ? "null" : found->second;
}

// The code of a name in any letter case; -1 (no code) for a name the table does not hold.
inline int codeOfName(const std::map<int, std::string>& names, std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [code, codeName] : names)
        if (codeName == upper) return code;
    return -1;
}

}  // namespace flixel::input
