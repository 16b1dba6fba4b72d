/*
 * Captures the current call stack and describes each address by module and offset, which stays the
 * same wherever the module is loaded.
 */
#include "backend/StackTrace.h"

#include <windows.h>

#include <cstdio>

namespace backend {

std::vector<void*> captureStack(int maxFrames) {
    std::vector<void*> frames(static_cast<std::size_t>(maxFrames));
    // Skips one frame, this function itself, and may return fewer than asked.
    const USHORT count = CaptureStackBackTrace(1, static_cast<DWORD>(maxFrames), frames.data(), nullptr);
    frames.resize(count);
    return frames;
}

// No symbols ship with the game: each frame is its module and offset, which a map file turns into a name.
std::vector<std::string> describeFrames(const std::vector<void*>& frames) {
    std::vector<std::string> lines;
    for (void* frame : frames) {
        HMODULE module = nullptr;
        char name[MAX_PATH] = "?";
        // Looks the module up by an address inside it and leaves its reference count alone, so
        // nothing has to be released. If none is found, `module` stays null and the line is "?"
        // with the full address.
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                               static_cast<LPCSTR>(frame), &module))
            GetModuleFileNameA(module, name, sizeof name);
        const char* base = name;
        for (const char* at = name; *at; ++at)
            if (*at == '\\' || *at == '/') base = at + 1;
        char line[MAX_PATH + 32];
        // For app.exe loaded at 0x140000000, a frame at 0x140001234 gives "app.exe+0x1234".
        std::snprintf(line, sizeof line, "%s+0x%llx", base,
                      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(frame) -
                                                      reinterpret_cast<std::uintptr_t>(module)));
        lines.push_back(line);
    }
    return lines;
}

}  // namespace backend
