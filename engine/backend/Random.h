// Random bytes from the OS, for keys, nonces and the TLS generator's seed.
#pragma once

#include <cstddef>

namespace backend {

// Fills `bytes` from the OS's random source; waits for it rather than returning fewer.
void fillRandom(unsigned char* bytes, std::size_t count);

}  // namespace backend
