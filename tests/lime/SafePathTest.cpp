#include "lime/utils/SafePath.h"

#include <gtest/gtest.h>

#include <string_view>

using lime::utils::SafePath;

// A mod's paths mean the same file on every OS: what Windows would read as a drive, a stream, a device
// or another spelling of a name is refused everywhere.
TEST(SafePath, RefusesWhatWindowsReadsAsSomethingElse) {
    for (std::string_view path :
         {"C:/Windows/win.ini", "C:chart.json", "//server/share/x.png", "\\\\?\\C:\\x", "images\\a.png",
          "data/chart.json:hidden", "data/chart.json::$DATA", "CON", "nul.png", "songs/Aux/inst.ogg",
          "com1.json", "LPT9.txt", "conout$", "data./chart.json", "data/chart.json.", "data /chart.json",
          "../x", "a/../../x", "/etc/passwd", ""})
        EXPECT_FALSE(SafePath::isSafeRelative(path)) << path;
}

TEST(SafePath, KeepsOrdinaryAssetPaths) {
    for (std::string_view path : {"images/a.png", "data/songs/bopeebo/bopeebo-hard.json", "console/x.png",
                                  "com10.json", "lpt0.txt", "nullable.txt", "auxiliary/x", ".hidden", "a/./b"})
        EXPECT_TRUE(SafePath::isSafeRelative(path)) << path;
}
