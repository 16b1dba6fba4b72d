// Text kept for this user alone: encrypted under a key in a file that only this user may read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace online {

class UserProtection {
public:
    static constexpr const char* kKeyFileName = "user.key";

    // base64(IV + AES-128-CBC) of the text under the key in folder/user.key, made (mode 0600) on first
    // use. Nothing when no trustworthy key can be had: the file is not ours, is open to others, or is
    // not a key.
    static std::optional<std::string> protect(std::string_view text, const std::filesystem::path& folder);
};

}  // namespace online
