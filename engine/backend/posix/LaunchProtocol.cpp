#include "backend/LaunchProtocol.h"

namespace backend {

// The chat client on Linux starts games through their own desktop entries: there is nothing to register.
bool registerLaunchProtocol(const std::string&) {
    return false;
}

}  // namespace backend
