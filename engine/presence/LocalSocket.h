// A non-blocking Unix-domain stream connection to a peer of a trusted user, closed when dropped.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace presence {

// Whether the process at the other end of a connected local socket runs as the given user.
bool peerRunsAs(int socketFd, uid_t user);

class LocalSocket {
public:
    enum class Opened { Connected, NoPeer, ForeignPeer };
    enum class Read { Data, Nothing, Closed };

    LocalSocket() = default;
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    ~LocalSocket() { close(); }

    // Connects to the socket at path; a peer of any user but trustedUser is refused.
    Opened open(const std::string& path, uid_t trustedUser);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Writes everything, waiting for room at most the timeout in all.
    bool sendAll(std::string_view bytes, std::chrono::milliseconds timeout);
    // Appends what has arrived to into; Closed on end of stream or error.
    Read readSome(std::string& into);

private:
    int fd_ = -1;
};

}  // namespace presence
