/*
 * Flips the flag that MusicBeatState::cycleCounterColor reads, and paints the counter white when a
 * Main exists.
 */
#include "Options/RainbowFPSOption.h"

#include "Main.h"

bool RainbowFPSOption::press() {
    toggleSaveFlag("fpsRain");
    if (const auto main = Main::current()) main->changeFPSColor(0xFFFFFFFF);
    display = updateDisplay();
    return true;
}

std::string RainbowFPSOption::updateDisplay() {
    return "FPS Rainbow " + onOff(saveFlag("fpsRain"));
}
