// A change of values over time along an easing curve, with its options, types and the static constructors.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flixel/tweens/FlxEase.h"

namespace flixel {
class FlxObject;
class FlxSprite;
namespace util {
class FlxColor;
class FlxFieldAccess;
}  // namespace util
}  // namespace flixel

namespace flixel::tweens {

class FlxTween;
class FlxTweenManager;
namespace misc {
class VarTween;
class NumTween;
class ColorTween;
class AngleTween;
}  // namespace misc
namespace motion {
class LinearMotion;
class CircularMotion;
}  // namespace motion

enum class FlxTweenType : int { PERSIST = 1, LOOPING = 2, PINGPONG = 4, ONESHOT = 8, BACKWARD = 16 };
constexpr FlxTweenType operator|(FlxTweenType a, FlxTweenType b) {
    return static_cast<FlxTweenType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasType(FlxTweenType set, FlxTweenType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

using TweenCallback = std::function<void(FlxTween&)>;

struct TweenOptions {
    FlxTweenType type = FlxTweenType::ONESHOT;
    EaseFunction ease;  // linear when empty
    double startDelay = 0;
    double loopDelay = 0;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;
};

using FieldTargets = std::vector<std::pair<std::string, double>>;

class FlxTween : public std::enable_shared_from_this<FlxTween> {
public:
    static constexpr FlxTweenType PERSIST = FlxTweenType::PERSIST;
    static constexpr FlxTweenType LOOPING = FlxTweenType::LOOPING;
    static constexpr FlxTweenType PINGPONG = FlxTweenType::PINGPONG;
    static constexpr FlxTweenType ONESHOT = FlxTweenType::ONESHOT;
    static constexpr FlxTweenType BACKWARD = FlxTweenType::BACKWARD;

    // Every tween made through the constructors below joins this manager; the frame loop runs it.
    static std::shared_ptr<FlxTweenManager> globalManager;

    // Numeric fields of any object by name; start values are read when the tween starts, after startDelay.
    static std::shared_ptr<misc::VarTween> tween(std::shared_ptr<util::FlxFieldAccess> target,
                                                 FieldTargets values, double duration = 1,
                                                 TweenOptions options = {});
    static std::shared_ptr<misc::NumTween> num(double from, double to, double duration = 1,
                                               TweenOptions options = {},
                                               std::function<void(double)> tweenFunction = nullptr);
    // RGB of a sprite's colour; its alpha is never written.
    static std::shared_ptr<misc::ColorTween> color(std::shared_ptr<FlxSprite> sprite, double duration,
                                                   util::FlxColor from, util::FlxColor to,
                                                   TweenOptions options = {});
    // `angle` from `from` (the current angle when empty) to `to`.
    static std::shared_ptr<misc::AngleTween> angle(std::shared_ptr<util::FlxFieldAccess> sprite,
                                                   std::optional<double> from, double to, double duration = 1,
                                                   TweenOptions options = {});
    static std::shared_ptr<motion::LinearMotion> linearMotion(std::shared_ptr<util::FlxFieldAccess> object,
                                                              double fromX, double fromY, double toX,
                                                              double toY, double durationOrSpeed = 1,
                                                              bool useDuration = true,
                                                              TweenOptions options = {});
    static std::shared_ptr<motion::CircularMotion> circularMotion(
        std::shared_ptr<util::FlxFieldAccess> object, double centerX, double centerY, double radius,
        double angle, bool clockwise, double durationOrSpeed = 1, bool useDuration = true,
        TweenOptions options = {});
    // Cancels every tween of the global manager whose target is that very object; no callbacks run.
    static void cancelTweensOf(const util::FlxFieldAccess* object);

    virtual ~FlxTween() = default;
    FlxTween(const FlxTween&) = delete;
    FlxTween& operator=(const FlxTween&) = delete;

    bool active = true;
    bool finished = false;
    bool backward = false;
    double duration = 1;
    FlxTweenType type = FlxTweenType::ONESHOT;
    EaseFunction ease;
    double startDelay = 0;
    double loopDelay = 0;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;

    // Leaves the manager; values stay where they are and no callback runs.
    void cancel();
    // Starts again from the beginning (a PERSIST tween can be replayed).
    std::shared_ptr<FlxTween> start();

    double percent() const { return progress_; }
    double scale() const { return scale_; }
    int executions() const { return executions_; }
    // The object the tween writes to (compared by cancelTweensOf); null for a number tween.
    virtual const util::FlxFieldAccess* target() const { return nullptr; }

    // Advances by one step's elapsed time; run by the manager.
    void update(double elapsed);

protected:
    FlxTween(TweenOptions options, std::shared_ptr<FlxTweenManager> manager);

    // Reads start values; runs once, when the tween first starts after its start delay.
    virtual void begin() {}
    // Writes the values for the eased progress; atEnd is true when a cycle has just run out.
    virtual void apply(double easedScale, bool atEnd) = 0;

private:
    friend class FlxTweenManager;
    double validDuration() const;
    void endCycle(double cycleLength, double usedDuration);

    std::weak_ptr<FlxTweenManager> manager_;
    double secondsSinceStart_ = 0;
    double progress_ = 0;
    double scale_ = 0;
    int executions_ = 0;
    bool running_ = false;
    bool begun_ = false;
    bool listed_ = false;
    unsigned long long startedInStep_ = 0;
};

// Advances its tweens once per step, in creation order, whatever sub-state is open.
class FlxTweenManager : public std::enable_shared_from_this<FlxTweenManager> {
public:
    // The frame loop's step number; a tween made during a step first moves in the next one.
    // Step 0 (no game running, or before its first step) holds nothing back.
    std::function<unsigned long long()> stepSource;
    unsigned long long currentStep() const { return stepSource ? stepSource() : 0; }

    void update(double elapsed);
    void add(const std::shared_ptr<FlxTween>& tween);
    void remove(const FlxTween& tween);
    // Drops every tween (a screen switch).
    void clear();
    void cancelTweensOf(const util::FlxFieldAccess* object);
    std::size_t size() const { return tweens_.size(); }
    bool contains(const FlxTween& tween) const {
        return tween.listed_ && tween.manager_.lock().get() == this;
    }

private:
    std::vector<std::shared_ptr<FlxTween>> tweens_;
};

}  // namespace flixel::tweens
