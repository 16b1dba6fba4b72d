/*
 * Keeps a sound's state, position and volume on the game side and drives a mixer channel to match.
 * Play, pause and seek reach the channel at once, while volume and looping wait for
 * commitToMixer(). Each step, sampleTime() reads the heard position back and notes ends and wraps,
 * and settle() then acts on those notes and runs the callbacks. A sound without a channel goes
 * through the same states, with its position held at 0. After destroy() the public operations
 * leave playback alone.
 */
#include "flixel/sound/FlxSound.h"

#include <algorithm>
#include <cmath>

#include "backend/audio/Channel.h"
#include "flixel/FlxG.h"
#include "flixel/tweens/misc/NumTween.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

namespace flixel::sound {

FlxSound::FlxSound() = default;

FlxSound::~FlxSound() = default;

std::shared_ptr<FlxSound> FlxSound::self() {
    // Null unless a shared_ptr owns the sound.
    return std::static_pointer_cast<FlxSound>(weak_from_this().lock());
}

std::shared_ptr<FlxSound> FlxSound::loadEmbedded(std::string_view id, bool looped, bool autoDestroy,
                                                 std::function<void()> onComplete) {
    return loadEmbedded(openfl::utils::Assets::getSound(id), looped, autoDestroy, std::move(onComplete));
}

std::shared_ptr<FlxSound> FlxSound::loadEmbedded(std::shared_ptr<openfl::media::Sound> sound, bool looped,
                                                 bool autoDestroy, std::function<void()> onComplete) {
    if (destroyed_) return self();
    unload();
    this->looped = looped;
    this->autoDestroy = autoDestroy;
    this->onComplete = std::move(onComplete);
    if (sound) {
        channel_ = FlxG::sound.openChannel(*sound);
        if (channel_) length_ = sound->length();
    }
    // Tracked even without a channel, so that an empty sound still gets the updates that end it.
    FlxG::sound.track(self());
    return self();
}

void FlxSound::unload() {
    // Cancelled before the pointer is dropped, since letting go of this reference alone need not
    // stop the tween from writing the volume.
    if (fade_) fade_->cancel();
    fade_.reset();
    channel_.reset();
    state_ = State::Stopped;
    position_ = 0;
    length_ = 0;
    endTime_.reset();
}

std::shared_ptr<FlxSound> FlxSound::play(bool forceRestart, double startTime, std::optional<double> endTime) {
    if (destroyed_) return self();
    if (state_ == State::Stopped || forceRestart) {
        startAt(startTime);
        endTime_ = endTime;
    } else if (state_ == State::Paused) {
        // A paused sound goes on from its position with its earlier end time; the startTime and
        // endTime arguments are ignored here.
        resume();
    }
    return self();
}

void FlxSound::startAt(double ms) {
    position_ = withinLength(ms);
    state_ = State::Playing;
    // The state is already Playing, so an empty sound that is not looped is reported as ended at
    // the next sampleTime().
    if (!channel_) return;
    // Milliseconds to sample frames: 1500 ms at 44100 Hz is frame 66150.
    channel_->moveTo(position_ * channel_->sampleRate() / 1000.0);
    channel_->play();
}

std::shared_ptr<FlxSound> FlxSound::pause() {
    if (destroyed_ || state_ == State::Paused) return self();
    state_ = State::Paused;
    if (channel_) channel_->pause();
    return self();
}

std::shared_ptr<FlxSound> FlxSound::resume() {
    if (destroyed_ || state_ != State::Paused) return self();
    state_ = State::Playing;
    if (channel_) channel_->play();
    return self();
}

std::shared_ptr<FlxSound> FlxSound::stop() {
    if (destroyed_) return self();
    state_ = State::Stopped;
    position_ = 0;
    endTime_.reset();
    // The channel is paused but not rewound; startAt() or writeTime() moves it before it can play
    // again.
    if (channel_) channel_->pause();
    return self();
}

std::shared_ptr<FlxSound> FlxSound::fadeIn(double duration, double from, double to,
                                           tweens::TweenCallback onComplete) {
    if (destroyed_) return self();
    // A stopped sound starts from 0 and a paused one resumes where it was.
    if (state_ != State::Playing) play();
    fadeVolume(from, to, duration, std::move(onComplete));
    return self();
}

std::shared_ptr<FlxSound> FlxSound::fadeOut(double duration, double to, tweens::TweenCallback onComplete) {
    if (destroyed_) return self();
    fadeVolume(volume, to, duration, std::move(onComplete));
    return self();
}

void FlxSound::fadeVolume(double from, double to, double duration, tweens::TweenCallback onComplete) {
    // Two running fades would both write the volume, so the earlier one is cancelled first.
    if (fade_) fade_->cancel();
    volume = from;
    tweens::TweenOptions options;
    options.onComplete = std::move(onComplete);
    // The sound owns the tween through fade_, so a strong pointer in the tween's callback would
    // form a cycle and keep both alive.
    const std::weak_ptr<FlxSound> weak = self();
    fade_ = tweens::FlxTween::num(from, to, duration, std::move(options), [weak](double value) {
        if (const auto sound = weak.lock()) sound->volume = value;
    });
}

FlxSound::Time::operator double() const {
    return sound_.readTime();
}

FlxSound::Time& FlxSound::Time::operator=(double ms) {
    sound_.writeTime(ms);
    return *this;
}

double FlxSound::withinLength(double ms) const {
    // NaN needs its own case because clamp would pass it through. With length 0, every time
    // becomes 0.
    return std::isnan(ms) ? 0.0 : std::clamp(ms, 0.0, length_);
}

double FlxSound::readTime() const {
    return timeOverride ? *timeOverride : position_;
}

void FlxSound::writeTime(double ms) {
    if (destroyed_) return;
    position_ = withinLength(ms);
    if (state_ == State::Stopped) state_ = State::Paused;  // the next play() goes on from here
    if (channel_) channel_->moveTo(position_ * channel_->sampleRate() / 1000.0);
}

void FlxSound::follow(const FlxSound& leader) {
    writeTime(leader.readTime());
    // Runs after writeTime(), whose clamped position_ is handed over along with the leader's
    // channel.
    if (channel_ && leader.channel_ && !destroyed_)
        channel_->follow(*leader.channel_, position_ * channel_->sampleRate() / 1000.0);
}

// First half of the step's update: it records what was heard but runs no callback, so every sound
// can be sampled before a callback changes one.
void FlxSound::sampleTime(double heardFrame) {
    endHeard_ = false;
    wrapsHeard_ = 0;
    if (destroyed_ || state_ == State::Stopped) return;
    if (!channel_) {
        endHeard_ = state_ == State::Playing && !looped;  // an empty sound ends at once
        return;
    }
    const auto reading = channel_->read(heardFrame);
    position_ = std::min(reading.frame * 1000.0 / channel_->sampleRate(), length_);
    if (state_ != State::Playing) return;
    // Without looping, an end time counts as an end: with endTime_ 2000, a reading of 2005 ms ends
    // the sound.
    endHeard_ = reading.ended || (endTime_ && !looped && position_ >= *endTime_);
    wrapsHeard_ = reading.wraps;
    if (endTime_ && looped && position_ >= *endTime_) {
        // A looped sound restarts at its end time, which startAt() leaves in place for the next
        // round. This counts as one wrap, replacing the channel's count.
        startAt(0);
        wrapsHeard_ = 1;
    }
}

void FlxSound::settle() {
    // Checked again because a callback of a sound settled earlier may have paused or stopped this
    // one since it was sampled.
    if (destroyed_ || state_ != State::Playing) return;
    if (endHeard_) {
        reachEnd();
    } else if (wrapsHeard_ > 0) {
        wrapAround(wrapsHeard_);
    }
    endHeard_ = false;
    wrapsHeard_ = 0;
}

void FlxSound::reachEnd() {
    // The sound is fully stopped before the callback runs, so a play() from there starts afresh
    // instead of being overwritten afterwards.
    state_ = State::Stopped;
    position_ = 0;
    endTime_.reset();
    if (channel_) channel_->pause();
    const auto keepAlive = self();  // the callback may drop the last reference
    // Calls a copy, so the callback may replace or clear onComplete while it runs.
    if (const auto callback = onComplete) callback();
    if (autoDestroy) destroy();
}

// Whatever a callback does to the sound (pause, stop, seek) wins over the loop going on.
void FlxSound::wrapAround(unsigned wraps) {
    const auto keepAlive = self();
    // One call per wrap, with the state checked before each: if the second of three calls pauses
    // the sound, the third is skipped.
    for (unsigned i = 0; i < wraps && state_ == State::Playing && !destroyed_; ++i)
        if (const auto callback = onComplete) callback();
}

void FlxSound::commitToMixer() {
    if (!channel_) return;
    channel_->setGain(static_cast<float>(static_cast<double>(volume)));
    channel_->setLooped(looped);
}

void FlxSound::destroy() {
    if (destroyed_) return;
    // Comes before the base class's destroy() because stop() does nothing once destroyed_ is set.
    stop();
    unload();
    onComplete = nullptr;
    FlxBasic::destroy();
}

std::optional<double> FlxSound::getField(std::string_view name) const {
    if (name == "volume") return static_cast<double>(volume);
    if (name == "time") return readTime();
    if (name == "length") return length_;
    return FlxBasic::getField(name);
}

bool FlxSound::setField(std::string_view name, double value) {
    if (name == "volume") {
        volume = value;
        return true;
    }
    if (name == "time") {
        writeTime(value);
        return true;
    }
    // "length" can be read by name but has no case here, so writing it is left to the base class.
    return FlxBasic::setField(name, value);
}

}  // namespace flixel::sound
