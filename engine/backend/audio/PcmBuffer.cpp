/*
 * Turns a decoder's whole stream into one shared buffer, sized up front from the stated length,
 * and logs when the decoder delivers less.
 */
#include "backend/audio/PcmBuffer.h"

#include "backend/audio/CutShort.h"
#include "haxe/Log.h"

namespace backend::audio {

std::shared_ptr<const PcmBuffer> PcmBuffer::decode(VorbisDecoder& decoder) {
    auto buffer = std::make_shared<PcmBuffer>();
    buffer->sampleRate = decoder.sampleRate();
    buffer->frames = decoder.totalFrames();
    // Zeroed first, so frames that read() does not reach play as silence.
    buffer->samples.assign(static_cast<std::size_t>(buffer->frames) * 2, 0.0f);
    const std::int64_t decoded = decoder.read(buffer->samples.data(), buffer->frames);
    if (decoded < buffer->frames) TRACE(cutShortLine("A sound", decoded, buffer->frames, buffer->sampleRate));
    return buffer;
}

}  // namespace backend::audio
