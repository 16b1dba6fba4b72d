#include "backend/audio/PcmBuffer.h"

namespace backend::audio {

std::shared_ptr<const PcmBuffer> PcmBuffer::decode(VorbisDecoder& decoder) {
    auto buffer = std::make_shared<PcmBuffer>();
    buffer->sampleRate = decoder.sampleRate();
    buffer->frames = decoder.totalFrames();
    buffer->samples.assign(static_cast<std::size_t>(buffer->frames) * 2, 0.0f);
    decoder.read(buffer->samples.data(), buffer->frames);
    return buffer;
}

}  // namespace backend::audio
