#include <gtest/gtest.h>

#include "haxe/Log.h"

TEST(Log, SanitizeDropsControlCharactersAndCutsLongText) {
    EXPECT_EQ(haxe::Log::sanitize("ok\n\x1b[31mred\x7f"), "ok[31mred");
    EXPECT_EQ(haxe::Log::sanitize(std::string(300, 'x')).size(), 256u);
}

TEST(Log, TraceWritesBaseNameLineAndMessage) {
    testing::internal::CaptureStdout();
    haxe::Log::trace("/some/dir/PlayState.cpp", 42, "hello");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PlayState.cpp:42: hello\n");
}
