#include "flixel/system/FlxPreloader.h"

#include <algorithm>

namespace flixel::system {

void FlxPreloader::update(int loaded, int total) {
    percent_ = total > 0 ? std::clamp(static_cast<double>(loaded) / total, 0.0, 1.0) : 1.0;
}

void FlxPreloader::start() {
    if (finished_) return;
    finished_ = true;
    percent_ = 1;
    if (onComplete) onComplete();
}

}  // namespace flixel::system
