/*
 * Runs NGio's static functions against a loopback TLS server, with time moved by hand through
 * FlxTimer's global manager. On the path without a login, noLogin sets the version text from the
 * application's metadata and a 2 s timer sends the version query; on the login path a session
 * check leads to the medal and board lists. Answers take effect only when the main thread queue is
 * drained after waitForCalls. NGio, NG, the timers and the save slots keep state between tests, so
 * the fixture and some tests put it back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "NGio.h"
#include "TempFolder.h"
#include "flixel/util/FlxSave.h"
#include "flixel/util/FlxTimer.h"
#include "lime/system/MainThread.h"
#include "online/GatewayRequests.h"
#include "online/LoopbackHttpsServer.h"
#include "online/NG.h"
#include "online/TestAuthority.h"
#include "openfl/display/Application.h"

using namespace std::chrono_literals;
using flixel::util::FlxTimer;
using online::NG;
using online_test::LoopbackHttpsServer;
using online_test::TestAuthority;

namespace {

// The version is pasted in as raw JSON, so the caller brings the quotes: "\"9\"" makes a string,
// while "1.5" makes a number and "null" a null. The three closing braces end data, result and the
// whole object.
std::string versionReply(const std::string& version) {
    return R"({"success":true,"result":{"component":"App.getCurrentVersion","data":{"success":true,)"
           R"("current_version":)" +
           version + "}}}";
}

class NGioTest : public testing::Test {
protected:
    // Resets the statics by hand, since they keep the values of the test before. The metadata
    // version "0.2-c" is what noLogin turns into the "v0.2-c" that the tests expect.
    NGioTest() : authority("Corvanta Test Authority") {
        application.meta.set("version", "0.2-c");
        certificateFile = folder.write("trusted.pem", authority.certificatePem());
        NGio::GAME_VER = "";
        NGio::GAME_VER_NUMS = "";
        NGio::gotOnlineVer = false;
        NGio::isLoggedIn = false;
        FlxTimer::globalManager->clear();
        lime::system::drainMainThreadQueue();
    }
    // Late answers are waited for and handled while NG::core still exists; only then do the
    // gateway and the core go. Clearing the timers keeps a pending query from firing in the next
    // test.
    ~NGioTest() override {
        NG::waitForCalls(5000ms);
        lime::system::drainMainThreadQueue();
        NG::setGateway({});
        NG::core.reset();
        FlxTimer::globalManager->clear();
    }

    void useGateway(const std::string& url, std::chrono::milliseconds totalTimeout = 2000ms) {
        online::GatewaySettings settings;
        settings.url = url;
        settings.https.certificateFile = certificateFile;
        settings.https.totalTimeout = totalTimeout;
        NG::setGateway(settings);
    }

    // The title screen's call, its 2 s timer, and whatever answer arrives.
    void askForTheNewestVersion() {
        // Two steps of 1 s reach the 2 s timer, which sends the query. Only then is there a call
        // for waitForCalls to wait on.
        NGio::noLogin("12345:abc");
        FlxTimer::globalManager->update(1.0);
        FlxTimer::globalManager->update(1.0);
        ASSERT_TRUE(NG::waitForCalls(5000ms));
        lime::system::drainMainThreadQueue();
    }

    // Unchanged means as noLogin leaves them, not as the constructor does: GAME_VER already holds
    // the metadata version, while the other two wait for an answer.
    void expectUnchanged() {
        EXPECT_EQ(NGio::GAME_VER, "v0.2-c");
        EXPECT_EQ(NGio::GAME_VER_NUMS, "");
        EXPECT_FALSE(NGio::gotOnlineVer);
    }

    openfl::display::Application application;
    TempFolder folder;
    TestAuthority authority;
    std::string certificateFile;
};

}  // namespace

TEST_F(NGioTest, TheNewestVersionSetsGameVerAndItsFirstWord) {
    struct Case {
        std::string version, gameVer, gameVerNums;
    };
    const Case cases[] = {
        {R"("1.2.0 beta")", "1.2.0 beta", "1.2.0"}, {R"("0.2-c")", "0.2-c", "0.2-c"},
        {R"("  0.3 later")", "  0.3 later", ""},    {R"("0.4\t ")", "0.4\t ", "0.4"},
        {R"("\f0.5\u000b")", "\f0.5\v", "0.5"},
    };
    for (const Case& c : cases) {
        LoopbackHttpsServer server(authority.issue("localhost"), [&](const std::string&) {
            return LoopbackHttpsServer::reply(200, versionReply(c.version));
        });
        useGateway(server.url());
        // The case before left this true, and the check after the answer would then pass without
        // any answer.
        NGio::gotOnlineVer = false;
        NGio::noLogin("12345:abc");
        // From the second case on this also shows that noLogin puts the metadata version back over
        // the last answer.
        EXPECT_EQ(NGio::GAME_VER, "v0.2-c") << "until the answer arrives";
        askForTheNewestVersion();
        EXPECT_EQ(NGio::GAME_VER, c.gameVer);
        EXPECT_EQ(NGio::GAME_VER_NUMS, c.gameVerNums);
        EXPECT_TRUE(NGio::gotOnlineVer);
        // The body is form-encoded: %22 is a quote and %3A a colon, so this looks for
        // "version":"v0.2-c".
        EXPECT_NE(server.requests().at(0).find("%22version%22%3A%22v0.2-c%22"), std::string::npos);
    }
}

TEST_F(NGioTest, NoGoodAnswerLeavesTheStaticsAsTheyWere) {
    // Its certificate is not in trusted.pem, so even the right host name does not help its server.
    // The other failing server has the trusted authority but a name that is not localhost.
    TestAuthority stranger("Somebody Else");
    LoopbackHttpsServer wrongName(authority.issue("wrong.example"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, versionReply("\"9\""));
    });
    LoopbackHttpsServer untrusted(stranger.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, versionReply("\"9\""));
    });
    // The responder reads this by reference, so one server can give every answer in turn. It
    // changes only between calls, after askForTheNewestVersion has waited for the last one.
    std::string body;
    LoopbackHttpsServer answering(authority.issue("localhost"),
                                  [&](const std::string&) { return LoopbackHttpsServer::reply(200, body); });
    // 65,536 nines plus the JSON around them. The version would be a usable string, so only the
    // size can get it refused.
    const std::string oversized = versionReply("\"" + std::string(64 * 1024, '9') + "\"");
    // Broken text, objects lacking a part of the path to current_version, versions that are not
    // strings, and a refusal that still carries a good-looking version.
    const std::string bodies[] = {
        "not json",
        "{}",
        R"({"success":true})",
        R"({"result":{}})",
        R"({"result":{"data":{}}})",
        versionReply("1.5"),
        versionReply("null"),
        R"({"success":false,"result":{"data":{"current_version":"9"}}})",
        oversized,
    };

    testing::internal::CaptureStdout();
    for (const LoopbackHttpsServer* server : {&wrongName, &untrusted}) {
        useGateway(server->url());
        askForTheNewestVersion();
        expectUnchanged();
    }
    for (const std::string& each : bodies) {
        body = each;
        useGateway(answering.url());
        askForTheNewestVersion();
        expectUnchanged();
    }
    const std::string logged = testing::internal::GetCapturedStdout();
    // One capture spans both loops, so this covers every attempt. The two searches after it show
    // that the handshake and the size limit were really what stopped those calls.
    EXPECT_EQ(logged.find("CURRENT NG VERSION"), std::string::npos);
    EXPECT_NE(logged.find("got no reply: TLS handshake"), std::string::npos);
    EXPECT_NE(logged.find("got no reply: reply body over the limit"), std::string::npos);
}

TEST_F(NGioTest, ASlowServiceNeitherHoldsTheMainThreadNorChangesAnything) {
    LoopbackHttpsServer slow(authority.issue("localhost"), [&](const std::string&) {
        slow.holdUntilReleased();
        return LoopbackHttpsServer::reply(200, versionReply("\"9.9\""));
    });
    // 300 ms for the whole call, so that it runs out while the service is still holding its
    // answer.
    useGateway(slow.url(), 300ms);
    NGio::noLogin("12345:abc");
    FlxTimer::globalManager->update(1.0);
    FlxTimer::globalManager->update(1.0);
    // The query is out and the service is holding it; the frame goes on.
    lime::system::drainMainThreadQueue();
    expectUnchanged();
    // Succeeds because the call timed out, as the release comes only afterwards. The late answer
    // must then change nothing, even after another drain.
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    slow.release();
    lime::system::drainMainThreadQueue();
    expectUnchanged();
}

TEST_F(NGioTest, AScreenSwitchBeforeTheTimerDropsTheQuery) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, versionReply("\"9\""));
    });
    useGateway(server.url());
    NGio::noLogin("12345:abc");
    FlxTimer::globalManager->update(1.0);
    // Stands in for the screen switch, halfway through the 2 s. The 5 s step that follows would
    // fire the timer if it were still there.
    FlxTimer::globalManager->clear();
    FlxTimer::globalManager->update(5.0);
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    EXPECT_EQ(server.connections(), 0);
    expectUnchanged();
}

TEST_F(NGioTest, WithNothingSetTheTitleScreensCallsReturnAtOnceAndSendNothing) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, versionReply("\"9\""));
    });
    // Without a core logEvent must still print its line and return.
    NG::core.reset();
    testing::internal::CaptureStdout();
    NGio::logEvent("Fresh");
    const std::string before = testing::internal::GetCapturedStdout();
    EXPECT_NE(before.find("should have logged: Fresh"), std::string::npos) << before;

    NG::setGateway({});  // the default: no gateway
    askForTheNewestVersion();
    expectUnchanged();
    NGio::logEvent("Fresh");
    useGateway(server.url());
    NGio::noLogin("");  // the built-in application id is empty
    // Each step alone covers the 2 s timer, so a query would have gone out by now if the empty id
    // allowed one.
    FlxTimer::globalManager->update(2.0);
    FlxTimer::globalManager->update(2.0);
    NGio::unlockMedal(60960);
    NGio::postScore(100, "Tutorial");
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    // The server was the gateway for the calls since useGateway, so this covers the version query,
    // the event, the unlock and the score together.
    EXPECT_EQ(server.connections(), 0);
    expectUnchanged();
    EXPECT_FALSE(NGio::isLoggedIn);
}

TEST_F(NGioTest, TheVersionTextFollowsTheApplicationsMetadata) {
    NG::setGateway({});
    application.meta.set("version", "1.4");
    NGio::noLogin("12345:abc");
    EXPECT_EQ(NGio::GAME_VER, "v1.4");
    {
        // It has no version in its metadata, and the missing value shows up as the text "null"
        // behind the "v".
        openfl::display::Application bare;  // the newest application is the current one
        NGio::noLogin("12345:abc");
        EXPECT_EQ(NGio::GAME_VER, "vnull");
    }
    FlxTimer::globalManager->clear();
}

TEST_F(NGioTest, StartingTheClientLetsALoginPageOpenInTheBrowserButOnlyAnHttpsOne) {
    NG::setGateway({});
    // The opener is static and may be left from an earlier test; emptied first, it can only have
    // been set by noLogin.
    NG::pageOpener = nullptr;
    NGio::noLogin("12345:abc");
    ASSERT_TRUE(NG::pageOpener);
    ::setenv("CORVANTA_HEADLESS", "1", 1);  // the browser is never started by a test
    testing::internal::CaptureStdout();
    NG::pageOpener("http://example.com/passport");
    NG::pageOpener("file:///etc/passwd");
    NG::pageOpener("https://example.com/passport");
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_NE(logged.find("refused to open the login page http://example.com/passport"), std::string::npos);
    EXPECT_NE(logged.find("refused to open the login page file:///etc/passwd"), std::string::npos);
    EXPECT_EQ(logged.find("would open http:"), std::string::npos) << logged;
    EXPECT_NE(logged.find("would open https://example.com/passport"), std::string::npos) << logged;

    NG::pageOpener = nullptr;
    NG::core.reset();
    // The constructor does the work, so the temporary object is dropped at once.
    NGio("12345:abc", online_test::kTestKey, "");  // the login path sets it too
    EXPECT_TRUE(NG::pageOpener);
    FlxTimer::globalManager->clear();
}

TEST_F(NGioTest, EventsAreSentWithoutALogin) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string&) {
        return LoopbackHttpsServer::reply(200, R"({"success":true})");
    });
    useGateway(server.url());
    NGio::noLogin("12345:abc");
    testing::internal::CaptureStdout();
    NGio::logEvent("Fresh");
    const std::string logged = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    EXPECT_NE(logged.find("should have logged: Fresh"), std::string::npos);
    // Exactly one, because the timer that noLogin started is never moved on and the version query
    // stays unsent.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_NE(server.requests()[0].find("%22event_name%22%3A%22Fresh%22"), std::string::npos);
}

TEST_F(NGioTest, TheLoginPathLoadsMedalsAndBoardsAndNeverStoresTheSession) {
    LoopbackHttpsServer server(authority.issue("localhost"), [](const std::string& request) {
        const auto call = online_test::inputOfRequest(request)["call"];
        const std::string component = call.value("component", "");
        std::string data = R"({"success":true})";
        if (component == "App.checkSession")
            data = R"({"success":true,"session":{"id":"s1","user":{"id":9,"name":"Player\n"}}})";
        if (component == "Medal.getList")
            data = R"({"success":true,"medals":[{"id":60960,"unlocked":false}]})";
        // Boards 1 and 3 share a name and board 2 differs only in its capital, so the score post
        // below shows that names are matched exactly and that every match gets the score.
        if (component == "ScoreBoard.getBoards")
            data = R"({"success":true,"scoreboards":[{"id":1,"name":"Tutorial"},{"id":2,"name":"tutorial"},)"
                   R"({"id":3,"name":"Tutorial"}]})";
        return LoopbackHttpsServer::reply(200, R"({"success":true,"result":{"data":)" + data + "}}");
    });
    useGateway(server.url());
    ::setenv(flixel::util::FlxSave::kRootVariable, folder.path().c_str(), 1);
    flixel::util::FlxSave::forgetAllSlots();
    int loaded = 0;
    NGio::ngDataLoaded.add([&] { ++loaded; });

    testing::internal::CaptureStdout();
    NGio("12345:abc", online_test::kTestKey, "s1");
    // The first drain handles the session check, and that sends the list requests; the second
    // round waits for those. One round would end before the lists were handled.
    for (int round = 0; round < 2; ++round) {  // the check, then the medal and board lists
        ASSERT_TRUE(NG::waitForCalls(5000ms));
        lime::system::drainMainThreadQueue();
    }
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(NGio::isLoggedIn);
    // Two lists arrive, but the signal goes out once.
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(logged.find("connecting to newgrounds"), std::string::npos);
    EXPECT_NE(logged.find("attempting login"), std::string::npos);
    EXPECT_NE(logged.find("logged in! user:Player\n"), std::string::npos);
    EXPECT_NE(logged.find("shoulda got score by NOW!"), std::string::npos);
    EXPECT_EQ(logged.find(online_test::kTestKey), std::string::npos);

    flixel::util::FlxSave save;
    save.bind("zembra", "velloquin42");
    EXPECT_FALSE(save.data.has("sessionId"));

    // Later requests are counted from here, leaving out the login's own.
    const size_t before = server.requests().size();
    NGio::unlockMedal(60960);
    NGio::unlockMedal(12345);  // not in the list: nothing
    NGio::postScore(4200, "Tutorial");
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    lime::system::drainMainThreadQueue();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), before + 3) << "one unlock and a post to each board named exactly Tutorial";
    std::vector<int> posted;
    for (size_t i = before; i < requests.size(); ++i) {
        const auto call = online_test::inputOfRequest(requests[i])["call"];
        if (call.value("component", "") == "ScoreBoard.postScore") {
            posted.push_back(call["parameters"]["id"].get<int>());
            EXPECT_EQ(call["parameters"]["tag"], "Uhh meow?");
        }
    }
    // The posts go out in the order of the board ids, without board 2.
    EXPECT_EQ(posted, (std::vector<int>{1, 3}));
    EXPECT_TRUE(NG::core->medals.at(60960)->unlocked);
    NGio::unlockMedal(60960);  // already unlocked: nothing more
    ASSERT_TRUE(NG::waitForCalls(5000ms));
    EXPECT_EQ(server.requests().size(), requests.size());
    NGio::isLoggedIn = false;
    // The handler refers to the local counter and the signal is static, so it must be removed
    // before the test returns.
    NGio::ngDataLoaded.removeAll();
    ::unsetenv(flixel::util::FlxSave::kRootVariable);
    flixel::util::FlxSave::forgetAllSlots();
}
