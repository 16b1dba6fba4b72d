// Writing to an open file descriptor: every byte, through calls the kernel interrupted.
#pragma once

#include <string_view>

namespace backend {

// Writes all of `bytes`; false when the descriptor refuses them (errno tells why).
bool writeAll(int descriptor, std::string_view bytes);

}  // namespace backend
