// What the service does with an encrypted call: undo base64(IV + AES-128-CBC) under the test key 00..0f.
#pragma once

#include <mbedtls/aes.h>

#include <optional>
#include <string>

#include "online/CallCipher.h"

namespace online_test {

// The base64 of bytes 0, 1, ..., 15.
inline const std::string kTestKey = "AAECAwQFBgcICQoLDA0ODw==";

inline std::optional<std::string> decryptCall(const std::string& secure) {
    const auto bytes = online::base64Decode(secure);
    if (!bytes || bytes->size() < 32 || bytes->size() % 16 != 0) return std::nullopt;
    unsigned char iv[16];
    std::copy(bytes->begin(), bytes->begin() + 16, iv);
    unsigned char key[16];
    for (int i = 0; i < 16; ++i) key[i] = static_cast<unsigned char>(i);
    std::string plain(bytes->size() - 16, '\0');
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    mbedtls_aes_setkey_dec(&aes, key, 128);
    mbedtls_aes_crypt_cbc(&aes, MBEDTLS_AES_DECRYPT, plain.size(), iv,
                          reinterpret_cast<const unsigned char*>(bytes->data()) + 16,
                          reinterpret_cast<unsigned char*>(plain.data()));
    mbedtls_aes_free(&aes);
    const size_t padding = static_cast<unsigned char>(plain.back());
    if (padding < 1 || padding > 16) return std::nullopt;
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace online_test
