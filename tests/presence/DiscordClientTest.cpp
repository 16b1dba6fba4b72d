/*
 * Drives the static DiscordClient against a PresencePeer that plays the other end of the socket,
 * then checks the JSON it receives and the lines logged. The long test is one sequence over one
 * connection: handshake, ready status, the statuses of the screens, and last an error and a close.
 * Its steps cannot be reordered freely, since each status is read from the peer before the next is
 * set. The short test checks the list of splash texts without a connection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "Config.h"
#include "Discord/DiscordClient.h"
#include "presence/DiscordRpc.h"
#include "presence/PresencePeer.h"

using Discord::DiscordClient;
using presence::Opcode;
using presence_test::PresencePeer;

namespace {

using Json = nlohmann::json;

int64_t secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The next status the peer receives; the presence thread's own ready status may come in between.
Json nextActivity(PresencePeer& peer, bool skipLaunching = true) {
    // Frames with other commands are passed over. When no further frame comes, the loop ends and
    // the caller gets a null value.
    while (auto frame = peer.readFrame()) {
        const Json command = Json::parse(frame->payload, nullptr, false);
        if (command.value("cmd", "") != "SET_ACTIVITY") continue;
        const Json activity = command["args"]["activity"];
        if (skipLaunching && activity.value("details", "") == "Launching the Game...") continue;
        return activity;
    }
    return Json();
}

// The type is checked first because get<std::string>() throws on a value that is not a string.
bool isSplash(const Json& text) {
    return text.is_string() && std::find(DiscordClient::rpc.begin(), DiscordClient::rpc.end(),
                                         text.get<std::string>()) != DiscordClient::rpc.end();
}

}  // namespace

// The presence thread lives for the whole run, so one test walks through everything that needs it.
TEST(DiscordClient, OneThreadForTheRunAndTheStatusesTheScreensSet) {
    static TempFolder folder;  // the thread keeps looking here after the test
    PresencePeer peer(folder.path());
    presence::DiscordRpc::setSocketFolder(folder.path());
    presence::DiscordRpc::setApplicationId("1234567890");  // the built-in id is empty: nothing would connect

    // Capturing starts before the first initialize so that the starting lines are in the log
    // checked below.
    testing::internal::CaptureStdout();
    DiscordClient::initialize();
    DiscordClient::initialize();
    ASSERT_TRUE(peer.accept());
    const auto hello = peer.readFrame();
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->opcode, Opcode::Handshake);
    peer.send(Opcode::Frame, R"({"cmd":"DISPATCH","evt":"READY"})");
    PresencePeer second(folder.path(), 1);
    // The only way to show that no second client exists is to wait: 300 ms must pass without a
    // connection.
    EXPECT_FALSE(second.accept(std::chrono::milliseconds(300)))
        << "a second initialize starts no second client";

    // Called directly, so a launching status is certain to be sent. It is the one under test here,
    // so the filter for it is switched off.
    DiscordClient::onReady();
    const Json ready = nextActivity(peer, false);
    EXPECT_EQ(ready["details"], "Launching the Game...");
    EXPECT_FALSE(ready.contains("state"));
    EXPECT_FALSE(ready.contains("timestamps"));
    EXPECT_EQ(ready["assets"]["large_image"], "icon");
    EXPECT_EQ(ready["assets"]["large_text"], Config::ModName);
    EXPECT_FALSE(ready["assets"].contains("small_image"));
    EXPECT_TRUE(isSplash(ready["assets"]["small_text"]));
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_NE(logged.find("Discord Client starting..."), std::string::npos);
    EXPECT_NE(logged.find("Discord Client started."), std::string::npos);
    // The second search starts one character past the first hit, so it succeeds only if the line
    // was logged twice.
    const auto first = logged.find("Discord Client initialized");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(logged.find("Discord Client initialized", first + 1), std::string::npos) << "each call logs";

    // The main menu: details only.
    DiscordClient::changePresence("Browsing the Main Menu", std::nullopt);
    const Json menu = nextActivity(peer);
    EXPECT_EQ(menu["details"], "Browsing the Main Menu");
    EXPECT_FALSE(menu.contains("state"));
    EXPECT_FALSE(menu.contains("timestamps"));
    EXPECT_EQ(menu["assets"]["small_text"], DiscordClient::rpcsplash);
    EXPECT_TRUE(isSplash(menu["assets"]["small_text"]));

    // Song play with its time left: a start of now and an end a minute on, in whole seconds.
    int64_t before, after;
    Json song;
    // With before and after equal, the whole exchange fell into one second, so the start must be
    // exactly that second.
    do {
        before = secondsNow();
        DiscordClient::changePresence("Free Play: Tutorial", std::string("Score: 0"), std::string("gf"), true,
                                      60000.0);
        song = nextActivity(peer);
        after = secondsNow();
    } while (before != after);  // a second boundary in between makes the check loose; go again
    EXPECT_EQ(song["details"], "Free Play: Tutorial");
    EXPECT_EQ(song["state"], "Score: 0");
    EXPECT_EQ(song["assets"]["small_image"], "gf");
    EXPECT_EQ(song["timestamps"]["start"], before);
    // The remaining time is given in milliseconds: 60000 becomes 60 seconds.
    EXPECT_EQ(song["timestamps"]["end"], before + 60);

    // Without the start flag an end time is still counted from now; 0, none or below 0 mean no end.
    DiscordClient::changePresence("Paused on Free Play: Tutorial", std::string("Score: 10"),
                                  std::string("gf"), std::nullopt, 30000.0);
    const Json paused = nextActivity(peer);
    EXPECT_FALSE(paused["timestamps"].contains("start"));
    // The time of sending lies between the earlier reading and the one taken now, so the end must
    // lie between both plus 30 seconds.
    EXPECT_GE(paused["timestamps"]["end"].get<int64_t>(), before + 30);
    EXPECT_LE(paused["timestamps"]["end"].get<int64_t>(), secondsNow() + 30);
    // NaN is in the list because it is neither above nor below 0: a check for "0 or less" would
    // let it through.
    for (const std::optional<double> none : {std::optional<double>(0.0), std::optional<double>(-5000.0),
                                             std::optional<double>(), std::optional<double>(std::nan(""))}) {
        DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true, none);
        const Json editor = nextActivity(peer);
        EXPECT_TRUE(editor["timestamps"].contains("start"));
        EXPECT_FALSE(editor["timestamps"].contains("end"));
    }

    // The handlers only log, with the peer's text already cleaned.
    testing::internal::CaptureStdout();
    // The error has to go first, as the close ends the connection.
    peer.send(Opcode::Frame, R"({"evt":"ERROR","data":{"code":4000,"message":"Invalid\nClient ID"}})");
    peer.send(Opcode::Close, R"({"code":4000,"message":"Invalid Client ID"})");
    // The hang-up shows that the client has read the close, and with it the error sent before.
    EXPECT_TRUE(peer.clientHungUp());
    std::string handled;
    // The handlers print when runCallbacks runs on this thread. Reading the captured text also
    // ends the capture, so each pass collects what came and opens a new one.
    presence_test::eventually([&] {
        presence::DiscordRpc::runCallbacks();
        handled += testing::internal::GetCapturedStdout();
        testing::internal::CaptureStdout();
        return handled.find("Disconnected!") != std::string::npos;
    });
    // Ends the capture that the last pass opened; otherwise stdout would stay redirected.
    testing::internal::GetCapturedStdout();
    // The line break is removed and nothing put in its place, so "Invalid" and "Client" run
    // together. The close message had a plain space and keeps it.
    EXPECT_NE(handled.find("Error! 4000 : InvalidClient ID"), std::string::npos) << handled;
    EXPECT_NE(handled.find("Disconnected! 4000 : Invalid Client ID"), std::string::npos) << handled;
}

// Pins the first, seventh and last text, so an insertion or a reordering around them is noticed.
TEST(DiscordClient, SplashTextsInOrder) {
    EXPECT_EQ(DiscordClient::rpc.front(), "among us");
    EXPECT_EQ(DiscordClient::rpc[6], "I'm wanted for several accounts of homicide and murder!");
    EXPECT_EQ(DiscordClient::rpc.back(), "ur stinky");
    EXPECT_TRUE(isSplash(Json(DiscordClient::rpcsplash)));
}
