/*
 * Resolves links, refuses a folder as the target, then hands over to the atomic replacement and
 * turns its error code into a readable line.
 */
#include "openfl/net/DocumentFile.h"

#include <system_error>

#include "backend/Files.h"

namespace openfl::net {

namespace fs = std::filesystem;

namespace {

std::string failure(const fs::path& path, std::error_code error) {
    return path.string() + ": " + error.message();
}

// A link is followed, so saving over a linked chart writes the chart it points at.
fs::path followLinks(const fs::path& path) {
    std::error_code failed;
    // A failed check also answers false, and the path is then used as given.
    if (!fs::is_symlink(path, failed)) return path;
    const auto target = fs::weakly_canonical(path, failed);
    return failed ? path : target;
}

}  // namespace

std::optional<std::string> DocumentFile::write(const fs::path& path, const std::string& text) {
    const fs::path target = followLinks(path);
    std::error_code failed;
    if (fs::is_directory(target, failed)) return failure(target, std::make_error_code(std::errc::is_a_directory));
    // Saving songs/chart.json uses the part name songs/.chart.json.part-; it stays in the same
    // folder because a rename cannot cross file systems.
    const fs::path part = target.parent_path() / ("." + target.filename().string() + ".part-");
    if (const std::error_code written = backend::replaceFileAtomically(target, part, text, true))
        return failure(target, written);
    return std::nullopt;
}

}  // namespace openfl::net
