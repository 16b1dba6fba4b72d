/*
 * Holds one client for the whole process behind static calls. The setters store a socket folder
 * and an id that initialize() reads when it creates the client, so they have to come before it to
 * have an effect. Once the client exists, updates and callbacks go straight to it; before that
 * they do nothing.
 */
#include "presence/DiscordRpc.h"

#include <atomic>
#include <mutex>

#include "backend/LaunchProtocol.h"

namespace presence {

namespace {

struct Process {
    std::mutex lock;
    std::string socketFolder;
    std::string appId;
    // Made once and never destroyed: its thread runs until the process ends, and exit never waits.
    std::atomic<PresenceClient*> client{nullptr};
};

Process& process() {
    static Process* instance = new Process;
    return *instance;
}

}  // namespace

void DiscordRpc::initialize(const std::string& appId, PresenceHandlers handlers, bool autoRegister,
                            const std::string& /*steamId*/) {
    auto& state = process();
    const std::lock_guard<std::mutex> hold(state.lock);
    // Checked under the same lock that covers the store below, so two threads calling at once
    // cannot create two clients.
    if (state.client.load() != nullptr) return;
    // With the default empty id nothing is registered anywhere.
    if (autoRegister && !appId.empty()) backend::registerLaunchProtocol(appId);
    PresenceSettings settings;
    settings.socketFolder = state.socketFolder;
    const std::string& usedId = state.appId.empty() ? appId : state.appId;
    state.client.store(new PresenceClient(usedId, std::move(handlers), settings));
}

void DiscordRpc::updatePresence(const DiscordPresence& status) {
    // No lock is needed: the pointer is set once and its client is never deleted.
    if (auto* client = process().client.load()) client->updatePresence(status);
}

void DiscordRpc::runCallbacks() {
    if (auto* client = process().client.load()) client->runCallbacks();
}

void DiscordRpc::setSocketFolder(const std::string& folder) {
    auto& state = process();
    const std::lock_guard<std::mutex> hold(state.lock);
    state.socketFolder = folder;
}

void DiscordRpc::setApplicationId(const std::string& appId) {
    auto& state = process();
    const std::lock_guard<std::mutex> hold(state.lock);
    state.appId = appId;
}

bool DiscordRpc::initialized() {
    return process().client.load() != nullptr;
}

}  // namespace presence
