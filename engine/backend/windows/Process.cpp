#include "backend/Process.h"

#include <windows.h>

#include <cstdio>

#include "backend/windows/WideText.h"

// Laptops with two GPUs give the game the fast one: the drivers look these up in the executable.
extern "C" {
__declspec(dllexport) DWORD NvOptimusEnablement = 1;
__declspec(dllexport) DWORD AmdPowerXpressRequestHighPerformance = 1;
}

namespace backend {

namespace {

// A handle the parent passed on (a file, a pipe, a console) rather than none or a stale value.
bool hasValidHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    SetLastError(NO_ERROR);
    return GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
}

// A stream left without a handle is pointed at the console; one the parent redirected is kept.
void reopenOnConsole(DWORD which, FILE* stream, const char* device, const char* mode) {
    if (hasValidHandle(which)) return;
    if (std::freopen(device, mode, stream)) {
        const HANDLE handle = CreateFileA(device, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle != INVALID_HANDLE_VALUE) SetStdHandle(which, handle);
    }
}

bool writeTo(DWORD which, std::string_view text) {
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 whatever its code page: what the log says arrives as said.
        const std::wstring wide = windows::widen(text);
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
    }
    while (!text.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written == 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

void prepareProcess() {
    // Started from a console: its output goes there. Started by a double-click: no console is made.
    if (GetConsoleWindow() == nullptr && AttachConsole(ATTACH_PARENT_PROCESS)) {
        reopenOnConsole(STD_OUTPUT_HANDLE, stdout, "CONOUT$", "w");
        reopenOnConsole(STD_ERROR_HANDLE, stderr, "CONOUT$", "w");
        reopenOnConsole(STD_INPUT_HANDLE, stdin, "CONIN$", "r");
    }
    SetConsoleOutputCP(CP_UTF8);
}

bool writeStandardOutput(std::string_view text) {
    return writeTo(STD_OUTPUT_HANDLE, text);
}

bool writeStandardError(std::string_view text) {
    return writeTo(STD_ERROR_HANDLE, text);
}

std::filesystem::path programFolder() {
    // A path longer than the buffer comes back cut short: the buffer grows until it fits.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return {};
        if (length < program.size()) {
            program.resize(length);
            return std::filesystem::path(program).parent_path();
        }
        program.resize(program.size() * 2);
    }
}

bool desktopSessionPresent() {
    return true;
}

void keepLoadedLibraries() {}

}  // namespace backend
