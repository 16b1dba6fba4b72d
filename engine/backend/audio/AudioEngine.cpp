/*
 * Joins an output device, a mixer and a stream decoder, and hands out channels that play through
 * them. Channel changes gather in wishing_ until commit posts them to the mixer as one numbered
 * batch. Whatever a batch replaces is kept until the mixer reports that batch applied, and advance
 * then frees it.
 */
#include "backend/audio/AudioEngine.h"

#include <algorithm>

#include "backend/audio/AudioFormat.h"
#include "backend/audio/NullAudioDevice.h"
#ifdef CORVANTA_SOUND_SERVER
#include "backend/audio/PulseAudioDevice.h"
#endif
#include "backend/audio/SdlAudioDevice.h"
#include "haxe/Log.h"

namespace backend::audio {

std::shared_ptr<AudioEngine> AudioEngine::headless() {
    return onDevice(std::make_unique<NullAudioDevice>(kPreferredRate));
}

std::shared_ptr<AudioEngine> AudioEngine::withSoundCard() {
    std::unique_ptr<AudioDevice> device;
#ifdef CORVANTA_SOUND_SERVER
    // The sound server first: it tells its own latency, which SDL keeps to itself.
    device = PulseAudioDevice::open();
#endif
    if (!device) device = SdlAudioDevice::open();
    if (!device) device = std::make_unique<NullAudioDevice>(kPreferredRate);
    return onDevice(std::move(device));
}

// Starts the device only once the engine exists, because the device pulls from the engine's own
// mixer_.
std::shared_ptr<AudioEngine> AudioEngine::onDevice(std::unique_ptr<AudioDevice> device) {
    std::shared_ptr<AudioEngine> engine(new AudioEngine(std::move(device)));
    engine->device_->start(engine->mixer_);
    return engine;
}

// mixer_ reads the rate through device_, so device_ must stay declared before it in the class.
AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), mixer_(device_->sampleRate()) {}

AudioEngine::~AudioEngine() {
    device_.reset();  // no callback may mix past this point
}

std::unique_ptr<Channel> AudioEngine::open(std::shared_ptr<const PcmBuffer> pcm) {
    if (!pcm || pcm->frames <= 0) return nullptr;
    return std::unique_ptr<Channel>(new Channel(weak_from_this(), std::move(pcm), nullptr));
}

std::unique_ptr<Channel> AudioEngine::open(std::unique_ptr<VorbisDecoder> stream) {
    if (!stream || stream->totalFrames() <= 0) return nullptr;
    auto source = std::make_shared<StreamSource>(std::move(stream));
    // The decoder and the channel share the source.
    decoder_.serve(source);
    return std::unique_ptr<Channel>(new Channel(weak_from_this(), nullptr, std::move(source)));
}

double AudioEngine::advance(double elapsedSeconds) {
    // Checked first, so the step and the heard frame come from a working device.
    if (device_->lost()) replaceLostDevice();
    device_->advance(elapsedSeconds);
    reclaim();
    return device_->heardFrame();
}

void AudioEngine::replaceLostDevice() {
    TRACE("The sound device went away; the game goes on without sound");
    // The mixer was built for this rate, so the silent replacement must keep it.
    const int rate = device_->sampleRate();
    device_ = std::make_unique<NullAudioDevice>(rate);
    device_->start(mixer_);
}

void AudioEngine::commit() {
    std::vector<Channel*> committed;
    committed.swap(wishing_);
    bool restartedStream = false;
    for (Channel* channel : committed) {
        updates_.push_back(channel->takeUpdate());
        restartedStream |= updates_.back().ring != nullptr;
    }
    // A changed master gain or something waiting to be retired is enough to post a batch without
    // channel updates.
    if (updates_.empty() && retiring_.empty() && masterGain_ == postedMasterGain_) return;
    lastBatch_ = mixer_.post(updates_, masterGain_);
    postedMasterGain_ = masterGain_;
    for (Channel* channel : committed) channel->batch_ = lastBatch_;
    for (Retired& retired : retiring_) {
        // The mixer may use the retired item until it applies this batch: stamped 7, it stays
        // while appliedBatch is 6 and goes at 7.
        retired.batch = lastBatch_;
        retired_.push_back(std::move(retired));
    }
    retiring_.clear();
    if (restartedStream) decoder_.wake();
}

// wishing_ holds raw pointers, so a channel must leave it before it is destroyed, or commit would
// follow a dangling one.
void AudioEngine::forget(Channel& channel) {
    std::erase(wishing_, &channel);
}

void AudioEngine::reclaim() {
    const std::uint64_t applied = mixer_.appliedBatch();
    std::erase_if(retired_, [applied](const Retired& retired) { return retired.batch <= applied; });
}

}  // namespace backend::audio
