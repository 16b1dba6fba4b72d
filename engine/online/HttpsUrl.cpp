/*
 * Checks and splits the address that calls are posted to, and encodes the text they carry.
 * parseHttpsUrl accepts or refuses an address as a whole, by way of the host, port and path checks
 * above it, and gives back the parts a request is built from.
 */
#include "online/HttpsUrl.h"

#include <charconv>

namespace online {

namespace {

// ASCII only, whatever the locale says.
bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHostCharacter(char c) {
    return isAsciiAlnum(c) || c == '-' || c == '.';
}

bool validHost(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!isHostCharacter(c)) return false;
    return true;
}

// The number is read into a wider type, so 65536 is refused rather than wrapped to 0. A colon with
// no digits after it is refused too.
std::optional<uint16_t> parsePort(std::string_view digits) {
    unsigned value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (fault != std::errc() || end != digits.data() + digits.size() || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<uint16_t>(value);
}

// The path goes unescaped into the request line, which a space or a line break would split.
bool validPath(std::string_view path) {
    for (char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    return true;
}

}  // namespace

// After the scheme, "a.b:8443?x=1" gives host "a.b", port 8443 and path "/?x=1". The scheme must
// be in lower case.
std::optional<HttpsUrl> parseHttpsUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    url.remove_prefix(kScheme.size());
    const size_t pathStart = url.find_first_of("/?");
    std::string_view authority = url.substr(0, pathStart);
    HttpsUrl parsed;
    if (pathStart != std::string_view::npos) {
        const std::string_view path = url.substr(pathStart);
        if (!validPath(path)) return std::nullopt;
        parsed.path = path.front() == '/' ? std::string(path) : "/" + std::string(path);
    }
    const size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
        const auto port = parsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        parsed.port = *port;
        authority = authority.substr(0, colon);
    }
    if (!validHost(authority)) return std::nullopt;
    parsed.host = std::string(authority);
    return parsed;
}

std::string formEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (char c : text) {
        // Unsigned, so that a byte above 0x7F gives valid indexes into kHex: the UTF-8 pair C3 A9
        // becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (isAsciiAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded.push_back(c);
        } else if (c == ' ') {
            encoded.push_back('+');
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0x0F]);
        }
    }
    return encoded;
}

}  // namespace online
