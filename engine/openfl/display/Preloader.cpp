#include "openfl/display/Preloader.h"

namespace openfl::display {

Preloader::Preloader(std::shared_ptr<flixel::system::FlxPreloader> display) : display_(std::move(display)) {
    if (!display_) display_ = std::make_shared<flixel::system::FlxPreloader>();
    display_->onComplete = [this] {
        if (onComplete) onComplete();
    };
}

}  // namespace openfl::display
