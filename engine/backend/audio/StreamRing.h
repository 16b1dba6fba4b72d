// Decoded frames of one stream on their way from the decoder to the mixer: one writer, one reader.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace backend::audio {

class StreamSource;

class StreamRing {
public:
    // `firstFrame` is the stream frame the ring's index 0 holds; `producer` decodes into it.
    StreamRing(std::int64_t firstFrame, std::int64_t capacityFrames, StreamSource* producer);

    std::int64_t firstFrame() const { return firstFrame_; }
    StreamSource* producer() const { return producer_; }

    // Writer side.
    std::int64_t room() const;
    void write(const float* frames, std::int64_t count);
    void markFinished() { finished_.store(true, std::memory_order_release); }

    // Reader side. Frames [released, written) may be read.
    std::int64_t written() const { return written_.load(std::memory_order_acquire); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    const float* frame(std::int64_t index) const {
        return &samples_[static_cast<std::size_t>(index & mask_) * 2];
    }
    void release(std::int64_t upTo);

private:
    std::int64_t firstFrame_;
    StreamSource* producer_;
    std::int64_t mask_;
    std::vector<float> samples_;
    std::atomic<std::int64_t> written_{0};
    std::atomic<std::int64_t> released_{0};
    std::atomic<bool> finished_{false};
};

}  // namespace backend::audio
