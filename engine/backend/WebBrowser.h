// Hands a web address to the desktop's browser.
#pragma once

#include <string>

namespace backend {

// Asks the desktop to open `url` (already checked to be http or https); false when that could not start.
bool openWebPage(const std::string& url);

}  // namespace backend
