/*
 * Registers a URL scheme for the current user that starts this executable. The scheme is built
 * from the application id: "123" gives discord-123, kept under Software\Classes\discord-123 with
 * its icon and open command in subkeys.
 */
#include "backend/LaunchProtocol.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "backend/windows/WideText.h"

namespace backend {

namespace {

bool setText(HKEY key, const wchar_t* name, const std::wstring& value) {
    // The size is in bytes and includes the terminating zero: "ab" is 3 wide characters, 6 bytes.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// Creates (or opens) HKEY_CURRENT_USER\<path> and sets its default value.
bool writeKey(const std::wstring& path, const std::wstring& value, const wchar_t* extraName = nullptr) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    bool written = setText(key, nullptr, value);
    // Windows takes the key for a URL scheme because a value of this name exists; its text can be
    // empty. It is written even if the default value failed, but both must succeed for true.
    if (extraName) written = setText(key, extraName, L"") && written;
    RegCloseKey(key);
    return written;
}

}  // namespace

bool registerLaunchProtocol(const std::string& applicationId) {
    // The id becomes part of a registry path: digits only, so it can name no other key.
    if (applicationId.empty() || applicationId.size() > 32 ||
        !std::all_of(applicationId.begin(), applicationId.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    wchar_t executable[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, executable, MAX_PATH);
    // A result equal to the buffer size means the path was cut short, and a cut path must not be
    // registered.
    if (length == 0 || length == MAX_PATH) return false;
    const std::wstring scheme = L"discord-" + windows::widen(applicationId);
    const std::wstring root = L"Software\\Classes\\" + scheme;
    // The quotes keep a path with spaces together as one program name.
    const std::wstring quoted = L"\"" + std::wstring(executable) + L"\"";
    // Stops at the first key that fails; keys written before it remain.
    return writeKey(root, L"URL:Run game " + windows::widen(applicationId) + L" protocol", L"URL Protocol") &&
           writeKey(root + L"\\DefaultIcon", quoted) && writeKey(root + L"\\shell\\open\\command", quoted);
}

}  // namespace backend
