/*
 * Reveals a line in steps: update() turns elapsed time into a count of typed characters, and
 * showTyped() passes that many to the base text. The line is kept decoded in final_, so typed_
 * counts code points and a cut never splits a UTF-8 sequence.
 */
#include "flixel/addons/text/FlxTypeText.h"

#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "openfl/text/TextLayout.h"

namespace flixel::addons::text {

namespace {

// A long step types several characters; a delay of 0 (or a bad one) types at most this many per step.
constexpr int maxCharactersPerStep = 1000;

}  // namespace

FlxTypeText::FlxTypeText(double x, double y, int width, const std::string& text, int size, bool embeddedFont)
    : FlxText(x, y, width, "", size, embeddedFont),
      final_(openfl::text::decodeUtf8(text)),
      finalText_(text) {}

void FlxTypeText::resetText(const std::string& text) {
    final_ = openfl::text::decodeUtf8(text);
    finalText_ = text;
    typed_ = 0;
    timer_ = 0;
    typing_ = false;
    setText("");
}

void FlxTypeText::start(double newDelay, bool forceRestart) {
    delay = newDelay;
    if (forceRestart) {
        typed_ = 0;
        timer_ = 0;
        setText("");
    }
    // Without forceRestart typing resumes from typed_, and a line already complete stays idle
    // without calling back.
    typing_ = typed_ < final_.size();
    paused = false;
    if (!typing_ && forceRestart && completeCallback) completeCallback();
}

void FlxTypeText::skip() {
    typed_ = final_.size();
    showTyped();
    // The callback runs only if typing was under way, so a second skip() does not repeat it.
    if (typing_) {
        typing_ = false;
        if (completeCallback) completeCallback();
    }
}

void FlxTypeText::showTyped() {
    setText(openfl::text::encodeUtf8(final_.substr(0, typed_)));
}

void FlxTypeText::playTypingSound() {
    if (sounds.empty()) return;
    const auto& sound = sounds[FlxG::random.int_(0, static_cast<int>(sounds.size()) - 1)];
    if (sound) sound->play(true);
}

void FlxTypeText::update(double elapsed) {
    if (typing_ && !paused) {
        if (std::isfinite(elapsed) && elapsed > 0) timer_ += elapsed;
        const double step = std::isfinite(delay) && delay > 0 ? delay : 0;
        int added = 0;
        while (typed_ < final_.size() && added < maxCharactersPerStep &&
               (step == 0 ? added == 0 : timer_ >= step)) {
            // Time left over is kept: from a timer of 0, a delay of 0.05 and a step of 0.12 type
            // two characters and leave 0.02. A delay of 0 types one per update.
            timer_ -= step;
            ++typed_;
            ++added;
            playTypingSound();
        }
        if (added > 0) showTyped();
        if (typed_ >= final_.size()) {
            // Cleared before the callback so that a new start() made inside it is not undone.
            typing_ = false;
            timer_ = 0;
            if (completeCallback) completeCallback();
        }
    }
    FlxText::update(elapsed);
}

}  // namespace flixel::addons::text
