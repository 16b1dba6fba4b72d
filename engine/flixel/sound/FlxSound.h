// A sound the game plays: loaded from an asset, played, paused, sought, faded, looped or ended.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "flixel/FlxBasic.h"
#include "flixel/FlxSprite.h"
#include "flixel/tweens/FlxTween.h"

namespace backend::audio {
class Channel;
}
namespace openfl::media {
class Sound;
}

namespace flixel::sound {

class FlxSound : public FlxBasic {
public:
    // An empty sound until loaded: silent, length 0.
    FlxSound();
    ~FlxSound() override;

    // Stopped at 0 with the asset's length known at once. A missing or undecodable asset leaves an
    // empty sound (the asset facade has logged it).
    std::shared_ptr<FlxSound> loadEmbedded(std::string_view id, bool looped = false, bool autoDestroy = false,
                                           std::function<void()> onComplete = nullptr);
    std::shared_ptr<FlxSound> loadEmbedded(std::shared_ptr<openfl::media::Sound> sound, bool looped = false,
                                           bool autoDestroy = false,
                                           std::function<void()> onComplete = nullptr);

    // Stopped: starts at startTime. Playing: nothing, unless forced (restarts at startTime). Paused:
    // resumes, unless forced. With an end time the sound ends there instead of at its length.
    std::shared_ptr<FlxSound> play(bool forceRestart = false, double startTime = 0,
                                   std::optional<double> endTime = std::nullopt);
    std::shared_ptr<FlxSound> pause();
    std::shared_ptr<FlxSound> resume();
    // Back to 0, stopped; no onComplete.
    std::shared_ptr<FlxSound> stop();

    // Plays the sound if it is not playing and takes its volume from `from` to `to`.
    std::shared_ptr<FlxSound> fadeIn(double duration, double from = 0, double to = 1,
                                     tweens::TweenCallback onComplete = nullptr);
    // Takes the volume from where it is to `to`.
    std::shared_ptr<FlxSound> fadeOut(double duration, double to = 0,
                                      tweens::TweenCallback onComplete = nullptr);

    // The position in ms, read and written like a field (`sound->time = 1500; double t = sound->time;`).
    // A read gives the value sampled at this step's sound update, or what was written since; a write is
    // clamped to [0, length]: it seeks a playing sound, and leaves any other paused there.
    class Time {
    public:
        Time(const Time&) = delete;
        Time& operator=(const Time&) = delete;
        operator double() const;
        Time& operator=(double ms);

    private:
        friend class FlxSound;
        explicit Time(FlxSound& sound) : sound_(sound) {}
        FlxSound& sound_;
    };
    Time time{*this};
    // Like writing the leader's `time`, except that the mixer puts this sound on the leader's exact
    // sample when it takes the step's commands, wherever the leader has got to by then.
    void follow(const FlxSound& leader);

    // The heard gain is volume x FlxG.sound.volume, 0 when muted.
    FlxUnitValue volume = 1;
    bool looped = false;
    // Destroyed (and dropped from FlxG.sound.list) once it ends by itself.
    bool autoDestroy = false;
    // Survives screen switches.
    bool persist = false;
    // At a natural end, and at every wrap of a looped sound; never on stop, pause or destroy.
    std::function<void()> onComplete;

    // Milliseconds; 0 for an empty sound.
    double length() const { return length_; }
    bool playing() const { return state_ == State::Playing; }

    // Test hook: while set, `time` reads this value instead of the sound's own.
    std::optional<double> timeOverride;

    // The step's sound update, run by FlxG.sound over every loaded sound: first every sound samples
    // `time` from what is heard, then each handles a natural end or a wrap (running onComplete).
    void sampleTime(double heardFrame);
    void settle();
    // Hands volume and looping to the mixer, at the step's commit.
    void commitToMixer();

    // Stops without onComplete and lets go of the audio; later calls do nothing.
    void destroy() override;

    std::optional<double> getField(std::string_view name) const override;
    bool setField(std::string_view name, double value) override;

private:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<FlxSound> self();
    double readTime() const;
    void writeTime(double ms);
    // A written time within the sound: NaN starts over, the rest stops at the ends.
    double withinLength(double ms) const;
    void startAt(double ms);
    void reachEnd();
    void wrapAround(unsigned wraps);
    void fadeVolume(double from, double to, double duration, tweens::TweenCallback onComplete);
    void unload();

    std::unique_ptr<backend::audio::Channel> channel_;
    State state_ = State::Stopped;
    double position_ = 0;
    double length_ = 0;
    std::optional<double> endTime_;
    bool endHeard_ = false;
    unsigned wrapsHeard_ = 0;
    std::shared_ptr<tweens::FlxTween> fade_;
};

}  // namespace flixel::sound
