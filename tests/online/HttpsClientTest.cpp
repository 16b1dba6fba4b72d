#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "TempFolder.h"
#include "online/HttpsClient.h"
#include "online/LoopbackHttpsServer.h"
#include "online/TestAuthority.h"

using namespace std::chrono_literals;
using online_test::LoopbackHttpsServer;
using online_test::TestAuthority;

namespace {

class HttpsClientTest : public testing::Test {
protected:
    HttpsClientTest() : authority("Corvanta Test Authority") {
        settings.certificateFile = folder.write("trusted.pem", authority.certificatePem());
        settings.connectTimeout = 2000ms;
        settings.totalTimeout = 2000ms;
    }

    online::HttpsOutcome postTo(const std::string& url, const online::HttpsSettings& with) {
        online::HttpsClient client(with);
        return client.post(*online::parseHttpsUrl(url), "text/plain", "ping");
    }
    online::HttpsOutcome postTo(const std::string& url) { return postTo(url, settings); }

    TempFolder folder;
    TestAuthority authority;
    online::HttpsSettings settings;
};

LoopbackHttpsServer::Responder answering(int status, const std::string& body) {
    return [status, body](const std::string&) { return LoopbackHttpsServer::reply(status, body); };
}

}  // namespace

TEST_F(HttpsClientTest, PostsToAVerifiedPeerAndReadsItsReply) {
    LoopbackHttpsServer server(authority.issue("localhost"), answering(200, R"({"ok":true})"));
    const auto outcome = postTo(server.url());
    EXPECT_TRUE(outcome.ok) << outcome.failure;
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, R"({"ok":true})");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("POST /gateway HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("\r\nHost: localhost:" + std::to_string(server.port()) + "\r\n"),
              std::string::npos);
    EXPECT_NE(requests[0].find("\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\nping"),
              std::string::npos);
}

TEST_F(HttpsClientTest, FailsClosedOnAWrongHostOrAnUntrustedAuthority) {
    TestAuthority stranger("Somebody Else");
    LoopbackHttpsServer wrongName(authority.issue("wrong.example"), answering(200, "{}"));
    LoopbackHttpsServer untrusted(stranger.issue("localhost"), answering(200, "{}"));
    for (const LoopbackHttpsServer* server : {&wrongName, &untrusted}) {
        const auto outcome = postTo(server->url());
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.failure.find("TLS handshake"), std::string::npos) << outcome.failure;
        EXPECT_TRUE(outcome.body.empty());
    }
    EXPECT_TRUE(wrongName.requests().empty()) << "nothing was said to a peer that failed the check";
    EXPECT_TRUE(untrusted.requests().empty());

    online::HttpsSettings noStore = settings;
    noStore.certificateFile = folder.path() + "/missing.pem";
    LoopbackHttpsServer good(authority.issue("localhost"), answering(200, "{}"));
    const auto outcome = postTo(good.url(), noStore);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.failure.find("no trusted certificates"), std::string::npos) << outcome.failure;
}

TEST_F(HttpsClientTest, HttpErrorsOversizedBodiesAndSlowPeersCountAsNoReply) {
    LoopbackHttpsServer failing(authority.issue("localhost"), answering(500, R"({"result":{}})"));
    LoopbackHttpsServer oversized(authority.issue("localhost"),
                                  answering(200, std::string(64 * 1024 + 1, ' ')));
    LoopbackHttpsServer unannounced(authority.issue("localhost"), [](const std::string&) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(70 * 1024, ' ');
    });
    LoopbackHttpsServer slow(authority.issue("localhost"), [&](const std::string&) {
        slow.holdUntilReleased();
        return LoopbackHttpsServer::reply(200, "{}");
    });
    const std::pair<const LoopbackHttpsServer*, std::string> cases[] = {
        {&failing, "HTTP status 500"},
        {&oversized, "reply body over the limit"},
        {&unannounced, "reply body over the limit"},
    };
    for (const auto& [server, failure] : cases) {
        const auto outcome = postTo(server->url());
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.failure, failure);
        EXPECT_TRUE(outcome.body.empty());
    }

    online::HttpsSettings impatient = settings;
    impatient.totalTimeout = 300ms;
    const auto started = std::chrono::steady_clock::now();
    const auto outcome = postTo(slow.url(), impatient);
    const auto waited = std::chrono::steady_clock::now() - started;
    slow.release();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure, "timed out");
    EXPECT_LT(waited, 1500ms) << "the total timeout bounds the wait";
}

TEST_F(HttpsClientTest, NoListenerMeansNoReply) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);
    ::close(probe);  // the port was free a moment ago and nobody listens on it
    const auto outcome = postTo("https://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.failure, "could not connect");
}
