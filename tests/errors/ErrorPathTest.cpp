/*
 * Checks what happens to an error that escapes the program's code, and which web addresses may be
 * opened. One path runs an entry function through EntryPoint::run, which turns a throw into a
 * printed text, an exit code of -1 and, with a display, an ErrorBox. The other hands an exception
 * to UncaughtErrorEvents, whose root listeners can stop it before it is printed and thrown again.
 * Environment variables, the box's shower and the root listeners are process-wide state, so the
 * tests set and restore them around each run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "backend/ErrorBox.h"
#include "haxe/Exception.h"
#include "lime/app/Application.h"
#include "lime/system/EntryPoint.h"
#include "openfl/events/UncaughtErrorEvents.h"
#include "openfl/net/NavigateToURL.h"
#include "support/TempFolder.h"

using lime::system::EntryPoint;
using openfl::events::UncaughtErrorEvent;
using openfl::events::UncaughtErrorEvents;

namespace {

// The environment of a desktop session (a display, not headless) for as long as it lives.
class DesktopSession {
public:
    // Only variables that were set are remembered, so the destructor can tell an unset variable
    // from one that held a value.
    DesktopSession() {
        for (const char* name : {"DISPLAY", "CORVANTA_HEADLESS", "SDL_VIDEODRIVER"})
            if (const char* value = getenv(name)) kept_.emplace_back(name, value);
        // The number names a display but nothing here connects to it; the tests depend on the
        // variable being set, not on a running display server.
        setenv("DISPLAY", ":99", 1);
        unsetenv("CORVANTA_HEADLESS");
        unsetenv("SDL_VIDEODRIVER");
    }
    ~DesktopSession() {
        // All three are cleared before the kept ones return, so a variable that was unset before
        // the session ends up unset again. Inside ErrorPathTest this brings back the
        // CORVANTA_HEADLESS=1 of SetUp.
        for (const char* name : {"DISPLAY", "CORVANTA_HEADLESS", "SDL_VIDEODRIVER"}) unsetenv(name);
        for (const auto& [name, value] : kept_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept_;
};

// Starts each test headless and with no root listeners. The listeners are cleared on both sides
// because some capture locals of a test body by reference, and those are gone once the body
// returns.
class ErrorPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("CORVANTA_HEADLESS", "1", 1);
        UncaughtErrorEvents::root().removeAllListeners();
    }
    void TearDown() override { UncaughtErrorEvents::root().removeAllListeners(); }
};

}  // namespace

// Pairs each way an entry can end with its exit code and exact error output. A normal return
// passes its own code through and prints nothing; a haxe or standard exception prints its message
// and a newline; a thrown int carries no message and prints as null.
TEST_F(ErrorPathTest, AnErrorReachingTheEntryIsPrintedToStandardErrorAndGivesMinusOne) {
    struct Case {
        std::function<int()> entry;
        int code;
        const char* printed;
    } const cases[] = {
        {[] { return 3; }, 3, ""},
        {[]() -> int { throw haxe::Exception("Missing library: week7"); }, -1, "Missing library: week7\n"},
        {[]() -> int { throw std::out_of_range("index"); }, -1, "index\n"},
        {[]() -> int { throw 42; }, -1, "null\n"},
    };
    for (const auto& c : cases) {
        // Capturing starts anew for each case because GetCapturedStderr also ends the capture,
        // which keeps one case's text out of the next comparison.
        testing::internal::CaptureStderr();
        EXPECT_EQ(EntryPoint::run(c.entry), c.code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
    }
    EXPECT_FALSE(EntryPoint::displayAvailable());  // never a message box when headless
}

TEST_F(ErrorPathTest, WithADisplayTheErrorIsShownInABoxTitledErrorAndHeadlessInNone) {
    std::vector<std::pair<std::string, std::string>> shown;
    // The shower stands in for the real box and writes into a local by reference, so it must be
    // removed before this test returns.
    backend::ErrorBox::setShower(
        [&](const std::string& title, const std::string& text) { shown.emplace_back(title, text); });
    const auto failing = []() -> int { throw haxe::Exception("Missing library: week7"); };
    testing::internal::CaptureStderr();
    EXPECT_EQ(EntryPoint::run(failing), -1);
    EXPECT_TRUE(shown.empty()) << "headless";
    {
        const DesktopSession desktop;
        EXPECT_EQ(EntryPoint::run(failing), -1);
        // A run that succeeds on a desktop must add no box. Of the three runs, headless failure,
        // desktop failure and desktop success, just the second adds an entry, hence the size of 1
        // below.
        EXPECT_EQ(EntryPoint::run([] { return 0; }), 0);
    }
    testing::internal::GetCapturedStderr();
    // Removed ahead of the ASSERT, which returns from the test at once on failure and would
    // otherwise leave a shower pointing at a dead local.
    backend::ErrorBox::setShower(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Error");
    EXPECT_EQ(shown[0].second, "Missing library: week7");
}

// The game's own handlers only ask the frame loop to stop, and no loop runs while the box waits.
TEST_F(ErrorPathTest, AStopSignalWhileTheErrorBoxWaitsEndsTheProcess) {
    // The threadsafe style starts the test binary afresh for the child instead of continuing from
    // a bare fork, so the child does not inherit the state of earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto failAndWaitInTheBox = [] {
        lime::app::Application::installSignalHandlers();
        const DesktopSession desktop;
        backend::ErrorBox::setShower([](const std::string&, const std::string&) {
            // The signal arrives while the box is open, the moment under test. If it does not end
            // the process, the wait lasts 200 times 10 ms, about 2 s, and then the shower returns.
            std::raise(SIGTERM);
            for (int wait = 0; wait < 200; ++wait) usleep(10000);  // a player who never closes it
        });
        EntryPoint::run([]() -> int { throw haxe::Exception("Missing library: week7"); });
        // Reached only if the signal was survived. A normal exit with 0 does not satisfy
        // KilledBySignal, so the test then fails instead of hanging.
        std::exit(0);
    };
    // The process must die from the signal itself, not exit with a code. The message must also be
    // on standard error by then, so it has to be printed before the box opens.
    EXPECT_EXIT(failAndWaitInTheBox(), testing::KilledBySignal(SIGTERM), "Missing library: week7");
}

TEST_F(ErrorPathTest, AStartUpErrorIsDispatchedPrintedWithItsStackAndRaisedAgain) {
    int heard = 0;
    UncaughtErrorEvents::root().addEventListener([&](UncaughtErrorEvent& event) {
        ++heard;
        EXPECT_EQ(event.type, "uncaughtError");
        EXPECT_TRUE(event.bubbles && event.cancelable);
        EXPECT_EQ(haxe::Exception::textOf(event.error), "stub!");
        // The throw must not keep the second listener from being called or replace the original
        // error, which is why heard reaches 2 and "stub!" is what gets caught.
        throw std::runtime_error("a listener's own error is ignored");
    });
    UncaughtErrorEvents::root().addEventListener([&](UncaughtErrorEvent&) { ++heard; });
    testing::internal::CaptureStdout();
    try {
        UncaughtErrorEvents::handleStageError(std::make_exception_ptr(haxe::Exception("stub!")));
        ADD_FAILURE() << "not raised again";
    } catch (const haxe::Exception& error) {
        EXPECT_STREQ(error.what(), "stub!");
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(heard, 2);
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // stack comes first. The message then follows on a line of its own.
    EXPECT_EQ(printed.rfind("Called from ", 0), 0u) << printed;
    EXPECT_NE(printed.find("\nstub!\n"), std::string::npos) << printed;
}

// Once a listener prevents the default, handleStageError returns normally: nothing is printed and
// the exception is not thrown again.
TEST_F(ErrorPathTest, AListenerThatPreventsTheDefaultEndsTheError) {
    UncaughtErrorEvents::root().addEventListener([](UncaughtErrorEvent& event) { event.preventDefault(); });
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(UncaughtErrorEvents::handleStageError(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// An address passes with an http or https scheme in either letter case and a host that is not
// empty. Spaces, line breaks and anything before the scheme make it fail.
TEST(WebAddress, OnlyHttpAndHttpsAddressesPass) {
    struct Case {
        const char* url;
        bool passes;
    } const cases[] = {
        {"https://github.com/brevik/corvanta", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a?b=c#d", true},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(openfl::net::isWebAddress(c.url), c.passes) << c.url;
    // The explicit length of 15 covers the 13 characters of the address, the zero byte and the x.
    // Without it the view would end at the zero byte and show just the valid part.
    EXPECT_FALSE(openfl::net::isWebAddress(std::string_view("https://a.com\0x", 15)));
}

TEST(WebAddress, HeadlessRunsOnlySayWhatTheyWouldOpen) {
    setenv("CORVANTA_HEADLESS", "1", 1);
    testing::internal::CaptureStdout();
    // Both calls return false because nothing was opened; the printed text is what tells an
    // acceptable address from a refused one.
    EXPECT_FALSE(openfl::net::navigateToURL("https://example.com/page", "_blank"));
    EXPECT_FALSE(openfl::net::navigateToURL("file:///etc/passwd"));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("would open https://example.com/page\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("refused to open file:///etc/passwd"), std::string::npos) << printed;
}

TEST(WebAddress, TheAddressReachesTheOpenerAsOneArgumentWithNoShellBetween) {
    testsupport::TempFolder bin;
    // This script takes the place of the system opener. It writes its argument count and its first
    // argument, one per line, to a file named after itself.
    const auto opener = bin.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Copied into a string because the later setenv may invalidate the pointer getenv returned.
    const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    // The temporary folder goes first so its xdg-open is found before an installed one, while the
    // rest of the path still serves the script.
    setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);
    const DesktopSession desktop;
    // Holds characters a shell would split on or expand, so the address arrives unchanged only if
    // no shell interprets it.
    const std::string url = "https://example.com/;touch${IFS}pwned&x=$(id)";
    EXPECT_TRUE(openfl::net::navigateToURL(url));
    const auto args = bin.path() / "xdg-open.args";
    // The shell creates the output file before printf fills it, so waiting for existence alone
    // could read an empty file.
    EXPECT_TRUE(testsupport::drainUntil(
        [&] { return std::filesystem::exists(args) && std::filesystem::file_size(args) > 0; }));
    std::ifstream in(args);
    std::string count, first;
    std::getline(in, count);
    std::getline(in, first);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, url);
    EXPECT_FALSE(std::filesystem::exists(bin.path() / "pwned"));
    setenv("PATH", oldPath.c_str(), 1);
}
