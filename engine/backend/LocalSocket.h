// A non-blocking local stream connection to a peer of a trusted user (a Unix-domain socket, a named pipe
// on Windows), and the wake-up another thread uses to interrupt a wait on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Who a process runs as, in the OS's own words (a user id, a security id).
using UserId = std::string;
UserId currentUser();

// The one folder local endpoints live in where the OS has such a place (the named pipes' on Windows);
// nothing where they are files the environment places.
std::optional<std::string> fixedEndpointFolder();

// A signal one thread sends to another that waits in LocalSocket::wait; signals collapse into one.
class Waker {
public:
    Waker();
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;
    ~Waker();

    void signal();
    // Clears the signal; true when one had been sent.
    bool drain();
    std::intptr_t handle() const { return handle_; }

private:
    std::intptr_t handle_;
};

class LocalSocket {
public:
    enum class Opened { Connected, NoPeer, ForeignPeer };
    enum class Read { Data, Nothing, Closed };

    LocalSocket() = default;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    ~LocalSocket() { close(); }

    // Connects to the endpoint at path; a peer of any user but trustedUser is refused.
    Opened open(const std::string& path, const UserId& trustedUser);
    void close();
    bool isOpen() const { return handle_ != kNone; }

    // Writes everything, waiting for room at most the timeout in all.
    bool sendAll(std::string_view bytes, std::chrono::milliseconds timeout);
    // Appends what has arrived to into; Closed on end of stream or error.
    Read readSome(std::string& into);

    struct Woke {
        bool peer = false;    // something arrived, or the peer went
        bool waker = false;   // the waker was signalled
    };
    // Waits for the peer (when open) or the waker, at most timeoutMs (negative: without end).
    Woke wait(const Waker& waker, int timeoutMs) const;

private:
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t handle_ = kNone;
};

}  // namespace backend
