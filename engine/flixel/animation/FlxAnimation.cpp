/*
 * Steps a position through a list of frame indices as time passes: play sets position, direction
 * and flags, update turns elapsed time into steps, and frameIndex translates the position into the
 * sprite's own index. A new animation is both paused and finished, so update does nothing before
 * play.
 */
#include "flixel/animation/FlxAnimation.h"

#include <algorithm>

namespace flixel::animation {

namespace {
// Accumulated 1/120 s steps land a hair short of 1/fps; the duration still counts as reached.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

FlxAnimation::FlxAnimation(std::string name, std::vector<int> frames, double frameRate, bool looped,
                           bool flipX, bool flipY)
    : name(std::move(name)),
      frameRate(frameRate),
      looped(looped),
      flipX(flipX),
      flipY(flipY),
      frames_(std::move(frames)) {}

void FlxAnimation::setFrames(std::vector<int> frames) {
    frames_ = std::move(frames);
    // The inner max gives an empty list, whose lastFrame is -1, an upper bound of 0; clamp needs a
    // range that is not reversed.
    curFrame_ = std::clamp(curFrame_, 0, std::max(0, lastFrame()));
}

void FlxAnimation::setCurFrame(int frame) {
    if (frame < 0 || frames_.empty()) return;
    if (frame > lastFrame()) {
        curFrame_ = lastFrame();
        if (!looped) finished = true;
        return;
    }
    curFrame_ = frame;
}

int FlxAnimation::frameIndex() const {
    if (frames_.empty()) return -1;
    return frames_[static_cast<std::size_t>(std::clamp(curFrame_, 0, lastFrame()))];
}

void FlxAnimation::play(bool reverse, int frame) {
    reversed = reverse;
    paused = false;
    frameTimer_ = 0;
    // Reversed play asked for the first frame starts from the end, as forward play starts from the start.
    if (reverse && frame == 0) frame = lastFrame();
    curFrame_ = std::clamp(frame, 0, std::max(0, lastFrame()));
    // The negated test makes a NaN rate count as finished too.
    finished = !(frameRate > 0) || frames_.empty();
}

void FlxAnimation::stop() {
    finished = true;
    paused = true;
}

bool FlxAnimation::update(double elapsed) {
    if (paused || finished || !(frameRate > 0) || frames_.empty()) return false;
    const double duration = 1.0 / frameRate;
    frameTimer_ += elapsed;
    bool changed = false;
    // At 10 frames a second, an elapsed of 0.25 takes two steps and leaves 0.05 in the timer for
    // the next call.
    while (frameTimer_ >= duration - kTimeTolerance && !finished) {
        frameTimer_ -= duration;
        const bool atEnd = reversed ? curFrame_ == 0 : curFrame_ == lastFrame();
        if (atEnd) {
            if (looped) {
                curFrame_ = reversed ? lastFrame() : 0;
                changed = true;
            } else {
                // The end frame stays shown, and finishing alone is not reported as a change.
                finished = true;
            }
        } else {
            curFrame_ += reversed ? -1 : 1;
            changed = true;
        }
    }
    // The tolerance can let a step leave the timer a hair below zero.
    if (frameTimer_ < 0) frameTimer_ = 0;
    return changed;
}

}  // namespace flixel::animation
