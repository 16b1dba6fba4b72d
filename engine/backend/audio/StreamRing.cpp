/*
 * Passes stereo frames between two threads without locks. Indexes only grow and are masked to a
 * slot; the writer alone moves written_, the reader alone released_, and their difference is what
 * the ring holds.
 */
#include "backend/audio/StreamRing.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace backend::audio {

// Rounded up to a power of two so that masking works: 5000 frames become 8192, mask 8191.
StreamRing::StreamRing(std::int64_t firstFrame, std::int64_t capacityFrames, StreamSource* producer)
    : firstFrame_(firstFrame),
      producer_(producer),
      mask_(static_cast<std::int64_t>(std::bit_ceil(static_cast<std::uint64_t>(capacityFrames))) - 1),
      samples_(static_cast<std::size_t>(mask_ + 1) * 2, 0.0f) {}

std::int64_t StreamRing::room() const {
    return (mask_ + 1) -
           (written_.load(std::memory_order_relaxed) - released_.load(std::memory_order_acquire));
}

// The caller keeps `count` within room(); nothing here checks it.
void StreamRing::write(const float* frames, std::int64_t count) {
    std::int64_t at = written_.load(std::memory_order_relaxed);
    while (count > 0) {
        const std::int64_t slot = at & mask_;
        // Stops at the ring's end: with 8192 slots, 500 frames at slot 8000 go as 192, then 308
        // from slot 0.
        const std::int64_t run = std::min(count, (mask_ + 1) - slot);
        std::memcpy(&samples_[static_cast<std::size_t>(slot) * 2], frames,
                    static_cast<std::size_t>(run) * 2 * sizeof(float));
        frames += run * 2;
        at += run;
        count -= run;
    }
    written_.store(at, std::memory_order_release);
}

void StreamRing::release(std::int64_t upTo) {
    if (upTo > released_.load(std::memory_order_relaxed)) released_.store(upTo, std::memory_order_release);
}

}  // namespace backend::audio
