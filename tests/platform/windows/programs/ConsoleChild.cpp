// A windowed program started the way the game is: the game's process start, one log line, then an exit code
// saying whether it ended up with a console (1) or without one (0).
#include <windows.h>

#include "haxe/Log.h"
#include "lime/system/EntryPoint.h"

int main() {
    return lime::system::EntryPoint::run([] {
        TRACE("console child says: grüße ✓ セーブ");
        const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (screen == INVALID_HANDLE_VALUE) return 0;
        CloseHandle(screen);
        return 1;
    });
}
