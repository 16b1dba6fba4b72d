/*
 * Fills the buffer from the system's preferred generator, in pieces that fit its 32-bit length.
 */
#include "backend/Random.h"

#include <windows.h>
#include <bcrypt.h>

namespace backend {

void fillRandom(unsigned char* bytes, std::size_t count) {
    constexpr std::size_t kLargest = 1u << 30;
    while (count > 0) {
        const ULONG take = static_cast<ULONG>(count < kLargest ? count : kLargest);
        // Nonzero is a failure status; neither pointer nor count has moved, so the same piece is
        // asked for again.
        if (BCryptGenRandom(nullptr, bytes, take, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) continue;
        bytes += take;
        count -= take;
    }
}

}  // namespace backend
