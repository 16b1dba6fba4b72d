/*
 * Turns suggested names and typed text into file paths, using the environment and the desktop's
 * user folder settings. An override set through setDocumentsFolder() is shared by the whole
 * process and wins over both when the documents folder is looked up.
 */
#include "openfl/net/SaveLocation.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace openfl::net {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& documentsOverride() {
    static std::optional<fs::path> folder;
    return folder;
}

std::optional<fs::path> environmentFolder(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value counts as missing, so callers get an absolute path or
    // nothing.
    if (!value || !*value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

bool isFolder(const fs::path& path) {
    std::error_code failed;
    return fs::is_directory(path, failed);
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" in user-dirs.dirs; only "$HOME/..." and absolute paths count.
std::optional<fs::path> userDirsDocuments(const fs::path& home) {
    const auto config = environmentFolder("XDG_CONFIG_HOME").value_or(home / ".config");
    std::ifstream file(config / "user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        // The length test makes sure the final quote is not the opening one, as in a line that
        // stops right after it.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // The value "$HOME/Docs" loses its first six characters and becomes Docs under home. The
        // first usable line wins.
        if (value.rfind("$HOME/", 0) == 0) return home / value.substr(6);
        if (!value.empty() && value[0] == '/') return fs::path(value);
    }
    return std::nullopt;
}

}  // namespace

std::string SaveLocation::plainFileName(const std::string& suggested) {
    std::string name;
    for (const char c : suggested) {
        // Compared as unsigned, because bytes of UTF-8 letters can be negative as char and would
        // be dropped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) continue;
        name += c;
    }
    // Tested after filtering, since "../" only becomes ".." once its slash is gone.
    if (name.empty() || name == "." || name == "..") return "chart.json";
    return name;
}

fs::path SaveLocation::documentsFolder() {
    if (documentsOverride()) return *documentsOverride();
    const auto home = environmentFolder("HOME");
    if (!home) return fs::current_path();
    if (const auto documents = userDirsDocuments(*home); documents && isFolder(*documents)) return *documents;
    if (isFolder(*home / "Documents")) return *home / "Documents";
    return *home;
}

void SaveLocation::setDocumentsFolder(std::optional<fs::path> folder) {
    documentsOverride() = std::move(folder);
}

fs::path SaveLocation::resolveTyped(const std::string& typed, const fs::path& folder,
                                    const std::string& fileName) {
    fs::path path(typed);
    if (typed == "~" || typed.rfind("~/", 0) == 0)
        if (const auto home = environmentFolder("HOME"))
            path = *home / typed.substr(typed.size() > 1 ? 2 : 1);
    if (path.is_relative()) path = folder / path;
    // Must follow the step above, or a relative folder would be looked up in the process's working
    // directory instead of the given one.
    if (isFolder(path)) path /= fileName;
    return path;
}

}  // namespace openfl::net
