// Opens a web page in the desktop's browser: http and https addresses only, never through a shell.
#pragma once

#include <string_view>

namespace openfl::net {

// Whether `url` is an http or https address with a host and no blanks or control characters.
bool isWebAddress(std::string_view url);

// Hands a web address to xdg-open as its one argument and returns at once. Headless, without a desktop
// or without an opener it logs "would open <url>" instead. Anything but a web address is refused with a
// log line. True when a browser was asked.
bool navigateToURL(std::string_view url, std::string_view target = "_blank");

}  // namespace openfl::net
