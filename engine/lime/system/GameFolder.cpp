/*
 * Finds the folder that holds manifest/ and makes it the process's working folder, so relative
 * paths opened afterwards start there. enter() hands the current folder and the program's folder
 * to find(), which tries them in that order and throws when neither fits.
 */
#include "lime/system/GameFolder.h"

#include <system_error>

#include "backend/Process.h"
#include "haxe/Exception.h"
#include "haxe/Log.h"

namespace lime::system {

namespace {

namespace fs = std::filesystem;

bool holdsManifests(const fs::path& folder) {
    std::error_code ignored;
    // An empty path must be refused first: joined with "manifest" it would become a relative path
    // and test the working folder instead.
    return !folder.empty() && fs::is_directory(folder / "manifest", ignored);
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

}  // namespace

fs::path GameFolder::find(const fs::path& working, const fs::path& programFolder) {
    if (holdsManifests(working)) return working;
    if (holdsManifests(programFolder)) return programFolder;
    std::string lookedIn = working.empty() ? programFolder.string() : working.string();
    if (!working.empty() && !programFolder.empty() && !sameFolder(working, programFolder))
        lookedIn += " or " + programFolder.string();
    throw haxe::Exception("The game's files are missing: no manifest/ folder in " + lookedIn);
}

void GameFolder::enter() {
    std::error_code ignored;
    const fs::path working = fs::current_path(ignored);
    const fs::path folder = find(working, backend::programFolder());
    // find() returns `working` unchanged when it fits, so comparing the path text is enough.
    if (folder == working) return;
    std::error_code failed;
    fs::current_path(folder, failed);
    if (failed)
        throw haxe::Exception("Could not enter the game folder " + folder.string() + ": " + failed.message());
    TRACE("no manifest/ folder under the working folder; running from the game folder " + folder.string());
}

}  // namespace lime::system
