// Our float mixer: any number of voices, per-voice gain, a master gain, limited stereo output.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "backend/audio/Limiter.h"
#include "backend/audio/Voice.h"

namespace backend::audio {

class Mixer {
public:
    explicit Mixer(int sampleRate);

    int sampleRate() const { return sampleRate_; }

    // Main thread: hands over one step's updates (and the master gain) as one batch, which the mixer
    // applies as a whole at the start of a block, so they all take effect on the same output frame.
    // Returns the batch's number; `updates` is left empty.
    std::uint64_t post(std::vector<VoiceUpdate>& updates, float masterGain);
    // The latest batch applied; a voice it named no longer looks at anything the batch replaced.
    std::uint64_t appliedBatch() const { return appliedBatch_.load(std::memory_order_acquire); }

    // Headless: a stream short of frames is decoded on the spot instead of stalling.
    void decodeInPlace(bool enabled) { decodeInPlace_ = enabled; }

    // The rendering thread: mixes the next `frames` (at most kMaxBlockFrames) into `out`, interleaved.
    void render(float* out, int frames);
    // Frames rendered so far; read on the rendering thread.
    std::int64_t renderedFrames() const { return renderedFrames_; }
    // Frames between mixing a frame and handing it over: what the output stage delays (none today).
    static constexpr int outputDelayFrames() { return Limiter::delayFrames(); }

private:
    void applyPendingBatches();
    void apply(const VoiceUpdate& update);
    void attach(Voice& voice);
    void detach(Voice& voice);
    void follow(Voice& voice, const Voice& leader);
    void mixVoice(Voice& voice, float* out, int frames);
    bool passEnd(Voice& voice, double& position, std::int64_t outFrame);
    bool ensureFrames(Voice& voice, std::int64_t index);
    void endVoice(Voice& voice, double position, std::int64_t outFrame);
    static bool streamRanOut(const Voice& voice, double position);
    static std::int64_t ringIndexNeeded(const Voice& voice, double position);
    void publish(Voice& voice, const Segment& segment);
    Segment segmentAt(const Voice& voice, std::int64_t outFrame, bool commanded) const;

    int sampleRate_;
    std::int64_t renderedFrames_ = 0;
    bool decodeInPlace_ = false;
    Voice* voices_ = nullptr;
    float masterGain_ = 1;
    float heardMasterGain_ = 1;
    Limiter limiter_;

    // The mailbox between the main thread and the mixer; the mixer only ever tries the lock.
    std::mutex mailboxLock_;
    std::vector<VoiceUpdate> posted_;
    float postedMasterGain_ = 1;
    std::uint64_t postedBatch_ = 0;
    std::vector<VoiceUpdate> inbox_;
    std::atomic<std::uint64_t> appliedBatch_{0};
};

}  // namespace backend::audio
