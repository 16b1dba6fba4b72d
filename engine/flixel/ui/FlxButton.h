// A clickable box with a text label: normal, hover and pressed looks; onClick when let go over it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"

namespace flixel::ui {

class FlxButton : public FlxSprite {
public:
    static constexpr int NORMAL = 0;
    static constexpr int HIGHLIGHT = 1;
    static constexpr int PRESSED = 2;

    // 80 x 20.
    FlxButton(double x = 0, double y = 0, const std::string& text = "",
              std::function<void()> onClick = nullptr);

    // Runs once when the left button is let go over the button after a press that began on it.
    std::function<void()> onClick;
    std::shared_ptr<text::FlxText> label;
    // NORMAL, HIGHLIGHT (the mouse is over it) or PRESSED.
    int status() const { return status_; }

    // A size other than 80 x 20 (the label stays centred).
    void resize(int width, int height);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void placeLabel();

    int status_ = NORMAL;
    bool pressedOnIt_ = false;
    std::shared_ptr<FlxSprite> face_;
};

}  // namespace flixel::ui
