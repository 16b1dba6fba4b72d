#include "flixel/tweens/FlxTween.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/tweens/misc/AngleTween.h"
#include "flixel/tweens/misc/ColorTween.h"
#include "flixel/tweens/misc/NumTween.h"
#include "flixel/tweens/misc/VarTween.h"
#include "flixel/tweens/motion/CircularMotion.h"
#include "flixel/tweens/motion/LinearMotion.h"

namespace flixel::tweens {

std::shared_ptr<FlxTweenManager> FlxTween::globalManager = [] {
    auto manager = std::make_shared<FlxTweenManager>();
    manager->stepSource = [] { return FlxG::stepCount(); };
    return manager;
}();

namespace {

template <typename T>
std::shared_ptr<T> started(std::shared_ptr<T> tween) {
    tween->start();
    return tween;
}

}  // namespace

std::shared_ptr<misc::VarTween> FlxTween::tween(std::shared_ptr<util::FlxFieldAccess> target,
                                                FieldTargets values, double duration, TweenOptions options) {
    return started(std::make_shared<misc::VarTween>(std::move(target), std::move(values), duration,
                                                    std::move(options), globalManager));
}

std::shared_ptr<misc::NumTween> FlxTween::num(double from, double to, double duration, TweenOptions options,
                                              std::function<void(double)> tweenFunction) {
    return started(std::make_shared<misc::NumTween>(from, to, duration, std::move(options),
                                                    std::move(tweenFunction), globalManager));
}

std::shared_ptr<misc::AngleTween> FlxTween::angle(std::shared_ptr<util::FlxFieldAccess> sprite,
                                                  std::optional<double> from, double to, double duration,
                                                  TweenOptions options) {
    return started(std::make_shared<misc::AngleTween>(std::move(sprite), from, to, duration,
                                                      std::move(options), globalManager));
}

std::shared_ptr<motion::LinearMotion> FlxTween::linearMotion(std::shared_ptr<util::FlxFieldAccess> object,
                                                             double fromX, double fromY, double toX,
                                                             double toY, double durationOrSpeed,
                                                             bool useDuration, TweenOptions options) {
    return started(std::make_shared<motion::LinearMotion>(std::move(object), fromX, fromY, toX, toY,
                                                          durationOrSpeed, useDuration, std::move(options),
                                                          globalManager));
}

std::shared_ptr<motion::CircularMotion> FlxTween::circularMotion(std::shared_ptr<util::FlxFieldAccess> object,
                                                                 double centerX, double centerY,
                                                                 double radius, double angle, bool clockwise,
                                                                 double durationOrSpeed, bool useDuration,
                                                                 TweenOptions options) {
    return started(std::make_shared<motion::CircularMotion>(std::move(object), centerX, centerY, radius,
                                                            angle, clockwise, durationOrSpeed, useDuration,
                                                            std::move(options), globalManager));
}

void FlxTween::cancelTweensOf(const util::FlxFieldAccess* object) {
    globalManager->cancelTweensOf(object);
}

std::shared_ptr<misc::ColorTween> FlxTween::color(std::shared_ptr<FlxSprite> sprite, double duration,
                                                  util::FlxColor from, util::FlxColor to,
                                                  TweenOptions options) {
    return started(std::make_shared<misc::ColorTween>(std::move(sprite), duration, from, to,
                                                      std::move(options), globalManager));
}
FlxTween::FlxTween(TweenOptions options, std::shared_ptr<FlxTweenManager> manager)
    : type(options.type),
      ease(std::move(options.ease)),
      startDelay(options.startDelay),
      loopDelay(options.loopDelay),
      onStart(std::move(options.onStart)),
      onUpdate(std::move(options.onUpdate)),
      onComplete(std::move(options.onComplete)),
      manager_(manager ? manager : globalManager) {}

std::shared_ptr<FlxTween> FlxTween::start() {
    secondsSinceStart_ = 0;
    progress_ = 0;
    executions_ = 0;
    running_ = false;
    active = true;
    finished = false;
    backward = hasType(type, FlxTweenType::BACKWARD);
    scale_ = backward ? 1 : 0;
    if (auto manager = manager_.lock()) {
        startedInStep_ = manager->currentStep();
        if (!listed_) manager->add(shared_from_this());
    }
    return shared_from_this();
}

void FlxTween::cancel() {
    active = false;
    if (auto manager = manager_.lock()) manager->remove(*this);
}

double FlxTween::validDuration() const {
    return std::isfinite(duration) && duration > 0 ? duration : 0;
}

void FlxTween::update(double elapsed) {
    if (!active || finished) return;
    const auto keepAlive = shared_from_this();
    if (std::isfinite(elapsed) && elapsed > 0) secondsSinceStart_ += elapsed;
    const double delay = executions_ > 0 ? loopDelay : startDelay;
    if (secondsSinceStart_ < delay) return;
    if (!running_) {
        running_ = true;
        if (!begun_) {
            begun_ = true;
            begin();
        }
        if (onStart) onStart(*this);
    }
    const double length = validDuration();
    const double intoCycle = secondsSinceStart_ - delay;
    const bool atEnd = length <= 0 || intoCycle >= length;
    progress_ = atEnd ? 1 : intoCycle / length;
    // The last write of a cycle is the exact end value, whatever the ease gives at 1.
    scale_ = atEnd ? 1 : (ease ? ease(progress_) : progress_);
    if (backward) scale_ = 1 - scale_;
    apply(scale_, atEnd);
    if (onUpdate) onUpdate(*this);
    if (atEnd && active) endCycle(delay + length, length);
}

void FlxTween::endCycle(double cycleLength, double usedDuration) {
    ++executions_;
    running_ = false;
    if (hasType(type, FlxTweenType::LOOPING) || hasType(type, FlxTweenType::PINGPONG)) {
        // Time past the end carries into the next cycle, wrapped so a long step cannot pile it up.
        const double carry = secondsSinceStart_ - cycleLength;
        const double nextCycle = std::max(0.0, loopDelay) + usedDuration;
        secondsSinceStart_ = nextCycle > 0 ? std::fmod(std::max(0.0, carry), nextCycle) : 0;
        if (hasType(type, FlxTweenType::PINGPONG)) backward = !backward;
    } else {
        finished = true;
        if (!hasType(type, FlxTweenType::PERSIST)) {
            if (auto manager = manager_.lock()) manager->remove(*this);
        }
    }
    if (onComplete) {
        const TweenCallback callback = onComplete;
        callback(*this);
    }
}

void FlxTweenManager::add(const std::shared_ptr<FlxTween>& tween) {
    if (!tween || tween->listed_) return;
    tween->listed_ = true;
    tweens_.push_back(tween);
}

void FlxTweenManager::remove(const FlxTween& tween) {
    if (!tween.listed_) return;
    const auto found =
        std::find_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t.get() == &tween; });
    if (found == tweens_.end()) return;
    (*found)->listed_ = false;
    tweens_.erase(found);
}

void FlxTweenManager::clear() {
    auto dropped = std::move(tweens_);
    tweens_.clear();
    for (auto& tween : dropped) {
        tween->listed_ = false;
        tween->active = false;
    }
}

void FlxTweenManager::cancelTweensOf(const util::FlxFieldAccess* object) {
    if (!object) return;
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot)
        if (tween->target() == object) tween->cancel();
}

void FlxTweenManager::update(double elapsed) {
    const unsigned long long step = currentStep();
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (!tween->listed_ || !tween->active || tween->finished) continue;
        if (step != 0 && tween->startedInStep_ == step) continue;
        tween->update(elapsed);
    }
}

}  // namespace flixel::tweens
