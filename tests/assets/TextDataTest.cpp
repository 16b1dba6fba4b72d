/*
 * Checks the form of the text files that the game reads line by line: intro texts, the character
 * list, the song list and the dialogues. Files are read whole and cut by splitLines, which keeps
 * the empty piece after a final line feed. The tests rely on that piece to tell whether a file
 * ends with one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

std::string dataFile(const std::string& relative) {
    return assetgen::readTextFile(kGameDir / relative);
}

// Returns at least one piece, even for empty text. "a\nb\n" gives "a", "b" and "", while "a\nb"
// gives "a" and "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        auto end = text.find('\n', start);
        // On the last piece end is npos, and substr cuts the oversized count down to the rest of
        // the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void expectPlainText(const std::string& relative, const std::string& text) {
    EXPECT_EQ(text.find('\r'), std::string::npos) << relative;
    // rfind from position 0 can only match at the very start.
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << relative << " starts with a BOM";
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << relative << " has a blank line";
}

}  // namespace

TEST(TextData, IntroLinesAreLetterPairsWithoutAFinalLineFeed) {
    for (const char* file :
         {"assets/data/introText.txt", "assets/data/funkyText.txt", "mods/introMod/data/introText.txt"}) {
        auto text = dataFile(file);
        expectPlainText(file, text);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '\n') << file;
        for (const auto& line : splitLines(text)) {
            auto cut = line.find("--");
            ASSERT_NE(cut, std::string::npos) << line;
            // A second separator would make the split ambiguous. In "a---b" none is found after
            // the cut, but the right part "-b" then fails the letter check.
            EXPECT_EQ(line.find("--", cut + 2), std::string::npos) << line;
            for (const auto& part : {line.substr(0, cut), line.substr(cut + 2)}) {
                EXPECT_FALSE(part.empty()) << line;
                EXPECT_LE(part.size(), 20u) << line;
                for (char c : part)
                    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ') << line;
            }
        }
    }
}

TEST(TextData, CharacterListPutsEveryChartCharacterInTheColouredLines) {
    auto lines = splitLines(dataFile("assets/data/characterList.txt"));
    // The list ends with a line feed, unlike the intro texts, so the empty last piece is expected
    // and removed before counting.
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "bf");
    EXPECT_EQ(lines[16], "spirit");
    EXPECT_EQ(lines[20], "bf-pixel-dead");
    for (const char* chartCharacter :
         {"bf", "bf-car", "bf-christmas", "bf-pixel", "gf", "dad", "spooky", "monster", "pico", "mom-car",
          "parents-christmas", "monster-christmas", "senpai", "senpai-angry", "spirit"}) {
        auto at = std::find(lines.begin(), lines.end(), chartCharacter);
        ASSERT_NE(at, lines.end()) << chartCharacter;
        // Index 16 is "spirit", checked above. Inserting a name before it would push chart
        // characters past the limit, so new names belong after it.
        EXPECT_LE(at - lines.begin(), 16) << chartCharacter;
    }
}

TEST(TextData, SongListAndDialoguesHaveNoEmptyLines) {
    EXPECT_EQ(dataFile("assets/data/freeplaySonglist.txt"), "Tutorial\n");
    for (const char* file : {"assets/data/senpai/senpaiDialogue.txt", "assets/data/roses/rosesDialogue.txt",
                             "assets/data/thorns/thornsDialogue.txt"}) {
        auto text = dataFile(file);
        expectPlainText(file, text);
        auto lines = splitLines(text);
        // Drops the piece after the last line feed. A file without one would leave no lines and
        // fail the next check.
        lines.pop_back();
        ASSERT_FALSE(lines.empty()) << file;
        for (const auto& line : lines) {
            EXPECT_TRUE(line.rfind(":dad:", 0) == 0 || line.rfind(":bf:", 0) == 0) << line;
            // The limit counts bytes and includes the speaker tag, so ":dad:" leaves 80 for the
            // speech.
            EXPECT_LE(line.size(), 85u) << line;
        }
    }
    EXPECT_NE(dataFile("assets/data/senpai/senpaiDialogue.txt").find("Note to self: this"),
              std::string::npos);
}
