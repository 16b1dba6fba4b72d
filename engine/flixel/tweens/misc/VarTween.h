// Tweens named numeric fields of one object from the values they hold when it starts to the targets given.
#pragma once

#include "flixel/tweens/FlxTween.h"

namespace flixel::tweens::misc {

class VarTween : public FlxTween {
public:
    VarTween(std::shared_ptr<util::FlxFieldAccess> target, FieldTargets values, double duration,
             TweenOptions options, std::shared_ptr<FlxTweenManager> manager);

    const util::FlxFieldAccess* target() const override { return target_.get(); }

protected:
    void begin() override;
    void apply(double easedScale, bool atEnd) override;

private:
    struct Field {
        std::string name;
        double from, to;
        bool isBool;
    };
    std::shared_ptr<util::FlxFieldAccess> target_;
    FieldTargets requested_;
    std::vector<Field> fields_;
};

}  // namespace flixel::tweens::misc
