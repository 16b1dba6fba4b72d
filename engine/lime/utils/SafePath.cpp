#include "lime/utils/SafePath.h"

#include <system_error>

namespace lime::utils {

namespace fs = std::filesystem;

bool SafePath::isSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (path.substr(start, end - start) == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool SafePath::isUnder(std::string_view path, std::string_view folder) {
    if (folder.empty()) return true;
    if (path.substr(0, folder.size()) != folder) return false;
    return folder.back() == '/' || path.size() == folder.size() || path[folder.size()] == '/';
}

std::optional<fs::path> SafePath::resolveInside(const fs::path& root, std::string_view relative) {
    if (!isSafeRelative(relative)) return std::nullopt;
    std::error_code failed;
    const fs::path realRoot = fs::canonical(root, failed);
    if (failed) return std::nullopt;
    const fs::path realFile = fs::canonical(realRoot / fs::path(relative), failed);
    if (failed || !fs::is_regular_file(realFile, failed)) return std::nullopt;
    // Component-wise prefix test: "/game/assets2" is not inside "/game/assets".
    auto rootPart = realRoot.begin();
    auto filePart = realFile.begin();
    for (; rootPart != realRoot.end(); ++rootPart, ++filePart)
        if (filePart == realFile.end() || *filePart != *rootPart) return std::nullopt;
    return realFile;
}

}  // namespace lime::utils
