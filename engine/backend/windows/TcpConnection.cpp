/*
 * Opens a TCP connection on a non-blocking socket and moves bytes through it, with the waits on
 * that socket bounded by the caller's deadline. connect tries the host's addresses in turn and
 * keeps the first socket that answers in handle_, which send and receive then use and the
 * destructor closes. All three wait through waitFor, which turns select into ready, failed or
 * timed out.
 */
#include "backend/TcpConnection.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace backend {

namespace {

// Winsock is started once for the process and left running until it ends.
bool winsockStarted() {
    // The initializer runs once even when threads race for it, and its result is kept, so a failed
    // start is not tried again.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

SOCKET socketOf(std::intptr_t handle) {
    return static_cast<SOCKET>(handle);
}

enum class Wait { Ready, Failed, TimedOut };

// select() rather than WSAPoll: only it reports a refused non-blocking connect on every Windows.
Wait waitFor(SOCKET socket, bool forWriting, TcpConnection::Clock::time_point deadline) {
    // Worked out afresh on each call, so a caller that loops still ends at the one deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - TcpConnection::Clock::now()).count();
    if (left <= 0) return Wait::TimedOut;
    fd_set ready;
    fd_set failed;
    FD_ZERO(&ready);
    FD_ZERO(&failed);
    FD_SET(socket, &ready);
    // Winsock reports a failed connect in the except set, so the socket is watched there as well
    // as for readiness.
    FD_SET(socket, &failed);
    // For example, 1,500,000 microseconds left become 1 second and 500,000 microseconds.
    timeval timeout{static_cast<long>(left / 1000000), static_cast<long>(left % 1000000)};
    const int count = select(0, forWriting ? nullptr : &ready, forWriting ? &ready : nullptr, &failed, &timeout);
    if (count == 0) return Wait::TimedOut;
    if (count < 0 || FD_ISSET(socket, &failed)) return Wait::Failed;
    return Wait::Ready;
}

}  // namespace

TcpConnection::TcpConnection() : handle_(static_cast<std::intptr_t>(INVALID_SOCKET)) {}

TcpConnection::~TcpConnection() {
    if (socketOf(handle_) != INVALID_SOCKET) closesocket(socketOf(handle_));
}

std::string TcpConnection::connect(const std::string& host, int port, Clock::time_point deadline) {
    if (!winsockStarted()) return "could not connect";
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return "host not found";
    std::string failure = "could not connect";
    for (addrinfo* at = found; at != nullptr; at = at->ai_next) {
        const SOCKET socket = ::socket(at->ai_family, at->ai_socktype, at->ai_protocol);
        if (socket == INVALID_SOCKET) continue;
        // Child processes must not inherit the socket, or one could hold the connection open after
        // closesocket here.
        SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
        u_long nonBlocking = 1;
        // Non-blocking mode makes connect, send and recv return WSAEWOULDBLOCK instead of
        // stalling, which leaves the waiting to waitFor.
        ioctlsocket(socket, FIONBIO, &nonBlocking);
        Wait outcome = Wait::Ready;
        if (::connect(socket, at->ai_addr, static_cast<int>(at->ai_addrlen)) != 0) {
            outcome = WSAGetLastError() == WSAEWOULDBLOCK ? waitFor(socket, true, deadline) : Wait::Failed;
            // Writable alone does not prove the connect succeeded; the socket's pending error has
            // to be zero too.
            int fault = 0;
            int size = sizeof fault;
            if (outcome == Wait::Ready &&
                (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&fault), &size) != 0 || fault != 0))
                outcome = Wait::Failed;
        }
        if (outcome == Wait::Ready) {
            // TLS writes its handshake in several small records; waiting to batch them only adds delay.
            const BOOL on = TRUE;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
            handle_ = static_cast<std::intptr_t>(socket);
            failure.clear();
            // Leaves by break, not return, so that the address list is still freed below.
            break;
        }
        closesocket(socket);
        // The last address tried decides which message the caller gets.
        failure = outcome == Wait::TimedOut ? "connect timed out" : "could not connect";
    }
    freeaddrinfo(found);
    return failure;
}

long TcpConnection::send(const unsigned char* bytes, std::size_t count, Clock::time_point deadline) {
    const SOCKET socket = socketOf(handle_);
    // Winsock takes an int length, so one call offers at most 1 GiB; the result may be less than
    // count, and the caller sends the rest.
    const int chunk = static_cast<int>(count < (1u << 30) ? count : (1u << 30));
    for (;;) {
        const int sent = ::send(socket, reinterpret_cast<const char*>(bytes), chunk, 0);
        if (sent >= 0) return sent;
        if (WSAGetLastError() != WSAEWOULDBLOCK) return kFailed;
        const Wait outcome = waitFor(socket, true, deadline);
        if (outcome == Wait::TimedOut) return kTimedOut;
        if (outcome == Wait::Failed) return kFailed;
    }
}

long TcpConnection::receive(unsigned char* bytes, std::size_t count, Clock::time_point deadline) {
    const SOCKET socket = socketOf(handle_);
    const int chunk = static_cast<int>(count < (1u << 30) ? count : (1u << 30));
    for (;;) {
        const int got = recv(socket, reinterpret_cast<char*>(bytes), chunk, 0);
        // Zero is passed on as it is: for a non-empty buffer it means the peer has closed its
        // sending side.
        if (got >= 0) return got;
        if (WSAGetLastError() != WSAEWOULDBLOCK) return kFailed;
        const Wait outcome = waitFor(socket, false, deadline);
        if (outcome == Wait::TimedOut) return kTimedOut;
        if (outcome == Wait::Failed) return kFailed;
    }
}

}  // namespace backend
