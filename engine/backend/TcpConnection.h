// A TCP connection to a host, made and used within deadlines so a silent peer never blocks past them.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace backend {

class TcpConnection {
public:
    using Clock = std::chrono::steady_clock;
    // What a send or receive did besides moving bytes.
    static constexpr long kFailed = -1;
    static constexpr long kTimedOut = -2;

    TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection();

    // Tries each address of the host in turn, each within what is left before the deadline; empty when
    // connected, else why not ("host not found", "connect timed out", "could not connect").
    std::string connect(const std::string& host, int port, Clock::time_point deadline);

    // The bytes sent or received (0 received: the peer closed), kFailed or kTimedOut.
    long send(const unsigned char* bytes, std::size_t count, Clock::time_point deadline);
    long receive(unsigned char* bytes, std::size_t count, Clock::time_point deadline);

private:
    std::intptr_t handle_;
};

}  // namespace backend
