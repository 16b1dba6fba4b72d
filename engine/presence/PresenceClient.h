// A client of the desktop chat application's rich presence over its local socket, on its own thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "backend/LocalSocket.h"
#include "presence/DiscordPresence.h"
#include "presence/Frame.h"

namespace presence {

struct PresenceHandlers {
    std::function<void()> ready;
    std::function<void(int code, const std::string& message)> disconnected;
    std::function<void(int code, const std::string& message)> errored;
};

struct PresenceSettings {
    std::string socketFolder;  // empty: the folder the environment names
    std::chrono::milliseconds firstRetry{500};
    std::chrono::milliseconds lastRetry{60000};
    backend::UserId trustedUser = backend::currentUser();
};

// Codes of the disconnections the client notices itself (the peer's own codes are 1000 and up).
enum LocalDisconnect : int {
    kPeerClosed = 1,
    kBadOpcode = 2,
    kFrameTooLarge = 3,
    kShortRead = 4,
    kWriteFailed = 5,
};

class PresenceClient {
public:
    // Starts the I/O thread and returns at once; the thread keeps looking for a peer until destroyed.
    // With an empty application id there is no thread and every call does nothing.
    PresenceClient(std::string appId, PresenceHandlers handlers, PresenceSettings settings = {});
    PresenceClient(const PresenceClient&) = delete;
    PresenceClient& operator=(const PresenceClient&) = delete;
    ~PresenceClient();

    // Safe from any thread; only the latest status not yet sent is kept.
    void updatePresence(const DiscordPresence& status);
    // Runs the handlers of the events that arrived since the last call, on the calling thread.
    void runCallbacks();

private:
    struct Event {
        enum class Kind { Ready, Disconnected, Errored } kind;
        int code = 0;
        std::string message;
    };

    void run();
    bool openConnection();
    bool serveConnection();
    bool readFromPeer(FrameReader& reader);
    void handleFrame(const Frame& frame);
    void handleMessage(const std::string& payload);
    void handleClose(const std::string& payload);
    void endConnection(int code, const std::string& message);
    void sendPendingStatus();
    bool send(Opcode opcode, const std::string& payload);
    void sleepUnlessWoken(std::chrono::milliseconds delay);
    void queueEvent(Event event);

    const std::string appId_;
    const PresenceHandlers handlers_;
    const PresenceSettings settings_;
    const std::string socketFolder_;

    std::mutex lock_;
    std::optional<DiscordPresence> pending_;
    std::deque<Event> events_;

    // Touched by the I/O thread only.
    backend::LocalSocket socket_;
    bool ready_ = false;
    bool connectionEnded_ = false;
    bool warnedForeignPeer_ = false;
    uint64_t nonce_ = 0;

    std::atomic<bool> stopping_{false};
    backend::Waker waker_;
    std::thread thread_;
};

}  // namespace presence
