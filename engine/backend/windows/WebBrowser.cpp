/*
 * Hands an address to the Windows shell to open.
 */
#include "backend/WebBrowser.h"

#include <windows.h>
#include <shellapi.h>

#include "backend/windows/WideText.h"

namespace backend {

bool openWebPage(const std::string& url) {
    const std::wstring address = windows::widen(url);
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecuteW signals success by a value above 32, not by a real handle.
    return result > 32;
}

}  // namespace backend
