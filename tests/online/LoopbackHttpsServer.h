// An HTTPS server on a loopback port for tests: answers each request with what the test says.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "online/TestAuthority.h"

namespace online_test {

class LoopbackHttpsServer {
public:
    // Given the whole request (head and body), gives the bytes to send back before closing.
    using Responder = std::function<std::string(const std::string& request)>;

    LoopbackHttpsServer(const ServerIdentity& identity, Responder responder);
    ~LoopbackHttpsServer();

    uint16_t port() const { return port_; }
    std::string url(const std::string& host = "localhost") const {
        return "https://" + host + ":" + std::to_string(port_) + "/gateway";
    }

    // Requests read so far, whole.
    std::vector<std::string> requests();
    int connections() const { return connections_; }
    // Responders that hold back call this; it returns when released or when the server stops.
    void holdUntilReleased();
    void release();

    static std::string reply(int status, const std::string& body, const std::string& extraHeaders = "");

private:
    struct Tls;
    void run();
    void serve(int client);

    Responder responder_;
    Tls* tls_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::mutex lock_;
    std::condition_variable releasedChanged_;
    bool released_ = false;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace online_test
