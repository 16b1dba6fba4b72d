// Keeps asset file paths inside their folder: nothing from a manifest or a mod reaches outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lime::utils {

class SafePath {
public:
    // A relative path with forward slashes and no ".." component: no NUL, no backslash, not absolute,
    // not empty.
    static bool isSafeRelative(std::string_view path);

    // The existing regular file `root/relative`, when `relative` is safe and the file, links followed,
    // still lies inside `root`. Otherwise nothing: the file is then simply missing.
    static std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root,
                                                              std::string_view relative);

    // Whether `path` begins with the folder `folder` ("assets/shared/"), component by component.
    static bool isUnder(std::string_view path, std::string_view folder);
};

}  // namespace lime::utils
