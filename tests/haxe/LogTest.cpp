#include <gtest/gtest.h>

#include <string>

#include "haxe/Log.h"

TEST(Log, SanitizeDropsControlCharactersAndCutsLongText) {
    const std::string e = "\xC3\xA9";  // é, two bytes
    const struct {
        std::string outside, logged;
    } cases[] = {
        {"ok\n\x1b[31mred\x7f", "ok[31mred"},
        {"caf" + e + " \xE2\x9C\x93", "caf" + e + " \xE2\x9C\x93"},  // whole characters pass
        {"a\xC2\x9B"
         "31mb",
         "a31mb"},  // C1 CSI, as UTF-8
        {"a\x9B"
         "b\xC3",
         "a?b?"},                           // bytes that start no character
        {"\xC0\xAF\xED\xA0\x80", "?????"},  // overlong slash, a surrogate
        {std::string(300, 'x'), std::string(256, 'x')},
        {std::string(255, 'x') + e + e, std::string(255, 'x') + e},  // 256 characters, never half of one
        {std::string(300, '\n') + "z", "z"},                         // dropped characters do not count
    };
    for (const auto& c : cases) EXPECT_EQ(haxe::Log::sanitize(c.outside), c.logged) << c.outside;
}

TEST(Log, TraceWritesBaseNameLineAndMessage) {
    testing::internal::CaptureStdout();
    haxe::Log::trace("/some/dir/PlayState.cpp", 42, "hello");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PlayState.cpp:42: hello\n");
}
