/*
 * Puts the loading display on the current root and takes it off again when it completes or when
 * this object goes.
 */
#include "openfl/display/Preloader.h"

#include "openfl/Lib.h"

namespace openfl::display {

Preloader::Preloader(std::shared_ptr<flixel::system::FlxPreloader> display) : display_(std::move(display)) {
    if (!display_) display_ = std::make_shared<flixel::system::FlxPreloader>();
    if (Lib::current) Lib::current->addChild(display_);
    display_->onComplete = [this] {
        if (auto* parent = display_->parent()) parent->removeChild(display_);
        if (onComplete) onComplete();
    };
}

Preloader::~Preloader() {
    // The display is shared and may outlive this object, whose address its callback holds.
    display_->onComplete = nullptr;
    if (auto* parent = display_->parent()) parent->removeChild(display_);
}

}  // namespace openfl::display
