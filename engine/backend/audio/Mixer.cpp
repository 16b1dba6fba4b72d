#include "backend/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "backend/audio/AudioFormat.h"
#include "backend/audio/StreamSource.h"

namespace backend::audio {

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate), limiter_(sampleRate) {
    posted_.reserve(256);
    inbox_.reserve(256);
}

std::uint64_t Mixer::post(std::vector<VoiceUpdate>& updates, float masterGain) {
    const std::lock_guard<std::mutex> hold(mailboxLock_);
    posted_.insert(posted_.end(), updates.begin(), updates.end());
    postedMasterGain_ = masterGain;
    updates.clear();
    return ++postedBatch_;
}

void Mixer::applyPendingBatches() {
    std::uint64_t batch = 0;
    {
        const std::unique_lock<std::mutex> hold(mailboxLock_, std::try_to_lock);
        if (!hold.owns_lock()) return;  // the main thread is posting: pick it up next block
        batch = postedBatch_;
        if (batch == appliedBatch_.load(std::memory_order_relaxed)) return;
        std::swap(posted_, inbox_);
        masterGain_ = std::clamp(postedMasterGain_, 0.0f, 1.0f);
    }
    for (const VoiceUpdate& update : inbox_) apply(update);
    // Once every voice has taken its own wishes, followers take their leader's place.
    for (const VoiceUpdate& update : inbox_)
        if (update.leader && update.reposition && !update.detach) follow(*update.voice, *update.leader);
    inbox_.clear();
    appliedBatch_.store(batch, std::memory_order_release);
}

void Mixer::attach(Voice& voice) {
    voice.attached = true;
    voice.step = static_cast<double>(voice.sampleRate) / sampleRate_;
    voice.next = voices_;
    voices_ = &voice;
}

void Mixer::detach(Voice& voice) {
    if (!voice.attached) return;
    for (Voice** link = &voices_; *link; link = &(*link)->next) {
        if (*link == &voice) {
            *link = voice.next;
            break;
        }
    }
    voice.attached = false;
    voice.next = nullptr;
}

void Mixer::apply(const VoiceUpdate& update) {
    Voice& voice = *update.voice;
    if (update.detach) {
        detach(voice);
        return;
    }
    if (!voice.attached) attach(voice);
    voice.gain = std::clamp(update.gain, 0.0f, 1.0f);
    voice.looped = update.looped;
    bool moved = false;
    if (update.reposition) {
        voice.position = std::clamp(update.position, 0.0, static_cast<double>(voice.frames));
        voice.ring = update.ring;
        voice.ringOrigin = update.ring ? -update.ring->firstFrame() : 0;
        voice.ended = false;
        voice.stalled = false;
        moved = true;
    }
    if (update.playing != voice.playing) {
        voice.playing = update.playing;
        voice.heardGain = voice.gain;  // a start is heard at full gain from its first frame
        moved = true;
    }
    if (moved) publish(voice, segmentAt(voice, renderedFrames_, true));
}

// The same moment of the source as the leader's next frame, so the two play on together sample for
// sample. A stream stays within its new ring, which starts where the main thread last heard the leader.
void Mixer::follow(Voice& voice, const Voice& leader) {
    if (!leader.attached || !voice.attached) return;
    double position = leader.position * voice.sampleRate / leader.sampleRate;
    if (voice.ring) position = std::max(position, static_cast<double>(-voice.ringOrigin));
    voice.position = std::clamp(position, 0.0, static_cast<double>(voice.frames));
    publish(voice, segmentAt(voice, renderedFrames_, true));
}

Segment Mixer::segmentAt(const Voice& voice, std::int64_t outFrame, bool commanded) const {
    Segment segment;
    segment.outFrame = static_cast<double>(outFrame);
    segment.sourceFrame = voice.position;
    segment.step = voice.playing && !voice.ended && !voice.stalled ? voice.step : 0.0;
    segment.loops = voice.loops;
    segment.commanded = commanded;
    segment.ended = voice.ended;
    return segment;
}

void Mixer::publish(Voice& voice, const Segment& segment) {
    voice.report.store(VoiceReport{voice.latest, segment});
    voice.latest = segment;
}

void Mixer::render(float* out, int frames) {
    applyPendingBatches();
    std::fill_n(out, frames * kChannels, 0.0f);
    for (Voice* voice = voices_; voice; voice = voice->next) mixVoice(*voice, out, frames);
    const float from = heardMasterGain_;
    const float slope = (masterGain_ - from) / static_cast<float>(frames);
    for (int n = 0; n < frames; ++n) {
        const float gain = from + slope * static_cast<float>(n);
        out[2 * n] *= gain;
        out[2 * n + 1] *= gain;
    }
    limiter_.process(out, frames);
    heardMasterGain_ = masterGain_;
    renderedFrames_ += frames;
}

// True when the stream has the ring frame `index`; a stream short of it stalls instead of playing
// garbage, unless the mixer decodes in place.
bool Mixer::ensureFrames(Voice& voice, std::int64_t index) {
    StreamRing& ring = *voice.ring;
    if (index < ring.written()) return true;
    if (decodeInPlace_) ring.producer()->fillUntil(&ring, index);
    return index < ring.written();
}

// The last ring frame that playing from `position` needs: the next one too, to interpolate towards.
std::int64_t Mixer::ringIndexNeeded(const Voice& voice, double position) {
    const auto index = static_cast<std::int64_t>(position);
    const bool wantsNext = index < voice.frames - 1 || voice.looped;
    return voice.ringOrigin + index + (wantsNext ? 1 : 0);
}

// At the end of the source: a looped voice goes on from the start, any other ends there. False once the
// voice has ended. `outFrame` is the output frame the voice would play next.
bool Mixer::passEnd(Voice& voice, double& position, std::int64_t outFrame) {
    const auto length = static_cast<double>(voice.frames);
    if (position < length) return true;
    if (!voice.looped) {
        endVoice(voice, length, outFrame);
        return false;
    }
    position = std::fmod(position, length);
    voice.ringOrigin += voice.frames;
    ++voice.loops;
    voice.position = position;
    publish(voice, segmentAt(voice, outFrame, false));
    return true;
}

void Mixer::endVoice(Voice& voice, double position, std::int64_t outFrame) {
    voice.position = position;
    voice.ended = true;
    publish(voice, segmentAt(voice, outFrame, false));
}

// The stream's decoder has written all it will and playing on from `position` needs more: its data ended
// before its stated length, and the voice ends there.
bool Mixer::streamRanOut(const Voice& voice, double position) {
    if (!voice.ring || !voice.ring->finished()) return false;
    return ringIndexNeeded(voice, position) >= voice.ring->written();
}

void Mixer::mixVoice(Voice& voice, float* out, int frames) {
    if (!voice.playing || voice.ended || (!voice.pcm && !voice.ring)) return;
    const std::int64_t lastFrame = voice.frames - 1;
    if (voice.stalled) {
        if (!ensureFrames(voice, ringIndexNeeded(voice, voice.position))) {
            if (streamRanOut(voice, voice.position)) endVoice(voice, voice.position, renderedFrames_);
            return;
        }
        voice.stalled = false;
        publish(voice, segmentAt(voice, renderedFrames_, false));
    }
    double position = voice.position;
    if (!passEnd(voice, position, renderedFrames_)) return;
    const float fromGain = voice.heardGain;
    const float slope = (voice.gain - fromGain) / static_cast<float>(frames);
    for (int n = 0; n < frames; ++n) {
        const auto index = static_cast<std::int64_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        const bool atLast = index >= lastFrame;
        const float* a = nullptr;
        const float* b = nullptr;
        if (voice.pcm) {
            const float* samples = voice.pcm->samples.data();
            a = samples + index * 2;
            b = atLast ? (voice.looped ? samples : a) : a + 2;
        } else {
            const std::int64_t ringIndex = voice.ringOrigin + index;
            const bool wantsNext = !atLast || voice.looped;
            if (!ensureFrames(voice, ringIndexNeeded(voice, position))) {
                if (streamRanOut(voice, position)) {
                    endVoice(voice, position, renderedFrames_ + n);
                    break;
                }
                voice.position = position;
                voice.stalled = true;
                publish(voice, segmentAt(voice, renderedFrames_ + n, false));
                break;
            }
            a = voice.ring->frame(ringIndex);
            b = wantsNext ? voice.ring->frame(ringIndex + 1) : a;
        }
        const float gain = fromGain + slope * static_cast<float>(n);
        out[2 * n] += (a[0] + (b[0] - a[0]) * fraction) * gain;
        out[2 * n + 1] += (a[1] + (b[1] - a[1]) * fraction) * gain;
        position += voice.step;
        if (!passEnd(voice, position, renderedFrames_ + n + 1)) break;
    }
    if (!voice.ended && !voice.stalled) voice.position = position;
    voice.heardGain = voice.gain;
    if (voice.ring) voice.ring->release(voice.ringOrigin + static_cast<std::int64_t>(voice.position));
}

}  // namespace backend::audio
