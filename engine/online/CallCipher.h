// The encrypted form of calls: AES-128-CBC under the game's key with a fresh IV, both in base64.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace online {

class CallCipher {
public:
    // The key as the service gives it out: base64 of 16 bytes. Nothing when it is not that.
    static std::optional<CallCipher> fromBase64Key(std::string_view key);
    CallCipher(const CallCipher&) = default;
    CallCipher& operator=(const CallCipher&) = default;
    ~CallCipher();

    // base64(IV + ciphertext), the plain text padded with PKCS#7.
    std::string encrypt(std::string_view plain) const;

private:
    CallCipher() = default;
    std::array<unsigned char, 16> key_{};
};

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace online
