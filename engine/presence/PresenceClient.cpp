/*
 * Keeps a presence connection alive from one I/O thread, which does all the socket work. run()
 * opens a connection, serveConnection() handles wake-ups and incoming frames until it ends, and a
 * pause comes before the next try. Statuses and events cross between threads through pending_ and
 * events_, both under lock_: updatePresence() leaves a status and signals waker_, and
 * runCallbacks() takes the queued events. A status is sent only after the peer's READY; until then
 * it waits in pending_.
 */
#include "presence/PresenceClient.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <nlohmann/json.hpp>

#include "haxe/Log.h"
#include "presence/SocketFolder.h"

namespace presence {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::chrono::milliseconds kSendTimeout{2000};

// A peer's message, or a discarded value when it is not a JSON object.
Json parseUntrusted(const std::string& payload) {
    Json parsed = Json::parse(payload, nullptr, false);
    // Callers test is_null(), so text that does not parse and valid JSON such as [1] both come
    // back as null.
    return parsed.is_object() ? parsed : Json();
}

int codeIn(const Json& record) {
    const auto found = record.find("code");
    if (found == record.end() || !found->is_number_integer()) return 0;
    // The range check comes before narrowing to int: 3000000000 gives 0 rather than a wrapped
    // negative code.
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

std::string messageIn(const Json& record) {
    const auto found = record.find("message");
    if (found == record.end() || !found->is_string()) return "";
    return haxe::Log::sanitize(found->get<std::string>());
}

std::string textIn(const Json& record, const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

// socketFolder_ reads the member settings_, not the moved-from parameter; this works because
// settings_ is declared, and so initialized, before it.
PresenceClient::PresenceClient(std::string appId, PresenceHandlers handlers, PresenceSettings settings)
    : appId_(std::move(appId)),
      handlers_(std::move(handlers)),
      settings_(std::move(settings)),
      socketFolder_(settings_.socketFolder.empty() ? presenceSocketFolder() : settings_.socketFolder) {
    // Without an application id the service has nothing to show: no connection is ever opened, so no
    // listener on those sockets hears the player's status.
    if (appId_.empty()) {
        TRACE("presence: no application id set; no connection is made and every call does nothing");
        return;
    }
    thread_ = std::thread([this] { run(); });
}

PresenceClient::~PresenceClient() {
    // The flag must be set before the signal: a thread woken first could still see false and go
    // back to waiting with nothing left to wake it.
    stopping_ = true;
    waker_.signal();
    if (thread_.joinable()) thread_.join();
}

void PresenceClient::updatePresence(const DiscordPresence& status) {
    if (appId_.empty()) return;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        pending_ = status;
    }
    waker_.signal();
}

void PresenceClient::runCallbacks() {
    if (appId_.empty()) return;
    std::deque<Event> due;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Handlers run after the lock is released, so one may call updatePresence() without
        // deadlocking on lock_. Events queued meanwhile wait for the next call.
        due.swap(events_);
    }
    for (const Event& event : due) {
        switch (event.kind) {
            case Event::Kind::Ready:
                if (handlers_.ready) handlers_.ready();
                break;
            case Event::Kind::Disconnected:
                if (handlers_.disconnected) handlers_.disconnected(event.code, event.message);
                break;
            case Event::Kind::Errored:
                if (handlers_.errored) handlers_.errored(event.code, event.message);
                break;
        }
    }
}

void PresenceClient::run() {
    auto delay = settings_.firstRetry;
    while (!stopping_) {
        // With the default settings failed tries pause 500, 1000, 2000 ms and so on up to 32000,
        // then 60000, as 64000 is capped. A connection that became ready puts the pause back to
        // firstRetry.
        if (openConnection() && serveConnection()) delay = settings_.firstRetry;
        if (stopping_) break;
        sleepUnlessWoken(delay);
        delay = std::min(delay * 2, settings_.lastRetry);
    }
    socket_.close();
}

bool PresenceClient::openConnection() {
    for (int index = 0; index < kEndpointCount; ++index) {
        switch (socket_.open(presenceEndpoint(socketFolder_, index), settings_.trustedUser)) {
            case backend::LocalSocket::Opened::Connected: {
                ready_ = false;
                connectionEnded_ = false;
                const Json hello = {{"v", 1}, {"client_id", appId_}};
                // The replace handler swaps invalid UTF-8 in the id for U+FFFD; the default one
                // throws, and an exception leaving this thread would end the process.
                if (send(Opcode::Handshake, hello.dump(-1, ' ', false, Json::error_handler_t::replace)))
                    return true;
                socket_.close();
                break;
            }
            case backend::LocalSocket::Opened::ForeignPeer:
                if (!warnedForeignPeer_) TRACE("presence: refused a socket that belongs to another user");
                warnedForeignPeer_ = true;
                break;
            case backend::LocalSocket::Opened::NoPeer:
                break;
        }
    }
    return false;
}

// Serves one connection until it ends; tells whether it ever became ready.
bool PresenceClient::serveConnection() {
    FrameReader reader;
    bool everReady = false;
    while (!stopping_ && !connectionEnded_) {
        const auto woke = socket_.wait(waker_, -1);
        // The waker is drained before ready_ is tested, so a wake-up ahead of READY is used up
        // while its status stays in pending_ for handleMessage() to send.
        if (woke.waker && waker_.drain() && ready_) sendPendingStatus();
        if (woke.peer && !connectionEnded_) readFromPeer(reader);
        everReady = everReady || ready_;
    }
    socket_.close();
    return everReady;
}

bool PresenceClient::readFromPeer(FrameReader& reader) {
    std::string bytes;
    const auto outcome = socket_.readSome(bytes);
    reader.append(bytes.data(), bytes.size());
    // Whole frames are handled before a fault or the end of stream is reported, so a Close frame
    // followed by a hang-up gives the peer's own code. The return after the loop keeps a second
    // Disconnected from being queued.
    while (!connectionEnded_) {
        auto frame = reader.next();
        if (!frame) break;
        handleFrame(*frame);
    }
    if (connectionEnded_) return false;
    if (reader.fault() == FrameReader::Fault::BadOpcode) {
        endConnection(kBadOpcode, "Bad frame");
    } else if (reader.fault() == FrameReader::Fault::TooLarge) {
        endConnection(kFrameTooLarge, "Frame too large");
    } else if (outcome == backend::LocalSocket::Read::Closed) {
        if (reader.midFrame())
            endConnection(kShortRead, "Connection closed mid-frame");
        else
            endConnection(kPeerClosed, "Pipe closed");
    }
    return !connectionEnded_;
}

void PresenceClient::handleFrame(const Frame& frame) {
    switch (frame.opcode) {
        case Opcode::Frame:
            handleMessage(frame.payload);
            break;
        case Opcode::Close:
            handleClose(frame.payload);
            break;
        case Opcode::Ping:
            if (!send(Opcode::Pong, frame.payload)) endConnection(kWriteFailed, "Write failed");
            break;
        case Opcode::Pong:
        case Opcode::Handshake:
            break;
    }
}

void PresenceClient::handleMessage(const std::string& payload) {
    const Json message = parseUntrusted(payload);
    if (message.is_null()) {
        TRACE("presence: ignored a message that is not a JSON object");
        return;
    }
    const std::string evt = textIn(message, "evt");
    if (evt == "READY" && !ready_) {
        ready_ = true;
        // Ready is queued before the send, so a failed write reaches the handlers as Ready, then
        // Disconnected.
        queueEvent({Event::Kind::Ready, 0, ""});
        sendPendingStatus();
    } else if (evt == "ERROR") {
        const auto data = message.find("data");
        const Json& details = data != message.end() && data->is_object() ? *data : message;
        queueEvent({Event::Kind::Errored, codeIn(details), messageIn(details)});
    }
}

void PresenceClient::handleClose(const std::string& payload) {
    const Json reason = parseUntrusted(payload);
    if (reason.is_null())
        endConnection(kPeerClosed, "Pipe closed");
    else
        endConnection(codeIn(reason), messageIn(reason));
}

void PresenceClient::endConnection(int code, const std::string& message) {
    connectionEnded_ = true;
    // With ready_ cleared, later statuses stay in pending_ until the next READY.
    ready_ = false;
    socket_.close();
    queueEvent({Event::Kind::Disconnected, code, message});
}

void PresenceClient::sendPendingStatus() {
    std::optional<DiscordPresence> status;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // The status is taken under the lock but sent outside it: a send can wait for room, and
        // would hold up updatePresence() and runCallbacks() meanwhile.
        status.swap(pending_);
    }
    if (!status) return;
    if (send(Opcode::Frame, activityCommand(*status, ::getpid(), ++nonce_))) return;
    {
        // Not delivered: it goes out on the next connection unless a newer one came meanwhile.
        const std::lock_guard<std::mutex> hold(lock_);
        if (!pending_) pending_ = std::move(status);
    }
    // This stays outside the locked block because queueEvent() takes lock_ again, and std::mutex
    // is not recursive.
    endConnection(kWriteFailed, "Write failed");
}

bool PresenceClient::send(Opcode opcode, const std::string& payload) {
    if (payload.size() > kMaxFramePayload) {
        TRACE("presence: a message too large to send was dropped");
        // The drop counts as sent: on false, sendPendingStatus() would put the same oversized
        // status back and end the connection, again and again.
        return true;
    }
    return socket_.sendAll(encodeFrame(opcode, payload), kSendTimeout);
}

void PresenceClient::sleepUnlessWoken(std::chrono::milliseconds delay) {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (!stopping_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        backend::LocalSocket idle;
        // A new status signals waker_ too; the signal is drained and the wait goes on for the time
        // left, so only stopping_ cuts the pause short.
        if (idle.wait(waker_, static_cast<int>(left.count())).waker) waker_.drain();
    }
}

void PresenceClient::queueEvent(Event event) {
    const std::lock_guard<std::mutex> hold(lock_);
    events_.push_back(std::move(event));
}

}  // namespace presence
