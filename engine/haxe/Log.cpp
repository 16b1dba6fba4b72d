/*
 * Formats log lines and filters text meant for them. A line is put together in full by the calling
 * thread and then written under one process-wide lock, so lines from several threads do not mix.
 * Filtering is a separate step that the caller must ask for: trace writes its message unchanged.
 */
#include "haxe/Log.h"

#include <mutex>

#include "backend/Process.h"

namespace haxe {

namespace {

// A function-local static is built at first use, so logging also works while other static objects
// are still being constructed.
std::mutex& logLock() {
    static std::mutex lock;
    return lock;
}

std::string_view baseName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

struct Utf8Character {
    char32_t codePoint = 0;
    size_t length = 0;  // 0: no well-formed character starts here
};

// The well-formed character starting at `at` (no overlong forms, surrogates or values past U+10FFFF).
Utf8Character readUtf8(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // A character cut short by the end of the text is refused here, before the loop could read
    // past it.
    if (length == 0 || at + length > text.size()) return {};
    // The mask keeps the lead byte's payload bits. For E2 82 AC the length is 3, 0x7F >> 3 is 0x0F
    // and 2 remains; the two following bytes add six bits each, which gives 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Smallest code point each length may carry, indexed by length. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return {codePoint, length};
}

// C0, DEL and C1: a terminal may act on any of them.
bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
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
    backend::writeStandardOutput(text);
}

std::string Log::sanitize(std::string_view outsideText) {
    constexpr size_t kMaxCharacters = 256;
    std::string clean;
    clean.reserve(std::min(outsideText.size(), kMaxCharacters * 4));
    size_t characters = 0;
    for (size_t at = 0; at < outsideText.size() && characters < kMaxCharacters;) {
        const Utf8Character next = readUtf8(outsideText, at);
        if (next.length == 0) {
            clean.push_back('?');  // a byte that starts no character
            ++at;
            ++characters;
            continue;
        }
        // Control characters are skipped without counting towards the limit, whereas each replaced
        // byte counts as one character.
        if (!isControl(next.codePoint)) {
            clean.append(outsideText.substr(at, next.length));
            ++characters;
        }
        at += next.length;
    }
    return clean;
}

}  // namespace haxe
