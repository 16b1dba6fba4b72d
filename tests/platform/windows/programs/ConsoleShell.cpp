// A console program standing in for the shell a player starts the game from: it starts one program the
// way asked and gives back that program's exit code (100 and up: the shell itself failed).
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>

namespace {

DWORD runAndWait(std::wstring commandLine, DWORD flags, STARTUPINFOW& start, bool passHandles) {
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, passHandles, flags, nullptr, nullptr, &start,
                        &started))
        return 101;
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 102;
    GetExitCodeProcess(started.hProcess, &code);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return code;
}

}  // namespace

// console_shell console <program>        from this console, as a windowed program starts
// console_shell pipe <handle> <program>  the same, its standard output and error on an inherited pipe
// console_shell no-console <program>     from a process with no console at all (a desktop's double-click)
int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 100;
    if (argc < 3) return 100;
    const std::wstring how = argv[1];
    STARTUPINFOW start{};
    start.cb = sizeof start;
    // Windows gives a windowed program no console even when its parent has one; Wine hands it the parent's.
    // Started detached, the program begins as Windows starts it on both and must attach on its own.
    if (how == L"console") return static_cast<int>(runAndWait(argv[2], DETACHED_PROCESS, start, false));
    if (how == L"pipe" && argc >= 4) {
        const auto pipe = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::wcstoull(argv[2], nullptr, 10)));
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = pipe;
        start.hStdError = pipe;
        return static_cast<int>(runAndWait(argv[3], DETACHED_PROCESS, start, true));
    }
    if (how == L"no-console") {
        // A desktop starts a program with neither a console nor standard handles.
        FreeConsole();
        start.dwFlags = STARTF_USESTDHANDLES;
        return static_cast<int>(runAndWait(argv[2], 0, start, false));
    }
    return 100;
}
