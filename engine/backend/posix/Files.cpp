/*
 * Replaces files through a synced temporary and a rename, moves files without overwriting, and
 * finds the user's data folder and local time.
 */
#include "backend/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "backend/TemporaryName.h"
#include "backend/posix/FileDescriptor.h"

namespace backend {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace

// Readers of `target` see the old content or the new, never a part. The temporary must be on the
// target's file system, since rename cannot cross to another.
std::error_code replaceFileAtomically(const fs::path& target, const fs::path& temporaryPrefix,
                                      std::string_view bytes, bool keepPermissions) {
    // A document is made as any new file of the user's would be; a save slot stays private to them.
    const mode_t mode = keepPermissions ? 0666 : 0600;
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = temporaryPrefix.string() + randomTail(kTemporaryTailLength);
        // O_EXCL refuses a name already in use, and only that error leads to another random name.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0 && errno != EEXIST) break;
    }
    if (descriptor < 0) return lastError();
    struct stat existing {};
    // The umask trims the mode given to open but not fchmod, so the old file's bits carry over
    // exactly.
    if (keepPermissions && ::stat(target.c_str(), &existing) == 0) ::fchmod(descriptor, existing.st_mode & 07777);
    std::error_code failure;
    // The data is synced before the rename, so a crash cannot leave the target's name on unwritten
    // content.
    if (!writeAll(descriptor, bytes) || ::fsync(descriptor) != 0) failure = lastError();
    if (::close(descriptor) != 0 && !failure) failure = lastError();
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = lastError();
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    syncFolder(target.parent_path());
    return {};
}

MoveAside moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    // A hard link to a free name, then the old name unlinked: rename would replace a file there.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return MoveAside::Moved;
    }
    // link fails with EEXIST when `to` exists, so check and creation are one step.
    return errno == EEXIST ? MoveAside::NameTaken : MoveAside::Failed;
}

fs::path userDataFolder() {
    // A relative XDG_DATA_HOME is passed over for HOME; with neither usable the path is empty.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && data[0] == '/') return data;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
    return {};
}

std::tm localTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace backend
