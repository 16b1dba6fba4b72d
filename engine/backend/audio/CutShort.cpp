/*
 * Builds the log lines for damaged sounds, turning frame counts into seconds through one shared
 * helper; the text is only returned, and logging it is left to the caller.
 */
#include "backend/audio/CutShort.h"

#include <cstdio>

namespace backend::audio {

namespace {

// 66150 frames at 44100 Hz give "1.50"; a rate of zero or less gives "0.00" instead of a division
// by zero.
std::string seconds(std::int64_t frames, int rate) {
    // Even the largest 64-bit count at rate 1 needs only 23 characters with sign and decimals.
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

std::string holeLine(std::int64_t at, std::int64_t silentFrames, int sampleRate) {
    return "A sound is damaged at " + seconds(at, sampleRate) + " s; " + seconds(silentFrames, sampleRate) +
           " s of silence there keeps the rest in time";
}

std::string lastPageMissingLine(std::int64_t length, int sampleRate) {
    return "A sound ends without its last page (the file is cut short); it plays the " +
           seconds(length, sampleRate) + " s that survive";
}

std::string overclaimLine(std::int64_t length, std::int64_t claimed, int sampleRate) {
    return "A sound's last page claims " + seconds(claimed, sampleRate) + " s but its frames end at " +
           seconds(length, sampleRate) + " s; it is that long";
}

}  // namespace backend::audio
