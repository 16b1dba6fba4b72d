// A box to tick with a label beside it: a click on the box or the label toggles it, runs the callback and
// raises "click_check_box".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUIText.h"
#include "flixel/ui/UIPointer.h"

namespace flixel::addons::ui {

class FlxUICheckBox : public FlxSprite {
public:
    static constexpr const char* CLICK_EVENT = "click_check_box";

    // `box` and `check` are image ids for the box and the mark (null: the built-in look); the label wraps at
    // `labelWidth` pixels.
    FlxUICheckBox(double x = 0, double y = 0, const char* box = nullptr, const char* check = nullptr,
                  const std::string& label = "", int labelWidth = 100);

    std::string name;
    // Runs after a player's click has toggled the box, before the event.
    std::function<void()> callback;

    bool checked() const { return checked_; }
    // From code: no callback, no event.
    void setChecked(bool checked) { checked_ = checked; }
    const std::shared_ptr<FlxUIText>& getLabel() const { return label_; }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void placeParts();
    bool pointerOver(const flixel::ui::UIPointer& pointer) const;

    bool checked_ = false;
    bool pressedOnIt_ = false;
    std::shared_ptr<FlxSprite> box_, inside_, mark_;
    std::shared_ptr<FlxUIText> label_;
};

}  // namespace flixel::addons::ui
