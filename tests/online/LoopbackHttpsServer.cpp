#include "online/LoopbackHttpsServer.h"

#include <arpa/inet.h>
#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace online_test {

struct LoopbackHttpsServer::Tls {
    Tls() {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        mbedtls_x509_crt_init(&chain);
        mbedtls_pk_init(&key);
        mbedtls_ssl_config_init(&config);
    }
    ~Tls() {
        mbedtls_ssl_config_free(&config);
        mbedtls_pk_free(&key);
        mbedtls_x509_crt_free(&chain);
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    mbedtls_x509_crt chain;
    mbedtls_pk_context key;
    mbedtls_ssl_config config;
};

namespace {

void check(int result, const char* what) {
    if (result != 0)
        throw std::runtime_error(std::string("test server: ") + what + " " + std::to_string(result));
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

// The request is whole once its head and the body its Content-Length names have arrived.
bool requestComplete(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const size_t lengthAt = request.find("Content-Length: ");
    const size_t length = lengthAt < headEnd ? std::stoul(request.substr(lengthAt + 16)) : 0;
    return request.size() >= headEnd + 4 + length;
}

// A client that walks away mid-handshake must not end the test with SIGPIPE.
int sendQuietly(void* context, const unsigned char* bytes, size_t count) {
    const ssize_t sent = ::send(static_cast<mbedtls_net_context*>(context)->fd, bytes, count, MSG_NOSIGNAL);
    return sent >= 0 ? static_cast<int>(sent) : MBEDTLS_ERR_NET_SEND_FAILED;
}

}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer(const ServerIdentity& identity, Responder responder)
    : responder_(std::move(responder)), tls_(new Tls) {
    check(mbedtls_ctr_drbg_seed(&tls_->drbg, mbedtls_entropy_func, &tls_->entropy, nullptr, 0), "seed");
    check(mbedtls_x509_crt_parse(&tls_->chain, bytesOf(identity.certificatePem),
                                 identity.certificatePem.size() + 1),
          "certificate");
    check(mbedtls_pk_parse_key(&tls_->key, bytesOf(identity.keyPem), identity.keyPem.size() + 1, nullptr, 0),
          "key");
    check(mbedtls_ssl_config_defaults(&tls_->config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                      MBEDTLS_SSL_PRESET_DEFAULT),
          "config");
    mbedtls_ssl_conf_rng(&tls_->config, mbedtls_ctr_drbg_random, &tls_->drbg);
    mbedtls_ssl_conf_read_timeout(&tls_->config, 2000);
    check(mbedtls_ssl_conf_own_cert(&tls_->config, &tls_->chain, &tls_->key), "own certificate");

    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    check(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), "bind");
    check(::listen(listener_, 8), "listen");
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    stopping_ = true;
    release();
    thread_.join();
    ::close(listener_);
    delete tls_;
}

std::vector<std::string> LoopbackHttpsServer::requests() {
    const std::lock_guard<std::mutex> hold(lock_);
    return requests_;
}

void LoopbackHttpsServer::holdUntilReleased() {
    std::unique_lock<std::mutex> hold(lock_);
    releasedChanged_.wait(hold, [this] { return released_; });
}

void LoopbackHttpsServer::release() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        released_ = true;
    }
    releasedChanged_.notify_all();
}

std::string LoopbackHttpsServer::reply(int status, const std::string& body, const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           extraHeaders + "Connection: close\r\n\r\n" + body;
}

void LoopbackHttpsServer::run() {
    while (!stopping_) {
        pollfd watch{listener_, POLLIN, 0};
        if (::poll(&watch, 1, 20) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const int on = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ++connections_;
        serve(client);
        ::close(client);
    }
}

void LoopbackHttpsServer::serve(int client) {
    mbedtls_net_context net;
    net.fd = client;
    mbedtls_ssl_context ssl;
    mbedtls_ssl_init(&ssl);
    if (mbedtls_ssl_setup(&ssl, &tls_->config) != 0) return;
    mbedtls_ssl_set_bio(&ssl, &net, sendQuietly, nullptr, mbedtls_net_recv_timeout);
    int result;
    while ((result = mbedtls_ssl_handshake(&ssl)) != 0) {
        if (result != MBEDTLS_ERR_SSL_WANT_READ && result != MBEDTLS_ERR_SSL_WANT_WRITE) {
            mbedtls_ssl_free(&ssl);
            return;  // the client refused us, as it should have
        }
    }
    std::string request;
    unsigned char chunk[4096];
    while (!requestComplete(request)) {
        result = mbedtls_ssl_read(&ssl, chunk, sizeof chunk);
        if (result <= 0) break;
        request.append(reinterpret_cast<const char*>(chunk), static_cast<size_t>(result));
    }
    {
        const std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(request);
    }
    const std::string answer = responder_(request);
    size_t written = 0;
    while (written < answer.size()) {
        result = mbedtls_ssl_write(&ssl, bytesOf(answer) + written, answer.size() - written);
        if (result <= 0) break;
        written += static_cast<size_t>(result);
    }
    mbedtls_ssl_close_notify(&ssl);
    mbedtls_ssl_free(&ssl);
}

}  // namespace online_test
