/*
 * Encrypts call text with AES-128-CBC and converts between bytes and base64. A cipher can only be
 * made from a valid key, and key material is wiped from the buffers that held it once they are
 * done with. Each encryption draws its own IV and sends it in front of the ciphertext.
 */
#include "online/CallCipher.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/platform_util.h>

#include <vector>

#include "backend/Random.h"

namespace online {

std::string base64Encode(std::string_view bytes) {
    size_t needed = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // With no buffer, this call only reports the size needed, which includes a terminating NUL.
    // The final resize to the written length drops that extra byte.
    mbedtls_base64_encode(nullptr, 0, &needed, in, bytes.size());
    std::string text(needed, '\0');
    size_t written = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written, in,
                          bytes.size());
    text.resize(written);
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    size_t needed = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // The sizing call reports a too small buffer even for valid text, so only the invalid
    // character result counts as failure here.
    if (mbedtls_base64_decode(nullptr, 0, &needed, in, text.size()) == MBEDTLS_ERR_BASE64_INVALID_CHARACTER)
        return std::nullopt;
    std::string bytes(needed, '\0');
    size_t written = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &written, in,
                              text.size()) != 0)
        return std::nullopt;
    bytes.resize(written);
    return bytes;
}

std::optional<CallCipher> CallCipher::fromBase64Key(std::string_view key) {
    auto bytes = base64Decode(key);
    if (!bytes || bytes->size() != 16) {
        // Decoded bytes of the wrong length are wiped too, as they may still be key material.
        if (bytes) mbedtls_platform_zeroize(bytes->data(), bytes->size());
        return std::nullopt;
    }
    CallCipher cipher;
    std::copy(bytes->begin(), bytes->end(), cipher.key_.begin());
    mbedtls_platform_zeroize(bytes->data(), bytes->size());
    return cipher;
}

CallCipher::~CallCipher() {
    mbedtls_platform_zeroize(key_.data(), key_.size());
}

std::string CallCipher::encrypt(std::string_view plain) const {
    // Padding is always added, from 1 to 16 bytes. A text of 20 bytes gets 12 and one of 16 gets a
    // full block of 16; both make 32 bytes, and 48 with the IV.
    const size_t padding = 16 - plain.size() % 16;
    std::vector<unsigned char> block(plain.begin(), plain.end());
    block.insert(block.end(), padding, static_cast<unsigned char>(padding));

    std::string out(16 + block.size(), '\0');
    auto* iv = reinterpret_cast<unsigned char*>(out.data());
    backend::fillRandom(iv, 16);
    // CBC encryption overwrites the IV it is given, so it works on a copy; the one in the output
    // must stay as drawn.
    unsigned char chain[16];
    std::copy(iv, iv + 16, chain);

    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    mbedtls_aes_setkey_enc(&aes, key_.data(), 128);
    mbedtls_aes_crypt_cbc(&aes, MBEDTLS_AES_ENCRYPT, block.size(), chain, block.data(),
                          reinterpret_cast<unsigned char*>(out.data()) + 16);
    mbedtls_aes_free(&aes);
    mbedtls_platform_zeroize(block.data(), block.size());
    return base64Encode(out);
}

}  // namespace online
