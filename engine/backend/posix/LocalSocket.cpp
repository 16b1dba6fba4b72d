/*
 * Connects to a Unix stream socket and keeps the connection only if the process at the other end
 * runs as the user the caller names. open() drops any earlier connection, connects, checks the
 * peer and only then stores the descriptor in handle_, which close() sets back to kNone. The
 * descriptor is non-blocking: sendAll() and readSome() go on until the kernel has no room or no
 * data, and waiting is left to poll. wait() watches the connection together with a Waker, an
 * eventfd that signal() raises and drain() clears.
 */
#include "backend/LocalSocket.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace backend {

namespace {

bool fillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: with Linux's 108-byte sun_path, 107 characters pass and
    // 108 are refused instead of being cut to another name.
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

// Whether the process at the other end of a connected local socket runs as the given user.
bool peerRunsAs(int socketFd, const UserId& user) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The kernel supplies these credentials, not the peer. The uid is compared as decimal text,
    // the form currentUser() returns: uid 1000 matches "1000".
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return size == sizeof credentials && std::to_string(credentials.uid) == user;
}

}  // namespace

UserId currentUser() {
    return std::to_string(::geteuid());
}

std::optional<std::string> fixedEndpointFolder() {
    return std::nullopt;
}

Waker::Waker() : handle_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Waker::~Waker() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

void Waker::signal() {
    if (handle_ >= 0) ::eventfd_write(static_cast<int>(handle_), 1);
}

bool Waker::drain() {
    eventfd_t count = 0;
    // One read takes the whole count and sets it to zero, so three signals give one true and then
    // false. EFD_NONBLOCK makes the empty case fail at once instead of blocking.
    return ::eventfd_read(static_cast<int>(handle_), &count) == 0;
}

LocalSocket::Opened LocalSocket::open(const std::string& path, const UserId& trustedUser) {
    close();
    sockaddr_un address;
    if (!fillAddress(path, address)) return Opened::NoPeer;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Opened::NoPeer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return Opened::NoPeer;
    }
    if (!peerRunsAs(fd, trustedUser)) {
        ::close(fd);
        return Opened::ForeignPeer;
    }
    handle_ = fd;
    return Opened::Connected;
}

void LocalSocket::close() {
    if (handle_ != kNone) ::close(static_cast<int>(handle_));
    handle_ = kNone;
}

// The timeout covers the whole message, however many sends it takes. On false, some of the bytes
// may already have gone out.
bool LocalSocket::sendAll(std::string_view bytes, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const int fd = static_cast<int>(handle_);
    while (!bytes.empty() && handle_ != kNone) {
        // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE, which ends
        // the process by default.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // A send may take only part: if 4 of 10 bytes go, the loop continues with the other 6.
            bytes.remove_prefix(static_cast<size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || waitFor(fd, POLLOUT, static_cast<int>(left.count())) <= 0) return false;
    }
    return bytes.empty();
}

LocalSocket::Read LocalSocket::readSome(std::string& into) {
    // A peer that never stops sending must not grow our buffer without end: the caller reads again.
    constexpr size_t kReadBudget = 128 * 1024;
    char chunk[4096];
    size_t taken = 0;
    // The budget is checked before each read, so the last chunk can pass it by at most 4095 bytes.
    while (handle_ != kNone && taken < kReadBudget) {
        const ssize_t got = ::recv(static_cast<int>(handle_), chunk, sizeof chunk, 0);
        if (got > 0) {
            into.append(chunk, static_cast<size_t>(got));
            taken += static_cast<size_t>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return taken > 0 ? Read::Data : Read::Nothing;
        // Zero means the peer has closed. Bytes read earlier in this call are already in `into`,
        // so the caller may have data to handle along with Closed.
        return Read::Closed;
    }
    return handle_ != kNone ? Read::Data : Read::Closed;
}

LocalSocket::Woke LocalSocket::wait(const Waker& waker, int timeoutMs) const {
    const int peer = handle_ != kNone ? static_cast<int>(handle_) : -1;
    pollfd watch[2] = {{peer, POLLIN, 0}, {static_cast<int>(waker.handle()), POLLIN, 0}};
    const int count = peer >= 0 ? 2 : 1;
    // With no connection, only the waker's entry is polled; the peer's revents stay zero from the
    // initialiser.
    pollfd* start = peer >= 0 ? watch : watch + 1;
    int ready;
    do {
        ready = ::poll(start, static_cast<nfds_t>(count), timeoutMs);
    } while (ready < 0 && errno == EINTR);
    Woke woke;
    // A hang-up or error also counts as peer activity, so the caller goes on to readSome() and
    // learns that the connection has ended.
    woke.peer = peer >= 0 && (watch[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    woke.waker = (watch[1].revents & POLLIN) != 0;
    return woke;
}

}  // namespace backend
