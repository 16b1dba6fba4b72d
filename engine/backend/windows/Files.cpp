#include "backend/Files.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "backend/TemporaryName.h"

namespace backend {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(bytes.size() < (1u << 30) ? bytes.size() : (1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A file open in another program (a virus scanner, an editor) cannot be replaced until it lets go:
// a moment's wait lets a brief look pass instead of failing the save.
bool moveOver(const std::wstring& from, const std::wstring& to) {
    constexpr int kTries = 20;
    constexpr DWORD kPauseMs = 50;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        const DWORD error = GetLastError();
        if (attempt == kTries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) return false;
        Sleep(kPauseMs);
        SetLastError(error);
    }
}

}  // namespace

std::error_code replaceFileAtomically(const fs::path& target, const fs::path& temporaryPrefix,
                                      std::string_view bytes, bool /*keepPermissions*/) {
    // The temporary inherits the folder's access rules as any new file does; the move keeps the old
    // file's name only, which is what a document or a save slot needs.
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = temporaryPrefix.wstring() + fs::path(randomTail(kTemporaryTailLength)).wstring();
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) return lastError();
    std::error_code failure;
    if (!writeAll(file, bytes) || !FlushFileBuffers(file)) failure = lastError();
    if (!CloseHandle(file) && !failure) failure = lastError();
    if (!failure && !moveOver(temporary, target.wstring())) failure = lastError();
    if (failure) {
        DeleteFileW(temporary.c_str());
        return failure;
    }
    return {};
}

MoveAside moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (MoveFileExW(from.wstring().c_str(), to.wstring().c_str(), MOVEFILE_WRITE_THROUGH)) return MoveAside::Moved;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? MoveAside::NameTaken : MoveAside::Failed;
}

fs::path userDataFolder() {
    PWSTR folder = nullptr;
    fs::path found;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK) found = folder;
    CoTaskMemFree(folder);
    return found;
}

std::tm localTime(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

}  // namespace backend
