#include "backend/audio/CutShort.h"

#include <cstdio>

namespace backend::audio {

namespace {

std::string seconds(std::int64_t frames, int rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", rate > 0 ? static_cast<double>(frames) / rate : 0.0);
    return text;
}

}  // namespace

std::string cutShortLine(const std::string& what, std::int64_t stoppedAt, std::int64_t length,
                         int sampleRate) {
    return what + " stops at " + seconds(stoppedAt, sampleRate) + " s of its " + seconds(length, sampleRate) +
           " s (the file is cut short or damaged); the rest is silence";
}

}  // namespace backend::audio
