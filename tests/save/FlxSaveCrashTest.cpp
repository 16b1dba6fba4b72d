/*
 * Kills a process in the middle of saving, again and again, and checks that the slot file still
 * holds one whole generation of data. The parent test starts this same program as a child,
 * filtered to the disabled test, which flushes numbered generations without end. Parent and child
 * share nothing but a temporary folder, and the parent follows progress by reading the slot file
 * there. Each round waits for a newer generation, kills the child after a random delay and reads
 * the file again. At the end the parent binds the slot itself to check what is left on disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "dynamic/Json.h"
#include "flixel/util/FlxSave.h"
#include "support/TempFolder.h"

extern char** environ;

using flixel::util::FlxSave;
using haxe::Dynamic;

namespace {

constexpr std::size_t kPayloadSize = 32 * 1024;

// A slot whose fields agree with each other: a torn write would break the agreement.
Dynamic generation(int number) {
    // All three fields follow from the number, so a mix of two generations contradicts itself.
    // Generation 27 has a payload of "b" (27 % 26 = 1) and a check of 189.
    Dynamic record = Dynamic::record();
    record.set("n", number);
    record.set("payload", std::string(kPayloadSize, static_cast<char>('a' + number % 26)));
    record.set("check", number * 7);
    return record;
}

// The generation number the slot file holds; fails the test when the file is not a whole slot.
int generationIn(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const Dynamic slot = haxe::Json::parse(text.str());
    const int number = slot["n"].toInt();
    // These are EXPECT and not ASSERT because a fatal assertion can only be used in a function
    // that returns void. The caller looks at HasFailure to stop.
    EXPECT_EQ(slot["check"].toInt(), number * 7);
    EXPECT_EQ(slot["payload"].toString(), std::string(kPayloadSize, static_cast<char>('a' + number % 26)));
    return number;
}

// Runs the current executable again with a filter for the endless test and the given folder as its
// save root. Returns the process id, which the caller must kill and wait for, or -1 if the process
// could not be started.
pid_t startChild(const std::filesystem::path& root) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments = {self, "--gtest_also_run_disabled_tests",
                                          "--gtest_filter=FlxSaveCrash.DISABLED_ChildFlushesUntilKilled"};
    std::vector<char*> argv;
    // The pointers lead into the strings above, so that vector must stay alive and unchanged until
    // posix_spawn returns. The list has to end with a null pointer, as does the environment below.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // This is the child's whole environment: nothing is inherited from the parent, so the save
    // folder cannot come from the user's own settings.
    std::vector<std::string> variables = {std::string(FlxSave::kRootVariable) + "=" + root.string(),
                                          "CORVANTA_CRASH_CHILD=1", "ASAN_OPTIONS=detect_leaks=0"};
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Discards the child's normal test output, which would mix with the parent's report; its error
    // stream stays connected.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

}  // namespace

// Run by the test below in a child process: flushes ever newer generations until it is killed.
TEST(FlxSaveCrash, DISABLED_ChildFlushesUntilKilled) {
    // Without this guard, anyone who runs the disabled tests by hand would end up in the endless
    // loop.
    if (!getenv("CORVANTA_CRASH_CHILD")) GTEST_SKIP();
    FlxSave save;
    save.bind("zembra", "velloquin42");
    // Numbering goes on from what the slot holds, so generations keep rising across the rounds
    // although each round is a new process.
    for (int number = save.data["n"].toInt() + 1;; ++number) {
        const Dynamic next = generation(number);
        for (const auto& [name, value] : next.fields()) save.data.set(name, value);
        save.flush();
    }
}

TEST(FlxSaveCrash, KilledMidFlushTheSlotAlwaysHoldsTheOldOrTheNewData) {
    testsupport::TempFolder root;
    // There are no application folders in this path because the child is a fresh process that sets
    // no application names.
    const auto slotFile = root.path() / "velloquin42" / "zembra.json";
    // The fixed seed repeats the same delays in each run, though the point where a kill lands
    // still depends on scheduling.
    std::mt19937 random(12345);
    int last = 0;
    int kills = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = startChild(root.path());
        ASSERT_GT(child, 0);
        // Let the child get past the previous generation, then kill it at a random moment.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The file is also read while the child is replacing it, and generationIn checks each of
        // those reads, so a half-written file would fail here even before a kill. After 10 seconds
        // the wait gives up, and the comparison with last reports the lack of progress.
        while (std::chrono::steady_clock::now() < deadline &&
               !(std::filesystem::exists(slotFile) && generationIn(slotFile) > last))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        // SIGKILL cannot be caught, so the child gets no chance to finish a write or tidy up.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it is gone, so the file can no longer change
        // under the checks that follow.
        waitpid(child, &status, 0);
        // A child that ended by itself does not count, which makes the total of 20 below prove
        // that each round really cut a running process short.
        if (WIFSIGNALED(status)) ++kills;
        ASSERT_TRUE(std::filesystem::exists(slotFile));
        const int now = generationIn(slotFile);
        EXPECT_GT(now, last) << "round " << round;
        last = now;
        if (HasFailure()) break;
    }
    EXPECT_EQ(kills, 20);
    // Whatever temporaries the kills left, binding the slot again clears them.
    const char* const rootBefore = getenv(FlxSave::kRootVariable);
    // The value is copied because setenv may invalidate the pointer from getenv. The old pointer
    // is used afterwards only to tell whether the variable was set.
    const std::string savedRoot = rootBefore ? rootBefore : "";
    setenv(FlxSave::kRootVariable, root.path().c_str(), 1);
    // Empty names make this process look in the same folder as the child, and forgetting the slots
    // makes bind read the file instead of a record in memory.
    FlxSave::setApplicationNames("", "");
    FlxSave::forgetAllSlots();
    FlxSave save;
    save.bind("zembra", "velloquin42");
    EXPECT_EQ(save.data["n"].toInt(), last);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(slotFile.parent_path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"zembra.json"});
    FlxSave::forgetAllSlots();
    if (rootBefore)
        setenv(FlxSave::kRootVariable, savedRoot.c_str(), 1);
    else
        unsetenv(FlxSave::kRootVariable);
}
