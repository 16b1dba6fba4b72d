// The volume tray: shown for a moment whenever the volume keys change the volume or the mute.
#pragma once

#include "backend/DrawList.h"

namespace flixel::system::ui {

class FlxSoundTray {
public:
    // Whether the volume keys are served at all.
    bool active = true;
    bool visible = false;

    // Shows the tray with the volume as ten bars (none when muted), for a second from now.
    void show(double volume, bool muted);
    // Counts the second down, then hides the tray.
    void update(double elapsed);
    // Lit bars, 0 to 10.
    int bars() const { return bars_; }
    // Over everything, centred at the top of a screen `screenWidth` logical pixels wide.
    void draw(backend::DrawList& screen, int screenWidth) const;

private:
    static constexpr double kShownSeconds = 1.0;
    double shownFor_ = 0;
    int bars_ = 0;
};

}  // namespace flixel::system::ui
