// The one log line of a sound whose data ends before its stated length.
#pragma once

#include <cstdint>
#include <string>

namespace backend::audio {

// "<what> stops at 1.23 s of its 4.56 s (the file is cut short or damaged); the rest is silence"
std::string cutShortLine(const std::string& what, std::int64_t stoppedAt, std::int64_t length,
                         int sampleRate);

}  // namespace backend::audio
