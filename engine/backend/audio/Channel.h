// One loaded sound's link to the mixer, on the main thread: what it should do, and where it is heard.
#pragma once

#include <cstdint>
#include <memory>

#include "backend/audio/PcmBuffer.h"
#include "backend/audio/StreamSource.h"
#include "backend/audio/Voice.h"

namespace backend::audio {

class AudioEngine;

class Channel {
public:
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    int sampleRate() const { return voice_->sampleRate; }
    std::int64_t frames() const { return voice_->frames; }

    // Wishes, carried out together with the rest of the step's at the engine's commit.
    void play();
    void pause();
    void moveTo(double frame);
    // Moves to where `leader` is inside the mixer when the step's batch is applied, to the sample; until
    // then it reads as `frame` (where the leader was heard).
    void follow(const Channel& leader, double frame);
    void setGain(float gain);
    void setLooped(bool looped);

    struct Reading {
        double frame = 0;         // the source frame heard
        bool ended = false;       // played off its end (not looped)
        std::uint32_t wraps = 0;  // loops completed since the last reading
    };
    // Where the sound is when the listener hears output frame `heardFrame`. Until the mixer has taken
    // the latest wishes, a sound stays where it was asked to be.
    Reading read(double heardFrame);

private:
    friend class AudioEngine;
    Channel(std::weak_ptr<AudioEngine> engine, std::shared_ptr<const PcmBuffer> pcm,
            std::shared_ptr<StreamSource> stream);
    void wish();
    VoiceUpdate takeUpdate();

    std::weak_ptr<AudioEngine> engine_;
    std::shared_ptr<const PcmBuffer> pcm_;
    std::shared_ptr<StreamSource> stream_;
    std::shared_ptr<StreamRing> ring_;
    std::unique_ptr<Voice> voice_;

    bool playing_ = false;
    bool looped_ = false;
    bool ringLooped_ = false;
    float gain_ = 1;
    bool moveWanted_ = false;
    double target_ = 0;
    const Voice* leader_ = nullptr;  // with moveWanted_: follow it instead of going to target_
    bool wished_ = false;  // waiting in the engine's list for the commit
    std::uint64_t batch_ = 0;
    double lastFrame_ = 0;
    std::uint32_t seenLoops_ = 0;
};

}  // namespace backend::audio
