/*
 * Loads encoded sounds and hands out their samples in two ways: a whole decoded buffer kept with
 * the sound, or a fresh decoder for a player that streams. Loading opens a decoder just to read
 * the rate and frame count. The decoded buffer and the playable length are worked out on first
 * request, each under its own lock, so measuring one does not block the other.
 */
#include "openfl/media/Sound.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "backend/audio/CutShort.h"
#include "haxe/Log.h"

namespace openfl::media {

namespace {

// Up to this long a sound is kept decoded (about 3 MB at 48 kHz stereo); music and songs stream.
constexpr double kLongestDecodedWholeMs = 8000;

}  // namespace

std::shared_ptr<Sound> Sound::fromBytes(std::vector<std::uint8_t> bytes) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    const auto decoder = backend::audio::VorbisDecoder::open(shared);
    if (!decoder || decoder->totalFrames() == 0) return nullptr;
    std::shared_ptr<Sound> sound(new Sound(std::move(shared)));
    sound->sampleRate_ = decoder->sampleRate();
    sound->frames_ = decoder->totalFrames();
    // Frames over rate, in milliseconds: 96000 frames at 48000 Hz give 2000.
    sound->length_ = static_cast<double>(sound->frames_) * 1000.0 / sound->sampleRate_;
    sound->lastPageMissing_ = decoder->lastPageMissing();
    if (sound->lastPageMissing_)
        TRACE(backend::audio::lastPageMissingLine(sound->frames_, sound->sampleRate_));
    if (decoder->overclaimedFrames() > 0)
        TRACE(
            backend::audio::overclaimLine(sound->frames_, decoder->overclaimedFrames(), sound->sampleRate_));
    return sound;
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromBytes(std::move(bytes));
}

double Sound::playableLength() const {
    const std::lock_guard<std::mutex> hold(playableLock_);
    if (playableFrames_ < 0) {
        // Zero replaces the "not yet known" mark before decoding starts, so a decoder that fails
        // to open gives a kept answer of 0 and is not tried again.
        playableFrames_ = 0;
        const auto decoder = openDecoder();
        // Room for 4096 frames of two channels; the read below is asked for, and answers in,
        // frames rather than single samples.
        std::vector<float> chunk(4096 * 2);
        while (decoder && playableFrames_ < frames_) {
            const std::int64_t got = decoder->read(chunk.data(), 4096);
            if (got <= 0) break;
            playableFrames_ += got;
        }
        // The last chunk may run past the stated count, and the result must not exceed length().
        playableFrames_ = std::min(playableFrames_, frames_);
    }
    return static_cast<double>(playableFrames_) * 1000.0 / sampleRate_;
}

bool Sound::playsFromMemory() const {
    return length_ <= kLongestDecodedWholeMs;
}

std::shared_ptr<const backend::audio::PcmBuffer> Sound::decoded() const {
    // Held through the decoding, so callers arriving together wait and share one buffer. A decoder
    // that does not open leaves nothing stored, and the next call tries again.
    const std::lock_guard<std::mutex> hold(decodedLock_);
    if (decoded_) return decoded_;
    const auto decoder = openDecoder();
    if (!decoder) return nullptr;
    decoded_ = backend::audio::PcmBuffer::decode(*decoder);
    return decoded_;
}

std::size_t Sound::decodedBytes() const {
    const std::lock_guard<std::mutex> hold(decodedLock_);
    return decoded_ ? decoded_->samples.size() * sizeof(float) : 0;
}

std::unique_ptr<backend::audio::VorbisDecoder> Sound::openDecoder() const {
    return backend::audio::VorbisDecoder::open(bytes_);
}

}  // namespace openfl::media
