// The process's one rich-presence client: the calls the game's presence code makes.
#pragma once

#include <string>

#include "presence/DiscordPresence.h"
#include "presence/PresenceClient.h"

namespace presence {

class DiscordRpc {
public:
    // Starts the client's I/O thread and returns at once; a second call changes nothing. No URL
    // protocol is ever registered, whatever autoRegister says: nothing here would answer it.
    static void initialize(const std::string& appId, PresenceHandlers handlers, bool autoRegister,
                           const std::string& steamId = "");
    // Safe from any thread; ignored before initialize.
    static void updatePresence(const DiscordPresence& status);
    // Runs the queued ready, disconnected and error events on the calling thread.
    static void runCallbacks();

    // The folder searched for the sockets; takes effect at the first initialize.
    static void setSocketFolder(const std::string& folder);
    // Used in place of the id the game passes (a test's own id); takes effect at the first initialize.
    static void setApplicationId(const std::string& appId);
    static bool initialized();
};

}  // namespace presence
