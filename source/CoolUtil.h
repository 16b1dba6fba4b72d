// Text files read as lines, the name of the current difficulty, and runs of whole numbers.
#pragma once

#include <array>
#include <string>
#include <vector>

class CoolUtil {
public:
    static constexpr std::array<const char*, 4> difficultyArray = {"EASY", "NORMAL", "HARD", "NEO"};

    // The name of PlayState.storyDifficulty; empty for a difficulty outside the table.
    static std::string difficultyString();
    // The lines of a text asset, each trimmed; blank lines at the ends of the file do not count, an empty
    // file gives one empty line. A missing asset raises an error naming its id.
    static std::vector<std::string> coolTextFile(const std::string& path);
    // min, min + 1, ..., max - 1; empty when max is not above min.
    static std::vector<int> numberArray(int max, int min = 0);
};
