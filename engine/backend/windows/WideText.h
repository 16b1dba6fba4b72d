// UTF-8, as the engine keeps text, to and from UTF-16, as the Windows API takes it.
#pragma once

#include <string>
#include <string_view>

namespace backend::windows {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace backend::windows
