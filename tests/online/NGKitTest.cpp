/*
 * Sends calls through NG to a TLS server on a loopback port and checks both ends: what the server
 * received and what the client did with the answer. A test sets the gateway, creates NG::core and
 * sends; waitForCalls then waits for the network side to finish, and drainMainThreadQueue runs the
 * handlers on the test's own thread. The order matters, since a drain before the wait may find
 * nothing queued yet. Gateway, core and queue outlive a single test, so the fixture clears them
 * around each one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "lime/system/MainThread.h"
#include "online/DecryptCall.h"
#include "online/GatewayRequests.h"
#include "online/LoopbackHttpsServer.h"
#include "online/NG.h"
#include "online/TestAuthority.h"

using namespace std::chrono_literals;
using online::NG;
using online::Record;
using Json = nlohmann::json;
using online_test::LoopbackHttpsServer;
using online_test::TestAuthority;

namespace {

Json inputOf(const std::string& request) {
    return online_test::rawInputOf(request);
}

// The adjacent literals join into one JSON text. The call's own answer sits under result.data, the
// path on which the first test looks for current_version.
const char* kVersionReply =
    R"({"success":true,"app_id":"12345:abc","result":{"component":"App.getCurrentVersion",)"
    R"("data":{"success":true,"current_version":"1.2.0 beta","client_deprecated":true}}})";

class NGKitTest : public testing::Test {
protected:
    // The authority's certificate goes to a file because the gateway settings take a path. The
    // drain gets rid of callbacks an earlier test left queued, which would otherwise run in the
    // middle of this one.
    NGKitTest() : authority("Corvanta Test Authority") {
        certificateFile = folder.write("trusted.pem", authority.certificatePem());
        lime::system::drainMainThreadQueue();
    }
    // Waits first, so that calls still under way can end before their gateway and core are taken
    // away.
    ~NGKitTest() override {
        NG::waitForCalls(5000ms);
        NG::setGateway({});
        NG::core.reset();
    }

    // The url names localhost, the name the tests have their certificates issued for; the two must
    // agree or the handshake fails. A call gets 2 s in total, inside the 5 s given to
    // waitForCalls, so a call without an answer ends before the wait does.
    void useGateway(const LoopbackHttpsServer& server) {
        online::GatewaySettings settings;
        settings.url = server.url();
        settings.https.certificateFile = certificateFile;
        settings.https.totalTimeout = 2000ms;
        NG::setGateway(settings);
    }

    TempFolder folder;
    TestAuthority authority;
    std::string certificateFile;
};

}  // namespace

TEST_F(NGKitTest, AVersionQueryPostsItsCallAndTheReplyReachesTheMainThreadOnly) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, kVersionReply);
    });
    useGateway(server);
    NG::create("12345:abc");
    // Needs no lock: the handler that fills it runs inside drainMainThreadQueue, on this same
    // thread.
    std::vector<Record> replies;
    NG::core->calls.app.getCurrentVersion("v0.2-c")
        .addDataHandler([&](const Record& r) { replies.push_back(r); })
        .send();
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    EXPECT_TRUE(replies.empty()) << "nothing runs before the main thread drains its queue";
    lime::system::drainMainThreadQueue();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["result"]["data"]["current_version"].toString(), "1.2.0 beta");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // Both sides are parsed JSON, so member order and spacing do not count, while an extra member
    // would. With no session given to create, the input must therefore hold no session_id.
    EXPECT_EQ(inputOf(requests[0]),
              Json::parse(R"({"app_id":"12345:abc","call":{"component":"App.getCurrentVersion",)"
                          R"("parameters":{"version":"v0.2-c"}}})"));
}

TEST_F(NGKitTest, TheMainThreadNeverWaitsForTheService) {
    // The responder refers to the server it is being passed to, which works because it runs only
    // once a request has come in. If an assertion ends the test early, stopping the server also
    // ends the hold.
    LoopbackHttpsServer server(authority.issue("localhost"), [&](const std::string&) {
        server.holdUntilReleased();
        return LoopbackHttpsServer::reply(200, kVersionReply);
    });
    useGateway(server);
    NG::create("12345:abc");
    int handled = 0;
    NG::core->calls.app.getCurrentVersion("v0.2-c").addDataHandler([&](const Record&) { ++handled; }).send();
    NG::core->calls.event.logEvent("Fresh").send();
    // Both sends returned while the service still holds the first answer back.
    lime::system::drainMainThreadQueue();
    // The queue was drained just before, so zero means that no answer has arrived, not that one is
    // waiting to be handled.
    EXPECT_EQ(handled, 0);
    server.release();
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    EXPECT_EQ(handled, 1);
    const auto requests = server.requests();
    // The requests stand in the order of the sends: index 0 is the version query, index 1 the
    // event.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(
        inputOf(requests[1])["call"],
        Json::parse(
            R"({"component":"Event.logEvent","parameters":{"event_name":"Fresh","host":"localhost"}})"));
}

TEST_F(NGKitTest, NothingIsSentWithoutAnApplicationIdOrAGateway) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, kVersionReply);
    });
    useGateway(server);
    int handled = 0;
    // First half: a gateway is set but the application id is empty. The second half turns this
    // round, with an id and no gateway.
    NG::create("");
    NG::core->calls.app.getCurrentVersion("v0.2-c").addDataHandler([&](const Record&) { ++handled; }).send();
    NG::setGateway({});
    NG::create("12345:abc");
    NG::core->calls.event.logEvent("Fresh").send();
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    EXPECT_EQ(handled, 0);
    // A call that was sent and then failed would also leave handled at 0, so the server must
    // confirm that nobody connected.
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(NGKitTest, AFailedCallLogsOneCleanLineAndCallsNoHandler) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        // The doubled backslashes reach the JSON parser as escapes, so the parsed message holds a
        // real escape character and a real line break. The expected log has neither inside the
        // message; its one line break is the end of the log line.
        return LoopbackHttpsServer::reply(
            200, "{\"success\":false,\"error\":{\"message\":\"no\\u001b[31m app\\n\"}}");
    });
    useGateway(server);
    NG::create("12345:abc");
    int handled = 0;
    testing::internal::CaptureStdout();
    NG::core->calls.app.getCurrentVersion("v0.2-c").addDataHandler([&](const Record&) { ++handled; }).send();
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(handled, 0);
    // The source line number is taken from the log itself, so edits to Gateway.cpp do not break
    // the test. The prefix "Gateway.cpp:" is 12 characters; in "Gateway.cpp:87: online" the next
    // colon is at 14, and substr(12, 2) gives "87". Comparing the whole capture also rules out a
    // second line.
    EXPECT_EQ(logged, "Gateway.cpp:" + logged.substr(12, logged.find(':', 12) - 12) +
                          ": online: App.getCurrentVersion got no reply: refused: no[31m app\n");
}

TEST_F(NGKitTest, EncryptedCallsHideTheCallAndTheLogNeverShowsSessionOrKey) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, kVersionReply);
    });
    useGateway(server);
    const std::string key = online_test::kTestKey;
    NG::create("12345:abc", false, "session-secret-77");
    NG::core->verbose = true;
    NG::core->initEncryption(key);
    testing::internal::CaptureStdout();
    NG::core->calls.app.getCurrentVersion("v0.2-c").send();
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    const std::string logged = testing::internal::GetCapturedStdout();
    // Must be found, or the two searches below would pass on an empty log too.
    EXPECT_NE(logged.find("online: sending App.getCurrentVersion {\"version\":\"v0.2-c\"}"),
              std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("session-secret-77"), std::string::npos);
    EXPECT_EQ(logged.find(key), std::string::npos);

    const auto input = inputOf(server.requests().at(0));
    // The session travels beside the call, outside the encrypted part; only the component and its
    // parameters move into "secure".
    EXPECT_EQ(input["session_id"], "session-secret-77");
    ASSERT_TRUE(input["call"].contains("secure"));
    EXPECT_FALSE(input["call"].contains("component"));
    const auto plain = online_test::decryptCall(input["call"]["secure"].get<std::string>());
    ASSERT_TRUE(plain);
    EXPECT_EQ(Json::parse(*plain)["component"], "App.getCurrentVersion");
}

TEST_F(NGKitTest, ALoginFillsTheMedalAndBoardMapsAndUnlocksAndPostsGoOut) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string& request) {
        const auto call = inputOf(request)["call"];
        const std::string component = call.value("component", "");
        // The answer for components not named below, which is what the unlock and the score post
        // receive.
        std::string data = R"({"success":true})";
        if (component == "App.checkSession")
            data =
                R"({"success":true,"session":{"id":"s1","expired":false,"user":{"id":9,"name":"Player"}}})";
        if (component == "Medal.getList")
            data =
                R"({"success":true,"medals":[{"id":60960,"name":"A","unlocked":false},{"id":61034,"unlocked":true}]})";
        if (component == "ScoreBoard.getBoards")
            data = R"({"success":true,"scoreboards":[{"id":1,"name":"Tutorial"},{"id":2,"name":"Week 7"}]})";
        return LoopbackHttpsServer::reply(
            200, R"({"success":true,"result":{"component":")" + component + R"(","data":)" + data + "}}");
    });
    useGateway(server);
    NG::createAndCheckSession("12345:abc", false, "s1");
    EXPECT_TRUE(NG::core->attemptingLogin);
    int logins = 0;
    // Adding the handler after the check was sent loses nothing, because the reply is handled only
    // in the drain below.
    NG::core->onLogin.add([&] { ++logins; });
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(NG::core->user);
    EXPECT_EQ(NG::core->user->name, "Player");
    EXPECT_FALSE(NG::core->attemptingLogin);

    int loaded = 0;
    NG::core->requestMedals([&] { ++loaded; });
    NG::core->requestScoreBoards([&] { ++loaded; });
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    EXPECT_EQ(loaded, 2);
    ASSERT_EQ(NG::core->medals.size(), 2u);
    EXPECT_TRUE(NG::core->medals.at(61034)->unlocked);
    EXPECT_EQ(NG::core->scoreBoards.at(2)->name, "Week 7");

    NG::core->medals.at(60960)->sendUnlock();
    NG::core->scoreBoards.at(1)->postScore(4200, "Uhh meow?");
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    EXPECT_TRUE(NG::core->medals.at(60960)->unlocked);
    const auto requests = server.requests();
    // Counted from the end, so the number of login and list requests before them does not matter:
    // the unlock is last but one, the score post last.
    EXPECT_EQ(inputOf(requests.at(requests.size() - 2))["call"]["parameters"], Json({{"id", 60960}}));
    EXPECT_EQ(inputOf(requests.back())["call"]["parameters"],
              Json::parse(R"({"id":1,"value":4200,"tag":"Uhh meow?"})"));
    EXPECT_EQ(inputOf(requests.back())["session_id"], "s1");
}
