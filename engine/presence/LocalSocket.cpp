/*
 * Connects to a Unix-domain socket, checks which user is behind it, then moves bytes through
 * non-blocking calls. open() stores the descriptor in fd_ only after the peer check passes, and
 * sendAll() and readSome() work on that descriptor. Waiting happens only in sendAll(), through
 * poll(); readSome() returns once nothing more has arrived.
 */
#include "presence/LocalSocket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace presence {

namespace {

bool fillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero: with the 108-byte sun_path of Linux, 107
    // characters fit and 108 are refused rather than cut.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int waitFor(int fd, short events, int timeoutMs) {
    pollfd watch{fd, events, 0};
    int ready;
    do {
        ready = ::poll(&watch, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

}  // namespace

bool peerRunsAs(int socketFd, uid_t user) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return size == sizeof credentials && credentials.uid == user;
}

LocalSocket::Opened LocalSocket::open(const std::string& path, uid_t trustedUser) {
    close();
    sockaddr_un address;
    if (!fillAddress(path, address)) return Opened::NoPeer;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Opened::NoPeer;
    // A Unix-domain connect succeeds or fails at once on a non-blocking socket, so every error, a
    // full backlog included, counts as no peer.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return Opened::NoPeer;
    }
    if (!peerRunsAs(fd, trustedUser)) {
        ::close(fd);
        return Opened::ForeignPeer;
    }
    fd_ = fd;
    return Opened::Connected;
}

void LocalSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LocalSocket::sendAll(std::string_view bytes, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!bytes.empty() && fd_ >= 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into EPIPE; the default SIGPIPE would end
        // the process.
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Less than a whole millisecond left rounds down to 0 and counts as timed out. On false,
        // part of the message may already be sent.
        if (left.count() <= 0 || waitFor(fd_, POLLOUT, static_cast<int>(left.count())) <= 0) return false;
    }
    return bytes.empty();
}

LocalSocket::Read LocalSocket::readSome(std::string& into) {
    // A peer that never stops sending must not grow our buffer without end: the caller reads again.
    constexpr size_t kReadBudget = 128 * 1024;
    char chunk[4096];
    size_t taken = 0;
    while (fd_ >= 0 && taken < kReadBudget) {
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got > 0) {
            into.append(chunk, static_cast<size_t>(got));
            taken += static_cast<size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return taken > 0 ? Read::Data : Read::Nothing;
        // Bytes read before the end of stream are already in into, so a caller has to use them on
        // Closed too.
        return Read::Closed;
    }
    return fd_ >= 0 ? Read::Data : Read::Closed;
}

}  // namespace presence
