/*
 * Captures the start value of each requested field in begin, then writes the captured fields on
 * every apply; a field that cannot be read is logged and left out.
 */
#include "flixel/tweens/misc/VarTween.h"

#include "flixel/util/FlxFieldAccess.h"
#include "haxe/Log.h"

namespace flixel::tweens::misc {

VarTween::VarTween(std::shared_ptr<util::FlxFieldAccess> target, FieldTargets values, double duration,
                   TweenOptions options, std::shared_ptr<FlxTweenManager> manager)
    : FlxTween(std::move(options), std::move(manager)),
      target_(std::move(target)),
      requested_(std::move(values)) {
    this->duration = duration;
}

void VarTween::begin() {
    // Without a target fields_ stays empty, so apply never reaches the null pointer.
    if (!target_) return;
    for (const auto& [name, to] : requested_) {
        const auto from = target_->getField(name);
        if (!from) {
            TRACE("tween: the object has no numeric field \"" + haxe::Log::sanitize(name) + "\"");
            continue;
        }
        fields_.push_back({name, *from, to, target_->isBoolField(name)});
    }
}

void VarTween::apply(double easedScale, bool atEnd) {
    for (const auto& field : fields_) {
        if (field.isBool) {
            // A bool cannot hold a blend, so it changes only when a cycle ends: to the target at
            // scale 1, back to the start at scale 0.
            if (atEnd) target_->setField(field.name, easedScale >= 0.5 ? field.to : field.from);
        } else {
            target_->setField(field.name, field.from + (field.to - field.from) * easedScale);
        }
    }
}

}  // namespace flixel::tweens::misc
