/*
 * Fills the whole buffer from the kernel's generator, calling again after a short or failed read.
 */
#include "backend/Random.h"

#include <sys/random.h>

namespace backend {

void fillRandom(unsigned char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t got = ::getrandom(bytes, count, 0);
        if (got <= 0) continue;
        bytes += got;
        count -= static_cast<std::size_t>(got);
    }
}

}  // namespace backend
