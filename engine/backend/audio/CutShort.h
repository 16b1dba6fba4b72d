// The log lines of a sound whose data is damaged: it ends before its stated length, or has a hole.
#pragma once

#include <cstdint>
#include <string>

namespace backend::audio {

// "<what> stops at 1.23 s of its 4.56 s (the file is cut short or damaged); the rest is silence"
std::string cutShortLine(const std::string& what, std::int64_t stoppedAt, std::int64_t length,
                         int sampleRate);

// "A sound is damaged at 18.33 s; 0.92 s of silence there keeps the rest in time"
std::string holeLine(std::int64_t at, std::int64_t silentFrames, int sampleRate);

// "A sound ends without its last page (the file is cut short); it plays the 3.90 s that survive"
std::string lastPageMissingLine(std::int64_t length, int sampleRate);

// "A sound's last page claims 23456789.01 s but its frames end at 2.00 s; it is that long"
std::string overclaimLine(std::int64_t length, std::int64_t claimed, int sampleRate);

}  // namespace backend::audio
