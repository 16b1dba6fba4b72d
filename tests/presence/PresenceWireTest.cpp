/*
 * Checks the presence protocol's pure parts without opening a socket: bytes to frames and back,
 * environment to socket path, and status to JSON command. Each test builds its own inputs and
 * shares no state with the others. The framing tests feed encodeFrame's output or handwritten
 * headers to a FrameReader, and the activity test parses the command text again so that key order
 * and spacing don't matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "presence/DiscordPresence.h"
#include "presence/Frame.h"
#include "presence/SocketFolder.h"

using presence::FrameReader;
using presence::Opcode;

TEST(PresenceFrame, HeaderIsOpcodeAndLengthLittleEndian) {
    const std::string frame = presence::encodeFrame(Opcode::Ping, "{}");
    // The explicit size 10 (8 header bytes, 2 of payload) is needed because the text holds zero
    // bytes; without it the string would end after \x03.
    EXPECT_EQ(frame, std::string("\x03\0\0\0\x02\0\0\0{}", 10));
}

TEST(PresenceFrame, ReaderSplitsAStreamArrivingInPieces) {
    const std::string stream = presence::encodeFrame(Opcode::Frame, "{\"a\":1}") +
                               presence::encodeFrame(Opcode::Close, "") +
                               presence::encodeFrame(Opcode::Pong, "xyz");
    FrameReader reader;
    std::vector<presence::Frame> frames;
    // One byte at a time puts a break at every possible place, inside headers as well as payloads.
    // The inner loop asks after each byte, so the empty Close frame has to come out as soon as its
    // eighth header byte is in.
    for (char byte : stream) {
        reader.append(&byte, 1);
        while (auto frame = reader.next()) frames.push_back(*frame);
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].payload, "{\"a\":1}");
    EXPECT_EQ(frames[1].opcode, Opcode::Close);
    EXPECT_EQ(frames[1].payload, "");
    EXPECT_EQ(frames[2].payload, "xyz");
    // No bytes of an unfinished frame may remain once the last payload is out.
    EXPECT_FALSE(reader.midFrame());
}

TEST(PresenceFrame, ABadHeaderBreaksTheStreamForGood) {
    struct Case {
        std::string header;
        FrameReader::Fault fault;
    };
    // Headers alone, with no payload behind them, so the fault must come from the header itself.
    // The second length is 1 + 65536, one past the limit. The third would wrap to 7 if the 8
    // header bytes were added in 32 bits.
    const Case cases[] = {
        {std::string("\x05\0\0\0\0\0\0\0", 8), FrameReader::Fault::BadOpcode},
        {std::string("\x01\0\0\0\x01\0\x01\0", 8), FrameReader::Fault::TooLarge},  // 65537 bytes
        {std::string("\x01\0\0\0\xff\xff\xff\xff", 8), FrameReader::Fault::TooLarge},
    };
    for (const Case& c : cases) {
        FrameReader reader;
        reader.append(c.header.data(), c.header.size());
        EXPECT_FALSE(reader.next());
        EXPECT_EQ(reader.fault(), c.fault);
        // A valid frame after the fault must not come out either: the reader doesn't look for a
        // new starting point in the stream.
        const std::string good = presence::encodeFrame(Opcode::Ping, "");
        reader.append(good.data(), good.size());
        EXPECT_FALSE(reader.next());
    }
    // The limit is inclusive and counts the payload only: 65536 bytes pass, although the whole
    // frame is 65544.
    FrameReader atLimit;
    const std::string largest = presence::encodeFrame(Opcode::Frame, std::string(64 * 1024, ' '));
    atLimit.append(largest.data(), largest.size());
    EXPECT_TRUE(atLimit.next());
}

TEST(PresenceSocketFolder, FirstNonEmptyVariableWinsElseTmp) {
    using Env = std::map<std::string, std::string>;
    // The order is XDG_RUNTIME_DIR, TMPDIR, TMP, TEMP, then /tmp. The second case has an empty
    // first variable, which counts as unset, and a trailing slash, which is dropped so that
    // joining the file name gives no double slash.
    const std::pair<Env, std::string> cases[] = {
        {{{"XDG_RUNTIME_DIR", "/run/user/7"}, {"TMPDIR", "/t1"}}, "/run/user/7"},
        {{{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", "/t1/"}, {"TMP", "/t2"}}, "/t1"},
        {{{"TMP", "/t2"}, {"TEMP", "/t3"}}, "/t2"},
        {{{"TEMP", "/t3"}}, "/t3"},
        {{}, "/tmp"},
    };
    for (const auto& [env, expected] : cases) {
        // Behaves like getenv, null for an unset name, so the cases don't touch the process
        // environment.
        const auto lookup = [&env](const char* name) -> const char* {
            const auto found = env.find(name);
            return found == env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(presence::presenceSocketFolder(lookup), expected);
    }
    EXPECT_EQ(presence::presenceEndpoint("/run/user/7", 9), "/run/user/7/discord-ipc-9");
}

TEST(PresenceActivity, CarriesEveryFieldGivenAndLeavesOutTheEmptyOnes) {
    presence::DiscordPresence status;
    status.details = "Free Play: Tutorial";
    status.state = "Score: 0";
    status.largeImageKey = "icon";
    status.largeImageText = "QZV: Test Modchart";
    status.smallImageKey = "gf";
    status.smallImageText = "hello";
    status.startTimestamp = 5'000'000'000;  // past 2038: the times are 64-bit
    status.endTimestamp = 5'000'000'060;
    const auto full = nlohmann::json::parse(presence::activityCommand(status, 4242, 7));
    EXPECT_EQ(full["cmd"], "SET_ACTIVITY");
    // The nonce goes in as the number 7 but travels as a string, while pid stays a number.
    EXPECT_EQ(full["nonce"], "7");
    EXPECT_EQ(full["args"]["pid"], 4242);
    const auto& activity = full["args"]["activity"];
    EXPECT_EQ(activity["details"], "Free Play: Tutorial");
    EXPECT_EQ(activity["state"], "Score: 0");
    EXPECT_EQ(activity["timestamps"]["start"].get<int64_t>(), 5'000'000'000);
    EXPECT_EQ(activity["timestamps"]["end"].get<int64_t>(), 5'000'000'060);
    // Comparing the whole object also fails on an extra or renamed key, which checks key by key
    // would miss.
    EXPECT_EQ(activity["assets"], nlohmann::json({{"large_image", "icon"},
                                                  {"large_text", "QZV: Test Modchart"},
                                                  {"small_image", "gf"},
                                                  {"small_text", "hello"}}));
    EXPECT_EQ(activity["instance"], false);

    presence::DiscordPresence bare;
    bare.details = "Browsing the Main Menu";
    const auto sparse = nlohmann::json::parse(presence::activityCommand(bare, 1, 1));
    // State, timestamps and assets must be absent altogether, not present as empty values;
    // instance is written even for a bare status.
    EXPECT_EQ(sparse["args"]["activity"],
              nlohmann::json({{"details", "Browsing the Main Menu"}, {"instance", false}}));
}
