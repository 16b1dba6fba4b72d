/*
 * Captures return addresses with glibc's backtrace and turns them into text, one line per frame.
 */
#include "backend/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace backend {

std::vector<void*> captureStack(int maxFrames) {
    std::vector<void*> frames(static_cast<std::size_t>(maxFrames));
    const int count = ::backtrace(frames.data(), maxFrames);
    // One entry is always left for the erase below: a count of 0 becomes 1, then an empty result.
    frames.resize(count > 1 ? static_cast<std::size_t>(count) : 1);
    if (!frames.empty()) frames.erase(frames.begin());  // this function itself
    return frames;
}

std::vector<std::string> describeFrames(const std::vector<void*>& frames) {
    if (frames.empty()) return {};
    // The array and its strings are one malloc block, so they are copied out before the single
    // free.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(
        ::backtrace_symbols(frames.data(), static_cast<int>(frames.size())), &std::free);
    if (!symbols) return {};
    return std::vector<std::string>(symbols.get(), symbols.get() + frames.size());
}

}  // namespace backend
