// The game's process start in a child process: a windowed program started from a console writes its log
// there, one started with its output piped keeps the pipe, one started without a console makes none.
#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <thread>

namespace {

const std::wstring kShell = std::wstring(L"" CORVANTA_BINARY_DIR) + L"/console_shell.exe";
const std::wstring kChild = std::wstring(L"" CORVANTA_BINARY_DIR) + L"/console_child.exe";
constexpr const char* kLogLine = "console child says: grüße ✓ セーブ";
constexpr DWORD kHadConsole = 1;

std::wstring quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// Everything a handle gives until its writers are all gone.
std::string readToEnd(HANDLE from) {
    std::string all;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(from, chunk, sizeof chunk, &got, nullptr) && got > 0) all.append(chunk, got);
    return all;
}

// A terminal of the test's own, as a terminal program makes one: a pseudo console whose screen arrives
// on a pipe as text and escape sequences.
class Terminal {
public:
    Terminal() {
        HANDLE keyboardRead = nullptr;
        HANDLE screenWrite = nullptr;
        EXPECT_TRUE(CreatePipe(&keyboardRead, &keyboard_, nullptr, 0));
        EXPECT_TRUE(CreatePipe(&screen_, &screenWrite, nullptr, 0));
        EXPECT_EQ(CreatePseudoConsole(COORD{120, 30}, keyboardRead, screenWrite, 0, &console_), S_OK);
        CloseHandle(keyboardRead);
        CloseHandle(screenWrite);
        // The console blocks once the pipe is full: what it draws is read as it comes.
        reader_ = std::thread([this] { drawn_ = readToEnd(screen_); });
    }
    ~Terminal() { closeScreen(); }

    // Runs the command line in the terminal, as a program its shell starts, and gives its exit code.
    DWORD run(std::wstring commandLine, bool passHandles = false) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        std::string storage(size, '\0');
        auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
        EXPECT_TRUE(InitializeProcThreadAttributeList(attributes, 1, 0, &size));
        EXPECT_TRUE(UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE, console_,
                                              sizeof console_, nullptr, nullptr));
        STARTUPINFOEXW start{};
        start.StartupInfo.cb = sizeof start;
        start.lpAttributeList = attributes;
        PROCESS_INFORMATION started{};
        DWORD code = 0xFFFF;
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, passHandles, EXTENDED_STARTUPINFO_PRESENT,
                           nullptr, nullptr, &start.StartupInfo, &started)) {
            EXPECT_EQ(WaitForSingleObject(started.hProcess, 30000), WAIT_OBJECT_0);
            GetExitCodeProcess(started.hProcess, &code);
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
        }
        DeleteProcThreadAttributeList(attributes);
        return code;
    }

    // What the terminal showed, its escape sequences left out; the terminal is closed.
    std::string shown() {
        closeScreen();
        return std::regex_replace(drawn_, std::regex("\x1b\\[[0-9;?]*[ -/]*[@-~]|\x1b\\][^\x07]*\x07|\r|\n"), "");
    }

private:
    void closeScreen() {
        if (!console_) return;
        ClosePseudoConsole(console_);
        console_ = nullptr;
        CloseHandle(keyboard_);
        reader_.join();
        CloseHandle(screen_);
    }

    HPCON console_ = nullptr;
    HANDLE keyboard_ = nullptr;
    HANDLE screen_ = nullptr;
    std::thread reader_;
    std::string drawn_;
};

}  // namespace

TEST(WindowsConsole, AWindowedProgramStartedFromAConsoleAttachesAndLogsThereInUtf8) {
    Terminal terminal;
    EXPECT_EQ(terminal.run(quoted(kShell) + L" console " + quoted(kChild)), kHadConsole);
    EXPECT_NE(terminal.shown().find(kLogLine), std::string::npos);
}

TEST(WindowsConsole, AProgramWhoseOutputIsPipedKeepsThePipeThoughItAttaches) {
    // The terminal first: the console it starts must not inherit the pipe, or the pipe never ends.
    Terminal terminal;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE pipeRead = nullptr;
    HANDLE pipeWrite = nullptr;
    ASSERT_TRUE(CreatePipe(&pipeRead, &pipeWrite, &inheritable, 0));
    SetHandleInformation(pipeRead, HANDLE_FLAG_INHERIT, 0);
    const std::wstring handle = std::to_wstring(reinterpret_cast<uintptr_t>(pipeWrite));
    EXPECT_EQ(terminal.run(quoted(kShell) + L" pipe " + handle + L" " + quoted(kChild), true), kHadConsole);
    CloseHandle(pipeWrite);
    const std::string piped = readToEnd(pipeRead);
    CloseHandle(pipeRead);
    EXPECT_NE(piped.find(kLogLine), std::string::npos) << piped;
    EXPECT_EQ(terminal.shown().find("console child"), std::string::npos);
}

TEST(WindowsConsole, AProgramStartedWithoutAConsoleMakesNone) {
    Terminal terminal;
    EXPECT_EQ(terminal.run(quoted(kShell) + L" no-console " + quoted(kChild)), 0u);
    EXPECT_EQ(terminal.shown().find("console child"), std::string::npos);
}
