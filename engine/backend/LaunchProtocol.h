// The link the chat client uses to start the game ("discord-<application id>://"), registered for the user.
#pragma once

#include <string>

namespace backend {

// Registers this executable as the handler of the application's link where the OS keeps such entries
// (the user's registry on Windows; nowhere on Linux). Nothing is written unless the id is all digits.
// True when an entry was written.
bool registerLaunchProtocol(const std::string& applicationId);

}  // namespace backend
