/*
 * Opens a TCP connection and moves bytes over it, with a deadline on each wait for the socket.
 * connect() resolves the host, tries its addresses in turn and stores the first descriptor that
 * connects in handle_, so it must succeed before send() or receive() is of use. Sockets are
 * non-blocking: each operation is tried first, and waitFor() polls only when the kernel reports
 * that it would block.
 */
#include "backend/TcpConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace backend {

namespace {

int millisecondsUntil(TcpConnection::Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TcpConnection::Clock::now())
                          .count();
    // Whole milliseconds only: 0.4 ms left becomes 0, which waitFor() treats as the deadline
    // having passed.
    return left <= 0 ? 0 : static_cast<int>(left);
}

bool waitFor(int fd, short events, TcpConnection::Clock::time_point deadline) {
    for (;;) {
        // Worked out again on each round, so a signal that interrupts poll does not extend the
        // wait.
        const int timeout = millisecondsUntil(deadline);
        if (timeout == 0) return false;
        pollfd watch{fd, events, 0};
        const int ready = ::poll(&watch, 1, timeout);
        // Errors and hang-ups also make poll return above zero; the caller's next socket call
        // finds out which it was.
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace

TcpConnection::TcpConnection() : handle_(-1) {}

TcpConnection::~TcpConnection() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::string TcpConnection::connect(const std::string& host, int port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return "host not found";
    std::string failure = "could not connect";
    // The addresses share one deadline, so a slow one leaves less time for those after it. If none
    // connects, the text describes the last connection attempt.
    for (addrinfo* at = found; at != nullptr; at = at->ai_next) {
        const int fd =
            ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
        if (fd < 0) continue;
        int fault = ::connect(fd, at->ai_addr, at->ai_addrlen) == 0 ? 0 : errno;
        // A non-blocking connect is normally still under way here. The socket turns writable when
        // it ends, in success or failure, and SO_ERROR tells which: 0 means connected.
        if (fault == EINPROGRESS) {
            socklen_t size = sizeof fault;
            if (!waitFor(fd, POLLOUT, deadline))
                fault = ETIMEDOUT;
            else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &fault, &size) != 0)
                fault = errno;
        }
        if (fault == 0) {
            // TLS writes its handshake in several small records; waiting to batch them only adds delay.
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            handle_ = fd;
            failure.clear();
            break;
        }
        ::close(fd);
        failure = fault == ETIMEDOUT ? "connect timed out" : "could not connect";
    }
    ::freeaddrinfo(found);
    return failure;
}

long TcpConnection::send(const unsigned char* bytes, std::size_t count, Clock::time_point deadline) {
    const int fd = static_cast<int>(handle_);
    for (;;) {
        const ssize_t sent = ::send(fd, bytes, count, MSG_NOSIGNAL);
        // May be fewer than `count` bytes; the caller sends the rest.
        if (sent >= 0) return static_cast<long>(sent);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return kFailed;
        if (!waitFor(fd, POLLOUT, deadline)) return kTimedOut;
    }
}

long TcpConnection::receive(unsigned char* bytes, std::size_t count, Clock::time_point deadline) {
    const int fd = static_cast<int>(handle_);
    for (;;) {
        const ssize_t got = ::recv(fd, bytes, count, 0);
        // Zero is passed on as it is: for a non-empty buffer it means the peer has finished
        // sending.
        if (got >= 0) return static_cast<long>(got);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return kFailed;
        if (!waitFor(fd, POLLIN, deadline)) return kTimedOut;
    }
}

}  // namespace backend
