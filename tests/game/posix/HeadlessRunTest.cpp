#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game as a player starts it headless from a shell, its saves under `saves`.
pid_t startGame(const fs::path& saves) {
    const std::string program = std::string(CORVANTA_BINARY_DIR) + "/game/corvanta";
    std::vector<std::string> variables = {"CORVANTA_HEADLESS=1", "SDL_VIDEODRIVER=offscreen",
                                          "SDL_AUDIODRIVER=dummy", "CORVANTA_SAVE_ROOT=" + saves.string(),
                                          "ASAN_OPTIONS=detect_leaks=0", "HOME=" + saves.string()};
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, CORVANTA_GAME_DIR);
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(HeadlessRun, TheGameEndsWithinASecondOfSigtermWithItsSlotWritten) {
    testsupport::TempFolder folder;
    // A player's slot from an earlier run: a quit writes it again.
    const fs::path slot = folder.path() / "brevik" / "Corvanta" / "velloquin42" / "zembra.json";
    const std::string scores = R"("songScores":{"Tutorial-hard":4200})";
    folder.write("brevik/Corvanta/velloquin42/zembra.json", "{" + scores + "}\n");
    const auto before = fs::last_write_time(slot);
    const pid_t game = startGame(folder.path());
    ASSERT_GT(game, 0);
    // Real time at the title screen: long enough for the libraries to load and the first screen to run.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the headless game ended on its own";
    // File times come from the kernel's coarse clock, a few ms behind a fine reading.
    const auto signalled = fs::file_time_type::clock::now() - std::chrono::milliseconds(20);
    const auto sent = Clock::now();
    ASSERT_EQ(kill(game, SIGTERM), 0);
    pid_t ended = 0;
    while ((ended = waitpid(game, &status, WNOHANG)) == 0 && Clock::now() - sent < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (ended == 0) kill(game, SIGKILL), waitpid(game, &status, 0);
    const auto took = std::chrono::duration<double>(Clock::now() - sent).count();
    EXPECT_LT(took, 1.0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_GE(fs::last_write_time(slot), signalled) << "the player's slot is written as the game ends";
    EXPECT_GT(fs::last_write_time(slot), before);
    EXPECT_NE(contentOf(slot).find(scores), std::string::npos) << contentOf(slot);
}
