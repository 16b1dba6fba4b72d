// A long sound decoded a little ahead of the mixer: owns the decoder and the ring now being filled.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/audio/StreamRing.h"
#include "backend/audio/VorbisDecoder.h"

namespace backend::audio {

class StreamSource {
public:
    explicit StreamSource(std::unique_ptr<VorbisDecoder> decoder);

    int sampleRate() const { return sampleRate_; }
    std::int64_t totalFrames() const { return totalFrames_; }

    // Main thread: a new ring that starts at `frame`, with its first frames already decoded so that the
    // mixer can play it at once. A looped stream goes on decoding from the start after the end.
    std::shared_ptr<StreamRing> startAt(std::int64_t frame, bool looped);

    // Decoder thread: decodes up to `frames` more into the current ring; returns how many went in.
    std::int64_t fill(std::int64_t frames);
    // Headless mixing: decodes into `ring` until its frame `index` is there (or the stream is done).
    void fillUntil(const StreamRing* ring, std::int64_t index);

private:
    std::int64_t decodeInto(StreamRing& ring, std::int64_t frames);
    std::int64_t decodeOnce(std::int64_t frames);
    void seekTo(std::int64_t frame);
    // The data gave out before the known end: the end of a plain stream, silence up to the end of a looped
    // one, and one line in the log per stream.
    void breakOff();

    std::mutex lock_;
    std::unique_ptr<VorbisDecoder> decoder_;
    int sampleRate_;
    std::int64_t totalFrames_;
    std::shared_ptr<StreamRing> ring_;
    std::int64_t decodePosition_ = 0;
    bool looped_ = false;
    bool silentToEnd_ = false;  // the data broke off: the rest of this pass is silence
    bool reportedBreak_ = false;
    std::vector<float> scratch_;
};

}  // namespace backend::audio
