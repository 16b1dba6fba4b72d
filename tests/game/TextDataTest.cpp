/*
 * Checks the small text and number helpers: reading a text file as lines, the name of the current
 * difficulty, and runs of whole numbers. The text cases are put into the default asset library and
 * read back through Paths::txt, the way a caller would name them.
 */
#include <gtest/gtest.h>

#include "CoolUtil.h"
#include "GameFixture.h"
#include "Paths.h"
#include "PlayState.h"

namespace {

using TextDataTest = GameFixture;
using Lines = std::vector<std::string>;

TEST_F(TextDataTest, ATextFileReadsAsItsTrimmedLines) {
    struct Case {
        const char* what;
        std::string text;
        Lines lines;
    };
    // Blank space around the whole text goes, while a blank line between two others stays as an
    // empty string. A text with nothing left still gives one line, so the result is never empty in
    // these cases.
    const Case cases[] = {
        {"carriage returns before the line feeds", "bf\r\ndad\r\ngf\r\n", {"bf", "dad", "gf"}},
        {"spaces around a line, a blank line between two",
         "  senpai  \n\n\tthorns ",
         {"senpai", "", "thorns"}},
        {"blank lines at the ends", "\n\n \nroses\n\n\n", {"roses"}},
        {"an empty file gives one empty line", "", {""}},
        {"an all-blank file too", " \r\n\t\n", {""}},
        {"a byte-order mark is not part of the first line",
         "\xEF\xBB\xBFtutorial\nbopeebo",
         {"tutorial", "bopeebo"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own key, so no case reads another's text.
        const std::string key = "case" + std::to_string(n++);
        library("default", {{"data/" + key + ".txt", c.text}});
        EXPECT_EQ(CoolUtil::coolTextFile(Paths::txt(key)), c.lines) << c.what;
    }
}

TEST_F(TextDataTest, AMissingTextFileRaisesAnErrorNamingIt) {
    try {
        CoolUtil::coolTextFile(Paths::txt("freeplaySonglist"));
        // Reached just when nothing was thrown.
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("assets/data/freeplaySonglist.txt"), std::string::npos)
            << error.what();
    }
}

TEST_F(TextDataTest, DifficultyNamesAndNumberRuns) {
    // Numbers outside 0 to 3 give an empty name and no error.
    const std::pair<int, std::string> names[] = {{0, "EASY"}, {1, "NORMAL"}, {2, "HARD"},  {3, "NEO"},
                                                 {4, ""},     {-1, ""},      {1 << 30, ""}};
    for (const auto& [difficulty, name] : names) {
        PlayState::storyDifficulty = difficulty;
        EXPECT_EQ(CoolUtil::difficultyString(), name) << difficulty;
    }
    EXPECT_EQ(CoolUtil::numberArray(5), (std::vector<int>{0, 1, 2, 3, 4}));
    // The first argument is the end, which is left out, and the second the start, 0 by default. A
    // start past the end gives an empty list.
    EXPECT_EQ(CoolUtil::numberArray(5, 2), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(CoolUtil::numberArray(2, 5).empty());
}

}  // namespace
