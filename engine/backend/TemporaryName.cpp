/*
 * Draws one random byte per character and maps it into an alphabet of 62.
 */
#include "backend/TemporaryName.h"

#include <vector>

#include "backend/Random.h"

namespace backend {

std::string randomTail(std::size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<unsigned char> bytes(length);
    fillRandom(bytes.data(), bytes.size());
    std::string tail;
    // Minus one leaves out the terminating zero: byte 65 gives 65 % 62 = 3, 'D'.
    for (unsigned char byte : bytes) tail.push_back(kAlphabet[byte % (sizeof kAlphabet - 1)]);
    return tail;
}

}  // namespace backend
