/*
 * Encrypts text under a key kept in a file in the given folder. An existing key file is tried
 * first, and a new one is made only when none is found there, so a file that fails the checks
 * stays untouched and the call returns nothing.
 */
#include "online/UserProtection.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "haxe/Log.h"
#include "online/CallCipher.h"

namespace online {

namespace {

std::optional<std::string> readOwnKey(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string key;
    // The checks query the open descriptor, so they describe the very file that is read. Mode 0600
    // passes; 0640 fails because 0640 & 077 leaves 040.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & 077) == 0 && info.st_size < 256) {
        key.resize(static_cast<size_t>(info.st_size));
        if (::read(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size())) key.clear();
    }
    ::close(fd);
    if (key.empty()) return std::nullopt;
    return key;
}

std::optional<std::string> makeKey(const std::string& file) {
    unsigned char bytes[16];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return std::nullopt;
    const std::string key =
        base64Encode(std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
    // O_EXCL fails if the name already exists, so a key made meanwhile by another process is not
    // overwritten.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    const bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // Left behind, a partial key would be found by later calls and keep them from making a new
    // one.
    if (!written) {
        ::unlink(file.c_str());
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::optional<std::string> UserProtection::protect(std::string_view text,
                                                   const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string file = (folder / kKeyFileName).string();
    auto key = readOwnKey(file);
    if (!key && ::access(file.c_str(), F_OK) != 0 && errno == ENOENT) key = makeKey(file);
    const auto cipher = key ? CallCipher::fromBase64Key(*key) : std::nullopt;
    if (!cipher) {
        TRACE("online: no private key file for protected data; nothing stored");
        return std::nullopt;
    }
    return cipher->encrypt(text);
}

}  // namespace online
