/*
 * Looks up the difficulty's name, splits a text asset into lines and builds number ranges, with no
 * state of its own.
 */
#include "CoolUtil.h"

#include "PlayState.h"
#include "haxe/StringTools.h"
#include "lime/utils/Assets.h"

std::string CoolUtil::difficultyString() {
    const int difficulty = PlayState::storyDifficulty;
    if (difficulty < 0 || difficulty >= static_cast<int>(difficultyArray.size())) return "";
    return difficultyArray[difficulty];
}

std::vector<std::string> CoolUtil::coolTextFile(const std::string& path) {
    const std::string text = haxe::StringTools::trim(lime::utils::Assets::getText(path));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // For the last line end is npos, so the count is far larger than the text; substr shortens
        // it to what remains.
        lines.push_back(haxe::StringTools::trim(std::string_view(text).substr(start, end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<int> CoolUtil::numberArray(int max, int min) {
    std::vector<int> numbers;
    for (long long i = min; i < max; ++i) numbers.push_back(static_cast<int>(i));
    return numbers;
}
