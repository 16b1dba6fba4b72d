// The call stack at a point, kept as return addresses and told as text only when asked for.
#pragma once

#include <string>
#include <vector>

namespace backend {

// Up to `maxFrames` return addresses of the calling thread, the caller's own first.
std::vector<void*> captureStack(int maxFrames);

// One line per frame, in the OS's words (a symbol where it knows one, else the address).
std::vector<std::string> describeFrames(const std::vector<void*>& frames);

}  // namespace backend
