/*
 * Builds the JSON text of a SET_ACTIVITY command from a status. activity() gathers timestamps and
 * images in objects of their own first, and the put helpers add a member only when it holds
 * something, so an empty status leaves just the instance flag. The ordered JSON type writes
 * members in the order they are added here.
 */
#include "presence/DiscordPresence.h"

#include <nlohmann/json.hpp>

namespace presence {

namespace {

using Json = nlohmann::ordered_json;

void putText(Json& into, const char* name, const std::string& text) {
    if (!text.empty()) into[name] = text;
}

// Zero means no time, so a status with only an end time sends no start.
void putTime(Json& into, const char* name, int64_t seconds) {
    if (seconds != 0) into[name] = seconds;
}

void putGroup(Json& into, const char* name, Json group) {
    if (!group.empty()) into[name] = std::move(group);
}

Json activity(const DiscordPresence& status) {
    Json timestamps = Json::object();
    putTime(timestamps, "start", status.startTimestamp);
    putTime(timestamps, "end", status.endTimestamp);
    Json assets = Json::object();
    putText(assets, "large_image", status.largeImageKey);
    putText(assets, "large_text", status.largeImageText);
    putText(assets, "small_image", status.smallImageKey);
    putText(assets, "small_text", status.smallImageText);

    Json out = Json::object();
    putText(out, "details", status.details);
    putText(out, "state", status.state);
    putGroup(out, "timestamps", std::move(timestamps));
    putGroup(out, "assets", std::move(assets));
    out["instance"] = false;
    return out;
}

}  // namespace

std::string activityCommand(const DiscordPresence& status, int64_t pid, uint64_t nonce) {
    Json command = Json::object();
    command["cmd"] = "SET_ACTIVITY";
    command["nonce"] = std::to_string(nonce);
    // Each pair starts with a string, so the library reads this list as an object, not an array.
    command["args"] = Json{{"pid", pid}, {"activity", activity(status)}};
    // Texts come from the game and from chart files; invalid UTF-8 is replaced, never a throw.
    return command.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace presence
