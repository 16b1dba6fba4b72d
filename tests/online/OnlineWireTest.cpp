/*
 * Checks the parts beneath a gateway call on plain strings, without a server or threads: address
 * parsing, form encoding, the HTTP reply reader, call encryption and the reading of the reply's
 * JSON. Most tests pair inputs that must be accepted with a list that must be refused.
 */
#include <gtest/gtest.h>

#include "online/CallCipher.h"
#include "online/DecryptCall.h"
#include "online/Gateway.h"
#include "online/HttpReplyReader.h"
#include "online/HttpsUrl.h"

using online::HttpReplyReader;

TEST(HttpsUrl, TakesHttpsAddressesAndRefusesTheRest) {
    const auto full = online::parseHttpsUrl("https://api.example.test:8443/gateway_v3.php?x=1");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->host, "api.example.test");
    EXPECT_EQ(full->port, 8443);
    // The query string stays part of the path, as it has to be sent with it.
    EXPECT_EQ(full->path, "/gateway_v3.php?x=1");
    const auto bare = online::parseHttpsUrl("https://localhost");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->port, 443);
    EXPECT_EQ(bare->path, "/");
    // Ports must be whole numbers from 1 to 65535, so 0, 70000 and 12ab fail. Spaces and line
    // breaks are refused because the path goes into the request line, where a line break would
    // start a header of its own.
    for (const char* refused :
         {"", "http://plain.test/", "https://", "https://host:0/", "https://host:70000/",
          "https://host:12ab/", "https://user@host/", "https://ho st/", "https://host/a b",
          "https://host/\r\nX-Injected: 1", "ftp://host/"})
        EXPECT_FALSE(online::parseHttpsUrl(refused)) << refused;
}

TEST(HttpsUrl, FormEncodingKeepsOnlyTheUnreservedCharacters) {
    // A space becomes a plus sign, and é is encoded byte by byte from its UTF-8 form, as %C3%A9.
    EXPECT_EQ(online::formEncode(R"({"a":"b c&d=é"})"), "%7B%22a%22%3A%22b+c%26d%3D%C3%A9%22%7D");
    EXPECT_EQ(online::formEncode("Az09-_.~"), "Az09-_.~");
}

TEST(HttpReplyReader, ReadsBodiesByLengthByChunksAndToTheClose) {
    struct Case {
        const char* name;
        std::string stream;
        bool closeAtEnd;
        std::string body;
    };
    // In the chunked case the sizes are hexadecimal: 3 takes "abc" and its ";x=y" is skipped, A
    // takes ten digits, and 0 ends the body, 13 bytes in all. Only the case with neither length
    // nor chunks needs the close to know its end.
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, "hello"},
        {"length, extra ignored", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nhiTHERE", false, "hi"},
        {"chunked",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\nA\r\n0123456789\r\n0\r\n\r\n",
         false, "abc0123456789"},
        {"until close", "HTTP/1.0 200 OK\r\nServer: t\r\n\r\n{\"a\":1}", true, "{\"a\":1}"},
        {"empty", "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", false, ""},
    };
    for (const Case& c : cases) {
        HttpReplyReader reader(64);
        // Fed one byte at a time, so every line break, size and body is split across calls and the
        // reader has to keep its place between them.
        for (char byte : c.stream) reader.feed(std::string_view(&byte, 1));
        if (c.closeAtEnd) reader.finish();
        EXPECT_EQ(reader.state(), HttpReplyReader::State::Done) << c.name << ": " << reader.error();
        EXPECT_EQ(reader.body(), c.body) << c.name;
    }
}

TEST(HttpReplyReader, RefusesMalformedOversizedAndCutShortReplies) {
    // The flag says whether the connection closes after the text. Where it is false the reader
    // must fail on the bytes alone, as with the 17 KiB head that never ends a line, or "abXY",
    // where a line break is due after two bytes.
    const std::pair<std::string, bool> cases[] = {
        {"SSH-2.0-OpenSSH\r\n\r\n", false},
        {"HTTP/1.1 2000 OK\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nno colon here\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n", false},  // over the limit before any body
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n", false},  // 65 bytes in one chunk
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabXY", false},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(65, 'x'), true},  // over the limit, no length given
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", true},
        {"HTTP/1.1 200 OK\r\nContent-Le", true},
        {"HTTP/1.1 200 OK\r\n" + std::string(17 * 1024, 'h'), false},
    };
    for (const auto& [stream, closeAtEnd] : cases) {
        HttpReplyReader reader(64);
        reader.feed(stream);
        if (closeAtEnd) reader.finish();
        EXPECT_EQ(reader.state(), HttpReplyReader::State::Failed) << stream.substr(0, 60);
        // Nothing of a failed reply is handed out, not even the "short" that arrived before the
        // cut.
        EXPECT_TRUE(reader.body().empty());
    }
}

TEST(CallCipher, EncryptsWithAFreshIvThatTheKeyHolderCanReverse) {
    const auto cipher = online::CallCipher::fromBase64Key(online_test::kTestKey);
    ASSERT_TRUE(cipher);
    const std::string plain = R"({"component":"App.getCurrentVersion","parameters":{"version":"v0.2-c"}})";
    const std::string first = cipher->encrypt(plain);
    // The same text encrypted twice must differ, as each call takes a new IV. The decryption below
    // gets only the result, so the IV has to travel inside it.
    EXPECT_NE(first, cipher->encrypt(plain));

    EXPECT_EQ(online_test::decryptCall(first), plain);

    // The last two are well-formed Base64 but not of a length the cipher takes as a key.
    for (const char* refused : {"", "not base64!", "AAECAwQFBgcICQoLDA0O", "AAECAwQFBgcICQoLDA0ODxA="})
        EXPECT_FALSE(online::CallCipher::fromBase64Key(refused)) << refused;
}

TEST(GatewayReply, OnlyAJsonObjectThatIsNoRefusalCounts) {
    EXPECT_TRUE(online::readReply(R"({"success":true,"result":{}})").failure.empty());
    // A missing success member is no refusal; only the reply that says false is turned away.
    EXPECT_TRUE(online::readReply(R"({"result":{}})").failure.empty());
    for (const char* bad : {"", "null", "[1]", "\"text\"", "{\"success\":", "{\"a\":1} trailing",
                            R"({"success":false,"error":{"message":"no such app"}})"})
        EXPECT_FALSE(online::readReply(bad).failure.empty()) << bad;
    EXPECT_EQ(online::readReply(R"({"success":false,"error":{"message":"no such app"}})").failure,
              "refused: no such app");
}
