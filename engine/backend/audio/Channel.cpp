/*
 * Turns a sound's wishes into mixer updates and the mixer's reports into a position. The setters
 * only record state and put the channel on the engine's list, once per step however many wishes
 * there are; takeUpdate then packs the whole state into one update. In the other direction, read
 * works out the source frame from the voice's published segments.
 */
#include "backend/audio/Channel.h"

#include <algorithm>
#include <cmath>

#include "backend/audio/AudioEngine.h"

namespace backend::audio {

Channel::Channel(std::weak_ptr<AudioEngine> engine, std::shared_ptr<const PcmBuffer> pcm,
                 std::shared_ptr<StreamSource> stream)
    : engine_(std::move(engine)), pcm_(std::move(pcm)), stream_(std::move(stream)) {
    if (pcm_) {
        voice_ = std::make_unique<Voice>(pcm_.get(), pcm_->sampleRate, pcm_->frames);
    } else {
        voice_ = std::make_unique<Voice>(nullptr, stream_->sampleRate(), stream_->totalFrames());
        moveWanted_ = true;  // a stream has nothing to play before its first ring
    }
}

Channel::~Channel() {
    const auto engine = engine_.lock();
    if (!engine) return;
    // The engine's list holds a raw pointer to this channel.
    if (wished_) engine->forget(*this);
    VoiceUpdate leave;
    leave.voice = voice_.get();
    leave.detach = true;
    engine->updates_.push_back(leave);
    // The mixer may still have the voice linked and be reading its data, so ownership moves to the
    // engine instead of ending here. The pointer in the detach update stays good, since the move
    // leaves the voice at its address.
    engine->retire({0, std::move(voice_), std::move(pcm_), std::move(stream_), std::move(ring_)});
}

void Channel::wish() {
    if (wished_) return;
    const auto engine = engine_.lock();
    if (!engine) return;
    wished_ = true;
    engine->wish(*this);
}

void Channel::play() {
    playing_ = true;
    wish();
}

void Channel::pause() {
    playing_ = false;
    wish();
}

void Channel::moveTo(double frame) {
    moveWanted_ = true;
    leader_ = nullptr;
    // NaN would slip through the clamp and reach the stream as a frame number no integer holds.
    target_ = std::isnan(frame) ? 0.0 : std::clamp(frame, 0.0, static_cast<double>(frames()));
    wish();
}

void Channel::follow(const Channel& leader, double frame) {
    // Has to come first, as moveTo clears the leader.
    moveTo(frame);
    if (&leader != this) leader_ = leader.voice_.get();
}

void Channel::setGain(float gain) {
    gain = std::clamp(gain, 0.0f, 1.0f);
    if (gain == gain_) return;
    gain_ = gain;
    wish();
}

void Channel::setLooped(bool looped) {
    if (looped == looped_) return;
    looped_ = looped;
    wish();
}

VoiceUpdate Channel::takeUpdate() {
    wished_ = false;
    // A stream decodes past its end only when looped: a change of mind needs a fresh ring.
    if (stream_ && ring_ && !moveWanted_ && looped_ != ringLooped_) {
        moveWanted_ = true;
        target_ = lastFrame_;
    }
    VoiceUpdate update;
    update.voice = voice_.get();
    update.playing = playing_;
    update.gain = gain_;
    update.looped = looped_;
    if (moveWanted_) {
        moveWanted_ = false;
        update.reposition = true;
        update.position = target_;
        update.leader = leader_;
        leader_ = nullptr;
        if (stream_) {
            // The mixer reads the old ring until it applies this update, so the engine keeps it
            // alive.
            if (const auto engine = engine_.lock(); engine && ring_)
                engine->retire({0, nullptr, nullptr, nullptr, ring_});
            ring_ = stream_->startAt(static_cast<std::int64_t>(std::floor(target_)), looped_);
            ringLooped_ = looped_;
            update.ring = ring_.get();
        }
        lastFrame_ = target_;
    }
    return update;
}

Channel::Reading Channel::read(double heardFrame) {
    const auto engine = engine_.lock();
    // Leaves seenLoops_ alone, so loops completed meanwhile show up in a later reading.
    if (wished_ || !engine || engine->mixer_.appliedBatch() < batch_) {
        return Reading{moveWanted_ ? target_ : lastFrame_, false, 0};
    }
    const VoiceReport report = voice_->report.load();
    // A commanded segment counts at once; a loop or an end the mixer reached by itself waits until
    // its output frame is heard.
    const Segment& segment =
        report.newer.commanded || heardFrame >= report.newer.outFrame ? report.newer : report.older;
    // With a segment at output frame 1000, source frame 500 and step 0.5, hearing frame 1200 gives
    // 600. Before the segment's start the position holds at 500.
    const double moved = std::max(0.0, heardFrame - segment.outFrame) * segment.step;
    Reading reading;
    reading.frame = std::clamp(segment.sourceFrame + moved, 0.0, static_cast<double>(frames()));
    reading.ended = segment.ended;
    if (segment.loops > seenLoops_) reading.wraps = segment.loops - seenLoops_;
    seenLoops_ = std::max(seenLoops_, segment.loops);
    lastFrame_ = reading.frame;
    return reading;
}

}  // namespace backend::audio
