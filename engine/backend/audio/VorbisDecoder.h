// Decodes an Ogg Vorbis stream held in memory to interleaved stereo float, with sample-accurate seeks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace backend::audio {

using EncodedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

class VorbisDecoder {
public:
    // Null when the bytes are no Ogg Vorbis stream, its length cannot be known, or it chains several
    // streams (logged).
    static std::unique_ptr<VorbisDecoder> open(EncodedBytes bytes);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::int64_t totalFrames() const { return totalFrames_; }
    // The bytes end before the page that closes the stream: a file cut short, its length what survives.
    bool lastPageMissing() const { return lastPageMissing_; }
    // The last page's position claimed more frames than its packets hold: `totalFrames` is where the
    // frames really end, this is what the page claimed (0 when the page was right).
    std::int64_t overclaimedFrames() const { return statedFrames_; }

    // Positions the decoder so that the next read starts at `frame` exactly.
    bool seek(std::int64_t frame);
    // Decodes up to `frames` stereo frames into `out`; fewer at the end of the data, 0 when nothing is left
    // or the rest cannot be decoded. Mono is doubled; of more channels the first two are kept. What a
    // damaged page held is silence as long as it lasted (logged once), so the rest keeps its time.
    std::int64_t read(float* out, std::int64_t frames);

private:
    struct Impl;
    explicit VorbisDecoder(std::unique_ptr<Impl> impl);
    int decodeChunk(std::int64_t frames);
    void countTheRealEnd(std::int64_t lastPageStart);
    void metHole(std::int64_t handedOut);
    void placeAfterHole(int got);
    void placeHeldAtTheEnd();
    void placeHeldAt(std::int64_t firstHeld);
    std::unique_ptr<Impl> impl_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t totalFrames_ = 0;
    std::int64_t position_ = 0;  // the frame the next read starts at
    bool lastPageMissing_ = false;
    std::int64_t statedFrames_ = 0;
};

}  // namespace backend::audio
