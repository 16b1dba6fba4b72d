// A text that types its line out one character at a time, with a typing sound for each character.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flixel/text/FlxText.h"

namespace flixel::sound {
class FlxSound;
}

namespace flixel::addons::text {

class FlxTypeText : public flixel::text::FlxText {
public:
    FlxTypeText(double x, double y, int width, const std::string& text, int size = 8,
                bool embeddedFont = true);

    // Seconds per character.
    double delay = 0.05;
    bool paused = false;
    // One of these is restarted at random for every typed character, spaces too.
    std::vector<std::shared_ptr<sound::FlxSound>> sounds;
    // Runs once the whole line is shown.
    std::function<void()> completeCallback;

    // A new line to type; nothing of it is shown until typing starts.
    void resetText(const std::string& text);
    // Starts typing at `delay` per character; forceRestart starts over from the first character.
    void start(double delay = 0.05, bool forceRestart = false);
    // Shows the whole line at once.
    void skip();
    bool typing() const { return typing_; }
    const std::string& fullText() const { return finalText_; }

    void update(double elapsed) override;

private:
    void showTyped();
    void playTypingSound();

    std::u32string final_;
    std::string finalText_;
    std::size_t typed_ = 0;
    double timer_ = 0;
    bool typing_ = false;
};

}  // namespace flixel::addons::text
