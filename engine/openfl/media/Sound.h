// An Ogg Vorbis sound as the asset cache keeps it: the encoded bytes, with the length read at load.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/audio/PcmBuffer.h"
#include "backend/audio/VorbisDecoder.h"

namespace openfl::media {

class Sound {
public:
    // Null when the bytes are no Ogg Vorbis stream with anything in it to play (or one it refuses).
    static std::shared_ptr<Sound> fromBytes(std::vector<std::uint8_t> bytes);
    // Null when the file cannot be read or is no Ogg Vorbis stream.
    static std::shared_ptr<Sound> fromFile(const std::string& path);

    // Milliseconds.
    double length() const { return length_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    std::size_t byteSize() const { return bytes_->size(); }
    // The file was cut short: its length is what survives (said in the log at load).
    bool lastPageMissing() const { return lastPageMissing_; }

    // Milliseconds of it that really decode: its length unless the data is damaged or cut short and
    // breaks off sooner (0 when nothing decodes). Decodes the whole sound once (a song's instrumental
    // takes a tenth of a second); the answer is kept.
    double playableLength() const;

    // Short sounds are decoded whole when loaded; longer ones are decoded as they play.
    bool playsFromMemory() const;
    // The whole sound decoded: done at the first call and kept with the sound (short sounds are small,
    // and decoding again at every play cost song play a frame's worth on each miss).
    std::shared_ptr<const backend::audio::PcmBuffer> decoded() const;
    // Bytes of the decoded samples kept with it (0 until decoded()).
    std::size_t decodedBytes() const;
    // A decoder of its own for a player that streams it.
    std::unique_ptr<backend::audio::VorbisDecoder> openDecoder() const;

private:
    explicit Sound(backend::audio::EncodedBytes bytes) : bytes_(std::move(bytes)) {}

    backend::audio::EncodedBytes bytes_;
    double length_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
    bool lastPageMissing_ = false;
    mutable std::mutex decodedLock_;
    mutable std::shared_ptr<const backend::audio::PcmBuffer> decoded_;
    mutable std::mutex playableLock_;
    mutable std::int64_t playableFrames_ = -1;  // not yet known
};

}  // namespace openfl::media
