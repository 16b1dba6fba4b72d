// The random tail of a temporary file's name.
#pragma once

#include <cstddef>
#include <string>

namespace backend {

// `length` letters and digits from the OS's random source.
std::string randomTail(std::size_t length);

}  // namespace backend
