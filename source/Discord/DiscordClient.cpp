/*
 * Keeps the chat application's status current from two sides: a detached thread that starts the
 * presence library and pumps its callbacks, and changePresence, which runs on the caller's thread.
 * Both build their status through statusOf, so the large image and its text stay the same. The
 * ready callback posts a launching status with a splash of its own, while later statuses show the
 * one kept in rpcsplash.
 */
#include "Discord/DiscordClient.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include "Config.h"
#include "haxe/Log.h"
#include "presence/DiscordRpc.h"

#ifndef CORVANTA_PRESENCE_APP_ID
// Applies only where the build has not defined its own id.
#define CORVANTA_PRESENCE_APP_ID ""
#endif

namespace Discord {

namespace {

constexpr std::chrono::seconds kCallbackInterval{2};

// Each thread draws from its own generator: the main thread at start, the presence thread when ready.
std::string randomSplash() {
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The draw lies in 0 to 1, so 0.99 gives 15.84 and index 15; the cap on the next line covers a
    // draw that rounds up to 1.
    const auto index = static_cast<size_t>(std::floor(unit(generator) * 16));
    return DiscordClient::rpc[std::min<size_t>(index, 15)];
}

int64_t millisecondsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Whole seconds, truncated; 0 (none) for anything not above 0, and no overflow for absurd values.
int64_t wholeSeconds(double milliseconds) {
    // Written as a negated test so that NaN, which fails every comparison, also ends up as 0.
    if (!(milliseconds > 0)) return 0;
    const double seconds = milliseconds / 1000.0;
    // As a double the int64_t maximum rounds up to 2^63, which no longer fits, so equality must be
    // caught here too before the cast.
    if (seconds >= static_cast<double>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(seconds);
}

// Leaves the timestamps alone; changePresence fills them in afterwards.
presence::DiscordPresence statusOf(const std::string& details, const std::string& state,
                                   const std::string& smallImageKey, const std::string& smallImageText) {
    presence::DiscordPresence status;
    status.details = details;
    status.state = state;
    status.largeImageKey = "icon";
    status.largeImageText = Config::ModName;
    status.smallImageKey = smallImageKey;
    status.smallImageText = smallImageText;
    return status;
}

}  // namespace

// The entry count is repeated in randomSplash as 16 and 15, so all three must change together.
const std::array<std::string, 16> DiscordClient::rpc = {
    "among us",
    "Now with 10% more issues!",
    "Did I leave the stove on?",
    "I am spain without the P",
    "Subscribe to brevik",
    "Now lactose free!",
    "I'm wanted for several accounts of homicide and murder!",
    "Swear Word!",
    "That would be your mother!",
    "Wait why is this here again?",
    "AAAAAAAAAAAAAAAAAAA",
    "I have flooded your room with a lethal neurotoxin",
    ":troll:",
    "When the",
    "hello",
    "ur stinky",
};

// Defined after rpc in this file, so it draws from a filled table.
std::string DiscordClient::rpcsplash = randomSplash();

void DiscordClient::onReady() {
    presence::DiscordRpc::updatePresence(statusOf("Launching the Game...", "", "", randomSplash()));
}

void DiscordClient::onError(int errorCode, const std::string& message) {
    TRACE("Error! " + std::to_string(errorCode) + " : " + message);
}

void DiscordClient::onDisconnected(int errorCode, const std::string& message) {
    TRACE("Disconnected! " + std::to_string(errorCode) + " : " + message);
}

void DiscordClient::initialize() {
    // One presence thread for the whole run: a second one would only repeat the first one's work.
    static std::atomic<bool> started{false};
    // exchange returns the previous value, so just the first caller sees false, even if two calls
    // race. The thread is detached because the constructor it runs never returns and could not be
    // joined.
    if (!started.exchange(true)) std::thread([] { DiscordClient client; }).detach();
    TRACE("Discord Client initialized");
}

DiscordClient::DiscordClient() {
    TRACE("Discord Client starting...");
    presence::PresenceHandlers handlers;
    handlers.ready = &DiscordClient::onReady;
    handlers.disconnected = &DiscordClient::onDisconnected;
    handlers.errored = &DiscordClient::onError;
    // The handlers must be filled in before this call, which passes them on.
    presence::DiscordRpc::initialize(CORVANTA_PRESENCE_APP_ID, handlers, true);
    TRACE("Discord Client started.");
    for (;;) {
        presence::DiscordRpc::runCallbacks();
        // Keeps the loop from spinning; a pending callback can wait about this long.
        std::this_thread::sleep_for(kCallbackInterval);
    }
}

void DiscordClient::changePresence(const std::string& details, const std::optional<std::string>& state,
                                   const std::optional<std::string>& smallImageKey,
                                   std::optional<bool> hasStartTimestamp,
                                   std::optional<double> endTimestamp) {
    const int64_t now = millisecondsNow();
    auto status = statusOf(details, state.value_or(""), smallImageKey.value_or(""), rpcsplash);
    status.startTimestamp = hasStartTimestamp.value_or(false) ? now / 1000 : 0;
    // The end is always counted from now, whether the start is shown or not.
    const double end = endTimestamp.value_or(0);
    // With now at 1,000,000 ms and an end of 90,500 the sum is 1,090,500 ms, sent as 1090 s.
    status.endTimestamp = end > 0 ? wholeSeconds(static_cast<double>(now) + end) : 0;
    presence::DiscordRpc::updatePresence(status);
}

}  // namespace Discord
