// A rich-presence status, and the activity command that carries it to the desktop client.
#pragma once

#include <cstdint>
#include <string>

namespace presence {

struct DiscordPresence {
    std::string details;
    std::string state;
    std::string largeImageKey;
    std::string largeImageText;
    std::string smallImageKey;
    std::string smallImageText;
    int64_t startTimestamp = 0;  // seconds since the Unix epoch; 0 for none
    int64_t endTimestamp = 0;
};

// The SET_ACTIVITY command as JSON text; empty texts, zero times and empty groups are left out.
std::string activityCommand(const DiscordPresence& status, int64_t pid, uint64_t nonce);

}  // namespace presence
