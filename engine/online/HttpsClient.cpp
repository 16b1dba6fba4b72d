/*
 * Makes one HTTPS POST, from connecting to judging the reply, and reports failures as text in the
 * outcome. The constructor seeds the random generator and loads the certificate authorities, which
 * later posts share; each post opens its own connection and TLS session and drops both on return.
 * One deadline, fixed at the start, bounds the sends and receives made through the Socket
 * callbacks. An HttpReplyReader decides when the reply is whole.
 */
#include "online/HttpsClient.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/error.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include "backend/Random.h"
#include "backend/TcpConnection.h"
#include "backend/TrustStore.h"
#include "online/HttpReplyReader.h"

namespace online {

namespace {

using Clock = std::chrono::steady_clock;

std::string tlsError(const char* during, int code) {
    char text[160];
    mbedtls_strerror(code, text, sizeof text);
    return std::string(during) + ": " + text;
}

// mbed TLS's send and receive callbacks over the connection, each bounded by the request's deadline.
struct Socket {
    backend::TcpConnection connection;
    Clock::time_point deadline;
};

// The timeout keeps its own code, so that post can tell it from a broken connection. A result of 0
// passes through, which mbed TLS takes on receive as the end of the stream.
int tlsResult(long moved, int failed) {
    if (moved == backend::TcpConnection::kTimedOut) return MBEDTLS_ERR_SSL_TIMEOUT;
    if (moved < 0) return failed;
    return static_cast<int>(moved);
}

int sendBytes(void* context, const unsigned char* bytes, size_t count) {
    auto& socket = *static_cast<Socket*>(context);
    return tlsResult(socket.connection.send(bytes, count, socket.deadline), MBEDTLS_ERR_NET_SEND_FAILED);
}

// The timeout argument is ignored because the deadline is a fixed moment, which many short reads
// cannot push back.
int receiveBytes(void* context, unsigned char* bytes, size_t count, uint32_t /*timeout*/) {
    auto& socket = *static_cast<Socket*>(context);
    return tlsResult(socket.connection.receive(bytes, count, socket.deadline), MBEDTLS_ERR_NET_RECV_FAILED);
}

// The generator's seed straight from the OS's random source.
int osEntropy(void*, unsigned char* bytes, size_t count) {
    backend::fillRandom(bytes, count);
    return 0;
}

// The port joins Host only when it is not the https default, as in ":8443". The connection serves
// one request, so the peer is asked to close it after the reply.
std::string requestText(const HttpsUrl& url, std::string_view contentType, std::string_view body) {
    std::string request = "POST " + url.path + " HTTP/1.1\r\nHost: " + url.host;
    if (url.port != 443) request += ":" + std::to_string(url.port);
    request += "\r\nUser-Agent: Corvanta\r\nAccept: application/json\r\nConnection: close\r\nContent-Type: ";
    request.append(contentType);
    request += "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    request.append(body);
    return request;
}

// One TLS session over a connected socket; everything is released when it goes.
class Session {
public:
    Session() {
        mbedtls_ssl_init(&ssl);
        mbedtls_ssl_config_init(&config);
    }
    // Also runs on an early return from post, which the init calls make valid at any stage. The
    // context points to the configuration, so it is freed first.
    ~Session() {
        mbedtls_ssl_free(&ssl);
        mbedtls_ssl_config_free(&config);
    }
    mbedtls_ssl_context ssl;
    mbedtls_ssl_config config;
};

}  // namespace

// What outlives a single post. While setupFailure is not empty, post reports it and opens no
// connection.
struct HttpsClient::Tls {
    Tls() {
        mbedtls_ctr_drbg_init(&random);
        mbedtls_x509_crt_init(&authorities);
    }
    ~Tls() {
        mbedtls_x509_crt_free(&authorities);
        mbedtls_ctr_drbg_free(&random);
    }
    mbedtls_ctr_drbg_context random;
    mbedtls_x509_crt authorities;
    std::string setupFailure;
};

HttpsClient::HttpsClient(HttpsSettings settings)
    : settings_(std::move(settings)), tls_(std::make_unique<Tls>()) {
    static constexpr unsigned char kPersonal[] = "corvanta-online";
    // A constructor cannot return the failure, so it is kept for post to report. The length leaves
    // out the text's closing zero.
    int result = mbedtls_ctr_drbg_seed(&tls_->random, osEntropy, nullptr, kPersonal,
                                       sizeof kPersonal - 1);
    if (result != 0) {
        tls_->setupFailure = tlsError("random source", result);
        return;
    }
    if (!backend::loadTrustedCertificates(tls_->authorities, settings_.certificateFile))
        tls_->setupFailure = backend::noCertificatesMessage(settings_.certificateFile);
}

// Defined here, where Tls is complete, as unique_ptr needs that to delete it.
HttpsClient::~HttpsClient() = default;

HttpsOutcome HttpsClient::post(const HttpsUrl& url, std::string_view contentType, std::string_view body) {
    HttpsOutcome outcome;
    if (!tls_->setupFailure.empty()) {
        outcome.failure = tls_->setupFailure;
        return outcome;
    }
    const auto start = Clock::now();
    Socket socket;
    socket.deadline = start + settings_.totalTimeout;
    // With the default limits the connect gets at most 10 s of the 30; if it takes 4, 26 are left
    // for the rest. An empty text means connected.
    outcome.failure =
        socket.connection.connect(url.host, url.port, std::min(socket.deadline, start + settings_.connectTimeout));
    if (!outcome.failure.empty()) return outcome;

    Session session;
    int result = mbedtls_ssl_config_defaults(&session.config, MBEDTLS_SSL_IS_CLIENT,
                                             MBEDTLS_SSL_TRANSPORT_STREAM, MBEDTLS_SSL_PRESET_DEFAULT);
    if (result != 0) {
        outcome.failure = tlsError("TLS set-up", result);
        return outcome;
    }
    mbedtls_ssl_conf_authmode(&session.config, MBEDTLS_SSL_VERIFY_REQUIRED);
    mbedtls_ssl_conf_ca_chain(&session.config, &tls_->authorities, nullptr);
    mbedtls_ssl_conf_rng(&session.config, mbedtls_ctr_drbg_random, &tls_->random);
    mbedtls_ssl_conf_min_version(&session.config, MBEDTLS_SSL_MAJOR_VERSION_3, MBEDTLS_SSL_MINOR_VERSION_3);
    // The host name set here is sent to the peer and is the one its certificate must carry.
    if ((result = mbedtls_ssl_setup(&session.ssl, &session.config)) != 0 ||
        (result = mbedtls_ssl_set_hostname(&session.ssl, url.host.c_str())) != 0) {
        outcome.failure = tlsError("TLS set-up", result);
        return outcome;
    }
    // The session keeps the address of socket, which is declared before it and so outlives it.
    mbedtls_ssl_set_bio(&session.ssl, &socket, sendBytes, nullptr, receiveBytes);

    while ((result = mbedtls_ssl_handshake(&session.ssl)) != 0) {
        if (result == MBEDTLS_ERR_SSL_WANT_READ || result == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
        outcome.failure = tlsError("TLS handshake", result);
        return outcome;
    }
    // Comes before the request is written, so a peer with any verification flag set gets none of
    // it.
    if (mbedtls_ssl_get_verify_result(&session.ssl) != 0) {
        outcome.failure = "TLS handshake: the peer is not trusted";
        return outcome;
    }

    const std::string request = requestText(url, contentType, body);
    size_t written = 0;
    while (written < request.size()) {
        // A write may take only part of the request, so written moves on by what was taken. On
        // WANT_READ or WANT_WRITE it stays, and the same call is repeated, as mbed TLS requires.
        result =
            mbedtls_ssl_write(&session.ssl, reinterpret_cast<const unsigned char*>(request.data()) + written,
                              request.size() - written);
        if (result == MBEDTLS_ERR_SSL_WANT_READ || result == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
        if (result < 0) {
            outcome.failure = tlsError("sending", result);
            return outcome;
        }
        written += static_cast<size_t>(result);
    }

    HttpReplyReader reader(settings_.maxReplyBytes);
    unsigned char chunk[4096];
    while (reader.state() == HttpReplyReader::State::More) {
        result = mbedtls_ssl_read(&session.ssl, chunk, sizeof chunk);
        if (result == MBEDTLS_ERR_SSL_WANT_READ || result == MBEDTLS_ERR_SSL_WANT_WRITE) continue;
        if (result > 0) {
            reader.feed(std::string_view(reinterpret_cast<const char*>(chunk), static_cast<size_t>(result)));
        } else if (result == 0 || result == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY ||
                   result == MBEDTLS_ERR_SSL_CONN_EOF) {
            // Leaves More either way: Done for a body that runs to the close, Failed for one cut
            // short.
            reader.finish();
        } else {
            outcome.failure = result == MBEDTLS_ERR_SSL_TIMEOUT ? "timed out" : tlsError("receiving", result);
            return outcome;
        }
    }
    if (reader.state() == HttpReplyReader::State::Failed) {
        outcome.failure = reader.error();
        return outcome;
    }
    outcome.status = reader.status();
    // The status stays in the outcome but the body does not; a redirect such as 302 ends here too.
    if (outcome.status < 200 || outcome.status > 299) {
        outcome.failure = "HTTP status " + std::to_string(outcome.status);
        return outcome;
    }
    outcome.ok = true;
    outcome.body = reader.body();
    return outcome;
}

}  // namespace online
