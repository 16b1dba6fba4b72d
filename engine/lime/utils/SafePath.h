// Keeps asset file paths inside their folder: nothing from a manifest or a mod reaches outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lime::utils {

class SafePath {
public:
    // A relative path with forward slashes and no ".." component: no NUL, no backslash, not absolute,
    // not empty; and, so a mod reads the same everywhere, nothing Windows reads otherwise: no colon
    // (drive letters, alternate data streams), no device name, no component ending in a dot or space.
    static bool isSafeRelative(std::string_view path);

    // CON, PRN, AUX, NUL, COM1-9, LPT1-9 (any case, any extension): names Windows opens as devices.
    static bool isWindowsDeviceName(std::string_view component);

    // The existing regular file `root/relative`, when `relative` is safe and the file, links followed,
    // still lies inside `root`. Otherwise nothing: the file is then simply missing.
    static std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                              std::string_view relative);
    // The same for a root already made canonical (`realRoot`), which a caller works out once: only
    // the relative part is looked at, and followed through links only where it has one.
    static std::optional<std::filesystem::path> resolveUnderCanonical(const std::filesystem::path& realRoot,
                                                                      std::string_view relative);
    // The root as resolveUnderCanonical wants it; nothing when it does not exist.
    static std::optional<std::filesystem::path> canonicalRoot(const std::filesystem::path& root);

    // Whether `path` begins with the folder `folder` ("assets/shared/"), component by component.
    static bool isUnder(std::string_view path, std::string_view folder);
};

}  // namespace lime::utils
