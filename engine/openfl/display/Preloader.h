// The application's preloader: shows a display on the stage while loading, passes it the progress, and
// takes it away and tells when it is done.
#pragma once

#include <functional>
#include <memory>

#include "flixel/system/FlxPreloader.h"

namespace openfl::display {

class Preloader {
public:
    explicit Preloader(std::shared_ptr<flixel::system::FlxPreloader> display);
    ~Preloader();
    Preloader(const Preloader&) = delete;
    Preloader& operator=(const Preloader&) = delete;

    // Called once the display has finished after loading.
    std::function<void()> onComplete;

    void update(int loaded, int total) { display_->update(loaded, total); }
    void start() { display_->start(); }
    const std::shared_ptr<flixel::system::FlxPreloader>& display() const { return display_; }

private:
    std::shared_ptr<flixel::system::FlxPreloader> display_;
};

}  // namespace openfl::display
