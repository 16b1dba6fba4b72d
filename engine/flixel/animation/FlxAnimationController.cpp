/*
 * Builds named animations from frame indices or frame names, keeps them by name and drives one at
 * a time on its sprite. The add methods turn their arguments into an index list and hand it to
 * store; play picks the current animation, update advances it, and showCurrentFrame passes its
 * frame to the sprite. Names and indices are resolved at the moment of adding, so the sprite needs
 * its frames first.
 */
#include "flixel/animation/FlxAnimationController.h"

#include <algorithm>

#include "flixel/FlxSprite.h"

namespace flixel::animation {

namespace {

// The digits a name ends with, without leading zeros ("" when it ends with none).
std::string trailingNumber(const std::string& name) {
    // "walk0012" gives "12", "walk000" gives "0" and "walk" gives "".
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    std::string digits = name.substr(start);
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    return firstNonZero == std::string::npos ? (digits.empty() ? "" : "0") : digits.substr(firstNonZero);
}

// Compares digit strings by value, without ever converting them (so no length overflows).
bool numberLess(const std::string& a, const std::string& b) {
    // No number sorts before any number. With leading zeros gone, the longer string is the larger
    // value, so "9" comes before "10"; equal lengths compare digit by digit.
    if (a.empty() || b.empty()) return a.empty() && !b.empty();
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool sameValue(std::string_view digits, int value) {
    // "0007" is trimmed to "7" and equals 7, "000" becomes "0", and a negative value matches
    // nothing.
    std::size_t firstNonZero = digits.find_first_not_of('0');
    const std::string_view trimmed =
        firstNonZero == std::string_view::npos ? "0" : digits.substr(firstNonZero);
    return value >= 0 && trimmed == std::to_string(value);
}

}  // namespace

void FlxAnimationController::store(std::shared_ptr<FlxAnimation> animation) {
    // An add that found no frames is dropped here, so an earlier animation of that name stays in
    // place.
    if (animation->numFrames() == 0) return;
    // If the replaced animation is the current one, curAnim_ still holds it and it runs on until
    // play is called.
    animations_[animation->name] = std::move(animation);
}

void FlxAnimationController::add(const std::string& name, const std::vector<int>& frameIndices,
                                 double frameRate, bool looped, bool flipX, bool flipY) {
    const int available = sprite_.numFrames();
    std::vector<int> kept;
    for (int index : frameIndices)
        if (index >= 0 && index < available) kept.push_back(index);
    store(std::make_shared<FlxAnimation>(name, std::move(kept), frameRate, looped, flipX, flipY));
}

std::vector<int> FlxAnimationController::framesByPrefix(const std::string& prefix) const {
    struct Match {
        int index;
        std::string number;
    };
    std::vector<Match> matches;
    const auto frames = sprite_.frames();
    if (!frames) return {};
    for (int i = 0; i < frames->numFrames(); ++i) {
        const std::string& frameName = frames->frames[static_cast<std::size_t>(i)].name;
        if (frameName.compare(0, prefix.size(), prefix) == 0 && frameName.size() >= prefix.size())
            matches.push_back({i, trailingNumber(frameName)});
    }
    // Frames "run10", "run2", "run1" at indices 0, 1, 2 come out as 2, 1, 0. The sort is stable,
    // so equal numbers keep the order of the sprite's frames.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return numberLess(a.number, b.number); });
    std::vector<int> indices;
    indices.reserve(matches.size());
    for (const auto& match : matches) indices.push_back(match.index);
    return indices;
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate,
                                         bool looped, bool flipX, bool flipY) {
    store(std::make_shared<FlxAnimation>(name, framesByPrefix(prefix), frameRate, looped, flipX, flipY));
}

void FlxAnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                          const std::vector<int>& indices, const std::string& postfix,
                                          double frameRate, bool looped, bool flipX, bool flipY) {
    const auto frames = sprite_.frames();
    std::vector<int> chosen;
    if (frames) {
        for (int wanted : indices) {
            for (int i = 0; i < frames->numFrames(); ++i) {
                const std::string& frameName = frames->frames[static_cast<std::size_t>(i)].name;
                // Demands at least one character between prefix and postfix, which also keeps the
                // two from overlapping and the subtractions below from wrapping under zero.
                if (frameName.size() <= prefix.size() + postfix.size()) continue;
                if (frameName.compare(0, prefix.size(), prefix) != 0) continue;
                if (frameName.compare(frameName.size() - postfix.size(), postfix.size(), postfix) != 0)
                    continue;
                const std::string_view digits = std::string_view(frameName).substr(
                    prefix.size(), frameName.size() - prefix.size() - postfix.size());
                // With prefix "walk" and postfix ".png", "walk0003.png" leaves "0003" and answers
                // to 3. A wanted number without a frame is left out; repeated numbers are kept, in
                // the order given.
                if (allDigits(digits) && sameValue(digits, wanted)) {
                    chosen.push_back(i);
                    break;
                }
            }
        }
    }
    store(std::make_shared<FlxAnimation>(name, std::move(chosen), frameRate, looped, flipX, flipY));
}

void FlxAnimationController::appendByPrefix(const std::string& name, const std::string& prefix) {
    const auto animation = getByName(name);
    if (!animation) return;
    // The edited copy goes back into the same animation object, so one that is playing gets longer
    // without restarting.
    auto frames = animation->frames();
    for (int index : framesByPrefix(prefix)) frames.push_back(index);
    animation->setFrames(std::move(frames));
}

void FlxAnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
    const auto animation = getByName(name);
    if (!animation) return;
    // Pointers are compared, not names, so an animation added again under its name starts even
    // while the old one runs. A paused, unfinished animation stays paused here unless forced.
    if (curAnim_ && curAnim_ == animation && !force && !curAnim_->finished) return;
    curAnim_ = animation;
    curAnim_->play(reversed, frame);
    showCurrentFrame();
}

void FlxAnimationController::stop() {
    if (curAnim_) curAnim_->stop();
}

void FlxAnimationController::pause() {
    if (curAnim_) curAnim_->paused = true;
}

void FlxAnimationController::resume() {
    // After stop the animation is still finished, so this alone does not make it advance; play
    // does.
    if (curAnim_) curAnim_->paused = false;
}

void FlxAnimationController::reset() {
    if (!curAnim_) return;
    // stop leaves the position where it was, so going back to the first frame is a separate step;
    // the animation ends up stopped there.
    curAnim_->stop();
    curAnim_->setCurFrame(0);
    showCurrentFrame();
}

std::shared_ptr<FlxAnimation> FlxAnimationController::getByName(const std::string& name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

std::vector<std::string> FlxAnimationController::getNameList() const {
    std::vector<std::string> names;
    for (const auto& [name, animation] : animations_) names.push_back(name);
    return names;
}

void FlxAnimationController::remove(const std::string& name) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) return;
    // The sprite keeps the frame it shows. This comparison has to come before the erase, which
    // invalidates found.
    if (curAnim_ == found->second) curAnim_ = nullptr;
    animations_.erase(found);
}

void FlxAnimationController::setCurFrame(int frame) {
    if (!curAnim_) return;
    curAnim_->setCurFrame(frame);
    showCurrentFrame();
}

int FlxAnimationController::frameIndex() const {
    return sprite_.frameIndex();
}

void FlxAnimationController::setFrameIndex(int index) {
    // Goes to the sprite alone: the current animation keeps its own position, and its next change
    // of frame replaces this one.
    sprite_.showFrame(index);
}

int FlxAnimationController::numFrames() const {
    return sprite_.numFrames();
}

void FlxAnimationController::destroyAnimations() {
    animations_.clear();
    curAnim_ = nullptr;
}

void FlxAnimationController::update(double elapsed) {
    if (curAnim_ && curAnim_->update(elapsed)) showCurrentFrame();
}

void FlxAnimationController::showCurrentFrame() {
    // An index of -1 means an empty list, which setFrames can still produce after store has
    // accepted the animation.
    if (curAnim_ && curAnim_->frameIndex() >= 0) sprite_.showFrame(curAnim_->frameIndex());
}

}  // namespace flixel::animation
