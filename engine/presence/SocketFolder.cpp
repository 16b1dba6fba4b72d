/*
 * Picks the folder that holds the presence sockets, from a fixed place or the environment, and
 * builds each socket's path from it.
 */
#include "presence/SocketFolder.h"

#include <cstdlib>

#include "backend/LocalSocket.h"

namespace presence {

std::string presenceSocketFolder(const EnvironmentLookup& lookup) {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
        const char* value = lookup(name);
        if (value == nullptr || *value == '\0') continue;
        // Trailing slashes go because presenceEndpoint() adds its own: /run/user/1000/ gives
        // /run/user/1000, while a lone / stays.
        std::string folder = value;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    return "/tmp";
}

std::string presenceSocketFolder() {
    if (auto fixed = backend::fixedEndpointFolder()) return *fixed;
    return presenceSocketFolder([](const char* name) { return std::getenv(name); });
}

std::string presenceEndpoint(const std::string& folder, int index) {
    return folder + "/discord-ipc-" + std::to_string(index);
}

}  // namespace presence
