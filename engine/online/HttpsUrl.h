// An https address split into what a request needs, and the form encoding of request bodies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace online {

struct HttpsUrl {
    std::string host;
    uint16_t port = 443;
    std::string path = "/";  // with the query, if any
};

// Only https addresses with a plain host name or IPv4 address; anything else is refused.
std::optional<HttpsUrl> parseHttpsUrl(std::string_view url);

// application/x-www-form-urlencoded: letters, digits and "-_.~" kept, space as "+", the rest %XX.
std::string formEncode(std::string_view text);

}  // namespace online
