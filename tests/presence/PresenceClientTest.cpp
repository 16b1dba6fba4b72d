/*
 * Tests PresenceClient over a real local socket, with PresencePeer as the listener that accepts it
 * and exchanges frames. ClientUnderTest wraps the client and records its events, which arrive when
 * the test runs the callbacks. Most tests start the peer, then the client, then complete the
 * handshake with connectAndGreet, because statuses go out only after READY. Many of the checks
 * show that something does not happen, so they wait for a fixed time that must fit the short retry
 * settings.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "presence/PresenceClient.h"
#include "presence/PresencePeer.h"

using namespace std::chrono_literals;
using presence::Opcode;
using presence_test::eventually;
using presence_test::PresencePeer;

namespace {

using Json = nlohmann::json;

struct Recorded {
    std::string kind;
    int code = 0;
    std::string message;
    // The thread the handler ran on, kept to prove that events are delivered on the caller's
    // thread.
    std::thread::id thread;
};

// A client with short retries whose events are written down as runCallbacks delivers them.
class ClientUnderTest {
public:
    // The handlers capture this, so the object must stay where it was built. The user id and
    // application id can be replaced to test a refusal or an empty id.
    explicit ClientUnderTest(const std::string& folder, backend::UserId trusted = backend::currentUser(),
                             const std::string& appId = "1234567890") {
        presence::PresenceHandlers handlers;
        handlers.ready = [this] { record({"ready", 0, "", std::this_thread::get_id()}); };
        handlers.disconnected = [this](int code, const std::string& message) {
            record({"disconnected", code, message, std::this_thread::get_id()});
        };
        handlers.errored = [this](int code, const std::string& message) {
            record({"errored", code, message, std::this_thread::get_id()});
        };
        presence::PresenceSettings settings;
        settings.socketFolder = folder;
        // Retries between 20 and 80 ms let a 150 ms sleep cover more than one attempt and keep
        // reconnects quick.
        settings.firstRetry = 20ms;
        settings.lastRetry = 80ms;
        settings.trustedUser = trusted;
        client = std::make_unique<presence::PresenceClient>(appId, handlers, settings);
    }

    // Runs the callbacks until an event of that kind has arrived.
    std::optional<Recorded> waitFor(const std::string& kind) {
        std::optional<Recorded> found;
        eventually([&] {
            client->runCallbacks();
            // Events stay in the list after a match and the newest one wins. A test that waits for
            // the same kind twice must clear events in between, or it gets the old one back.
            for (const auto& event : events)
                if (event.kind == kind) found = event;
            return found.has_value();
        });
        return found;
    }

    std::vector<Recorded> events;
    // Declared after events and so destroyed before it: the handlers write into that list.
    std::unique_ptr<presence::PresenceClient> client;

private:
    void record(Recorded event) { events.push_back(std::move(event)); }
};

presence::DiscordPresence statusWithDetails(const std::string& details) {
    presence::DiscordPresence status;
    status.details = details;
    return status;
}

// A missing frame becomes a null value, and text that does not parse a discarded one, without an
// exception.
Json payloadOf(const std::optional<presence::Frame>& frame) {
    return frame ? Json::parse(frame->payload, nullptr, false) : Json();
}

// Accepts the client and answers its handshake with READY.
void connectAndGreet(PresencePeer& peer) {
    // The fatal checks need a function that returns void, and a failure leaves this helper only,
    // not the test that called it.
    ASSERT_TRUE(peer.accept());
    const auto hello = peer.readFrame();
    ASSERT_TRUE(hello);
    ASSERT_EQ(hello->opcode, Opcode::Handshake);
    peer.send(Opcode::Frame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
}

}  // namespace

TEST(PresenceClient, HandshakeThenReadyThenOnlyTheLatestPendingStatus) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    ClientUnderTest tested(folder.path());
    // Three updates before the connection is ready coalesce into the last one.
    for (const char* details : {"Launching", "Browsing Songs", "Browsing the Main Menu"})
        tested.client->updatePresence(statusWithDetails(details));

    ASSERT_TRUE(peer.accept());
    const auto hello = peer.readFrame();
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->opcode, Opcode::Handshake);
    // Compared as parsed JSON, so the order of the keys does not matter, but an extra or missing
    // key fails.
    EXPECT_EQ(payloadOf(hello), Json({{"v", 1}, {"client_id", "1234567890"}}));
    EXPECT_FALSE(peer.readFrame(100ms)) << "nothing is sent before READY";

    peer.send(Opcode::Frame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
    const auto activity = payloadOf(peer.readFrame());
    EXPECT_EQ(activity["cmd"], "SET_ACTIVITY");
    // The client runs inside the test process, so the process id it reports is the test's own.
    EXPECT_EQ(activity["args"]["pid"], ::getpid());
    EXPECT_EQ(activity["args"]["activity"]["details"], "Browsing the Main Menu");
    EXPECT_FALSE(peer.readFrame(100ms)) << "the older statuses were dropped";

    // READY was handled some time ago, but its event waits until waitFor runs the callbacks. That
    // is why the recorded thread is this one.
    const auto ready = tested.waitFor("ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->thread, std::this_thread::get_id());

    tested.client->updatePresence(statusWithDetails("Chart Editor"));
    const auto next = payloadOf(peer.readFrame());
    EXPECT_EQ(next["args"]["activity"]["details"], "Chart Editor");
    // Each command carries its own nonce, so a repeated one would mean that two commands cannot be
    // told apart.
    EXPECT_NE(next["nonce"], activity["nonce"]);
}

TEST(PresenceClient, AnswersPingsAndReportsErrorsWithTheirTextCleaned) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    ClientUnderTest tested(folder.path());
    connectAndGreet(peer);

    peer.send(Opcode::Ping, R"({"nonce":"p1"})");
    const auto pong = peer.readFrame();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->opcode, Opcode::Pong);
    // The payload comes back exactly as it was sent.
    EXPECT_EQ(pong->payload, R"({"nonce":"p1"})");

    peer.send(Opcode::Frame,
              R"({"cmd":"SET_ACTIVITY","evt":"ERROR","data":{"code":4000,"message":"bad\u001b[2Jthing\n"}})");
    const auto error = tested.waitFor("errored");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 4000);
    EXPECT_EQ(error->message, "bad[2Jthing");
}

TEST(PresenceClient, ACloseIsReportedAndTheClientComesBack) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    ClientUnderTest tested(folder.path());
    connectAndGreet(peer);
    ASSERT_TRUE(tested.waitFor("ready"));

    peer.send(Opcode::Close, R"({"code":1000,"message":"Going away"})");
    const auto gone = tested.waitFor("disconnected");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->code, 1000);
    EXPECT_EQ(gone->message, "Going away");

    // The peer keeps listening, so the retry reaches the same socket and has to begin with a new
    // handshake.
    ASSERT_TRUE(peer.accept());
    const auto again = peer.readFrame();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->opcode, Opcode::Handshake);
}

TEST(PresenceClient, SurvivesGarbageMessagesAndDropsABrokenStream) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    ClientUnderTest tested(folder.path());
    connectAndGreet(peer);

    testing::internal::CaptureStdout();
    // Each text comes in a well-formed frame: no JSON at all, JSON that is no object, fields of
    // the wrong type, and deep nesting. A bad payload must not cost the connection.
    for (const char* garbage : {"not json", "[1,2,3]", "\"READY\"", "{\"evt\":42}",
                                "{\"evt\":\"ERROR\",\"data\":7}", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})
        peer.send(Opcode::Frame, garbage);
    // The 8-byte header holds opcode 1 and length 5, low byte first, and 5 bytes follow. The size
    // 13 is given because the text contains zero bytes, where a plain literal would end.
    peer.sendRaw(std::string("\x01\0\0\0\x05\0\0\0\xff\xfe\x00\x01\x02", 13));  // bytes that are not text
    // Frames are read in order, so the pong proves that all the garbage was consumed and the
    // connection is still open.
    peer.send(Opcode::Ping, "still there?");
    const auto pong = peer.readFrame();
    const std::string logged = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->payload, "still there?");
    EXPECT_EQ(logged.find("\xff"), std::string::npos);

    struct Case {
        std::string header;
        int code;
    };
    // Here the header itself is wrong. The first announces 0x100000, or 1048576, bytes and sends
    // none, so the length alone must be refused. The second has opcode 9 with a valid 2-byte
    // payload.
    const Case broken[] = {
        {std::string("\x01\0\0\0\0\0\x10\0", 8), presence::kFrameTooLarge},
        {std::string("\x09\0\0\0\x02\0\0\0{}", 10), presence::kBadOpcode},
    };
    for (const Case& c : broken) {
        // Without this, waitFor would return the disconnect of the round before.
        tested.events.clear();
        peer.sendRaw(c.header);
        const auto dropped = tested.waitFor("disconnected");
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->code, c.code);
        EXPECT_TRUE(peer.clientHungUp());
        // Gives the next round a working connection, and after the last round the cut-short frame
        // below.
        connectAndGreet(peer);
    }

    tested.events.clear();
    // The header promises 0x40, or 64, bytes, but only 6 follow before the peer closes.
    peer.sendRaw(std::string("\x01\0\0\0\x40\0\0\0{\"evt\"", 14));  // cut short by the peer closing
    peer.dropClient();
    const auto cut = tested.waitFor("disconnected");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->code, presence::kShortRead);
}

TEST(PresenceClient, RefusesASocketOfAnotherUser) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    // The peer's socket belongs to the current user, so expecting the next user id makes it
    // foreign to the client.
    ClientUnderTest tested(folder.path(), std::to_string(::geteuid() + 1));
    // The connection itself succeeds, because the owner is checked on the open socket. The refusal
    // shows as a hang-up without a handshake, and no event is recorded.
    ASSERT_TRUE(peer.accept());
    EXPECT_FALSE(peer.readFrame(300ms)) << "no handshake goes to a stranger";
    EXPECT_TRUE(peer.clientHungUp());
    tested.client->runCallbacks();
    EXPECT_TRUE(tested.events.empty());
}

TEST(PresenceClient, RefusesASocketListenedOnByAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to start a listener as another user";
    TempFolder folder;
    const std::string path = folder.path() + "/discord-ipc-0";
    // The child reports through this pipe, so the client is not started before the listener is up.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding as root leaves a socket file owned by root, while listening happens as user
        // 65534. Linux reports the credentials held at listen to the connecting side, so the
        // file's owner alone would not reveal the stranger. The group must be changed first, as
        // setgid is no longer permitted once root is given up.
        const bool ok = ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                        ::setgid(65534) == 0 && ::setuid(65534) == 0 && ::listen(listener, 4) == 0;
        // A failure is reported too, so the parent's read gets its byte either way.
        const char sign = ok ? '1' : '0';
        (void)!::write(ready[1], &sign, 1);
        // The child must not return into the test runner, where it would go on with the remaining
        // tests. It waits here until it is killed.
        for (;;) ::pause();
    }
    char sign = '0';
    ASSERT_EQ(::read(ready[0], &sign, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);

    testing::internal::CaptureStdout();
    {
        // The inner block destroys the client before the log is read, so output from its shutdown
        // is included.
        ClientUnderTest tested(folder.path());
        std::this_thread::sleep_for(150ms);
        tested.client->runCallbacks();
        EXPECT_TRUE(tested.events.empty());
    }
    const std::string logged = testing::internal::GetCapturedStdout();
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
    // Checked only after the child was killed and reaped, because a fatal failure returns at once
    // and would leave it running.
    ASSERT_EQ(sign, '1');
    EXPECT_NE(logged.find("refused a socket that belongs to another user"), std::string::npos);
    // Searches again from just past the first hit: several attempts fit into 150 ms, but the
    // refusal may be logged once.
    EXPECT_EQ(logged.find("refused", logged.find("refused") + 1), std::string::npos) << "said once";
}

TEST(PresenceClient, WithNoPeerEveryCallReturnsAtOnceAndNothingIsLogged) {
    TempFolder folder;
    testing::internal::CaptureStdout();
    {
        ClientUnderTest tested(folder.path());
        for (int i = 0; i < 100; ++i) tested.client->updatePresence(statusWithDetails("Browsing Songs"));
        std::this_thread::sleep_for(150ms);  // several quiet retries
        tested.client->runCallbacks();
        EXPECT_TRUE(tested.events.empty());
    }
    // The client is already destroyed here, so its shutdown has to be silent as well.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(PresenceClient, AStatusGivenWhileDisconnectedGoesOutOnTheNextConnection) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    ClientUnderTest tested(folder.path());
    connectAndGreet(peer);
    ASSERT_TRUE(tested.waitFor("ready"));
    peer.dropClient();
    // Waiting for the event makes sure that the client knows of the loss before the status is set.
    // Otherwise the status could still go to the old connection.
    ASSERT_TRUE(tested.waitFor("disconnected"));
    tested.client->updatePresence(statusWithDetails("Selecting a Week"));
    connectAndGreet(peer);
    // The kept status must be the first frame after READY, with no further update from the test.
    EXPECT_EQ(payloadOf(peer.readFrame())["args"]["activity"]["details"], "Selecting a Week");
}

TEST(PresenceClient, WithAnEmptyApplicationIdNoConnectionIsOpenedAndEveryCallDoesNothing) {
    TempFolder folder;
    PresencePeer peer(folder.path());
    testing::internal::CaptureStdout();
    {
        ClientUnderTest tested(folder.path(), backend::currentUser(), "");
        tested.client->updatePresence(statusWithDetails("Browsing Songs"));
        EXPECT_FALSE(peer.accept(300ms)) << "a listener there never hears from the client";
        tested.client->runCallbacks();
        EXPECT_TRUE(tested.events.empty());
    }
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_NE(logged.find("no application id"), std::string::npos) << logged;
    // Counting line breaks shows that the notice is given once and that the update and the
    // callbacks add nothing to it.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << "one line: " << logged;
}
