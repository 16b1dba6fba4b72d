// A stand-in for the desktop chat application: listens on a presence socket and speaks the protocol.
#pragma once

#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "presence/Frame.h"

namespace presence_test {

// Binds and listens in the constructor, so a client can connect before the test calls accept. It
// serves one client at a time: accept must succeed before frames can be read or sent, and it hangs
// up on the previous client first. Incoming bytes collect in received_, from which readFrame cuts
// whole frames, while send and sendRaw write straight to the socket. The destructor closes both
// sockets and removes the socket file.
class PresencePeer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPatience{3000};

    explicit PresencePeer(const std::string& folder, int index = 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_ = folder + "/discord-ipc-" + std::to_string(index);
        // The address starts zeroed and the copy stops one byte short, so the path stays
        // null-terminated.
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
    }
    ~PresencePeer() {
        dropClient();
        ::close(listener_);
        ::unlink(path_.c_str());
    }

    bool accept(std::chrono::milliseconds patience = kPatience) {
        dropClient();
        if (!readable(listener_, patience)) return false;
        client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        // Half a frame left by the previous client would otherwise be read as the start of this
        // one's stream.
        received_.clear();
        return client_ >= 0;
    }

    // The next whole frame from the client, or nothing when it closed or went quiet.
    std::optional<presence::Frame> readFrame(std::chrono::milliseconds patience = kPatience) {
        const auto until = Clock::now() + patience;
        for (;;) {
            if (received_.size() >= 8) {
                uint32_t opcode, length;
                std::memcpy(&opcode, received_.data(), 4);
                std::memcpy(&length, received_.data() + 4, 4);
                // One recv may bring part of a frame or several. A length of 2 needs 10 buffered
                // bytes; anything beyond them stays for the next call.
                if (received_.size() >= 8 + length) {
                    presence::Frame frame{static_cast<presence::Opcode>(opcode), received_.substr(8, length)};
                    received_.erase(0, 8 + length);
                    return frame;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            // Checked after the buffer, so a frame already received is returned even with zero
            // patience.
            if (left.count() <= 0 || !readable(client_, left)) return std::nullopt;
            char chunk[4096];
            const ssize_t got = ::recv(client_, chunk, sizeof chunk, 0);
            if (got <= 0) return std::nullopt;
            received_.append(chunk, static_cast<size_t>(got));
        }
    }

    // True when the client hung up (end of stream) within the patience.
    bool clientHungUp(std::chrono::milliseconds patience = kPatience) {
        // Discards pending frames, as end of stream can only be seen behind them. The patience
        // starts anew for each frame.
        while (readFrame(patience)) {
        }
        char byte;
        // A quiet but open client is not readable here; a closed one is, and recv gives 0 again.
        return readable(client_, std::chrono::milliseconds(0)) && ::recv(client_, &byte, 1, 0) == 0;
    }

    void send(presence::Opcode opcode, const std::string& payload) {
        sendRaw(presence::encodeFrame(opcode, payload));
    }
    // MSG_NOSIGNAL makes writing to a closed client a failed call instead of a SIGPIPE that would
    // end the test process.
    void sendRaw(const std::string& bytes) { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void dropClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }

private:
    static bool readable(int fd, std::chrono::milliseconds patience) {
        pollfd watch{fd, POLLIN, 0};
        return ::poll(&watch, 1, static_cast<int>(patience.count())) > 0;
    }

    std::string path_;
    int listener_ = -1;
    int client_ = -1;
    std::string received_;
};

// Calls poll until it gives true or the patience runs out.
template <typename Poll>
bool eventually(Poll poll, std::chrono::milliseconds patience = PresencePeer::kPatience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
        if (poll()) return true;
        ::usleep(2000);
    }
    // One last try after the deadline: it catches a change during the final sleep and means poll
    // runs even with zero patience.
    return poll();
}

}  // namespace presence_test
