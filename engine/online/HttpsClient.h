// Sends one HTTPS POST at a time over mbed TLS, verifying the peer; used on one worker thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "backend/TrustStore.h"
#include "online/HttpsUrl.h"

namespace online {

struct HttpsSettings {
    std::string certificateFile = backend::systemCertificateFile();  // empty: the OS's own store
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    size_t maxReplyBytes = 64 * 1024;
};

struct HttpsOutcome {
    bool ok = false;  // a whole 2xx reply arrived
    int status = 0;   // the HTTP status, when one arrived
    std::string body;
    std::string failure;  // why not, in words fit for the log
};

class HttpsClient {
public:
    explicit HttpsClient(HttpsSettings settings);
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    // Blocks for at most the total timeout. Fails closed: an unverified peer gets nothing.
    HttpsOutcome post(const HttpsUrl& url, std::string_view contentType, std::string_view body);

    const HttpsSettings& settings() const { return settings_; }

private:
    struct Tls;
    HttpsSettings settings_;
    std::unique_ptr<Tls> tls_;
};

}  // namespace online
