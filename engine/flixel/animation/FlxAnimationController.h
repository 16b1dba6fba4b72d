// A sprite's named animations: adding them from frame names or indices, playing and advancing them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flixel/animation/FlxAnimation.h"

namespace flixel {
class FlxSprite;
}

namespace flixel::animation {

class FlxAnimationController {
public:
    explicit FlxAnimationController(FlxSprite& sprite) : sprite_(sprite) {}
    FlxAnimationController(const FlxAnimationController&) = delete;
    FlxAnimationController& operator=(const FlxAnimationController&) = delete;

    // Indices into the sprite's frames (grid cells); out-of-range indices are skipped.
    void add(const std::string& name, const std::vector<int>& frameIndices, double frameRate = 30,
             bool looped = true, bool flipX = false, bool flipY = false);
    // Every frame whose name starts with prefix, ordered by the number the name ends with.
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate = 30,
                     bool looped = true, bool flipX = false, bool flipY = false);
    // For each index, the first frame named prefix + digits of that value + postfix.
    void addByIndices(const std::string& name, const std::string& prefix, const std::vector<int>& indices,
                      const std::string& postfix, double frameRate = 30, bool looped = true,
                      bool flipX = false, bool flipY = false);
    // Appends the frames matching prefix to an existing animation.
    void appendByPrefix(const std::string& name, const std::string& prefix);

    // Unknown names change nothing; the running animation of that name keeps running unless forced
    // or finished; otherwise it (re)starts at `frame`, clamped.
    void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void stop();
    void pause();
    void resume();
    void reset();

    std::shared_ptr<FlxAnimation> curAnim() const { return curAnim_; }
    // The same without sharing it (for the per-frame drawing path).
    const FlxAnimation* current() const { return curAnim_.get(); }
    std::shared_ptr<FlxAnimation> getByName(const std::string& name) const;
    bool exists(const std::string& name) const { return animations_.count(name) != 0; }
    std::vector<std::string> getNameList() const;
    void remove(const std::string& name);
    // The current animation's name ("" without one).
    std::string name() const { return curAnim_ ? curAnim_->name : std::string(); }
    // True when no animation runs.
    bool finished() const { return !curAnim_ || curAnim_->finished; }
    // Writes the current animation's frame (nothing without one), with its clamping rules.
    void setCurFrame(int frame);
    // The index into the sprite's frames shown now; writing it shows that frame directly.
    int frameIndex() const;
    void setFrameIndex(int index);
    int numFrames() const;

    // Drops every animation (frames were reassigned).
    void destroyAnimations();
    void update(double elapsed);

private:
    void store(std::shared_ptr<FlxAnimation> animation);
    std::vector<int> framesByPrefix(const std::string& prefix) const;
    void showCurrentFrame();

    FlxSprite& sprite_;
    std::map<std::string, std::shared_ptr<FlxAnimation>> animations_;
    std::shared_ptr<FlxAnimation> curAnim_;
};

}  // namespace flixel::animation
