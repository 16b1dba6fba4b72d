// The player's rich-presence status line, shown by the desktop chat application while the game runs.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace Discord {

class DiscordClient {
public:
    // The splash texts shown as the small image's text.
    static const std::array<std::string, 16> rpc;

    static void onReady();
    static void onError(int errorCode, const std::string& message);
    static void onDisconnected(int errorCode, const std::string& message);

    // Starts the presence thread the first time; the thread lives until the process ends.
    static void initialize();

    // Drawn once at start; every status set through changePresence shows it.
    static std::string rpcsplash;

    // endTimestamp: milliseconds from now until the status ends; 0 or below for none.
    static void changePresence(const std::string& details, const std::optional<std::string>& state,
                               const std::optional<std::string>& smallImageKey = std::nullopt,
                               std::optional<bool> hasStartTimestamp = std::nullopt,
                               std::optional<double> endTimestamp = std::nullopt);

    // The presence thread's body: starts the client, then runs its callbacks every 2 s, for ever.
    DiscordClient();
};

}  // namespace Discord
