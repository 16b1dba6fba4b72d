/*
 * Loops over write() until the whole view is sent, since one call may take just part of it; an
 * interrupted call is repeated from the same offset.
 */
#include "backend/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace backend {

bool writeAll(int descriptor, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace backend
