#include "haxe/Log.h"

#include <unistd.h>

#include <mutex>

#include "backend/FileDescriptor.h"

namespace haxe {

namespace {

std::mutex& logLock() {
    static std::mutex lock;
    return lock;
}

std::string_view baseName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Log::trace(std::string_view file, int line, std::string_view message) {
    std::string text;
    text.reserve(file.size() + message.size() + 16);
    text.append(baseName(file));
    text.push_back(':');
    text.append(std::to_string(line));
    text.append(": ");
    text.append(message);
    text.push_back('\n');
    const std::lock_guard<std::mutex> hold(logLock());
    backend::writeAll(STDOUT_FILENO, text);
}

std::string Log::sanitize(std::string_view outsideText) {
    constexpr size_t kMaxCharacters = 256;
    std::string clean;
    clean.reserve(std::min(outsideText.size(), kMaxCharacters));
    for (const char c : outsideText) {
        if (clean.size() >= kMaxCharacters) break;
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) continue;
        clean.push_back(c);
    }
    return clean;
}

}  // namespace haxe
