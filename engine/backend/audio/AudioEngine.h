// The sound system as the main thread sees it: device, mixer and decoder thread, and the step's wishes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/audio/AudioDevice.h"
#include "backend/audio/Channel.h"
#include "backend/audio/DecoderThread.h"
#include "backend/audio/Mixer.h"

namespace backend::audio {

class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
public:
    // Headless: a null device paced by the steps' elapsed time.
    static std::shared_ptr<AudioEngine> headless();
    // The sound server (libpulse), else the sound card through SDL; without either (or once it goes),
    // silence paced the same way.
    static std::shared_ptr<AudioEngine> withSoundCard();
    // Any device (a test's own null device, say).
    static std::shared_ptr<AudioEngine> onDevice(std::unique_ptr<AudioDevice> device);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    int sampleRate() const { return mixer_.sampleRate(); }
    AudioDevice& device() { return *device_; }

    // A sound decoded whole, or one decoded as it plays.
    std::unique_ptr<Channel> open(std::shared_ptr<const PcmBuffer> pcm);
    std::unique_ptr<Channel> open(std::unique_ptr<VorbisDecoder> stream);

    // Start of the step's sound update: the device takes the step's time; a lost device is replaced by
    // silence. Returns the output frame heard now, which every channel is read against.
    double advance(double elapsedSeconds);
    // The heard gain of everything (volume, 0 when muted); committed with the step.
    void setMasterGain(float gain) { masterGain_ = gain; }
    // End of the step: every wish of the step goes to the mixer as one batch.
    void commit();

private:
    friend class Channel;
    explicit AudioEngine(std::unique_ptr<AudioDevice> device);

    // What the mixer may still be looking at until the batch that let it go has been applied.
    struct Retired {
        std::uint64_t batch = 0;
        std::unique_ptr<Voice> voice;
        std::shared_ptr<const PcmBuffer> pcm;
        std::shared_ptr<StreamSource> stream;
        std::shared_ptr<StreamRing> ring;
    };
    void wish(Channel& channel) { wishing_.push_back(&channel); }
    void forget(Channel& channel);
    void retire(Retired retired) { retiring_.push_back(std::move(retired)); }
    void reclaim();
    void replaceLostDevice();

    std::unique_ptr<AudioDevice> device_;
    Mixer mixer_;
    DecoderThread decoder_;
    float masterGain_ = 1;
    float postedMasterGain_ = 1;
    std::vector<Channel*> wishing_;
    std::vector<VoiceUpdate> updates_;
    std::vector<Retired> retiring_;  // let go this step
    std::vector<Retired> retired_;   // let go in a committed batch
    std::uint64_t lastBatch_ = 0;
};

}  // namespace backend::audio
