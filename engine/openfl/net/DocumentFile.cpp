#include "openfl/net/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "backend/FileDescriptor.h"

namespace openfl::net {

namespace fs = std::filesystem;

namespace {

std::string failure(const fs::path& path, int error) {
    return path.string() + ": " + std::strerror(error);
}

// A link is followed, so saving over a linked chart writes the chart it points at.
fs::path followLinks(const fs::path& path) {
    std::error_code failed;
    if (!fs::is_symlink(path, failed)) return path;
    const auto target = fs::weakly_canonical(path, failed);
    return failed ? path : target;
}

fs::path siblingName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + ".part-" + std::to_string(::getpid()) +
                                   "-" + std::to_string(counter++));
}

}  // namespace

std::optional<std::string> DocumentFile::write(const fs::path& path, const std::string& text) {
    const fs::path target = followLinks(path);
    std::error_code failed;
    if (fs::is_directory(target, failed)) return failure(target, EISDIR);

    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    const fs::path part = siblingName(target);
    const int descriptor = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return failure(target, errno);
    if (replacing) ::fchmod(descriptor, existing.st_mode & 07777);

    bool written = backend::writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    int error = errno;
    if (::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(part.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(part.c_str());
        return failure(target, error);
    }
    backend::syncFolder(target.parent_path());
    return std::nullopt;
}

}  // namespace openfl::net
