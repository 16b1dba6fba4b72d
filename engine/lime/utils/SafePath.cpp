#include "lime/utils/SafePath.h"

#include <cctype>
#include <system_error>

namespace lime::utils {

namespace fs = std::filesystem;

namespace {

bool sameLetters(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) return false;
    return true;
}

}  // namespace

bool SafePath::isWindowsDeviceName(std::string_view component) {
    // "nul.png" and "COM1.json" open the device as well: only the part before the first dot counts.
    const std::string_view stem = component.substr(0, component.find('.'));
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (sameLetters(stem, device)) return true;
    if (stem.size() != 4 || !std::isdigit(static_cast<unsigned char>(stem[3])) || stem[3] == '0') return false;
    return sameLetters(stem.substr(0, 3), "COM") || sameLetters(stem.substr(0, 3), "LPT");
}

bool SafePath::isSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    // A colon makes a drive ("C:file") or a hidden stream of a file ("chart.json:extra") on Windows.
    if (path.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view component = path.substr(start, end - start);
        if (component == "..") return false;
        if (isWindowsDeviceName(component)) return false;
        // Windows drops trailing dots and spaces, so "data." would be another name for "data".
        if (!component.empty() && component != "." && (component.back() == '.' || component.back() == ' '))
            return false;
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

std::optional<fs::path> SafePath::canonicalRoot(const fs::path& root) {
    std::error_code failed;
    fs::path realRoot = fs::canonical(root, failed);
    if (failed) return std::nullopt;
    return realRoot;
}

std::optional<fs::path> SafePath::resolveInside(const fs::path& root, std::string_view relative) {
    if (!isSafeRelative(relative)) return std::nullopt;
    const auto realRoot = canonicalRoot(root);
    if (!realRoot) return std::nullopt;
    return resolveUnderCanonical(*realRoot, relative);
}

namespace {

// Plain components only: no "." and no empty one (a doubled or trailing slash).
bool hasOnlyPlainParts(const fs::path& relative) {
    for (const auto& part : relative)
        if (part.empty() || part == ".") return false;
    return true;
}

// `realRoot / relative` with every link followed, when the file is a regular file inside `realRoot`.
std::optional<fs::path> followedInside(const fs::path& realRoot, const fs::path& relative) {
    std::error_code failed;
    const fs::path realFile = fs::canonical(realRoot / relative, failed);
    if (failed || !fs::is_regular_file(realFile, failed)) return std::nullopt;
    // Component-wise prefix test: "/game/assets2" is not inside "/game/assets".
    auto rootPart = realRoot.begin();
    auto filePart = realFile.begin();
    for (; rootPart != realRoot.end(); ++rootPart, ++filePart)
        if (filePart == realFile.end() || *filePart != *rootPart) return std::nullopt;
    return realFile;
}

}  // namespace

std::optional<fs::path> SafePath::resolveUnderCanonical(const fs::path& realRoot, std::string_view relative) {
    if (!isSafeRelative(relative)) return std::nullopt;
    const fs::path path(relative);
    if (!hasOnlyPlainParts(path)) return followedInside(realRoot, path);
    // Under a canonical root a path of plain parts, none of them a link, is canonical already.
    fs::path walked = realRoot;
    fs::file_status status;
    std::error_code failed;
    for (const auto& part : path) {
        walked /= part;
        status = fs::symlink_status(walked, failed);
        if (failed) return std::nullopt;
        if (fs::is_symlink(status)) return followedInside(realRoot, path);
    }
    if (!fs::is_regular_file(status)) return std::nullopt;
    return walked;
}

}  // namespace lime::utils
