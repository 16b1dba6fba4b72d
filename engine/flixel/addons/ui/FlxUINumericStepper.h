// A number with "+" and "-" buttons: each click adds or takes one step, keeps the number within its range and
// raises "change_numeric_stepper" (also when the number stayed). Shown with a fixed number of decimals.
#pragma once

#include <memory>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUIText.h"
#include "flixel/ui/FlxButton.h"

namespace flixel::addons::ui {

class FlxUINumericStepper : public FlxSprite {
public:
    static constexpr const char* CHANGE_EVENT = "change_numeric_stepper";

    FlxUINumericStepper(double x = 0, double y = 0, double step = 1, double defaultValue = 0,
                        double min = -999, double max = 999, int decimals = 0);

    std::string name;
    double step;
    double min;
    double max;
    int decimals;

    double value() const { return value_; }
    // From code: kept within [min, max], no event.
    void setValue(double value);
    // What the box shows ("1.0", "150").
    std::string shownText() const;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void stepBy(double amount);
    void placeParts();

    double value_ = 0;
    std::shared_ptr<FlxSprite> box_, inside_;
    std::shared_ptr<FlxUIText> text_;
    std::shared_ptr<flixel::ui::FlxButton> plus_, minus_;
};

}  // namespace flixel::addons::ui
