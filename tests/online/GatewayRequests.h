// Reading what the game posted to a test gateway: the form-encoded input record and its call.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "online/DecryptCall.h"

namespace online_test {

inline std::string formDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The input record as posted (an encrypted call stays {"secure": ...}).
inline nlohmann::json rawInputOf(const std::string& request) {
    const std::string body = request.substr(request.find("\r\n\r\n") + 4);
    if (body.rfind("input=", 0) != 0) return nlohmann::json();
    return nlohmann::json::parse(formDecode(body.substr(6)), nullptr, false);
}

// The input record with an encrypted call opened with the test key, as the service would.
inline nlohmann::json inputOfRequest(const std::string& request) {
    nlohmann::json input = rawInputOf(request);
    if (input.is_object() && input["call"].contains("secure")) {
        const auto plain = decryptCall(input["call"]["secure"].get<std::string>());
        input["call"] = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
    }
    return input;
}

}  // namespace online_test
