#include "backend/audio/StreamSource.h"

#include <algorithm>
#include <string>

#include "backend/audio/CutShort.h"
#include "haxe/Log.h"

namespace backend::audio {

namespace {

constexpr std::int64_t kChunkFrames = 4096;
// About a second and a half at 44.1 or 48 kHz: decoder hiccups of that long go unheard.
constexpr std::int64_t kRingFrames = 65536;
// Decoded before a start is handed to the mixer: enough for its first blocks at any rate.
constexpr std::int64_t kPrimeFrames = 8192;

}  // namespace

StreamSource::StreamSource(std::unique_ptr<VorbisDecoder> decoder)
    : decoder_(std::move(decoder)),
      sampleRate_(decoder_->sampleRate()),
      totalFrames_(decoder_->totalFrames()),
      scratch_(static_cast<std::size_t>(kChunkFrames) * 2) {}

std::shared_ptr<StreamRing> StreamSource::startAt(std::int64_t frame, bool looped) {
    const std::lock_guard<std::mutex> hold(lock_);
    frame = std::clamp<std::int64_t>(frame, 0, totalFrames_);
    ring_ = std::make_shared<StreamRing>(frame, kRingFrames, this);
    looped_ = looped;
    decodePosition_ = frame;
    seekTo(frame);
    decodeInto(*ring_, kPrimeFrames);
    return ring_;
}

std::int64_t StreamSource::fill(std::int64_t frames) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (!ring_) return 0;
    return decodeInto(*ring_, frames);
}

void StreamSource::fillUntil(const StreamRing* ring, std::int64_t index) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (ring != ring_.get()) return;
    while (ring_->written() <= index && !ring_->finished() && ring_->room() > 0) {
        if (decodeInto(*ring_, kChunkFrames) == 0) break;
    }
}

std::int64_t StreamSource::decodeInto(StreamRing& ring, std::int64_t frames) {
    std::int64_t done = 0;
    while (done < frames && !ring.finished()) {
        if (decodePosition_ >= totalFrames_) {
            if (!looped_ || totalFrames_ == 0) {
                ring.markFinished();
                break;
            }
            decodePosition_ = 0;
            seekTo(0);
        }
        const std::int64_t want =
            std::min({frames - done, ring.room(), totalFrames_ - decodePosition_, kChunkFrames});
        if (want <= 0) break;
        const std::int64_t got = decodeOnce(want);
        if (got == 0) {
            ring.markFinished();
            break;
        }
        ring.write(scratch_.data(), got);
        decodePosition_ += got;
        done += got;
    }
    return done;
}

std::int64_t StreamSource::decodeOnce(std::int64_t frames) {
    std::int64_t got = silentToEnd_ ? 0 : decoder_->read(scratch_.data(), frames);
    if (got == 0) {
        // The data ended before the stated length (a last page claiming far more than it holds): a plain
        // stream ends with its data. A looped one keeps its length, so every pass starts on time.
        breakOff();
        if (!looped_) return 0;
        std::fill_n(scratch_.begin(), frames * 2, 0.0f);
        got = frames;
    }
    return got;
}

void StreamSource::seekTo(std::int64_t frame) {
    silentToEnd_ = false;
    if (!decoder_->seek(frame)) breakOff();
}

void StreamSource::breakOff() {
    if (silentToEnd_) return;
    silentToEnd_ = true;
    if (reportedBreak_) return;
    reportedBreak_ = true;
    TRACE(cutShortLine("A streamed sound", decodePosition_, totalFrames_, sampleRate_));
}

}  // namespace backend::audio
