/*
 * Asks git for the tracked files of the source tree and fails if one has an image, audio or font
 * extension, compared in lower case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(Repository, TracksNoImageAudioOrFontFile) {
    fs::path sourceRoot = fs::path(CORVANTA_FIXTURES).parent_path().parent_path();
    if (!fs::exists(sourceRoot / ".git")) GTEST_SKIP() << "not a git checkout";
    std::string command = "git -C '" + sourceRoot.string() + "' ls-files 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> line{};
    std::string tracked;
    int files = 0;
    while (fgets(line.data(), line.size(), pipe)) {
        std::string path = line.data();
        // fgets keeps the line feed, which would otherwise become part of the extension.
        if (!path.empty() && path.back() == '\n') path.pop_back();
        ++files;
        auto extension = fs::path(path).extension().string();
        for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* banned : {".png", ".ogg", ".wav", ".mp3", ".ttf", ".otf", ".woff", ".jpg", ".gif"})
            if (extension == banned) tracked += path + "\n";
    }
    pclose(pipe);
    // Git's error output is discarded, so a failed command would look like a repository without
    // banned files. Requiring at least one line catches that.
    EXPECT_GT(files, 0);
    EXPECT_EQ(tracked, "") << "binary asset files are generated, never tracked";
}
